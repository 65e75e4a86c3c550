// The cabinet view: the cabinet record and the game scene on the 480 x 270
// native screen. Its step clock turns every change of the animated `image`
// into steps of the cabinet and one drawing; vue.js applies the cabinet's
// orders and keeps the mirror the screens draw from, entrees.js routes the
// keys, the mouse and the fingers.
import QtQuick 2.4
import "horloge.js" as Horloge
import "vue.js" as Vue
import "entrees.js" as Entrees
import "aides.js" as Aides
import "../moteur/borne.js" as Cabinet
import "../i18n"
import "../i18n/langue.js" as Langues

Item {
    id: root

    property var memoire: null
    property var sons: null
    property var plateforme: null
    // The host's pad map; null on the box, which has none.
    property var manettes: null
    property bool surBox: false
    property string modeEcran: "entier"
    // The game scene; a test may put a stand-in of its own there.
    property url sourceJeu: "../jeu/Jeu.qml"
    readonly property Item jeu: chargeurJeu.item

    // The cabinet record; null until demarrer().
    property var b: null
    property int finVaincus: 6
    property int version: 0
    property bool clignote: true
    property var fileSucces: []
    property string bandeau: ""
    property int bandeauPas: 0
    // The language setting last passed to the language module.
    property string langueEnVigueur: ""

    // Mirror of the cabinet record, refreshed by rafraichir().
    property string scene: ""
    property int rang: 0
    property int t: 0
    property int credits: 0
    property bool freePlay: true
    property bool ouvert: true
    property int decompte: 9
    property int niveauChoisi: 1
    property bool reussi: false
    // Kavio flies in the lower half of the play zone, in a game that plays.
    property bool kavioBas: false
    // The replay watched is paused; the table shown has a replay of its first place.
    property bool enPause: false
    property bool rediffusable: false
    property string lettres: ""
    property int pos: 0
    property int scoreSaisie: 0
    property string tableRecords: "arcade"
    property var table: []
    property var modes: []
    property var options: []
    property bool attente: false

    // The player's key bindings and pad map, as saved.
    readonly property var liaisons: memoire ? memoire.reglages.commandes : ({})
    readonly property var manette: memoire ? memoire.reglages.manette : ({})

    // Input state.
    property int touches: 0
    property var doigts: ({})
    property int principal: -1
    property var doigt: null
    property alias appuiLong: minuterieAppuiLong
    // Android and iOS, unless the platform reports a television.
    readonly property bool tactile: (Qt.platform.os === "android" || Qt.platform.os === "ios")
                                    && !(plateforme && plateforme.tv)
    // The device family the control help names keys for.
    readonly property string famille: Aides.famille(surBox, plateforme ? plateforme.manette : "",
                                                    plateforme ? plateforme.tv : false, tactile)

    property var horloge: Horloge.nouvelle()
    // The speed of the game in course, in percent: a practice game may run slowed.
    property int vitesse: 100
    property var cout: Horloge.nouveauCout()
    property int image: 0
    readonly property bool mesure: Qt.application.arguments.indexOf("--ips") >= 0

    signal quitter()

    function demarrer() {
        langueEnVigueur = memoire.reglages.jeu.langue;
        Vue.demarrer(root, Langues.LANGUES.map(function (l) { return l.code; }));
        horlogeActive(true);
    }

    function choisirLangue(code) {
        Langue.choisir(code);
    }

    function appliquer(ordres) {
        Vue.appliquer(root, ordres);
    }

    function rafraichir() {
        Vue.rafraichir(root);
    }

    function avancerBandeau() {
        Vue.avancerBandeau(root);
    }

    function touche(a, appui, repetition) {
        return Entrees.touche(root, a, appui, repetition);
    }

    // True for a key the CONTROLS screen takes before any binding.
    function prendTouche(code) {
        return b !== null && Cabinet.prendTouche(b, code);
    }

    function toucheCommandes(code) {
        if (b)
            appliquer(Cabinet.toucheCommandes(b, code));
    }

    // A pad button, announced by the host while the CONTROLS screen shows.
    function bouton(nom) {
        if (b)
            appliquer(Cabinet.boutonManette(b, nom));
    }

    function appui(x, y, bouton) {
        Entrees.appui(root, x, y, bouton);
    }

    function relache(x, y) {
        Entrees.relache(root);
    }

    function survol(x, y) {
        Entrees.survol(root, x, y);
    }

    function glisse(x, y) {
        Entrees.glisse(root, x, y);
    }

    function doigtPose(n, x, y) {
        Entrees.doigtPose(root, n, x, y, prive.maintenant());
    }

    function doigtBouge(n, x, y) {
        Entrees.doigtBouge(root, n, x, y);
    }

    function doigtLeve(n, x, y) {
        Entrees.doigtLeve(root, n, x, y, prive.maintenant());
    }

    function suspendre() {
        Entrees.suspendre(root);
    }

    // Runs or stops the clock; a stopped clock leaves the cabinet to advance
    // only through explicit pas() calls (captures, automated runs).
    function horlogeActive(oui) {
        horloge.dernier = 0;
        prive.actif = oui;
    }

    // One step of the cabinet, the banner and a running game.
    function pas() {
        Vue.pas(root);
    }

    // Brings the drawing up to date.
    function dessiner() {
        Vue.dessiner(root);
    }

    function mesurer(debut, fin, k) {
        var ligne = Horloge.mesurer(cout, debut, fin, k);
        if (ligne !== "")
            console.log("FANALIS_JS " + ligne + " " + b.scene);
    }

    width: 480
    height: 270

    QtObject {
        id: prive

        property bool actif: false
        property real lu: 0
        property var branchee: null

        // Unlocks come from the platform layer in use.
        function brancher() {
            if (branchee)
                branchee.debloque.disconnect(surDebloque);
            branchee = root.plateforme;
            if (branchee)
                branchee.debloque.connect(surDebloque);
        }

        function surDebloque(id) {
            Vue.debloque(root, id);
        }

        function surEvenements(liste) {
            Vue.evenements(root, liste);
        }

        // Milliseconds from a reading that never goes backwards.
        function maintenant() {
            lu = Math.max(lu, Date.now());
            return lu;
        }

        function tic() {
            if (root.b === null)
                return;
            var debut = maintenant();
            var k = Horloge.tic(root.horloge, debut, Vue.pasParSeconde(root));
            for (var i = 0; i < k; i++)
                root.pas();
            if (k > 0)
                root.dessiner();
            if (root.mesure)
                root.mesurer(debut, maintenant(), k);
        }
    }

    NumberAnimation on image {
        from: 0
        to: 1000000
        duration: 16000000
        loops: Animation.Infinite
        running: prive.actif
    }

    Timer {
        id: minuterieAppuiLong

        interval: 650
        onTriggered: Entrees.appuiLong(root)
    }

    // The screens, bottom to top.
    Loader {
        id: chargeurJeu

        source: root.sourceJeu
        visible: Vue.jeuVisible(root.scene)
        onLoaded: item.evenements.connect(prive.surEvenements)
    }

    Mire { vue: root }
    Titre { vue: root }
    FondTexte { vue: root }
    Tables { vue: root }
    Regles { vue: root }
    Modes { vue: root }
    Options { vue: root }
    Pratique { vue: root }
    Galerie { vue: root }
    SonTest { vue: root }
    Succes { vue: root; suivi: root.memoire ? root.memoire.succes : null }
    Commandes { vue: root }
    Surcouche { vue: root }
    Saisie { vue: root }
    Generique { vue: root }
    Bandeau { vue: root; suivi: root.memoire ? root.memoire.succes : null }

    onImageChanged: prive.tic()
    onPlateformeChanged: prive.brancher()
    Component.onCompleted: prive.brancher()
    onModeEcranChanged: {
        if (b) {
            b.modeEcran = modeEcran;
            rafraichir();
        }
    }
}
