// The root scene: the durable save, the platform layer, the sound player,
// the native screen and the cabinet view inside it. Once the save has been
// read it is synchronised with the platform's cloud copy, the saved language
// is loaded, then the cabinet starts. Keys reach the cabinet as actions, by
// the player's bindings; C toggles the CRT look. The host's pad map follows
// the bindings.
import QtQuick 2.4
import fbx.application 1.0
import "borne"
import "ecran"
import "i18n"
import "son"
import "borne/commandes.js" as Commandes
import "moteur/stockage.js" as Stockage

Application {
    id: root

    // True on the set-top box, whose own Application has no `hote` property.
    readonly property bool surBox: root.hote !== true
    // The host's controllers as keys; the box has none.
    readonly property var manettes: typeof manettesHote !== "undefined" ? manettesHote : null
    // Key code -> action, as the player bound the keys.
    readonly property var carte: Commandes.carte(memoire.reglages.commandes)
    readonly property var clavierManette: Commandes.clavierManette(memoire.reglages.commandes,
                                                                   memoire.reglages.manette)

    // One key event; the result says whether it is accepted.
    function touche(e, appui) {
        if (e.key === Qt.Key_C) {
            if (appui && !e.isAutoRepeat)
                basculerCrt();
            return true;
        }
        // The CONTROLS screen waiting for a key takes the next one pressed,
        // and Escape whatever it is bound to.
        if (appui && borne.prendTouche(e.key)) {
            if (!e.isAutoRepeat)
                borne.toucheCommandes(e.key);
            return true;
        }
        var a = Commandes.action(e.key, root.carte);
        if (a === "")
            return false;
        // A key held under auto-repeat keeps its bit set.
        if (!appui && e.isAutoRepeat)
            return true;
        return borne.touche(a, appui, e.isAutoRepeat);
    }

    // The CRT look on or off, kept at once, on a validated copy of the settings.
    // Until the store has been read the settings are mere defaults: keeping
    // them would overwrite the player's own, so the key does nothing then.
    function basculerCrt() {
        if (!memoire.pret)
            return;
        var r = Stockage.lireReglages(Stockage.ecrireReglages(memoire.reglages));
        r.crt.actif = !r.crt.actif;
        memoire.reglages = r;
        memoire.garderReglages();
        if (borne.b)
            borne.b.reglages = r;
    }

    // The box's platform asks this at launch; no URL is handled.
    function handleUrl(action, url, mediaType) {
        return false;
    }

    Memoire {
        id: memoire

        onLu: {
            plateforme.synchroniser();
            // An unreadable catalogue never stops the start: the cabinet
            // starts once the language module is done, with or without it.
            Langue.choisir(memoire.reglages.jeu.langue, function () {
                borne.demarrer();
            });
        }
    }

    Plateforme {
        id: plateforme

        memoire: memoire
        // The box publishes no provider.
        fournisseur: typeof plateformeHote !== "undefined" ? plateformeHote : null

        onSuperposition: {
            if (active)
                borne.suspendre();
        }
    }

    // Leaving the foreground (window deactivated or hidden, device asleep)
    // pauses the game and sends the pending cloud copy; the end of the
    // program (its window closed, a signal) sends it too. Connected from
    // script: the declarative form of newer Qt does not exist on the box's,
    // and the old one warns on newer Qt.
    QtObject {
        function etatChange() {
            if (Qt.application.state !== Qt.ApplicationActive) {
                borne.suspendre();
                plateforme.suspendre();
            }
        }

        function fin() {
            plateforme.suspendre();
        }

        Component.onCompleted: {
            Qt.application.stateChanged.connect(etatChange);
            Qt.application.aboutToQuit.connect(fin);
        }
    }

    // Each pad button sends the first key of its action, the left stick those
    // of the directions; on the CONTROLS screen the pad is announced as
    // buttons instead, so that it can be bound and never loses its way there.
    Binding {
        target: root.manettes
        property: "boutons"
        value: root.clavierManette.boutons
    }
    Binding {
        target: root.manettes
        property: "directions"
        value: root.clavierManette.directions
    }
    Binding {
        target: root.manettes
        property: "zoneMorte"
        value: memoire.reglages.jeu.zoneMorte
    }
    Binding {
        target: root.manettes
        property: "capture"
        value: borne.scene === "commandes"
    }
    // Connected from script, as the application's watcher above.
    QtObject {
        function bouton(nom) {
            borne.bouton(nom);
        }

        Component.onCompleted: {
            if (root.manettes)
                root.manettes.bouton.connect(bouton);
        }
        Component.onDestruction: {
            if (root.manettes)
                root.manettes.bouton.disconnect(bouton);
        }
    }

    Sons {
        id: sons

        volumeMusique: memoire.reglages.son.musique
        volumeBruitages: memoire.reglages.son.effets
    }

    Ecran {
        id: ecran

        objectName: "ecran"
        anchors.fill: parent
        reglages: memoire.reglages.crt
        affichage: memoire.reglages.crt.affichage
        boite: root.surBox
        tactileActif: !root.surBox
        focus: true

        Keys.onPressed: event.accepted = root.touche(event, true)
        Keys.onReleased: event.accepted = root.touche(event, false)
        onAppui: borne.appui(x, y, bouton)
        onRelache: borne.relache(x, y)
        onGlisse: borne.glisse(x, y)
        onSurvol: borne.survol(x, y)
        onDoigtPose: borne.doigtPose(n, x, y)
        onDoigtBouge: borne.doigtBouge(n, x, y)
        onDoigtLeve: borne.doigtLeve(n, x, y)

        Borne {
            id: borne

            objectName: "borne"
            memoire: memoire
            sons: sons
            plateforme: plateforme
            manettes: root.manettes
            surBox: root.surBox
            modeEcran: ecran.mode

            onQuitter: Qt.quit()
        }
    }

    Component.onCompleted: console.log("FANALIS_PRET")
}
