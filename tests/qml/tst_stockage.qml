import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/stockage.js" as Stockage
import "qrc:/app/moteur/succes.js" as Succes

TestCase {
    name: "Stockage"

    function scoresDe(o) {
        return Stockage.lireScores(JSON.stringify(o));
    }

    function noms(table) {
        return table.map(function (e) { return e.nom; }).join(",");
    }

    function test_texteVideDonneLesDefauts() {
        var s = Stockage.lireScores("");
        compare(Object.keys(s), ["arcade", "caravane", "lune", "defiJour", "defi"]);
        compare(s.arcade, Stockage.tableDefaut());
        compare(s.caravane.length, 10);
        compare(s.lune.length, 10);
        compare(s.defiJour, "");
        compare(s.defi, []);
        var t = Stockage.tableDefaut();
        compare(noms(t), "FNL,KIT,LNT,PTD,JNQ,DRG,LUN,PAG,QAI,FEU");
        compare(t.map(function (e) { return e.niveau; }), [6, 6, 5, 5, 4, 4, 3, 3, 2, 2]);
        compare(t[0].score, 120000);
        compare(t[9].score, 12000);
        var r = Stockage.lireReglages("");
        compare(Stockage.ecrireReglages(r),
                '{"crt":{"actif":true,"balayage":0.55,"lueur":0.3,"courbure":0.5,"masque":0.25,"vignette":0.25,"affichage":""},'
                + '"son":{"musique":0.8,"effets":1},'
                + '"jeu":{"freePlay":true,"difficulte":1,"vies":3,"tirAuto":"auto","secousse":true,"initiales":"FNL","langue":"","zoneMorte":0.3},'
                + '"entrainement":{"niveau":1,"depart":"niveau","phase":0,"invincible":false,"vitesse":100,"coeur":"normal"},'
                + '"commandes":{},"manette":{}}');
        var p = Stockage.lireProgression("");
        compare(p.niveauMax, 0);
        compare(p.extras, { galerie: false, sonTest: false, crt: true, entrainement: false, caravane: false, lune: false });
        compare(Stockage.ecrireProgression(p), '{"niveauMax":0,"fini":false,"finiSansContinue":false,"bossVaincus":[],"ennemisVus":[]}');
    }

    function test_tablesStockees() {
        var mauvaises = [{ nom: "AAA", score: -1, niveau: 1 }, { nom: "BBB", score: 10000000, niveau: 1 }, 5, "x", null, []];
        compare(scoresDe({ arcade: mauvaises }).arcade, Stockage.tableDefaut());
        var trois = [{ nom: "AAA", score: 10, niveau: 1 }, { nom: "BBB", score: 30, niveau: 2 }, { nom: "CCC", score: 20, niveau: 3 }];
        var s = scoresDe({ arcade: trois.concat(mauvaises), lune: "pas une liste" });
        compare(noms(s.arcade), "BBB,CCC,AAA");
        compare(s.lune, Stockage.tableDefaut());
        var egaux = [];
        for (var i = 0; i < 14; i++)
            egaux.push({ nom: "E" + (i % 10) + "X", score: i < 2 ? 50 : 5, niveau: 1 });
        s = scoresDe({ caravane: egaux });
        compare(s.caravane.length, 10, "cut to ten");
        compare(noms(s.caravane), "E0X,E1X,E2X,E3X,E4X,E5X,E6X,E7X,E8X,E9X", "equal scores keep their stored order");
    }

    function test_defiDuJour() {
        var e = [{ nom: "DAY", score: 5, niveau: 2 }];
        var cas = [
            { defiJour: "20260101", defi: e, jour: "20260101", n: 1 },
            { defiJour: "2026011", defi: e, jour: "", n: 0 },
            { defiJour: 20260101, defi: e, jour: "", n: 0 },
            { defiJour: "2026a101", defi: e, jour: "", n: 0 },
            { defiJour: "20260101", defi: [{ score: "x" }], jour: "20260101", n: 0 }
        ];
        for (var i = 0; i < cas.length; i++) {
            var s = scoresDe(cas[i]);
            compare(s.defiJour, cas[i].jour, "case " + i);
            compare(s.defi.length, cas[i].n, "case " + i);
        }
        s = scoresDe(cas[0]);
        compare(Stockage.tableDefi(s, "20260101").length, 1);
        compare(Stockage.tableDefi(s, "20260102"), []);
        compare(s.defiJour, "20260102");
        compare(Stockage.inserer(s, "defi", { nom: "NEW", score: 0, niveau: 1 }), 0, "0 into an empty daily table");
    }

    function test_entreeLenient() {
        var cas = [
            [{ nom: "zz9", score: " 1234.9 ", niveau: 9 }, { nom: "ZZ9", score: 1234, niveau: 6 }],
            [{ nom: "ab", score: 5 }, { nom: "AB ", score: 5, niveau: 0 }],
            [{ nom: "a-b", score: true, niveau: "3.7" }, { nom: "A B", score: 1, niveau: 3 }],
            [{ nom: 0, score: "", niveau: -2 }, { nom: "   ", score: 0, niveau: 0 }],
            [{ nom: 42, score: null, niveau: false }, { nom: "42 ", score: 0, niveau: 0 }],
            [{ nom: ["A"], score: 9999999.5, niveau: "x", autre: 1 }, { nom: "   ", score: 9999999, niveau: 0 }],
            [{ nom: "é.x", score: "-0", niveau: 1 }, { nom: " .X", score: 0, niveau: 1 }],
            [{ nom: "ABC" }, undefined],
            [{ nom: "ABC", score: "12abc" }, undefined],
            [{ nom: "ABC", score: "0x10" }, undefined],
            [{ nom: "ABC", score: {} }, undefined],
            [{ nom: "ABC", score: -0.5 }, undefined],
            ["ABC", undefined]
        ];
        for (var i = 0; i < cas.length; i++)
            compare(Stockage.entree(cas[i][0]), cas[i][1], "case " + i);
    }

    function test_rangEtInsertion() {
        var s = Stockage.lireScores("");
        compare(Stockage.inserer(s, "arcade", { nom: "NEW", score: 120000, niveau: 6 }), 1);
        compare(noms(s.arcade), "FNL,NEW,KIT,LNT,PTD,JNQ,DRG,LUN,PAG,QAI", "FEU pushed out");
        compare(Stockage.inserer(s, "arcade", { nom: "LOW", score: 11999, niveau: 1 }), -1);
        compare(Stockage.rang(s.arcade, s.arcade[9].score), -1, "equal to the last of a full table");
        compare(Stockage.rang([{ score: 5 }], 5), 1);
        compare(Stockage.inserer(s, "lune", { nom: "MAX", score: 10000000, niveau: 6 }), -1, "above the ceiling");
        compare(Stockage.inserer(s, "inconnue", { nom: "ABC", score: 5, niveau: 1 }), -1);
        compare(Stockage.inserer(s, "defiJour", { nom: "ABC", score: 5, niveau: 1 }), -1);
        compare(Stockage.meilleur(s, "arcade"), 120000);
        compare(Stockage.meilleur(s, "defi"), 0);
        compare(Stockage.meilleur(s, "toString"), 0);
        compare(s.arcade.length, 10);
    }

    function test_reglages() {
        var cas = [
            // Out of range is refused before rounding: 2.9 is no difficulty, as 5.5 is no lives.
            [{ jeu: { vies: 5.5, difficulte: 2.9, tirAuto: "toujours", langue: "zh-Hans-CN" } },
             { vies: 3, difficulte: 1, tirAuto: "auto", langue: "" }],
            [{ jeu: { vies: 2.7, difficulte: "2", tirAuto: "non", langue: "pt-BR", freePlay: "false" } },
             { vies: 2, difficulte: 1, tirAuto: "non", langue: "pt-BR", freePlay: true }],
            [{ jeu: { langue: "es-419", initiales: "ab" } }, { langue: "es-419", initiales: "AB " }],
            [{ jeu: { langue: "e", initiales: "" } }, { langue: "", initiales: "   " }],
            [{ jeu: { langue: "fra-x", initiales: 123 } }, { langue: "", initiales: "FNL" }],
            [{ jeu: { secousse: false, vies: 5, difficulte: 1.9 } }, { secousse: false, vies: 5, difficulte: 1 }]
        ];
        for (var i = 0; i < cas.length; i++) {
            var r = Stockage.lireReglages(JSON.stringify(cas[i][0]));
            for (var k in cas[i][1])
                compare(r.jeu[k], cas[i][1][k], "case " + i + " " + k);
        }
        compare(Stockage.lireReglages('{"crt":{"balayage":"0.4"}}').crt.balayage, 0.55);
        compare(Stockage.lireReglages('{"crt":{"balayage":0.4,"affichage":"etirer","actif":0}}').crt,
                { actif: true, balayage: 0.4, lueur: 0.3, courbure: 0.5, masque: 0.25, vignette: 0.25, affichage: "etirer" });
        compare(Stockage.lireReglages('{"son":{"musique":1.01,"effets":0},"inconnu":1}').son, { musique: 0.8, effets: 0 });
        compare(Object.keys(Stockage.lireReglages('{"inconnu":1}')), ["crt", "son", "jeu", "entrainement", "commandes", "manette"]);
        compare([0.1, 0.6, 0.05, 0.61, "0.4"].map(function (z) {
            return Stockage.lireReglages(JSON.stringify({ jeu: { zoneMorte: z } })).jeu.zoneMorte;
        }), [0.1, 0.6, 0.3, 0.3, 0.3]);
        compare(Stockage.borne("0.4", 0, 1, 7), 7);
        compare(Stockage.borne(1, 0, 1, 7), 1);
    }

    // The practice choices, field by field: what is not one of the choices
    // falls back to no aid.
    function test_reglagesEntrainement_data() {
        return [
            { tag: "kept", e: { niveau: 4, depart: "boss", phase: 1, invincible: true, vitesse: 50, coeur: "toujours" },
              lu: { niveau: 4, depart: "boss", phase: 1, invincible: true, vitesse: 50, coeur: "toujours" } },
            { tag: "out of the choices", e: { niveau: 7, depart: "vague", phase: 3, invincible: 1, vitesse: 60, coeur: "" },
              lu: { niveau: 1, depart: "niveau", phase: 0, invincible: false, vitesse: 100, coeur: "normal" } },
            { tag: "texts and fractions", e: { niveau: "4", phase: 1.5, invincible: "true", vitesse: "75" },
              lu: { niveau: 1, depart: "niveau", phase: 1, invincible: false, vitesse: 100, coeur: "normal" } },
            { tag: "not a group", e: [4, "boss"],
              lu: { niveau: 1, depart: "niveau", phase: 0, invincible: false, vitesse: 100, coeur: "normal" } }
        ];
    }
    function test_reglagesEntrainement(d) {
        var r = Stockage.lireReglages(JSON.stringify({ entrainement: d.e, jeu: { vies: 4 } }));
        compare(r.entrainement, d.lu);
        compare(r.jeu.vies, 4, "the other groups read as ever");
        compare(Stockage.lireReglages(Stockage.ecrireReglages(r)), r);
    }

    function test_progression() {
        var p = Stockage.lireProgression('{"bossVaincus":[3,3,7,2.5,"4",1],"ennemisVus":["dragon","Dragon","","a_b","dragon",7,"abcdefghijklmnopqrstuvwxy","boss","__proto__","jonque"],"niveauMax":2.5,"fini":"true","extras":{"lune":true}}');
        compare(p.bossVaincus, [3, 1]);
        compare(p.ennemisVus, ["dragon", "jonque"], "only the kinds the game meets, each once");
        compare(p.niveauMax, 2);
        compare(p.fini, false);
        compare(p.extras, { galerie: true, sonTest: true, crt: true, entrainement: true, caravane: false, lune: false });
        compare(Stockage.listeEntiers("3", 1, 6), []);
        compare(Stockage.listeNoms({ 0: "a" }), []);
    }

    function test_niveauFini() {
        var p = Stockage.lireProgression("");
        Stockage.niveauFini(p, 1, 0, true);
        compare(p.bossVaincus, [1]);
        compare(p.extras.entrainement, true);
        Stockage.niveauFini(p, 6, 1, false);
        compare(p.niveauMax, 6, "a fled boss still passes the stage");
        compare(p.bossVaincus, [1]);
        compare([p.fini, p.finiSansContinue], [true, false]);
        compare([p.extras.caravane, p.extras.lune, p.extras.sonTest], [true, false, true]);
        Stockage.niveauFini(p, 6, 0, true);
        compare([p.fini, p.finiSansContinue, p.extras.lune], [true, true, true]);
        Stockage.niveauFini(p, 6, 2, true);
        compare(p.finiSansContinue, true, "never goes back");
        compare(p.bossVaincus, [1, 6]);
        Stockage.niveauFini(p, 3, 0, true);
        compare(p.niveauMax, 6);
        Stockage.ennemiVu(p, "jonque");
        Stockage.ennemiVu(p, "jonque");
        Stockage.ennemiVu(p, "Pas Un Nom");
        compare(p.ennemisVus, ["jonque"]);
        compare(Stockage.ecrireProgression(p), '{"niveauMax":6,"fini":true,"finiSansContinue":true,"bossVaincus":[1,6,3],"ennemisVus":["jonque"]}');
    }

    // Thousands of names the game does not know cost a read no more than
    // their length and are not kept.
    function test_nomsInconnusEnNombre() {
        var l = [];
        for (var i = 0; i < 5000; i++)
            l.push("n" + i);
        l.push("satellite");
        compare(Stockage.lireProgression(JSON.stringify({ ennemisVus: l })).ennemisVus, ["satellite"]);
    }

    // A stored text longer than the bound is not parsed: the script engine
    // gives way on an array of some 600,000 elements.
    function test_texteTropLong_data() {
        var tableau = "[" + new Array(600000).join("0,") + "0]";
        var juste = '{"arcade":[{"nom":"ZZZ","score":500000,"niveau":4}]}';
        while (juste.length < Stockage.TAILLE_MAX)
            juste += " ";
        return [
            { tag: "scores, 1.2 MB", lire: "lireScores", texte: '{"arcade":' + tableau + "}", champ: "arcade", vu: "FNL" },
            { tag: "settings, 1.2 MB", lire: "lireReglages", texte: tableau, champ: "jeu", vu: undefined },
            { tag: "progress, 1.2 MB", lire: "lireProgression", texte: '{"ennemisVus":' + tableau + "}", champ: "ennemisVus", vu: undefined },
            { tag: "achievements, 1.2 MB", lire: "succes", texte: '{"vus":' + tableau + "}", champ: "vus", vu: undefined },
            { tag: "scores at the bound", lire: "lireScores", texte: juste, champ: "arcade", vu: "ZZZ" },
            { tag: "scores one past it", lire: "lireScores", texte: juste + " ", champ: "arcade", vu: "FNL" }
        ];
    }

    function test_texteTropLong(d) {
        var r = d.lire === "succes" ? Succes.lire(d.texte) : Stockage[d.lire](d.texte);
        var v = r[d.champ];
        compare(v instanceof Array ? (v.length > 0 ? v[0].nom : undefined) : undefined, d.vu);
        if (d.lire === "lireReglages")
            compare(r, Stockage.lireReglages(""));
    }

    function test_horodatage() {
        var cas = [["", 0], ["1767225600", 1767225600], [" 12.9 ", 12], ["-5", 0], ["abc", 0], ["1e400", 0], [undefined, 0],
                   [new Array(40).join(" ") + "12", 0]];
        for (var i = 0; i < cas.length; i++)
            compare(Stockage.lireHorodatage(cas[i][0]), cas[i][1], "case " + i);
    }
}
