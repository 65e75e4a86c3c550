// The game scene: a running game, the demo or a replay on the native screen.
// It owns the session, steps it once per step with the held controls, the
// demo pilot's choice or the replay's input, records a played game as its
// replay, turns the events into poses, shakes and flashes, and draws at most
// once per displayed frame. Everything that moves is a pooled item
// created with the scene and set in one loop per frame; drawing never
// changes the session.
import QtQuick 2.4
import "../ecran"
import "../ecran/sprites.js" as Sprites
import "../ecran/police.js" as Police
import "../i18n"
import "../moteur/partie.js" as Partie
import "../moteur/niveaux.js" as Niveaux
import "../moteur/rediffusion.js" as Rediffusion
import "jeu.js" as Regles

Item {
    id: root

    // The running game, or null.
    property var partie: null
    // The demo pilot steers.
    property bool demo: false
    // A replay plays, and it has given its last step.
    readonly property bool rediffusion: prive.lecture !== null
    property bool rediffusionFinie: false
    // An aided practice game, marked as such.
    property bool pratique: false
    // Kavio's heart shows all game long, not only in slow flight.
    property bool coeurToujours: false
    // Held input bits, set by the cabinet before each step.
    property int touches: 0
    // Pointer target { x, y } in pixels of the play zone, or null.
    property var cible: null
    property bool tirAuto: false
    // Screen shake allowed.
    property bool secousse: true
    // Best score of the mode's table, shown as HI.
    property int record: 0
    // Count of drawn frames.
    property int image: 0
    property int zoneX: 120
    // Pool sizes: what is beyond them is not drawn but still plays.
    readonly property int maxEnnemis: 72
    readonly property int maxBonus: 160
    readonly property int maxTirs: 96
    readonly property int maxBalles: Partie.REGLES.ballesMax

    signal evenements(var liste)

    // A new game from the options of `creer` (and `jour` in the daily
    // challenge); a game played, not the demo, is recorded.
    function demarrer(o) {
        prive.lancer(o, demo ? null : Rediffusion.enregistrer(o, Qt.application.version, tirAuto), null);
    }

    // Plays a checked replay back.
    function regarder(d) {
        prive.lancer(Rediffusion.options(d), null, Rediffusion.lecteur(d));
    }

    // A continue taken at CONTINUE?.
    function continuer() {
        if (partie && Partie.continuer(partie) && prive.enregistrement)
            Rediffusion.noterContinue(prive.enregistrement);
    }

    // The replay of the game recorded, ended as `issue`, or null; the
    // recording stops. The game may have been dropped already.
    function terminer(issue) {
        var r = prive.enregistrement;
        prive.enregistrement = null;
        return r ? Rediffusion.terminer(r, prive.enregistree, issue) : null;
    }

    function arreter() {
        partie = null;
        prive.lecture = null;
        rediffusionFinie = false;
        effets.vider();
        dessiner();
    }

    // One step of the session and of the drawing state.
    function pas() {
        var p = partie;
        if (p === null)
            return;
        var s = prive.etat, l = prive.lecture;
        var entree = l ? Rediffusion.suivante(l) : Regles.entreeDuPas(prive.entree, p, demo, touches, tirAuto, cible);
        if (entree === null)
            return;
        var ev = Partie.pas(p, entree);
        if (prive.enregistrement)
            Rediffusion.noter(prive.enregistrement, p, entree);
        if (l) {
            Rediffusion.apres(l, p);
            rediffusionFinie = Rediffusion.finie(l);
        }
        effets.pas();
        Regles.vieillir(s, p);
        for (var i = 0; i < ev.length; i++) {
            if (Regles.reagir(s, p, ev[i]))
                hud.refus = 40;
            effets.evenement(ev[i]);
        }
        if (ev.length > 0)
            evenements(ev);
    }

    // One frame, back to front.
    function dessiner() {
        image += 1;
        var p = partie;
        if (p === null) {
            prive.cacherTout();
            return;
        }
        var s = prive.etat, t = p.pas, j = p.joueur, U = Partie.U, i, n, o, l;
        var vue = prive.vue;

        var dy = Math.floor(p.defil / U);
        prive.niveau = p.niveau;
        prive.decalage = dy;
        prive.imageDecor = Regles.imageDecor(t);

        var feu = Regles.feuBoss(p);
        var items = prive.ennemis, max = items.length;
        l = p.ennemis;
        n = 0;
        for (i = 0; i < l.length && n < max; i++) {
            o = l[i];
            if (Regles.ennemi(s, p, o, t, feu, Sprites, vue))
                items[n++].poser(vue.nom, vue.image, Math.floor(o.x / U), Math.floor(o.y / U) - (o.touche > 0 ? 1 : 0));
        }
        prive.nEnnemis = prive.cacher(items, n, prive.nEnnemis);

        if (feu < Regles.CHARGE)
            chargeBoss.poser("charge_boss", Sprites.image("charge_boss", Regles.CHARGE - 1 - feu),
                             Math.floor(p.boss.x / U), Math.floor(p.boss.y / U) + 8);
        else
            chargeBoss.visible = false;

        items = prive.bonus;
        l = p.bonus;
        n = Math.min(l.length, items.length);
        for (i = 0; i < n; i++) {
            o = l[i];
            var nb = Regles.NOMS_BONUS[o.sorte];
            items[i].poser(nb, Sprites.image(nb, t + 3 * i), Math.floor(o.x / U), Math.floor(o.y / U));
        }
        prive.nBonus = prive.cacher(items, n, prive.nBonus);

        items = prive.tirs;
        l = p.tirs;
        n = Math.min(l.length, items.length);
        for (i = 0; i < n; i++) {
            o = l[i];
            items[i].poser(o.sorte, Sprites.image(o.sorte, t + i), Math.floor(o.x / U), Math.floor(o.y / U));
        }
        prive.nTirs = prive.cacher(items, n, prive.nTirs);

        var kx = Math.floor(j.x / U), ky = Math.floor(j.y / U);
        var vole = j.mort === 0 && p.etat !== "fin";
        if (vole) {
            var po = Regles.pose(s, p, t, Sprites, prive.pose);
            kavio.poser(po.nom, po.image, kx, ky);
            kavio.visible = po.retour || Math.floor(j.invul / 3) % 2 === 0;
        } else {
            kavio.visible = false;
        }
        if (vole && (j.lent || coeurToujours))
            coeur.poser("coeur", Sprites.image("coeur", t), kx, ky);
        else
            coeur.visible = false;
        if (vole && p.bombe > 0)
            bouclier.poser("bouclier", Sprites.image("bouclier", t), kx, ky);
        else
            bouclier.visible = false;

        // The flash is a shockwave drawn round the middle of its picture,
        // which is the zone's size: that middle goes on Kavio.
        var f = Regles.eclair(s, p);
        if (f >= 0)
            eclair.poser("bombe_eclair", Sprites.image("bombe_eclair", f), kx - zone.width / 2, ky - zone.height / 2);
        else
            eclair.visible = false;

        var amp = secousse ? Regles.amplitude(s) : 0;
        var v = Regles.VIBRATION[t % 8];
        monde.x = v[0] * amp;
        monde.y = v[1] * amp;

        // Bullets last: plain pictures, whose source changes only on a new frame.
        var images = prive.balles, cles = prive.clesBalles, sources = prive.sourcesBalles;
        l = p.balles;
        n = Math.min(l.length, images.length);
        for (i = 0; i < n; i++) {
            o = l[i];
            var b = images[i];
            var k = Regles.imageBalle(Sprites, o);
            if (cles[i] !== k) {
                cles[i] = k;
                b.source = sources[k];
            }
            b.x = Math.floor(o.x / U) - 5;
            b.y = Math.floor(o.y / U) - 5;
            if (i >= prive.nBalles)
                b.visible = true;
        }
        for (i = n; i < prive.nBalles; i++)
            images[i].visible = false;
        prive.nBalles = n;

        effets.dessiner();
        prive.messages(p);
        hud.mettreAJour(p, record);
        hud.visible = true;
    }

    width: 480
    height: 270

    QtObject {
        id: prive

        property var etat: Regles.nouvelEtat()
        // The recording of the game played and its session (kept for the
        // end of the game after the scene dropped it), or the replay played.
        property var enregistrement: null
        property var enregistree: null
        property var lecture: null
        property var entree: ({ touches: 0, cible: null })
        property var pose: ({ nom: "", image: 0, retour: false })
        property var vue: ({ nom: "", image: 0 })
        property var lignes: [{}, {}, {}, {}, {}]
        // The pooled items, filled as the repeaters make them.
        property var ennemis: []
        property var bonus: []
        property var tirs: []
        property var balles: []
        // Per bullet picture: the still picture shown (Regles.imageBalle), -1 for none yet.
        property var clesBalles: []
        property var sourcesBalles: []
        property int nEnnemis: 0
        property int nBonus: 0
        property int nTirs: 0
        property int nBalles: 0
        // The centre message shown, for the stage it was written for.
        property string message: ""
        property int niveauMessage: 0
        property bool bilanMontre: false
        // Stage, scroll (px) and frame of the backdrop.
        property int niveau: 0
        property int decalage: 0
        property int imageDecor: 0
        readonly property string decor: niveau > 0 ? Niveaux.NIVEAUX[niveau - 1].decor : ""

        // Hides the items from n to the count shown last frame; returns n.
        function cacher(items, n, avant) {
            for (var i = n; i < avant; i++)
                items[i].visible = false;
            return n;
        }

        function cacherTout() {
            nEnnemis = cacher(ennemis, 0, nEnnemis);
            nBonus = cacher(bonus, 0, nBonus);
            nTirs = cacher(tirs, 0, nTirs);
            nBalles = cacher(balles, 0, nBalles);
            chargeBoss.visible = false;
            kavio.visible = false;
            coeur.visible = false;
            bouclier.visible = false;
            eclair.visible = false;
            effets.dessiner();
            monde.x = 0;
            monde.y = 0;
            niveau = 0;
            oublierMessages();
            marque.visible = false;
            marqueCoups.visible = false;
            hud.visible = false;
        }

        function lancer(o, enregistrement, lecture) {
            root.partie = Partie.creer(o);
            prive.enregistrement = enregistrement;
            prive.enregistree = root.partie;
            prive.lecture = lecture;
            root.rediffusionFinie = false;
            Regles.vider(prive.etat);
            effets.vider();
            hud.refus = 0;
            prive.oublierMessages();
            root.dessiner();
        }

        function oublierMessages() {
            message = "";
            centre.visible = false;
            bilanMontre = false;
            panneau.visible = false;
        }

        // The centre message, the tally panel and the mark of the game.
        function messages(p) {
            var m = Regles.message(p);
            if (m !== message || p.niveau !== niveauMessage) {
                message = m;
                niveauMessage = p.niveau;
                centre.visible = m !== "";
                centre.style = m === "depart" ? "ambre" : m === "alerte" ? "rouge" : "blanc";
                centre.texte = texteMessage(m, p);
            }
            var b = Regles.bilanVisible(p);
            if (b && !bilanMontre) {
                var n = Regles.lignesBilan(p, Police.chiffres, lignes);
                for (var i = 0; i < lignesPanneau.count; i++) {
                    var ligne = lignesPanneau.itemAt(i);
                    ligne.visible = i < n;
                    if (i < n) {
                        ligne.cle = lignes[i].cle;
                        ligne.valeur = lignes[i].valeur;
                        ligne.style = lignes[i].style;
                    }
                }
            }
            bilanMontre = b;
            panneau.visible = b;
            var cle = Regles.marque(root.demo, root.rediffusion, root.pratique, root.image);
            marque.visible = cle !== "";
            if (cle !== "" && cle !== marque.cle)
                marque.cle = cle;
            var coups = Regles.coupsMontres(p, root.pratique);
            marqueCoups.visible = coups >= 0;
            if (coups >= 0 && coups !== marqueCoups.n)
                marqueCoups.n = coups;
        }

        function texteMessage(m, p) {
            switch (m) {
            case "depart":
                return Langue.t("STAGE {n}", { n: p.niveau }) + "  " + Langue.t(Niveaux.NIVEAUX[p.niveau - 1].nom);
            case "pret": return Langue.t("READY");
            case "alerte": return Langue.t("WARNING");
            case "bravo": return Langue.t("BRAVO");
            case "fuite": return Langue.t("THE BOSS ESCAPES");
            case "go": return Langue.t("GO");
            }
            return "";
        }

        Component.onCompleted: {
            var l = [], n = Sprites.images(Regles.BALLES[0]);
            for (var c = 0; c < Regles.BALLES.length; c++)
                for (var k = 0; k < n; k++)
                    l.push(Qt.resolvedUrl("../images/" + Regles.BALLES[c] + "_" + k + ".png"));
            sourcesBalles = l;
        }
    }

    // The world: backdrop and play zone, offset by the shake.
    Item {
        id: monde

        objectName: "monde"
        width: 480
        height: 270

        Plan {
            nom: prive.decor !== "" ? "fond_" + prive.decor + "_loin" : ""
            decalage: Math.floor(prive.decalage / 2)
            image: prive.imageDecor
        }

        Sprite {
            x: 404 - d[3]
            y: 64 - d[4]
            visible: prive.decor === "lune"
            nom: "astre_lune"
        }

        Plan {
            nom: prive.decor !== "" ? "fond_" + prive.decor + "_milieu" : ""
            decalage: prive.decalage
            image: prive.imageDecor
        }

        Plan {
            nom: prive.decor !== "" ? "fond_" + prive.decor + "_pres" : ""
            decalage: Math.floor(3 * prive.decalage / 2)
            image: prive.imageDecor
        }

        Item {
            id: zone

            objectName: "zone"
            x: root.zoneX
            width: 240
            height: 270
            clip: true

            Repeater {
                model: root.maxEnnemis

                Sprite { visible: false }

                onItemAdded: prive.ennemis[index] = item
            }

            Sprite {
                id: chargeBoss

                visible: false
            }

            Repeater {
                model: root.maxBonus

                Sprite { visible: false }

                onItemAdded: prive.bonus[index] = item
            }

            Repeater {
                model: root.maxTirs

                Sprite { visible: false }

                onItemAdded: prive.tirs[index] = item
            }

            Sprite {
                id: bouclier

                visible: false
            }

            Sprite {
                id: kavio

                visible: false
            }

            Sprite {
                id: coeur

                visible: false
            }

            Effets {
                id: effets

                objectName: "effets"
            }

            // Plain pictures at full opacity, never clipped one by one, so
            // that they draw in one batch.
            Repeater {
                model: root.maxBalles

                Image {
                    visible: false
                    smooth: false
                }

                onItemAdded: {
                    prive.balles[index] = item;
                    prive.clesBalles[index] = -1;
                }
            }

            Sprite {
                id: eclair

                visible: false
            }

            Texte {
                id: centre

                x: 120 - Math.floor(width / 2)
                y: 120
                visible: false
            }

            // The tally: lines 7 px high, 4 px apart, 200 px wide.
            Item {
                id: panneau

                x: 20
                y: 140
                visible: false

                Repeater {
                    id: lignesPanneau

                    model: 5

                    Item {
                        property string cle: ""
                        property string valeur: ""
                        property string style: "blanc"

                        y: 11 * index

                        Texte {
                            style: parent.style
                            texte: parent.cle !== "" ? Langue.t(parent.cle) : ""
                        }

                        Texte {
                            x: 200 - width
                            style: parent.style
                            texte: parent.valeur
                        }
                    }
                }
            }

            Texte {
                id: marque

                property string cle: ""

                x: 120 - Math.floor(width / 2)
                y: 30
                visible: false
                style: "ambre"
                texte: cle !== "" ? Langue.t(cle) : ""
            }

            Texte {
                id: marqueCoups

                property int n: 0

                x: 120 - Math.floor(width / 2)
                y: 41
                visible: false
                texte: Langue.t("HITS {n}", { n: n })
            }
        }
    }

    Hud {
        id: hud

        objectName: "hud"
        visible: false
    }

    // Pictures decoded ahead and kept, so that none is decoded during play:
    // every sprite but backdrops and bosses now, the current stage's boss
    // sprites when it starts, the next stage's backdrop during the stage.
    Item {
        objectName: "prechargement"
        visible: false

        Repeater {
            model: Regles.prechargees(Sprites)

            Image {
                asynchronous: true
                source: "../images/" + modelData + ".png"
            }
        }

        Repeater {
            model: prive.niveau > 0 ? Regles.spritesBoss(Sprites, prive.niveau) : []

            Image {
                asynchronous: true
                source: "../images/" + modelData + ".png"
            }
        }

        Repeater {
            model: prive.niveau > 0 ? Regles.couches(Regles.decorSuivant(prive.niveau)) : []

            Image {
                asynchronous: true
                source: "../images/" + modelData + ".png"
            }
        }
    }
}
