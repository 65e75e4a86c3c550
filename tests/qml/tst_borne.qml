import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/borne.js" as Borne
import "qrc:/app/moteur/stockage.js" as Stockage
import "qrc:/app/moteur/classements.js" as Classements
import "qrc:/app/moteur/rediffusion.js" as Rediffusion

// The cabinet walked scene by scene: steps and presses in, orders out.
TestCase {
    name: "Borne"

    // A cabinet on fresh records; `reglages` and `progression` override the
    // stored defaults as a stored text would.
    function cabinet(reglages, progression) {
        var b = Borne.creer(Stockage.lireReglages(JSON.stringify({ jeu: reglages || {} })),
                            Stockage.lireProgression(JSON.stringify(progression || {})),
                            Stockage.lireScores(""));
        b.pistesSon = 54;
        b.jour = "20261218";
        return b;
    }

    // Steps n times; returns every order with the step's t before it ran.
    function marcher(b, n) {
        var tout = [];
        for (var i = 0; i < n; i++) {
            var o = Borne.pas(b);
            for (var k = 0; k < o.length; k++)
                tout.push(o[k]);
        }
        return tout;
    }

    function presser(b, actions) {
        var tout = [];
        for (var i = 0; i < actions.length; i++) {
            var o = Borne.action(b, actions[i], false);
            for (var k = 0; k < o.length; k++)
                tout.push(o[k]);
        }
        return tout;
    }

    function scenes(ordres) {
        return ordres.filter(function (o) { return o.sorte === "scene"; }).map(function (o) { return o.scene; });
    }

    // Orders as short texts, easy to compare: "scene:titre", "son:curseur", "refus"...
    function resume(ordres) {
        return ordres.map(function (o) {
            if (o.sorte === "scene") return "scene:" + o.scene;
            if (o.sorte === "son") return "son:" + o.son;
            if (o.sorte === "credit") return "credit:" + o.credits;
            if (o.sorte === "pause") return "pause:" + o.oui;
            if (o.sorte === "sontest") return "sontest:" + o.rang;
            if (o.sorte === "rediffusion") return "rediffusion:" + o.table;
            return o.sorte;
        });
    }

    function auTitre(reglages, progression) {
        var b = cabinet(reglages, progression);
        marcher(b, 60);
        compare(b.scene, "titre");
        return b;
    }

    // A game running in `mode` with its session record.
    function enPartie(mode, reglages, progression) {
        var b = auTitre(reglages, progression);
        var o = [];
        if (!b.reglages.jeu.freePlay)
            b.credits = 1;
        Borne.lancer(b, mode, 1, o);
        compare(b.scene, "partie");
        b.partie = { score: 0, niveau: 1 };
        return b;
    }

    function test_attract() {
        var b = cabinet();
        compare(b.scene, "mire");
        var etapes = [
            [59, "mire"], [1, "titre"], [479, "titre"], [1, "demo"], [1799, "demo"], [1, "records"],
            [360, "regles"], [480, "titre"], [480, "demo"]
        ];
        var demos = [];
        for (var i = 0; i < etapes.length; i++) {
            var o = marcher(b, etapes[i][0]);
            demos = demos.concat(o.filter(function (x) { return x.sorte === "demo"; }));
            compare(b.scene, etapes[i][1], "stage " + i);
            if (b.scene === "records")
                compare(b.tableRecords, "arcade");
        }
        compare(demos.length, 2);
        compare([demos[0].mode, demos[0].niveau, demos[0].graine], ["arcade", 1, 1001]);
        compare([demos[1].niveau, demos[1].graine], [2, 1002]);
        // The second demo ends early: the boss caravan's table follows at once.
        compare(scenes(Borne.demoFinie(b)), ["records"]);
        compare(b.tableRecords, "caravane");
        compare(Borne.demoFinie(b), []);
        // The third demo is followed by red moon's table.
        marcher(b, 360 + 480 + 480);
        compare(b.scene, "demo");
        Borne.demoFinie(b);
        compare(b.tableRecords, "lune");
    }

    function test_septiemeDemo() {
        var b = cabinet();
        var derniere = null;
        for (var i = 0; i < 7; i++) {
            while (b.scene !== "demo") {
                var o = Borne.pas(b);
                for (var k = 0; k < o.length; k++)
                    if (o[k].sorte === "demo")
                        derniere = o[k];
            }
            Borne.demoFinie(b);
        }
        compare([derniere.niveau, derniere.graine], [1, 1007]);
    }

    function test_pieces() {
        var b = cabinet({ freePlay: false });
        marcher(b, 60 + 480);
        compare(b.scene, "demo");
        compare(resume(Borne.action(b, "piece", false)), ["credit:1", "scene:titre"]);
        b.credits = 9;
        b.scene = "regles";
        compare(resume(Borne.action(b, "piece", false)), ["scene:titre"]);
        compare(b.credits, 9);
        b.credits = 3;
        compare(resume(Borne.action(b, "piece", true)), []);
        compare(b.credits, 3);
        // A coin never enters the title code window.
        compare(b.code, []);
    }

    function test_repetitionsDansLAttract_data() {
        return [{ tag: "mire", scene: "mire" }, { tag: "demo", scene: "demo" },
                { tag: "records", scene: "records" }, { tag: "regles", scene: "regles" }];
    }

    function test_repetitionsDansLAttract(d) {
        var b = cabinet();
        b.scene = d.scene;
        compare(Borne.action(b, "tir", true), []);
        compare(b.scene, d.scene);
        compare(scenes(Borne.action(b, "haut", false)), ["titre"]);
    }

    function test_titreSansCredit() {
        var b = auTitre({ freePlay: false });
        compare(resume(Borne.action(b, "tir", false)), ["refus"]);
        compare(resume(Borne.action(b, "tir", true)), []);
        compare(resume(Borne.action(b, "bas", false)), []);
        compare(b.rang, 0);
        compare(Borne.nombreRangees(b), 0);
        Borne.action(b, "piece", false);
        compare(Borne.nombreRangees(b), 3);
        var o = Borne.action(b, "tir", false);
        compare(resume(o), ["scene:partie", "depart"]);
        compare(b.credits, 0);
        b.scene = "titre";
        compare(resume(Borne.action(b, "start", false)), ["refus"]);
        compare(b.scene, "titre");
    }

    function test_jouerSansMenu() {
        var b = auTitre({ difficulte: 2, vies: 5 });
        var o = Borne.action(b, "tir", false);
        compare(resume(o), ["scene:partie", "depart"]);
        var d = o[1];
        compare([d.mode, d.niveau, d.difficulte, d.vies], ["arcade", 1, 2, 5]);
        var suivante = Borne.graineDepart(b);
        compare((d.graine - 1) % 7919, 0);
        compare(suivante, d.graine + 7919);
        compare(Object.keys(d), ["sorte", "mode", "niveau", "difficulte", "vies", "graine"]);
    }

    function test_modesOuverts_data() {
        return [
            { tag: "fresh", pr: {}, modes: ["arcade"] },
            { tag: "stage 1 passed", pr: { niveauMax: 1 }, modes: ["arcade", "entrainement", "defi"] },
            { tag: "arcade finished", pr: { niveauMax: 6, fini: true }, modes: ["arcade", "entrainement", "defi", "caravane"] },
            { tag: "without a continue", pr: { niveauMax: 6, fini: true, finiSansContinue: true },
              modes: ["arcade", "entrainement", "defi", "caravane", "lune"] }
        ];
    }

    function test_modesOuverts(d) {
        var b = auTitre({}, d.pr);
        compare(Borne.modesOuverts(b), d.modes);
        if (d.modes.length > 1) {
            compare(resume(Borne.action(b, "tir", false)), ["scene:modes", "son:valide"]);
            compare(b.modes, d.modes);
            compare([b.rang, b.niveauChoisi], [0, 1]);
        }
    }

    function test_niveauxDEntrainement_data() {
        return [{ tag: "none passed", max: 0, plus: 1 }, { tag: "3 passed", max: 3, plus: 4 },
                { tag: "all passed", max: 6, plus: 6 }];
    }

    function test_niveauxDEntrainement(d) {
        var b = auTitre({}, { niveauMax: d.max });
        b.extrasSession = d.max === 0;
        presser(b, ["tir", "bas"]);
        compare(b.modes[b.rang], "entrainement");
        // Each change is kept with the practice choices, also at a bound.
        for (var i = 0; i < 8; i++)
            compare(resume(Borne.action(b, "droite", false)), ["reglages", "son:curseur"]);
        compare([b.niveauChoisi, b.reglages.entrainement.niveau], [d.plus, d.plus]);
        var o = presser(b, ["gauche", "tir"]);
        var depart = o.filter(function (x) { return x.sorte === "depart"; })[0];
        compare([depart.mode, depart.niveau], ["entrainement", Math.max(1, d.plus - 1)]);
        // Never opened, the practice screen leaves training without aids.
        compare([depart.aides, depart.vitesse, depart.coeur, depart.aidee],
                [{ depart: "niveau", phase: 0, invincible: false }, 100, "normal", false]);
    }

    // --- The practice screen

    // The practice screen opened from the TRAINING row, on stored practice
    // choices and a progress that opens stages 1 to niveauMax + 1.
    function enPratique(entrainement, niveauMax) {
        var b = Borne.creer(Stockage.lireReglages(JSON.stringify({ entrainement: entrainement || {} })),
                            Stockage.lireProgression(JSON.stringify({ niveauMax: niveauMax === undefined ? 3 : niveauMax })),
                            Stockage.lireScores(""));
        marcher(b, 60);
        presser(b, ["tir", "bas"]);
        compare(b.modes[b.rang], "entrainement");
        compare(resume(Borne.action(b, "lent", false)), ["scene:pratique", "son:valide"]);
        compare(b.rang, 0);
        return b;
    }

    // Rows of the mode menu at y 80 + 19i; the mark right of TRAINING's.
    function test_ouvrirLaPratique_data() {
        return [
            { tag: "slow on TRAINING", actions: ["bas", "lent"], scene: "pratique" },
            { tag: "slow on ARCADE", actions: ["lent"], scene: "modes" },
            { tag: "a click on the PRACTICE mark", clic: [370, 97], scene: "pratique" },
            { tag: "a click on the mark's column of another row", clic: [440, 78], scene: "modes" },
            { tag: "a click on TRAINING itself starts it", clic: [200, 97], scene: "partie" }
        ];
    }
    function test_ouvrirLaPratique(d) {
        var b = auTitre({}, { niveauMax: 2 });
        Borne.action(b, "tir", false);
        if (d.actions)
            presser(b, d.actions);
        else
            Borne.pointe(b, d.clic[0], d.clic[1]);
        compare(b.scene, d.scene);
        compare(b.actionTenue, !!d.actions && d.actions.indexOf("lent") >= 0, "a click holds no slow action");
    }

    function test_rangeesDeLaPratique_data() {
        return [
            { tag: "stage, up to the one after the best", r: 0, actions: ["droite", "droite", "droite", "droite", "droite"],
              valeur: { cle: "4" }, champs: { niveau: 4 } },
            { tag: "stage, not below 1", r: 0, actions: ["gauche", "gauche"], valeur: { cle: "1" }, champs: { niveau: 1 } },
            { tag: "start at the boss", r: 1, actions: ["droite"], valeur: { cle: "BOSS" },
              champs: { depart: "boss", phase: 0 } },
            { tag: "start at phase 2", r: 1, actions: ["droite", "tir"], valeur: { cle: "PHASE {n}", n: 2 },
              champs: { depart: "boss", phase: 1 } },
            { tag: "back round to the stage", r: 1, actions: ["droite", "droite", "droite", "droite"],
              valeur: { cle: "STAGE" }, champs: { depart: "niveau", phase: 0 } },
            { tag: "round back to phase 3", r: 1, actions: ["gauche"], valeur: { cle: "PHASE {n}", n: 3 },
              champs: { depart: "boss", phase: 2 } },
            { tag: "invincible", r: 2, actions: ["droite"], valeur: { cle: "ON" }, champs: { invincible: true } },
            { tag: "invincible twice", r: 2, actions: ["gauche", "tir"], valeur: { cle: "OFF" }, champs: { invincible: false } },
            { tag: "speed 75", r: 3, actions: ["droite"], valeur: { cle: "{n}%", n: 75 }, champs: { vitesse: 75 } },
            { tag: "speed round to 100", r: 3, actions: ["droite", "droite", "droite"], valeur: { cle: "{n}%", n: 100 },
              champs: { vitesse: 100 } },
            { tag: "speed down from 100", r: 3, actions: ["gauche"], valeur: { cle: "{n}%", n: 50 }, champs: { vitesse: 50 } },
            { tag: "heart always", r: 4, actions: ["droite"], valeur: { cle: "ALWAYS" }, champs: { coeur: "toujours" } },
            { tag: "heart back to normal", r: 4, actions: ["gauche", "gauche"], valeur: { cle: "NORMAL" },
              champs: { coeur: "normal" } },
            { tag: "START has no choice", r: 5, actions: ["gauche", "droite"], valeur: { cle: "" }, champs: {} }
        ];
    }
    function test_rangeesDeLaPratique(d) {
        var b = enPratique();
        for (var i = 0; i < d.r; i++)
            Borne.action(b, "bas", false);
        var attendus = [];
        for (i = 0; i < d.actions.length; i++)
            attendus.push(d.r === 5 ? [] : ["reglages", "son:curseur"]);
        compare(d.actions.map(function (a) { return resume(Borne.action(b, a, false)); }), attendus,
                "every change is kept at once, also at a bound");
        var v = Borne.valeurPratique(b, Borne.PRATIQUE[d.r]);
        compare({ cle: v.cle, n: v.n }, { cle: d.valeur.cle, n: d.valeur.n });
        for (var k in d.champs)
            compare(b.reglages.entrainement[k], d.champs[k], k);
    }

    function test_pratiqueAidee_data() {
        return [
            { tag: "no aid", e: {}, aidee: false },
            { tag: "the heart always shown is no aid", e: { coeur: "toujours" }, aidee: false },
            { tag: "the stage chosen is no aid", e: { niveau: 4 }, aidee: false },
            { tag: "a start at the boss", e: { depart: "boss" }, aidee: true },
            { tag: "a start at a phase", e: { depart: "boss", phase: 2 }, aidee: true },
            { tag: "invincible", e: { invincible: true }, aidee: true },
            { tag: "slowed", e: { vitesse: 75 }, aidee: true }
        ];
    }
    function test_pratiqueAidee(d) {
        var b = enPratique(d.e);
        compare(Borne.pratiqueAidee(b.reglages.entrainement), d.aidee);
        // Fire on TRAINING starts at once with the kept choices.
        Borne.action(b, "retour", false);
        var depart = Borne.action(b, "tir", false).filter(function (o) { return o.sorte === "depart"; })[0];
        compare([depart.aidee, depart.vitesse], [d.aidee, d.e.vitesse || 100]);
    }

    // The choices made, back to the mode menu, a game from TRAINING, and the
    // same choices in a cabinet started again from what the store keeps.
    function test_pratiqueGardee() {
        var b = enPratique();
        presser(b, ["droite", "droite", "droite", "bas", "droite", "droite", "bas", "droite", "bas", "gauche",
                    "bas", "droite"]);
        compare(resume(Borne.action(b, "bombe", false)), ["scene:modes", "son:curseur"]);
        compare(b.modes[b.rang], "entrainement", "back on TRAINING");
        var depart = Borne.action(b, "tir", false).filter(function (o) { return o.sorte === "depart"; })[0];
        compare([depart.mode, depart.niveau, depart.aides, depart.vitesse, depart.coeur, depart.aidee],
                ["entrainement", 4, { depart: "boss", phase: 1, invincible: true }, 50, "toujours", true]);
        var texte = Stockage.ecrireReglages(b.reglages);
        var c = Borne.creer(Stockage.lireReglages(texte), Stockage.lireProgression('{"niveauMax":3}'),
                            Stockage.lireScores(""));
        marcher(c, 60);
        presser(c, ["tir", "bas", "lent"]);
        compare(Borne.PRATIQUE.map(function (r) { return Borne.valeurPratique(c, r).cle + (Borne.valeurPratique(c, r).n || ""); }),
                ["4", "PHASE {n}2", "ON", "{n}%50", "ALWAYS", ""]);
        // A kept stage that is no longer open falls back within those open.
        var d = Borne.creer(Stockage.lireReglages(texte), Stockage.lireProgression(""), Stockage.lireScores(""));
        d.extrasSession = true;
        marcher(d, 60);
        presser(d, ["tir"]);
        compare(d.niveauChoisi, 1);
    }

    function test_lancerDepuisLaPratique() {
        var b = enPratique({ invincible: true });
        compare(resume(Borne.action(b, "haut", false)), ["son:curseur"]);
        compare(Borne.PRATIQUE[b.rang], "lancer", "the rows wrap");
        var o = Borne.action(b, "tir", false);
        compare(scenes(o), ["partie"]);
        compare(o.filter(function (x) { return x.sorte === "depart"; })[0].aides.invincible, true);
        // Without a credit the start is refused and the screen stays.
        var c = enPratique({}, 3);
        c.reglages.jeu.freePlay = false;
        c.rang = Borne.PRATIQUE.indexOf("lancer");
        compare(resume(Borne.action(c, "start", false)), ["refus"]);
        compare(c.scene, "pratique");
    }

    // Rows at y 64 + 18i; the value column from x 280 to 360, split at 320.
    function test_pointeurDeLaPratique() {
        var b = enPratique();
        var y = function (i) { return 64 + 18 * i; };
        compare([0, 1, 2, 3, 4, 5].map(function (i) { return Borne.rangeePointee(b, 200, y(i)); }), [0, 1, 2, 3, 4, 5]);
        compare([Borne.rangeePointee(b, 200, 54), Borne.rangeePointee(b, 200, 163), Borne.rangeePointee(b, 361, y(1))],
                [-1, -1, -1]);
        compare(resume(Borne.survol(b, 150, y(3))), ["son:curseur"]);
        compare(b.rang, 3);
        Borne.pointe(b, 330, y(3));
        compare(b.reglages.entrainement.vitesse, 75, "right of the split: the next choice");
        Borne.pointe(b, 290, y(3));
        compare(b.reglages.entrainement.vitesse, 100, "left of it: the previous one");
        Borne.pointe(b, 150, y(2));
        compare(b.reglages.entrainement.invincible, true, "the label acts as the next choice");
        compare(scenes(Borne.pointe(b, 330, y(5))), ["partie"], "START, wherever its row is clicked");
    }

    function test_defiDuJour() {
        var b = auTitre({ difficulte: 0, vies: 5 }, { niveauMax: 1 });
        b.scores.defiJour = "20261217";
        b.scores.defi = [{ nom: "OLD", score: 5000, niveau: 2 }];
        presser(b, ["tir", "bas", "bas"]);
        compare(b.modes[b.rang], "defi");
        var o = Borne.action(b, "start", false);
        var d = o[1];
        compare([d.sorte, d.mode, d.niveau, d.difficulte, d.vies, d.graine, d.jour],
                ["depart", "defi", Classements.niveauDuJour("20261218"), 1, 3, Classements.graineDuJour("20261218"), "20261218"]);
        compare(b.scores.defi, []);
        compare(b.scores.defiJour, "20261218");
    }

    function test_caravaneATroisVies() {
        var b = auTitre({ vies: 5 }, { niveauMax: 6, fini: true });
        presser(b, ["tir", "haut"]);
        compare(b.modes[b.rang], "caravane");
        compare(Borne.action(b, "tir", false)[1].vies, 3);
    }

    function test_codeLune() {
        var b = auTitre();
        var o = presser(b, ["bas", "haut", "haut", "bas", "bas", "lent"]);
        compare(resume(o).filter(function (x) { return x === "code" || x === "son:code"; }), ["son:code", "code"]);
        verify(Borne.extras(b).lune);
        verify(!Borne.extras(b).caravane);
        o = presser(b, ["haut", "haut", "bas", "bas", "lent"]);
        compare(resume(o).filter(function (x) { return x === "code"; }), []);
        // Repeated presses do not enter the window.
        var c = auTitre();
        Borne.action(c, "haut", false);
        Borne.action(c, "haut", true);
        presser(c, ["bas", "bas", "lent"]);
        verify(!c.luneSession);
    }

    function test_codeTenu() {
        var b = auTitre();
        Borne.action(b, "lent", false);
        var o = marcher(b, Borne.DUREES.codeTenue - 1);
        compare(o, []);
        compare(resume(marcher(b, 1)), ["son:code", "code"]);
        var x = Borne.extras(b);
        verify(x.galerie && x.sonTest && x.entrainement && x.caravane && x.lune);
        compare(marcher(b, 200).filter(function (z) { return z.sorte === "code"; }), []);
        verify(Borne.DUREES.codeTenue < Borne.DUREES.titre);
        // Released early, the hold starts again from nothing.
        var c = auTitre();
        Borne.action(c, "lent", false);
        marcher(c, 100);
        Borne.relache(c, "lent");
        Borne.action(c, "lent", false);
        marcher(c, 100);
        verify(!c.extrasSession);
    }

    function test_retourAuTitre() {
        var b = auTitre();
        b.t = 300;
        compare(Borne.action(b, "retour", false), []);
        compare(b.t, 0);
        b.surBox = true;
        compare(resume(Borne.action(b, "retour", false)), ["quitter"]);
    }

    function test_tableau() {
        var b = auTitre();
        presser(b, ["bas", "bas"]);
        compare(resume(Borne.action(b, "tir", false)), ["scene:tableau", "son:valide"]);
        b.scores.defiJour = "20200101";
        b.scores.defi = [{ nom: "AAA", score: 1, niveau: 1 }];
        compare(resume(Borne.action(b, "gauche", false)), ["son:curseur"]);
        compare(b.tableRecords, "defi");
        compare(b.scores.defi, []);
        Borne.action(b, "droite", false);
        compare(b.tableRecords, "arcade");
        compare(resume(Borne.action(b, "bombe", false)), ["son:curseur", "scene:titre"]);
    }

    // The save keeps a replay of the first place of each of these tables.
    function garder(b, tables) {
        b.rediffusions = Rediffusion.gardeesVides();
        for (var i = 0; i < tables.length; i++) {
            var l = b.scores[tables[i]];
            b.rediffusions[tables[i]] = { texte: "", d: { mode: tables[i], jour: b.scores.defiJour,
                                                          fin: { score: l[0].score, niveau: l[0].niveau } } };
        }
    }

    function auTableau(tables) {
        var b = auTitre();
        presser(b, ["bas", "bas", "tir"]);
        compare(b.scene, "tableau");
        garder(b, tables);
        return b;
    }

    // Fire plays the shown table's first place when it is kept; back leaves
    // it, pause pauses it.
    function test_regarderUneRediffusion() {
        var b = auTableau([]);
        compare(resume(Borne.action(b, "tir", false)), ["son:curseur", "scene:titre"]);
        b = auTableau(["arcade"]);
        compare(resume(Borne.action(b, "tir", false)), ["scene:rediffusion", "rediffusion:arcade", "son:valide"]);
        compare(presser(b, ["tir", "gauche", "lent"]), []);
        compare(resume(Borne.action(b, "pause", false)), ["pause:true", "son:valide"]);
        verify(b.enPause);
        compare(resume(Borne.action(b, "start", false)), ["pause:false", "son:valide"]);
        Borne.action(b, "pause", false);
        compare(resume(Borne.action(b, "bombe", false)), ["pause:false", "scene:tableau", "son:curseur"]);
        compare([b.tableRecords, b.enPause], ["arcade", false]);
        Borne.action(b, "tir", false);
        compare(resume(Borne.action(b, "retour", false)), ["scene:tableau", "son:curseur"]);
        // Another table's first place is another game.
        b.scores.arcade[0].score += 1;
        compare(resume(Borne.action(b, "tir", false)), ["son:curseur", "scene:titre"]);
    }

    // A daily replay only on its own day.
    function test_rediffusionDuDefi() {
        var b = auTableau([]);
        Borne.action(b, "gauche", false);
        compare(b.tableRecords, "defi");
        b.scores.defi = [{ nom: "DAY", score: 40, niveau: 3 }];
        garder(b, ["defi"]);
        compare(Borne.rediffusionPremiere(b, "defi").fin.score, 40);
        b.jour = "20261219";
        compare(Borne.rediffusionPremiere(b, "defi"), null);
        compare(scenes(Borne.action(b, "tir", false)), ["titre"]);
    }

    // Once the replay has given its last step, its last picture stays 120
    // steps; then the table again.
    function test_rediffusionFinie() {
        var b = auTableau(["arcade"]);
        Borne.action(b, "tir", false);
        compare(Borne.rediffusionFinie(b), []);
        compare(marcher(b, 119), []);
        compare(Borne.rediffusionFinie(b), []);
        compare(resume(marcher(b, 1)), ["scene:tableau", "son:curseur"]);
    }

    function test_clicSurLaPremierePlace() {
        var b = auTableau(["arcade"]);
        compare(scenes(Borne.pointe(b, 200, 100)), ["titre"]);
        b = auTableau(["arcade"]);
        compare(scenes(Borne.pointe(b, 200, 56)), ["rediffusion"]);
        b = auTableau([]);
        compare(scenes(Borne.pointe(b, 200, 56)), ["titre"]);
    }

    // Every second demo slot replays a kept first place, the tables that have
    // one in turn, and that table follows; the pilot's demos keep their
    // stages and seeds.
    function test_attractAvecRediffusions() {
        var b = cabinet();
        garder(b, ["arcade", "lune"]);
        var creneaux = [];
        while (creneaux.length < 5) {
            var o = Borne.pas(b);
            for (var k = 0; k < o.length; k++) {
                if (o[k].sorte === "demo")
                    creneaux.push("demo:" + o[k].niveau + ":" + o[k].graine);
                else if (o[k].sorte === "rediffusion")
                    creneaux.push(resume([o[k]])[0]);
            }
            if (b.scene === "records" && b.t === 0)
                creneaux.push("records:" + b.tableRecords);
        }
        compare(creneaux, ["demo:1:1001", "records:arcade", "rediffusion:arcade", "records:arcade",
                           "demo:2:1002"]);
        marcher(b, 10);
        compare(scenes(Borne.demoFinie(b)), ["records"]);
        compare(b.tableRecords, "caravane");
        marcher(b, 360 + 480 + 480);
        compare(b.scene, "demo");
        compare(b.tableRediffusion, "lune");
        // A replay slot ends when its replay has given its last step.
        compare(scenes(Borne.rediffusionFinie(b)), ["records"]);
        compare(b.tableRecords, "lune");
    }

    function test_pause() {
        var b = enPartie("arcade");
        compare(presser(b, ["tir", "bombe", "gauche", "lent"]), []);
        compare(resume(Borne.action(b, "pause", false)), ["scene:pause", "pause:true", "son:valide"]);
        compare(resume(Borne.action(b, "bombe", false)), []);
        compare(resume(Borne.action(b, "bas", false)), ["son:curseur"]);
        compare(b.rang, 1);
        compare(resume(Borne.action(b, "start", false)), ["scene:partie", "pause:false", "son:valide"]);
        Borne.action(b, "retour", false);
        compare(resume(Borne.action(b, "tir", false)), ["scene:partie", "pause:false", "son:valide"]);
    }

    function test_quitterLaPartie_data() {
        return [
            { tag: "arcade, qualifying", mode: "arcade", score: 200000, suite: ["saisie", "titre"] },
            { tag: "arcade, not qualifying", mode: "arcade", score: 10, suite: ["titre"] },
            { tag: "training", mode: "entrainement", score: 200000, suite: ["titre"] }
        ];
    }

    function test_quitterLaPartie(d) {
        var b = enPartie(d.mode, {}, { niveauMax: 2 });
        b.partie.score = d.score;
        presser(b, ["pause", "bas"]);
        var o = Borne.action(b, "tir", false);
        compare(resume(o).slice(0, 2), ["pause:false", "son:valide"]);
        compare(b.scene, d.suite[0]);
        verify(b.quitte);
        if (d.suite.length > 1) {
            o = presser(b, ["tir", "tir", "tir"]);
            compare(b.scene, "titre");
            compare(resume(o).indexOf("record") >= 0, true);
        }
    }

    function test_decompte() {
        var b = enPartie("arcade", { freePlay: false });
        compare(resume(Borne.partieFinie(b, true)), ["scene:continue"]);
        compare(b.decompte, 9);
        compare(resume(Borne.action(b, "tir", false)), ["refus"]);
        var o = marcher(b, 599);
        compare(o.filter(function (x) { return x.son === "decompte"; }).length, 9);
        compare(b.scene, "continue");
        o = marcher(b, 1);
        compare(resume(o), ["son:decompte", "scene:finpartie"]);
        verify(!b.reussi);
    }

    function test_couperUneSeconde_data() {
        return [{ tag: "at t 30", t: 30, coupe: true }, { tag: "at t 3", t: 3, coupe: false },
                { tag: "at t 6", t: 6, coupe: false }, { tag: "at t 7", t: 7, coupe: true }];
    }

    function test_couperUneSeconde(d) {
        var b = enPartie("arcade");
        Borne.partieFinie(b, true);
        marcher(b, 60 + d.t);
        compare(b.decompte, 8);
        Borne.action(b, "bombe", false);
        marcher(b, 1);
        compare(b.decompte, d.coupe ? 7 : 8);
        // A repeated press never cuts.
        var c = enPartie("arcade");
        Borne.partieFinie(c, true);
        marcher(c, 30);
        Borne.action(c, "retour", true);
        marcher(c, 1);
        compare(c.decompte, 9);
    }

    function test_continuer_data() {
        return [
            { tag: "free play", freePlay: true, credits: 0, ordres: ["scene:partie", "continuer"], reste: 0 },
            { tag: "with a credit", freePlay: false, credits: 2, ordres: ["scene:partie", "continuer"], reste: 1 },
            { tag: "without credit", freePlay: false, credits: 0, ordres: ["refus"], reste: 0 }
        ];
    }

    function test_continuer(d) {
        var b = enPartie("arcade", { freePlay: true });
        b.reglages.jeu.freePlay = d.freePlay;
        b.credits = d.credits;
        Borne.partieFinie(b, true);
        marcher(b, 60);
        compare(resume(Borne.action(b, "start", true)), d.ordres);
        compare(b.credits, d.reste);
    }

    function test_finsDePartie_data() {
        return [
            { tag: "training lost", mode: "entrainement", gagne: false, continuable: true, scene: "finpartie", reussi: false },
            { tag: "caravan lost", mode: "caravane", gagne: false, continuable: false, scene: "finpartie", reussi: false },
            { tag: "daily lost", mode: "defi", gagne: false, continuable: false, scene: "finpartie", reussi: false },
            { tag: "red moon lost", mode: "lune", gagne: false, continuable: true, scene: "continue", reussi: false },
            { tag: "training cleared", mode: "entrainement", gagne: true, scene: "finpartie", reussi: true },
            { tag: "daily cleared", mode: "defi", gagne: true, scene: "finpartie", reussi: true },
            { tag: "arcade completed", mode: "arcade", gagne: true, scene: "generique", reussi: false },
            { tag: "caravan completed", mode: "caravane", gagne: true, scene: "generique", reussi: false }
        ];
    }

    function test_finsDePartie(d) {
        var b = enPartie(d.mode, {}, { niveauMax: 6, fini: true, finiSansContinue: true });
        var o = d.gagne ? Borne.partieGagnee(b) : Borne.partieFinie(b, d.continuable);
        compare(scenes(o), [d.scene]);
        compare(b.reussi, d.reussi);
        if (d.scene !== "continue") {
            marcher(b, 60);
            compare(Borne.action(b, "tir", false), []);
            marcher(b, 1);
            verify(Borne.action(b, "start", false).length > 0);
            verify(b.scene !== d.scene);
        }
    }

    function test_apresFin_data() {
        return [
            { tag: "training back to its row", mode: "entrainement", score: 999999, scene: "modes", table: "" },
            { tag: "arcade qualifying", mode: "arcade", score: 120001, scene: "saisie", table: "" },
            { tag: "arcade not qualifying", mode: "arcade", score: 12000, scene: "records", table: "arcade" },
            { tag: "red moon not qualifying", mode: "lune", score: 0, scene: "records", table: "lune" },
            { tag: "first daily game of the day", mode: "defi", score: 0, scene: "saisie", table: "" }
        ];
    }

    function test_apresFin(d) {
        var b = enPartie(d.mode, {}, { niveauMax: 6, fini: true, finiSansContinue: true });
        b.partie.score = d.score;
        Borne.partieFinie(b, false);
        var o = marcher(b, 240);
        compare(b.scene, d.scene);
        if (d.scene === "modes")
            compare(b.modes[b.rang], "entrainement");
        if (d.scene === "records") {
            compare(b.tableRecords, d.table);
            compare(b.attract, 2);
            marcher(b, 360);
            compare(b.scene, "regles");
        }
        if (d.scene === "saisie")
            compare([b.saisie.lettres.join(""), b.saisie.pos, b.saisie.score], ["FNL", 0, d.score]);
    }

    function test_saisie() {
        var b = enPartie("arcade", { initiales: "A Z" });
        b.partie = { score: 120001, niveau: 4 };
        Borne.partieFinie(b, false);
        marcher(b, 240);
        compare(b.scene, "saisie");
        compare(b.saisie.rang, 0);
        compare(Borne.action(b, "gauche", false), []);
        compare(resume(Borne.action(b, "bas", false)), ["son:curseur"]);
        compare(b.saisie.lettres[0], " ");
        Borne.action(b, "haut", false);
        Borne.action(b, "haut", true);
        compare(b.saisie.lettres[0], "B");
        presser(b, ["droite", "haut", "retour", "tir", "tir"]);
        compare(b.saisie.lettres, ["B", "A", "Z"]);
        var o = Borne.action(b, "start", false);
        compare(resume(o), ["record", "reglages", "scene:records", "son:valide"]);
        compare([o[0].mode, o[0].nom, o[0].score, o[0].rang], ["arcade", "BAZ", 120001, 0]);
        compare(b.scores.arcade[0].nom, "BAZ");
        compare(b.scores.arcade.length, 10);
        compare(b.reglages.jeu.initiales, "BAZ");
        compare(b.tableRecords, "arcade");
    }

    function test_saisieSansReponse() {
        var b = enPartie("arcade");
        b.partie = { score: 50000, niveau: 2 };
        Borne.partieFinie(b, false);
        marcher(b, 240);
        Borne.action(b, "haut", false);
        var o = marcher(b, 1800);
        compare(resume(o), ["record", "reglages", "scene:records"]);
        compare(o[0].nom, "GNL");
    }

    function test_egaliteAvecLaDixieme_data() {
        return [{ tag: "equal", score: 12000, scene: "records" }, { tag: "one more", score: 12001, scene: "saisie" }];
    }

    function test_egaliteAvecLaDixieme(d) {
        var b = enPartie("arcade");
        b.partie.score = d.score;
        Borne.partieFinie(b, false);
        marcher(b, 240);
        compare(b.scene, d.scene);
        if (d.scene === "saisie") {
            compare(b.saisie.rang, 9);
            presser(b, ["tir", "tir", "tir"]);
            compare(b.scores.arcade[9].score, 12001);
            compare(b.scores.arcade[9].nom, "FNL");
        }
    }

    // The options, entered from the title menu.
    function enOptions(reglages, progression) {
        var b = auTitre(reglages, progression);
        b.langues = ["", "fr", "de"];
        b.modeEcran = "remplir";
        presser(b, ["bas", "tir"]);
        compare(b.scene, "options");
        return b;
    }

    function rangee(b, nom) {
        b.rang = b.options.indexOf(nom);
        verify(b.rang >= 0, nom);
    }

    function test_listeDesOptions() {
        compare(enOptions().options.length, 18);
        var b = enOptions({}, { niveauMax: 2, bossVaincus: [1] });
        compare(b.options.length, 20);
        compare(b.options.slice(15), ["galerie", "sontest", "succes", "commandes", "retour"]);
        // The stick's dead zone only where the host has controllers.
        b = auTitre();
        b.manettes = true;
        Borne.action(b, "bas", false);
        Borne.action(b, "tir", false);
        compare(b.options.slice(5, 8), ["pieces", "zoneMorte", "musique"]);
        compare(b.options.length, 19);
    }

    function test_zoneMorte() {
        var b = auTitre();
        b.manettes = true;
        Borne.action(b, "bas", false);
        Borne.action(b, "tir", false);
        rangee(b, "zoneMorte");
        compare([Borne.valeurOption(b, "zoneMorte"), Borne.valeursOption(b, "zoneMorte").n], ["{n}%", 30]);
        var vues = [];
        var actions = ["droite", "droite", "droite", "droite", "gauche", "gauche", "gauche", "gauche", "gauche", "gauche", "gauche"];
        for (var i = 0; i < actions.length; i++) {
            compare(resume(Borne.action(b, actions[i], false)), ["reglages", "son:curseur"]);
            vues.push(Borne.valeursOption(b, "zoneMorte").n);
        }
        compare(vues, [40, 50, 60, 60, 50, 40, 30, 20, 10, 10, 10]);
        compare(b.reglages.jeu.zoneMorte, 0.1);
    }

    // On the CONTROLS screen, on the row of `action`.
    function enCommandes(action) {
        var b = enOptions();
        rangee(b, "commandes");
        compare(resume(Borne.action(b, "tir", false)), ["scene:commandes", "son:valide"]);
        b.rang = Borne.LIGNES_COMMANDES.indexOf(action || "tir");
        return b;
    }

    function test_commandesLier() {
        var b = enCommandes("tir");
        compare(Borne.toucheCommandes(b, Qt.Key_K), [], "no wait yet");
        compare(resume(Borne.action(b, "tir", false)), ["son:valide"]);
        verify(Borne.attendTouche(b));
        compare(resume(Borne.toucheCommandes(b, Qt.Key_K)), ["reglages", "son:valide"]);
        verify(!Borne.attendTouche(b));
        compare(b.reglages.commandes, { tir: [Qt.Key_K, Qt.Key_Return, Qt.Key_Enter] });
        // K taken by the firecracker leaves fire, which takes its own keys back.
        b.rang = Borne.LIGNES_COMMANDES.indexOf("bombe");
        Borne.action(b, "start", false);
        Borne.toucheCommandes(b, Qt.Key_K);
        compare(b.reglages.commandes, { tir: [Qt.Key_Return, Qt.Key_Enter], bombe: [Qt.Key_K, Qt.Key_B, Qt.Key_1] });
    }

    function test_commandesAnnuler_data() {
        return [
            { tag: "Escape", fin: function (b) { return Borne.toucheCommandes(b, Qt.Key_Escape); }, ordres: ["son:curseur"] },
            { tag: "the pad's B", fin: function (b) { return Borne.boutonManette(b, "est"); }, ordres: ["son:curseur"] },
            { tag: "a click", fin: function (b) { return Borne.pointe(b, 300, 24 + 15 * 12); }, ordres: ["son:curseur"] },
            { tag: "the pointer's back", fin: function (b) { return Borne.action(b, "retour", false); }, ordres: ["son:curseur"] },
            { tag: "five seconds", fin: function (b) { return marcher(b, 300); }, ordres: ["son:refus"] }
        ];
    }

    function test_commandesAnnuler(d) {
        var b = enCommandes("tir");
        Borne.action(b, "tir", false);
        // The pointer leaves the row waiting where it is.
        compare(Borne.survol(b, 300, 24 + 15 * 3), []);
        compare(Borne.toucheCommandes(b, Qt.Key_unknown), [], "a key that names no key");
        verify(Borne.attendTouche(b));
        compare(resume(d.fin(b)), d.ordres);
        verify(!Borne.attendTouche(b));
        compare([b.scene, Borne.LIGNES_COMMANDES[b.rang]], ["commandes", "tir"]);
        compare(b.reglages.commandes, {});
    }

    function test_commandesManette() {
        var b = enCommandes("bombe");
        // The pad's own layout on this screen, whatever it is bound to.
        b.reglages.manette = { sud: "lent", croix_bas: "tir" };
        compare(resume(Borne.boutonManette(b, "croix_bas")), ["son:curseur"]);
        compare(Borne.LIGNES_COMMANDES[b.rang], "lent");
        Borne.boutonManette(b, "croix_haut");
        compare(resume(Borne.boutonManette(b, "sud")), ["son:valide"]);
        compare(resume(Borne.boutonManette(b, "croix_gauche")), [], "the d-pad takes no action");
        compare(resume(Borne.boutonManette(b, "nord")), ["reglages", "son:valide"]);
        compare(b.reglages.manette, { croix_bas: "tir", sud: "lent" });
        Borne.boutonManette(b, "sud");
        Borne.boutonManette(b, "l2");
        compare(b.reglages.manette, { croix_bas: "tir", sud: "lent", l2: "bombe" });
        compare(resume(Borne.boutonManette(b, "est")), ["scene:options", "son:curseur"]);
        compare(Borne.boutonManette(b, "est"), [], "only on the CONTROLS screen");
    }

    function test_commandesDefautEtRetour() {
        var b = enCommandes("defaut");
        b.reglages.commandes = { tir: [Qt.Key_K] };
        b.reglages.manette = { sud: "lent" };
        compare(resume(Borne.action(b, "tir", false)), ["reglages", "son:valide"]);
        compare([b.reglages.commandes, b.reglages.manette, Borne.attendTouche(b)], [{}, {}, false]);
        Borne.action(b, "bas", false);
        var depuis = b.options;
        compare(resume(Borne.action(b, "tir", false)), ["scene:options", "son:curseur"]);
        compare(b.options[b.rang], "commandes");
        Borne.action(b, "tir", false);
        compare(resume(Borne.action(b, "bombe", false)), ["scene:options", "son:curseur"]);
        Borne.action(b, "tir", false);
        // Escape leaves the screen even when another action has it.
        b.reglages.commandes = { pause: [Qt.Key_Escape] };
        verify(Borne.prendTouche(b, Qt.Key_Escape));
        verify(!Borne.prendTouche(b, Qt.Key_K), "other keys go the usual way");
        compare(resume(Borne.toucheCommandes(b, Qt.Key_Escape)), ["scene:options", "son:curseur"]);
        verify(!Borne.prendTouche(b, Qt.Key_Escape), "only on the CONTROLS screen");
        Borne.action(b, "tir", false);
        b.rang = 12;
        compare(Borne.rangeePointee(b, 41, 24 + 15 * 12), 12);
        compare(Borne.rangeePointee(b, 41, 24 + 15 * 13), -1);
        compare(scenes(Borne.pointe(b, 100, 24 + 15 * 12 + 3)), ["options"]);
    }

    function test_reglages_data() {
        return [
            { tag: "lives at the top", nom: "vies", jeu: { vies: 5 }, action: "droite", valeur: "5" },
            { tag: "hard stays hard", nom: "difficulte", jeu: { difficulte: 2 }, action: "tir", valeur: "HARD" },
            { tag: "scanlines down", nom: "balayage", jeu: {}, action: "gauche", valeur: 5, reglage: ["crt", "balayage", 0.5] },
            { tag: "scanlines up", nom: "balayage", jeu: {}, action: "droite", valeur: 7, reglage: ["crt", "balayage", 0.7] },
            { tag: "music down", nom: "musique", jeu: {}, action: "gauche", valeur: 7, reglage: ["son", "musique", 0.7] },
            { tag: "display from the screen's mode", nom: "affichage", jeu: {}, action: "droite", valeur: "STRETCH", reglage: ["crt", "affichage", "etirer"] },
            { tag: "auto fire", nom: "tirAuto", jeu: {}, action: "gauche", valeur: "OFF", reglage: ["jeu", "tirAuto", "non"] },
            { tag: "coins", nom: "pieces", jeu: {}, action: "tir", valeur: "1 COIN", reglage: ["jeu", "freePlay", false] },
            { tag: "crt", nom: "crt", jeu: {}, action: "gauche", valeur: "crt|OFF", reglage: ["crt", "actif", false] },
            { tag: "shake", nom: "secousse", jeu: {}, action: "droite", valeur: "OFF", reglage: ["jeu", "secousse", false] }
        ];
    }

    function test_reglages(d) {
        var b = enOptions(d.jeu);
        rangee(b, d.nom);
        compare(resume(Borne.action(b, d.action, false)), ["reglages", "son:curseur"]);
        compare(Borne.valeurOption(b, d.nom), d.valeur);
        if (d.reglage)
            compare(b.reglages[d.reglage[0]][d.reglage[1]], d.reglage[2]);
    }

    function test_valeursParDefaut() {
        var b = enOptions();
        compare(["musique", "effets", "balayage", "lueur", "courbure", "masque", "vignette"].map(function (n) {
            return Borne.valeurOption(b, n);
        }), [8, 10, 6, 3, 5, 3, 3]);
        compare(Borne.valeurOption(b, "affichage"), "FILL");
        compare(Borne.valeurOption(b, "langue"), "AUTO");
        compare(Borne.valeurOption(b, "retour"), "");
    }

    function test_langues() {
        var b = enOptions();
        rangee(b, "langue");
        var vues = [];
        for (var i = 0; i < 4; i++) {
            Borne.action(b, "droite", false);
            vues.push(Borne.valeurOption(b, "langue"));
        }
        compare(vues, ["fr", "de", "AUTO", "fr"]);
        b.reglages.jeu.langue = "xx";
        Borne.action(b, "gauche", false);
        compare(b.reglages.jeu.langue, "de");
    }

    function test_sousEcransEtRetour() {
        var b = enOptions({}, { niveauMax: 2, bossVaincus: [2], ennemisVus: ["esprit_ambre", "boss", "inconnu", "dragon"] });
        rangee(b, "galerie");
        var depuis = b.rang;
        compare(resume(Borne.action(b, "tir", false)), ["scene:galerie", "son:valide"]);
        compare(b.galerie.map(function (s) { return s.nom; }), ["AMBER PAPER SPIRIT", "PARADE DRAGON", "PAPER TIGER"]);
        compare(b.galerie[2].img, "boss2");
        compare(resume(Borne.action(b, "bombe", false)), ["scene:options", "son:curseur"]);
        compare(b.rang, depuis);
        rangee(b, "sontest");
        depuis = b.rang;
        Borne.action(b, "tir", false);
        compare(b.scene, "sontest");
        compare(resume(Borne.action(b, "retour", false)), ["sontest:-1", "scene:options", "son:curseur"]);
        compare(b.rang, depuis);
        rangee(b, "retour");
        compare(resume(Borne.action(b, "tir", false)), ["scene:titre", "son:curseur"]);
    }

    function test_sonTest() {
        var b = enOptions({}, { niveauMax: 2 });
        rangee(b, "sontest");
        Borne.action(b, "tir", false);
        b.rang = 2;
        Borne.action(b, "gauche", false);
        compare(b.rang, 0);
        Borne.action(b, "haut", false);
        compare(b.rang, 53);
        b.rang = 49;
        Borne.action(b, "droite", false);
        compare(b.rang, 53);
        compare(Borne.debutSonTest(b), 42);
        b.rang = 20;
        compare(Borne.debutSonTest(b), 15);
        compare(resume(Borne.action(b, "tir", false)), ["sontest:20"]);
        compare(resume(Borne.action(b, "bombe", false)), ["sontest:-1"]);
        compare(b.scene, "sontest");
        compare(resume(Borne.action(b, "bombe", false)), ["sontest:-1", "scene:options", "son:curseur"]);
    }

    function test_succes() {
        var b = enOptions();
        rangee(b, "succes");
        Borne.action(b, "tir", false);
        compare(b.scene, "succes");
        Borne.action(b, "haut", false);
        compare(b.rang, 41);
        compare(Borne.debutSucces(b), 30);
        Borne.action(b, "droite", false);
        compare(b.rang, 41);
        Borne.action(b, "gauche", false);
        compare(b.rang, 31);
        compare(scenes(Borne.action(b, "tir", false)), ["options"]);
    }

    // With every extra open and a controller, the options show 17 of their
    // rows, the chosen one in the middle except near the ends.
    function test_optionsDefilent_data() {
        return [
            { tag: "first row", rang: 0, debut: 0 },
            { tag: "ninth row, still at the top", rang: 8, debut: 0 },
            { tag: "tenth row", rang: 9, debut: 1 },
            { tag: "BACK", rang: -1, debut: -17 }
        ];
    }

    function test_optionsDefilent(d) {
        var b = enOptions({}, { niveauMax: 6, fini: true, ennemisVus: ["dragon"] });
        b.manettes = true;
        b.options = Borne.optionsVisibles(b);
        var n = b.options.length;
        verify(n > Borne.LIGNES_OPTIONS, n + " rows");
        b.rang = d.rang < 0 ? n + d.rang : d.rang;
        compare(Borne.debutOptions(b), d.debut < 0 ? n + d.debut : d.debut);
        compare(Borne.nombreRangees(b), Borne.LIGNES_OPTIONS);
        compare(Borne.rangeePointee(b, 200, 28 + 13 * (b.rang - Borne.debutOptions(b))), b.rang, "the chosen row under the pointer");
    }

    function test_pointeur_data() {
        return [
            { tag: "title row 1", scene: "titre", x: 120, y: 136, r: 1 },
            { tag: "title right edge", scene: "titre", x: 280, y: 136, r: -1 },
            { tag: "above the title rows", scene: "titre", x: 200, y: 119, r: -1 },
            { tag: "below the title rows", scene: "titre", x: 200, y: 168, r: -1 },
            { tag: "pause quit", scene: "pause", x: 200, y: 132, r: 1 },
            { tag: "options last row shown", scene: "options", x: 110, y: 28 + 13 * 16, r: 16 },
            { tag: "options past the rows shown", scene: "options", x: 110, y: 28 + 13 * 17, r: -1 },
            { tag: "options scrolled to BACK", scene: "options", x: 110, y: 28 + 13 * 16, r: 17, rang: 17 },
            { tag: "sound test, scrolled", scene: "sontest", x: 200, y: 39 + 11 * 3, r: 18, rang: 20 },
            { tag: "a scene without rows", scene: "records", x: 200, y: 130, r: -1 }
        ];
    }

    function test_pointeur(d) {
        var b = enOptions();
        b.scene = d.scene;
        b.rang = d.rang || 0;
        compare(Borne.rangeePointee(b, d.x, d.y), d.r);
    }

    function test_survol() {
        var b = auTitre();
        b.t = 200;
        compare(Borne.survol(b, 200, 125), []);
        compare(b.t, 200);
        compare(resume(Borne.survol(b, 200, 141)), ["son:curseur"]);
        compare([b.rang, b.t], [1, 0]);
    }

    function test_clics() {
        var b = enOptions();
        rangee(b, "musique");
        var y = 28 + 13 * b.rang + 2;
        Borne.pointe(b, 320, y);
        compare(b.reglages.son.musique, 0.9);
        Borne.pointe(b, 290, y);
        Borne.pointe(b, 290, y);
        compare(b.reglages.son.musique, 0.7);
        Borne.pointe(b, 150, y);
        compare(b.reglages.son.musique, 0.8);
        // A click on the title confirms the row under it.
        var t = auTitre();
        compare(scenes(Borne.pointe(t, 200, 145)), ["options"]);
        // On a closed title, a tap is a refused start.
        var f = auTitre({ freePlay: false });
        compare(resume(Borne.pointe(f, 10, 10)), ["refus"]);
    }

    function test_clicDansLaSaisie() {
        var b = enPartie("arcade");
        b.partie.score = 999999;
        Borne.partieFinie(b, false);
        marcher(b, 240);
        Borne.action(b, "droite", false);
        Borne.pointe(b, 200, 100);
        compare(b.saisie.lettres, ["F", "O", "L"]);
        Borne.pointe(b, 280, 140);
        compare(b.saisie.lettres, ["F", "N", "L"]);
        Borne.pointe(b, 100, 100);
        compare(b.saisie.pos, 2);
    }
}
