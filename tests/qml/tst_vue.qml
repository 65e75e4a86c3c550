import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/stockage.js" as Stockage
import "qrc:/app/moteur/partie.js" as Partie
import "qrc:/app/borne/aides.js" as Aides
import "qrc:/app/borne/vue.js" as Vue
import "qrc:/app/i18n"

// The cabinet view with its clock stopped: inputs routed, orders applied,
// game events handled, banners queued, all by hand.
Item {
    id: racine

    width: 480
    height: 270

    TestCase {
        id: test

        name: "Vue"

        property var e: null
        property var v: null

        Component {
            id: fabrique

            BorneEssai {
            }
        }

        // A started cabinet on fresh records; `jeu` overrides the game settings.
        function cabinet(jeu) {
            e = fabrique.createObject(racine);
            var r = Stockage.lireReglages(JSON.stringify({ jeu: jeu || {} }));
            e.memoire.reglages = r;
            v = e.borne;
            v.demarrer();
            v.horlogeActive(false);
            return v;
        }

        function cleanup() {
            if (e)
                e.destroy();
            e = null;
            v = null;
        }

        function marcher(n) {
            for (var i = 0; i < n; i++)
                v.pas();
        }

        function presser(actions) {
            for (var i = 0; i < actions.length; i++) {
                v.touche(actions[i], true, false);
                v.touche(actions[i], false, false);
            }
        }

        function auTitre(jeu) {
            cabinet(jeu);
            marcher(60);
            compare(v.scene, "titre");
        }

        function enPartie(jeu) {
            auTitre(jeu);
            v.touche("tir", true, false);
            v.touche("tir", false, false);
            compare(v.scene, "partie");
            verify(v.jeu.partie !== null);
        }

        function test_avantDemarrerRienNestAccepte() {
            e = fabrique.createObject(racine);
            v = e.borne;
            compare(v.touche("tir", true, false), false);
            v.appui(200, 130, Qt.LeftButton);
            v.doigtPose(1, 200, 130);
            compare(v.touches, 0);
            compare(v.scene, "");
        }

        function test_deuxTouchesUneAction() {
            auTitre();
            verify(v.touche("gauche", true, false));
            verify(v.touche("gauche", true, true));
            compare(v.touches, 1);
            v.touche("gauche", false, false);
            compare(v.touches, 0, "releasing either key clears the shared bit");
        }

        function test_relacheSourisLibereTout() {
            enPartie();
            v.touche("tir", true, false);
            v.touche("lent", true, false);
            v.appui(200, 100, Qt.RightButton);
            compare(v.touches, 16 | 32 | 64);
            v.relache(200, 100);
            compare(v.touches, 0);
        }

        function test_sourisEnPartie() {
            enPartie();
            var cas = [[Qt.LeftButton, 16], [Qt.RightButton, 32], [Qt.MiddleButton, 64]];
            for (var i = 0; i < cas.length; i++) {
                v.appui(100, 300, cas[i][0]);
                compare(v.touches, cas[i][1]);
                v.relache(100, 300);
            }
            compare(v.jeu.cible.x, 0, "the pointer less 120, clamped");
            compare(v.jeu.cible.y, 270);
            v.glisse(250, 40);
            compare(v.jeu.cible.x, 130);
            compare(v.jeu.cible.y, 40);
        }

        function test_doigtsEnPartie() {
            enPartie();
            var p = v.jeu.partie;
            v.doigtPose(1, 200, 200);
            compare(v.touches, 16, "the steering finger fires");
            compare(v.principal, 1);
            v.doigtBouge(1, 230, 180);
            compare(v.jeu.cible.x, p.joueur.x / 256 + 30, "the hero follows the finger's displacement");
            compare(v.jeu.cible.y, p.joueur.y / 256 - 20);
            v.doigtPose(2, 150, 100);
            compare(v.touches, 16 | 32, "a second finger, anywhere, sets off a firecracker");
            v.doigtLeve(2, 150, 100);
            compare(v.touches, 16);
            v.doigtLeve(1, 230, 180);
            compare(v.touches, 0);
            compare(v.jeu.cible, null);
            v.doigtPose(3, 400, 10);
            compare(v.scene, "pause", "the stage label pauses");
            compare(v.principal, -1, "without steering");
            v.doigtLeve(3, 400, 10);
            compare(v.scene, "pause");
        }

        function test_gestesHorsPartie() {
            auTitre();
            v.touche("bas", true, false);
            v.touche("tir", true, false);
            compare(v.scene, "options");
            v.doigtPose(1, 300, 100);
            v.doigtPose(2, 100, 100);
            compare(v.principal, 1, "a second finger outside a game is ignored");
            v.doigtLeve(2, 100, 100);
            compare(v.scene, "options");
            v.doigtBouge(1, 250, 110);
            v.doigtLeve(1, -1, -1);
            compare(v.scene, "titre", "a swipe to the left goes back, lifted off the picture");
            v.doigtPose(4, 200, 154);
            v.doigtLeve(4, 201, 154);
            compare(v.scene, "tableau", "a tap points at its row");
        }

        function test_appuiLongPiece() {
            auTitre({ freePlay: false });
            v.doigtPose(1, 200, 200);
            v.doigtBouge(1, 203, 204);
            wait(800);
            compare(v.credits, 1, "650 ms still: a coin");
            v.doigtLeve(1, 203, 204);
            compare(v.credits, 1);
            compare(v.scene, "titre", "and nothing when lifted");
            v.doigtPose(2, 200, 200);
            v.doigtBouge(2, 210, 200);
            wait(800);
            compare(v.credits, 1, "a finger that moved is no long press");
            v.doigtLeve(2, 210, 200);
        }

        function test_suspendre() {
            enPartie();
            v.touche("droite", true, false);
            v.suspendre();
            compare(v.touches, 0);
            compare(v.scene, "pause");
            compare(e.sons.pauses, [true]);
        }

        function test_depart() {
            e = fabrique.createObject(racine);
            var m = e.memoire;
            Stockage.inserer(m.scores, "arcade", { nom: "AAA", score: 123456, niveau: 2 });
            v = e.borne;
            v.demarrer();
            v.horlogeActive(false);
            marcher(60);
            v.appliquer([{ sorte: "depart", mode: "entrainement", niveau: 3, difficulte: 2, vies: 3, graine: 5 }]);
            compare(v.jeu.record, 123456, "training shows the arcade table's best");
            compare(v.jeu.partie.niveau, 3);
            verify(v.b.partie === v.jeu.partie);
            compare(e.plateforme.appels, ["debutPartie:entrainement"]);
            compare(e.sons.joues, ["depart", "voix_pret"]);
            v.appliquer([{ sorte: "scene", scene: "titre" }]);
            compare(v.jeu.partie, null, "the title drops the game");
            Stockage.tableDefi(m.scores, "19991231");
            Stockage.inserer(m.scores, "defi", { nom: "OLD", score: 777, niveau: 1 });
            v.b.jour = "20000101";
            v.appliquer([{ sorte: "depart", mode: "defi", niveau: 2, difficulte: 1, vies: 3, graine: 9 }]);
            compare(v.jeu.record, 777, "the day's table as the cabinet left it");
            Stockage.tableDefi(m.scores, v.b.jour);
            v.appliquer([{ sorte: "depart", mode: "defi", niveau: 2, difficulte: 1, vies: 3, graine: 9 }]);
            compare(v.jeu.record, 0, "a new day's table is empty");
        }

        // An aided practice game: the session gets its aids, the scene its
        // marks, and the platform hears of nothing that would count.
        function test_partieAidee_data() {
            return [
                { tag: "aided", aidee: true, coeur: "toujours", appels: [] },
                { tag: "training without aids", aidee: false, coeur: "normal",
                  appels: ["debutPartie:entrainement", "evenements:1"] }
            ];
        }
        function test_partieAidee(d) {
            auTitre();
            e.plateforme.appels = [];
            v.b.scene = "partie";
            v.appliquer([{ sorte: "depart", mode: "entrainement", niveau: 2, difficulte: 1, vies: 3, graine: 5,
                           aides: { depart: "boss", phase: 1, invincible: true }, vitesse: 50, coeur: d.coeur,
                           aidee: d.aidee }]);
            compare(v.jeu.partie.aides, { depart: "boss", phase: 1, invincible: true });
            compare([v.jeu.pratique, v.jeu.coeurToujours], [d.aidee, d.coeur === "toujours"]);
            v.jeu.aEmettre = [{ sorte: "vu", ennemi: "satellite" }];
            v.pas();
            compare(e.plateforme.appels, d.appels);
            compare(e.memoire.progression.ennemisVus, ["satellite"], "the gallery still learns what was met");
            v.appliquer([{ sorte: "demo", mode: "arcade", niveau: 1, graine: 3 }]);
            compare([v.jeu.pratique, v.jeu.coeurToujours], [false, false]);
        }

        // Only the game of a slowed practice runs slow.
        function test_vitesseDeLHorloge() {
            auTitre();
            compare(Vue.pasParSeconde(v), 60);
            v.appliquer([{ sorte: "depart", mode: "entrainement", niveau: 1, difficulte: 1, vies: 3, graine: 5,
                           aides: {}, vitesse: 75, coeur: "normal", aidee: true }]);
            var cas = [["partie", 45], ["pause", 60], ["continue", 60], ["pratique", 60], ["modes", 60]];
            for (var i = 0; i < cas.length; i++) {
                v.b.scene = cas[i][0];
                compare(Vue.pasParSeconde(v), cas[i][1], cas[i][0]);
            }
            v.appliquer([{ sorte: "depart", mode: "entrainement", niveau: 1, difficulte: 1, vies: 3, graine: 5,
                           aides: {}, vitesse: 50, coeur: "normal", aidee: true }]);
            v.b.scene = "partie";
            compare(Vue.pasParSeconde(v), 30);
            v.appliquer([{ sorte: "depart", mode: "arcade", niveau: 1, difficulte: 1, vies: 3, graine: 6 }]);
            compare(Vue.pasParSeconde(v), 60, "the next game at full speed");
        }

        // After the credits' end the game is kept, hidden, until the tables.
        function test_jeuGardeCache() {
            enPartie();
            var p = v.jeu.partie;
            v.jeu.aEmettre = [{ sorte: "gagne", vaincus: 6 }];
            v.pas();
            compare(v.scene, "generique");
            compare(v.finVaincus, 6);
            verify(v.jeu.partie === p);
            verify(!v.jeu.parent.visible);
        }

        function test_evenementsDeJeu() {
            enPartie();
            e.sons.joues = [];
            v.jeu.aEmettre = [{ sorte: "vu", ennemi: "esprit_ambre" }, { sorte: "vu", ennemi: "dragon" },
                              { sorte: "tir" }, { sorte: "alerte" }];
            v.pas();
            compare(e.memoire.gardes.progression, 1, "one progress save for the step");
            compare(e.memoire.progression.ennemisVus, ["esprit_ambre", "dragon"]);
            compare(e.sons.joues, ["tir", "alerte", "voix_attention"], "sounds in order");
            compare(e.plateforme.appels.slice(-1), ["evenements:4"]);
        }

        function test_finDePartieEtContinue() {
            enPartie();
            var p = v.jeu.partie;
            p.score = 5000;
            p.etat = "fin";
            v.jeu.aEmettre = [{ sorte: "fin" }];
            v.pas();
            compare(v.scene, "continue");
            compare(e.plateforme.appels.slice(-1), ["finPartie:arcade:5000"], "the score leaves at CONTINUE?");
            compare(e.sons.musique, "compte");
            var n = e.plateforme.appels.length;
            v.touche("tir", true, false);
            compare(v.scene, "partie");
            compare(e.plateforme.appels.length, n, "a continue sends nothing");
            compare(p.score, 0);
            verify(e.sons.joues.indexOf("reprise") >= 0);
        }

        function test_demoPerdueSilencieuse() {
            auTitre();
            marcher(480);
            compare(v.scene, "demo");
            verify(v.jeu.demo);
            e.sons.joues = [];
            e.plateforme.appels = [];
            v.jeu.aEmettre = [{ sorte: "touche" }, { sorte: "fin" }];
            v.pas();
            compare(v.scene, "records", "on the step of its end");
            compare(e.sons.joues, []);
            compare(e.plateforme.appels, []);
            compare(e.memoire.gardes.progression, 0);
            compare(v.jeu.partie, null);
        }

        // The replay of a game ends with the game, not at CONTINUE?, and
        // becomes its table's when it takes the first place.
        function test_rediffusionGardee() {
            enPartie();
            var m = e.memoire, p = v.jeu.partie;
            p.score = 500000;
            p.etat = "fin";
            v.jeu.aEmettre = [{ sorte: "fin" }];
            v.pas();
            compare(v.scene, "continue");
            compare([m.rediffusions.derniere, m.gardes.rediffusions], [null, 0]);
            marcher(600);
            compare(v.scene, "finpartie");
            var d = m.rediffusions.derniere.d;
            compare([d.mode, d.fin.score, d.fin.issue, m.gardes.rediffusions], ["arcade", 500000, "fin", 1]);
            marcher(240);
            compare(v.scene, "saisie");
            presser(["tir", "tir", "tir"]);
            compare(v.scene, "records");
            verify(m.rediffusions.arcade === m.rediffusions.derniere);
            compare(m.gardes.rediffusions, 2);
            verify(v.rediffusable, "its row shows the mark");
        }

        // Quitting ends the game too, though the title drops it at once.
        function test_rediffusionQuittee() {
            enPartie();
            presser(["start", "bas", "tir"]);
            compare(v.scene, "titre");
            compare(e.memoire.rediffusions.derniere.d.fin.issue, "quitte");
            compare(e.memoire.rediffusions.arcade, null);
        }

        // The house table's first place with a replay kept for it.
        function premiereGardee() {
            var l = e.memoire.scores.arcade;
            var d = { mode: "arcade", niveau: 1, difficulte: 1, vies: 3, graine: 7,
                      fin: { score: l[0].score, niveau: l[0].niveau } };
            e.memoire.rediffusions.arcade = { texte: "", d: d };
            return d;
        }

        // Watched from the tables: heard but leaving no trace, four steps a
        // step while fire is held, frozen by the pause, and the tables again.
        function test_regarderDepuisLesTables() {
            auTitre();
            var d = premiereGardee();
            presser(["bas", "bas", "tir"]);
            compare(v.scene, "tableau");
            verify(v.rediffusable);
            v.jeu.pasRediffusion = 10;
            presser(["tir"]);
            compare(v.scene, "rediffusion");
            verify(v.jeu.regardees[0] === d);
            verify(v.jeu.parent.visible);
            e.sons.joues = [];
            e.plateforme.appels = [];
            v.jeu.aEmettre = [{ sorte: "tir" }, { sorte: "vu", ennemi: "dragon" }];
            marcher(1);
            compare(e.sons.joues, ["tir"]);
            compare(e.plateforme.appels, []);
            compare(e.memoire.gardes.progression, 0);
            presser(["pause"]);
            marcher(5);
            compare([v.jeu.pasFaits, v.enPause, e.sons.pauses], [1, true, [true]]);
            presser(["pause"]);
            v.touche("tir", true, false);
            marcher(2);
            compare(v.jeu.pasFaits, 9);
            marcher(1);
            compare(v.jeu.pasFaits, 10, "no step past its last");
            marcher(119);
            compare(v.scene, "rediffusion", "its last picture stays");
            marcher(1);
            compare(v.scene, "tableau");
            compare(v.jeu.partie, null);
        }

        // Every second demo slot replays the first place, silently.
        function test_rediffusionDansLAttract() {
            auTitre();
            premiereGardee();
            marcher(480 + 1800 + 360 + 480 + 480);
            compare(v.scene, "demo");
            verify(v.jeu.rediffusion && !v.jeu.demo);
            e.sons.joues = [];
            v.jeu.pasRediffusion = 2;
            v.jeu.aEmettre = [{ sorte: "tir" }];
            marcher(2);
            compare(e.sons.joues, []);
            compare(v.scene, "records", "its end ends the slot");
            compare(v.tableRecords, "arcade");
        }

        // Three unlocks on one step show one after the other, one step apart.
        function test_bandeaux() {
            auTitre();
            e.sons.joues = [];
            e.plateforme.debloque("PREMIER_ENVOL");
            e.plateforme.debloque("PAPIER_DECHIRE");
            e.plateforme.debloque("FIN_DU_DEFILE");
            var vus = [];
            for (var k = 1; k <= 545; k++) {
                v.avancerBandeau();
                vus.push(v.bandeau);
            }
            var cas = [[1, "PREMIER_ENVOL"], [180, "PREMIER_ENVOL"], [181, ""], [182, "PAPIER_DECHIRE"],
                       [361, "PAPIER_DECHIRE"], [362, ""], [363, "FIN_DU_DEFILE"], [542, "FIN_DU_DEFILE"],
                       [543, ""], [545, ""]];
            for (var i = 0; i < cas.length; i++)
                compare(vus[cas[i][0] - 1], cas[i][1], "step " + cas[i][0]);
            compare(e.sons.joues, ["code", "code", "code"]);
        }

        function test_bandeauPlateformeQuiAnnonce() {
            auTitre();
            e.plateforme.notifie = true;
            e.plateforme.debloque("PREMIER_ENVOL");
            v.avancerBandeau();
            compare(v.bandeau, "");
        }

        function test_reglagesValides() {
            auTitre();
            v.b.reglages.jeu.vies = 42;
            v.appliquer([{ sorte: "reglages" }]);
            compare(e.memoire.reglages.jeu.vies, 3, "stored in its validated form");
            verify(v.b.reglages === e.memoire.reglages);
            compare(e.memoire.gardes.reglages, 1);
        }

        // Only a change of the language setting switches the language.
        function test_langue() {
            auTitre();
            v.b.reglages.jeu.langue = "fr";
            v.appliquer([{ sorte: "reglages" }]);
            compare(v.langueEnVigueur, "fr");
            tryCompare(Langue, "code", "fr");
            var revision = Langue.revision;
            v.b.reglages.jeu.vies = 4;
            v.appliquer([{ sorte: "reglages" }]);
            wait(50);
            compare(Langue.revision, revision, "another option keeps the language");
            v.b.reglages.jeu.langue = "en";
            v.appliquer([{ sorte: "reglages" }]);
            tryCompare(Langue, "code", "en");
        }

        function test_tirAuto() {
            var cas = [["oui", false, true], ["non", true, false], ["auto", false, false], ["auto", true, true]];
            for (var i = 0; i < cas.length; i++) {
                auTitre({ tirAuto: cas[i][0] });
                v.surBox = cas[i][1];
                v.rafraichir();
                compare(v.jeu.tirAuto, cas[i][2], cas[i][0] + " on box " + cas[i][1]);
                cleanup();
            }
        }

        function test_jeuVisibleDansSesScenes() {
            enPartie();
            verify(v.jeu.parent.visible);
            v.touche("start", true, false);
            compare(v.scene, "pause");
            verify(v.jeu.parent.visible);
            var avant = v.jeu.pasFaits;
            marcher(5);
            compare(v.jeu.pasFaits, avant, "the pause freezes the game");
            v.touche("bas", true, false);
            v.touche("tir", true, false);
            compare(v.scene, "titre");
            verify(!v.jeu.parent.visible, "quitting leaves the game scenes");
        }

        // The help names the keys of the device in hand: a pad plugged in and
        // out, the box's remote whatever is plugged.
        function test_familles() {
            auTitre();
            compare(v.famille, "clavier");
            e.plateforme.manette = "playstation";
            compare(v.famille, "playstation");
            compare(Aides.ligne("tableau", v.famille).elements[1].glyphe, "glyphe_playstation_est");
            e.plateforme.manette = "";
            compare(v.famille, "clavier");
            compare(Aides.ligne("tableau", v.famille).elements[1].touche, "key|ESC");
            e.plateforme.tv = true;
            compare(v.famille, "tv");
            v.surBox = true;
            e.plateforme.manette = "xbox";
            compare(v.famille, "box");
        }
    }
}
