import QtQuick 2.4
import QtTest 1.0
import "../qml"
import "qrc:/app/moteur/stockage.js" as Stockage
import "qrc:/app/moteur/rediffusion.js" as Rediffusion

// Every cabinet screen drawn with the clock stopped, steps and presses made
// by hand, and checked at the places where it puts things. Each picture is
// also kept as capture_<scene>.png in the working folder.
Item {
    id: racine

    width: 480
    height: 270

    Component {
        id: fabrique

        BorneEssai {
        }
    }

    TestCase {
        id: test

        name: "Ecrans"
        when: windowShown

        property var e: null
        property var v: null

        // Colours of the text styles and of the outline.
        readonly property string blanc: "#fff6d6"
        readonly property string jade: "#54dea0"
        readonly property string jaune: "#ffe262"
        readonly property string ambre: "#ffa83a"

        function cabinet(jeu, progression) {
            e = fabrique.createObject(racine);
            e.memoire.reglages = Stockage.lireReglages(JSON.stringify({ jeu: jeu || {} }));
            e.memoire.progression = Stockage.lireProgression(JSON.stringify(progression || {}));
            v = e.borne;
            v.demarrer();
            v.horlogeActive(false);
            v.dessiner();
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
            v.dessiner();
        }

        function presser(actions) {
            for (var i = 0; i < actions.length; i++) {
                v.touche(actions[i], true, false);
                v.touche(actions[i], false, false);
            }
            v.dessiner();
        }

        function saisir(nom) {
            wait(0);
            var g = grabImage(racine);
            g.save("capture_" + nom + ".png");
            return g;
        }

        function couleur(g, x, y) {
            return String(g.pixel(x, y));
        }

        // Columns [x0, x1) and rows [y0, y1) holding a pixel of that colour.
        function trouver(g, c, x0, x1, y0, y1) {
            var r = { x0: -1, x1: -1, y0: -1, y1: -1, n: 0 };
            for (var y = y0; y < y1; y++) {
                for (var x = x0; x < x1; x++) {
                    if (couleur(g, x, y) !== c)
                        continue;
                    if (r.n === 0 || x < r.x0) r.x0 = x;
                    if (x + 1 > r.x1) r.x1 = x + 1;
                    if (r.n === 0) r.y0 = y;
                    r.y1 = y + 1;
                    r.n += 1;
                }
            }
            return r;
        }

        // Whether two pictures hold the same pixels in a block.
        function pareil(a, b, x0, y0, l, h) {
            for (var y = y0; y < y0 + h; y++) {
                for (var x = x0; x < x0 + l; x++) {
                    if (couleur(a, x, y) !== couleur(b, x, y))
                        return false;
                }
            }
            return true;
        }

        function auTitre(jeu, progression) {
            cabinet(jeu, progression);
            marcher(60);
            compare(v.scene, "titre");
        }

        // The real game inside the cabinet: it runs with its sounds and its
        // music, freezes under the pause, and the demo plays silently.
        function test_partieReelle() {
            e = fabrique.createObject(racine, { sourceJeu: "qrc:/app/jeu/Jeu.qml" });
            v = e.borne;
            v.demarrer();
            v.horlogeActive(false);
            marcher(60);
            presser(["tir"]);
            compare(v.scene, "partie");
            v.touche("tir", true, false);
            marcher(240);
            compare(v.scene, "partie");
            compare(e.sons.joues.slice(0, 2), ["depart", "voix_pret"]);
            verify(e.sons.joues.indexOf("tir") >= 0, "the game's shots are heard");
            compare(e.sons.musique, "niveau1");
            verify(e.plateforme.appels.indexOf("debutPartie:arcade") >= 0);
            var jeu = saisir("partie");
            presser(["start"]);
            compare(v.scene, "pause");
            var pause = saisir("pause_partie");
            var p = v.jeu.partie.pas;
            marcher(30);
            compare(v.jeu.partie.pas, p, "frozen under the pause");
            verify(pareil(jeu, pause, 0, 0, 120, 270), "the head-up display beside the zone stays");
            verify(!pareil(jeu, pause, 120, 0, 240, 270), "the zone is veiled");
            presser(["bas", "tir"]);
            compare(v.scene, "titre");
            compare(v.jeu.partie, null);
            e.sons.joues = [];
            marcher(480);
            compare(v.scene, "demo");
            marcher(300);
            compare(v.scene, "demo");
            verify(v.jeu.partie.pas >= 299, "the demo plays");
            compare(e.sons.joues, [], "silently");
            saisir("demo");
        }

        // A real game, played and quit, watched back from its table: the row
        // shows the replay's mark, the replay shows REPLAY and is heard, and
        // it ends on the game's own score.
        function test_rediffusionReelle() {
            e = fabrique.createObject(racine, { sourceJeu: "qrc:/app/jeu/Jeu.qml" });
            e.memoire.scores = Stockage.lireScores(JSON.stringify({ arcade: [{ nom: "AAA", score: 10, niveau: 1 }] }));
            v = e.borne;
            v.demarrer();
            v.horlogeActive(false);
            marcher(60);
            presser(["tir"]);
            v.touche("tir", true, false);
            v.touche("droite", true, false);
            marcher(200);
            v.touche("droite", false, false);
            v.touche("gauche", true, false);
            marcher(150);
            v.touche("gauche", false, false);
            v.survol(200, 150);
            marcher(200);
            v.touche("tir", false, false);
            var p = v.jeu.partie, score = p.score, pas = p.pas;
            verify(score > 10, "the game scored " + score);
            presser(["start", "bas", "tir"]);
            compare(v.scene, "saisie");
            presser(["tir", "tir", "tir"]);
            var k = e.memoire.rediffusions.arcade;
            compare([k.d.fin.score, k.d.fin.pas, k.d.fin.issue], [score, pas, "quitte"]);
            compare(Rediffusion.verifier(k.texte).ligne, "ok " + score + " " + pas);

            compare(v.scene, "titre", "a game quit goes back to the title after its entry");
            presser(["bas", "bas", "tir"]);
            compare(v.scene, "tableau");
            var g = saisir("tableau_rediffusion");
            compare(trouver(g, jade, 326, 340, 53, 64).n > 0, true, "the mark on the first row");
            compare(trouver(g, jade, 326, 340, 66, 220).n, 0, "on no other row");
            e.sons.joues = [];
            presser(["tir"]);
            compare(v.scene, "rediffusion");
            marcher(1);
            g = saisir("rediffusion");
            verify(trouver(g, ambre, 200, 280, 30, 38).n > 0, "REPLAY over the zone");
            presser(["pause"]);
            g = saisir("pause_rediffusion");
            verify(trouver(g, ambre, 200, 280, 100, 108).n > 0, "PAUSE");
            presser(["pause"]);
            v.touche("tir", true, false);
            while (!v.b.lue)
                marcher(1);
            v.touche("tir", false, false);
            compare([v.jeu.partie.score, v.jeu.partie.pas], [score, pas]);
            verify(e.sons.joues.indexOf("tir") >= 0, "the replay's shots are heard");
            marcher(120);
            compare(v.scene, "tableau");
        }

        function test_mire() {
            cabinet();
            compare(v.scene, "mire");
            saisir("mire");
        }

        // Rows at y 122 + 16i: the selected one amber with a lit lantern, the
        // cursor beside it; the credits corner ends at x 468.
        function test_titre() {
            auTitre();
            var g0 = grabImage(racine);
            presser(["bas"]);
            var g1 = saisir("titre");
            var gris = "#aaa0b4";
            compare(trouver(g1, ambre, 154, 280, 144, 152).n > 0, true, "OPTIONS amber");
            compare(trouver(g1, ambre, 154, 280, 128, 136).n, 0, "PLAY no longer amber");
            verify(trouver(g1, gris, 154, 280, 128, 136).n > 0);
            for (var i = 0; i < 3; i++) {
                var y = 122 + 16 * i;
                compare(pareil(g0, g1, 138, y, 11, 16), i === 2, "lantern of row " + i);
                compare(pareil(g0, g1, 126, y + 6, 9, 13), i === 2, "cursor beside row " + i);
            }
            var coin = trouver(g1, blanc, 380, 480, 246, 254);
            verify(coin.x1 >= 464 && coin.x1 <= 468, "FREE PLAY ends at " + coin.x1);
        }

        function test_titreFerme() {
            auTitre({ freePlay: false });
            var g = saisir("titre_ferme");
            verify(trouver(g, ambre, 154, 240, 144, 152).n > 0, "INSERT COIN");
            compare(trouver(g, ambre, 130, 300, 120, 143).n, 0, "no menu");
            var coin = trouver(g, blanc, 380, 480, 246, 254);
            verify(coin.x1 >= 464 && coin.x1 <= 468, "CREDITS 0 ends at " + coin.x1);
            marcher(30);
            g = grabImage(racine);
            compare(trouver(g, ambre, 154, 240, 144, 152).n, 0, "hidden for 30 steps");
            presser(["piece"]);
            compare(v.credits, 1);
            g = grabImage(racine);
            verify(trouver(g, ambre, 154, 280, 128, 136).n > 0, "a coin opens the menu");
        }

        // Ten rows at y 56 + 16i with their rank lantern and ST{n} in jade;
        // an empty daily table says so.
        function test_tables() {
            auTitre();
            presser(["bas", "bas", "tir"]);
            compare(v.scene, "tableau");
            var plein = saisir("tableau");
            presser(["gauche"]);
            compare(v.tableRecords, "defi");
            var vide = grabImage(racine);
            verify(trouver(vide, "#aaa0b4", 160, 320, 130, 137).n > 0, "NO SCORES TODAY");
            for (var i = 0; i <= 10; i++) {
                var y = 56 + 16 * i;
                compare(trouver(plein, jade, 288, 320, y, y + 7).n > 0, i < 10, "ST of row " + i);
                compare(pareil(plein, vide, 140, y - 3, 13, 14), i === 10, "rank lantern of row " + i);
            }
            compare(trouver(vide, jade, 288, 320, 56, 220).n, 0);
        }

        // A pad plugged in draws its buttons in the help line; unplugged, the
        // keyboard's names come back.
        function test_aideManette() {
            auTitre();
            presser(["bas", "bas", "tir"]);
            var clavier = grabImage(racine);
            e.plateforme.manette = "playstation";
            v.dessiner();
            var manette = saisir("aide_playstation");
            verify(!pareil(clavier, manette, 0, 248, 480, 14));
            verify(pareil(clavier, manette, 0, 0, 480, 240), "only the help line changes");
            e.plateforme.manette = "";
            v.dessiner();
            verify(pareil(clavier, grabImage(racine), 0, 248, 480, 14));
        }

        function test_regles() {
            auTitre();
            v.b.scene = "regles";
            v.dessiner();
            saisir("regles");
        }

        function test_modes() {
            auTitre({}, { niveauMax: 3, fini: true, finiSansContinue: true });
            presser(["tir"]);
            compare(v.scene, "modes");
            saisir("modes");
        }

        // The mode menu's PRACTICE mark from x 360, in jade beside TRAINING
        // chosen; the practice screen's labels from x 140 and choices
        // right-aligned to 360, and its word on aided games once one is chosen.
        function test_pratique() {
            var gris = "#aaa0b4";
            auTitre({}, { niveauMax: 3 });
            presser(["tir"]);
            var g = grabImage(racine);
            compare(trouver(g, jade, 350, 480, 95, 105).n, 0, "grey beside ARCADE chosen");
            verify(trouver(g, gris, 350, 480, 95, 105).n > 0);
            presser(["bas"]);
            g = saisir("modes_entrainement");
            var marque = trouver(g, jade, 350, 480, 95, 105);
            verify(marque.x0 >= 359 && marque.x0 <= 361, "the mark from x 360: " + marque.x0);
            verify(trouver(g, gris, 120, 360, 250, 258).n > 0, "the help line names the key");
            presser(["lent"]);
            compare(v.scene, "pratique");
            g = grabImage(racine);
            compare(trouver(g, gris, 100, 380, 176, 186).n, 0, "no aid, no word");
            presser(["bas", "droite", "droite"]);
            g = saisir("pratique");
            var libelle = trouver(g, ambre, 130, 280, 78, 88);
            verify(libelle.x0 >= 140 && libelle.x0 <= 142, "START AT from x 140: " + libelle.x0);
            var valeur = trouver(g, blanc, 280, 380, 78, 88);
            verify(valeur.x1 >= 356 && valeur.x1 <= 360, "PHASE 2 right-aligned to 360: " + valeur.x1);
            verify(trouver(g, gris, 100, 380, 176, 186).n > 0, "aided: no achievements");
            verify(trouver(g, gris, 120, 360, 250, 258).n > 0, "the help line");
        }

        // A language is shown by its own name, in its own glyphs.
        function test_options() {
            auTitre({ langue: "ja" });
            presser(["bas", "tir", "bas"]);
            compare(v.scene, "options");
            var g = saisir("options");
            var nom = trouver(g, "#aaa0b4", 280, 350, 30, 40);
            verify(nom.x1 >= 336 && nom.x1 <= 340, "right-aligned to 340: " + nom.x1);
            verify(nom.x1 - nom.x0 >= 25, "three wide glyphs");
        }

        // A row per action with its keys and pad button; the row waiting for a
        // key says so and the rest of the screen stays.
        function test_commandes() {
            auTitre();
            v.manettes = {};
            v.b.manettes = true;
            e.memoire.reglages = Stockage.lireReglages(JSON.stringify({ commandes: { tir: [75] }, manette: { nord: "tir", r1: "lent" } }));
            presser(["bas", "tir"]);
            v.b.rang = v.b.options.indexOf("commandes");
            presser(["tir", "bas", "bas", "bas", "bas"]);
            compare(v.scene, "commandes");
            var g = saisir("commandes");
            // The fire row: its lantern lit, K first, A's glyph.
            var k = trouver(g, blanc, 190, 300, 90, 98);
            verify(k.x0 >= 196 && k.x0 <= 198, "keys from x 196: " + k.x0);
            verify(trouver(g, "#aaa0b4", 60, 190, 90, 98).x1 < 0, "no grey label on the chosen row");
            presser(["tir"]);
            verify(v.attente);
            var attente = saisir("commandes_attente");
            verify(!pareil(g, attente, 190, 88, 230, 12));
            verify(pareil(g, attente, 0, 0, 480, 86), "only the waiting row changes");
        }

        function test_galerie() {
            auTitre({}, { ennemisVus: ["esprit_ambre", "dragon", "jonque"], bossVaincus: [1, 2] });
            presser(["bas", "tir"]);
            v.b.rang = v.b.options.indexOf("galerie");
            presser(["tir", "bas"]);
            compare(v.scene, "galerie");
            saisir("galerie");
        }

        function test_sontest() {
            auTitre({}, { niveauMax: 2 });
            presser(["bas", "tir"]);
            v.b.rang = v.b.options.indexOf("sontest");
            presser(["tir", "droite", "bas"]);
            compare(v.scene, "sontest");
            saisir("sontest");
        }

        function test_succes() {
            auTitre();
            e.memoire.succes.debloques["PREMIER_ENVOL"] = 1700000000;
            presser(["bas", "tir"]);
            v.b.rang = v.b.options.indexOf("succes");
            presser(["tir", "bas", "bas"]);
            compare(v.scene, "succes");
            saisir("succes");
        }

        function enPartie() {
            auTitre();
            presser(["tir"]);
            compare(v.scene, "partie");
        }

        function test_pause() {
            enPartie();
            presser(["start", "bas"]);
            compare(v.scene, "pause");
            saisir("pause");
        }

        // The fuse burns one notch a second, the flame running along it,
        // under the digit, which is under Kavio.
        function test_continue() {
            enPartie();
            v.jeu.partie.etat = "fin";
            v.jeu.aEmettre = [{ sorte: "fin" }];
            marcher(1);
            compare(v.scene, "continue");
            var meche = findChild(v, "meche"), flamme = findChild(v, "flamme");
            var g9 = saisir("continue");
            compare(v.decompte, 9);
            compare([meche.image, meche.ay, flamme.ax, flamme.ay], [10, 207, 184, 209]);
            // The digit's lantern paper, between Kavio's box and the fuse's.
            var chiffre = trouver(g9, "#ff805c", 200, 280, 150, 200);
            verify(chiffre.y0 >= 168 && chiffre.y1 <= 194, "the digit from y " + chiffre.y0 + " to " + chiffre.y1);
            marcher(540);
            compare(v.decompte, 0);
            compare([meche.image, flamme.ax, flamme.ay], [1, 265, 208]);
            var g0 = grabImage(racine);
            verify(!pareil(g9, g0, 180, 200, 9, 11), "the flame left the left end");
            verify(!pareil(g9, g0, 261, 199, 9, 11), "and reached the right one");
            verify(pareil(g9, g0, 0, 0, 120, 270), "the game beside the zone stays as it is");
        }

        function test_finpartie() {
            enPartie();
            // A boss caravan cannot be continued.
            v.jeu.partie.mode = "caravane";
            v.b.mode = "caravane";
            v.jeu.aEmettre = [{ sorte: "fin" }];
            marcher(1);
            compare(v.scene, "finpartie");
            saisir("finpartie");
        }

        function test_saisie() {
            enPartie();
            v.jeu.partie.score = 500000;
            presser(["start", "bas", "tir"]);
            compare(v.scene, "saisie");
            presser(["haut"]);
            compare(v.lettres.charAt(0), "G");
            // The letters' red paper, only the lantern letters have it.
            var papier = "#ff805c";
            var g = saisir("saisie");
            verify(trouver(g, papier, 196, 222, 112, 136).n > 0, "edited letter shown");
            verify(trouver(g, papier, 228, 254, 112, 136).n > 0);
            marcher(30);
            g = grabImage(racine);
            compare(trouver(g, papier, 196, 222, 112, 136).n, 0, "edited letter hidden");
            verify(trouver(g, papier, 228, 254, 112, 136).n > 0, "the others stay");
        }

        // The column rises one pixel every 3 steps; the banner goes to the top.
        function test_generique() {
            enPartie();
            v.jeu.aEmettre = [{ sorte: "gagne", vaincus: 4 }];
            marcher(1);
            compare(v.scene, "generique");
            marcher(200);
            e.plateforme.debloque("PREMIER_ENVOL");
            marcher(1);
            compare(v.t, 201);
            var haut = [];
            for (var k = 0; k < 7; k++) {
                var g = grabImage(racine);
                if (k === 0)
                    g.save("capture_generique.png");
                haut.push(trouver(g, ambre, 160, 230, 150, 270).y0);
                if (k === 0)
                    verify(trouver(g, jaune, 100, 380, 8, 15).n > 0, "banner at the top");
                marcher(1);
            }
            compare(haut, [203, 203, 203, 202, 202, 202, 201]);
        }

        // The banner sits above the help line of the tables, low elsewhere.
        function test_bandeau() {
            auTitre();
            presser(["bas", "bas", "tir"]);
            var avant = grabImage(racine);
            e.plateforme.debloque("PREMIER_ENVOL");
            marcher(1);
            var g = saisir("bandeau_tableau");
            verify(trouver(g, jaune, 100, 380, 236, 243).n > 0);
            verify(pareil(avant, g, 0, 250, 480, 12), "the help line stays clear");
            presser(["retour"]);
            g = saisir("bandeau_titre");
            verify(trouver(g, jaune, 100, 380, 258, 265).n > 0);
            marcher(180);
            g = grabImage(racine);
            compare(trouver(g, jaune, 100, 380, 258, 265).n, 0, "gone after 180 steps");
        }
    }
}
