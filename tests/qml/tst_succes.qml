import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/succes.js" as Succes

TestCase {
    name: "Succes"

    readonly property int t0: 1767225600

    // A game record with what the achievements read.
    function partie(mode, champs) {
        var p = { mode: mode, niveau: 1, score: 0, chaine: 0, lanternes: 0, continues: 0, difficulte: 1,
                  joueur: { bombes: 3 }, bilan: null };
        for (var k in champs)
            p[k] = champs[k];
        return p;
    }

    function test_liste() {
        compare(Succes.LISTE.length, 42);
        compare(Succes.LISTE[0].id, "PREMIER_ENVOL");
        compare(Succes.LISTE[41].id, "HABITUE_DU_FESTIVAL");
        compare(Succes.definition("BOSS_3").icone, "boss3");
        compare(Succes.definition("INCONNU"), undefined);
        compare(Succes.definition("toString"), undefined);
        for (var i = 0; i < Succes.LISTE.length; i++) {
            var d = Succes.LISTE[i];
            if (d.stat !== undefined)
                verify(Succes.STATS.indexOf(d.stat) >= 0 && d.seuil > 0, d.id);
        }
    }

    function test_premiereEtCinquantiemePartie() {
        var s = Succes.nouveau();
        var r = Succes.debutPartie(s, "arcade", t0);
        compare(r, { debloques: ["PREMIER_ENVOL"], stats: ["parties"], garder: true });
        compare(s.debloques.PREMIER_ENVOL, t0);
        for (var i = 2; i < 50; i++)
            compare(Succes.debutPartie(s, "arcade", t0 + i).debloques, []);
        compare(Succes.debutPartie(s, "caravane", t0 + 50).debloques, ["HABITUE_DU_FESTIVAL"]);
        compare(s.stats.parties, 50);
        compare(Succes.progression(s, "HABITUE_DU_FESTIVAL"), { valeur: 50, seuil: 50 });
        compare(Succes.progression(s, "CENT_ESPRITS"), { valeur: 0, seuil: 100 });
        compare(Succes.progression(s, "BOSS_1"), undefined);
    }

    function test_luneRougeAuDepart() {
        var s = Succes.nouveau();
        compare(Succes.debutPartie(s, "lune", t0).debloques, ["SOUS_LA_LUNE_ROUGE", "PREMIER_ENVOL"]);
    }

    // One step of events in a game, from a fresh tracking with the game started.
    function etape(mode, evenements, champs) {
        var s = Succes.nouveau();
        Succes.debutPartie(s, mode, t0);
        return { s: s, r: Succes.traiter(s, evenements, partie(mode, champs || {}), "20260101", t0 + 9) };
    }

    function test_reglesDesEvenements() {
        var bilanPlein = { vaincu: true, sansPerte: 100000, temps: 6000 };
        var cas = [
            ["arcade", [{ sorte: "detruit", ennemi: "dragon", points: 6000 }], {}, ["FIN_DU_DEFILE"]],
            ["arcade", [{ sorte: "detruit", ennemi: "dragon", points: 7000 }], {}, ["DRAGON_EN_CONFETTIS", "FIN_DU_DEFILE"]],
            ["arcade", [{ sorte: "detruit", ennemi: "esprit_jade" }, { sorte: "detruit", ennemi: "jonque" }], {}, ["PAPIER_DECHIRE", "JONQUE_ETEINTE"]],
            ["arcade", [{ sorte: "detruit", ennemi: "satellite", points: 9000 }], {}, []],
            ["entrainement", [{ sorte: "boss_detruit" }], { niveau: 2 }, []],
            ["arcade", [{ sorte: "boss_detruit" }], { niveau: 2 }, ["BOSS_2"]],
            ["entrainement", [{ sorte: "boss_fuite" }], {}, ["IL_REVIENDRA"]],
            ["arcade", [{ sorte: "perle", puissance: 3 }, { sorte: "petard_gagne" }], {}, []],
            ["arcade", [{ sorte: "perle", puissance: 4 }, { sorte: "petard_gagne" }, { sorte: "extend" }],
             { joueur: { bombes: 5 } }, ["QUATRE_PERLES", "POCHES_PLEINES", "SECOND_SOUFFLE"]],
            ["caravane", [{ sorte: "bilan", vaincu: true }], { bilan: bilanPlein },
             ["SANS_UNE_DECHIRURE", "PATTES_NUES", "PLUS_VITE_QUE_LA_MECHE"]],
            ["caravane", [{ sorte: "bombe" }, { sorte: "bilan", vaincu: true }], { bilan: { sansPerte: 0, temps: 5900 } },
             ["PREMIER_BOUQUET"]],
            ["arcade", [{ sorte: "bombe" }, { sorte: "niveau" }, { sorte: "bilan", vaincu: true }], { bilan: bilanPlein },
             ["SANS_UNE_DECHIRURE", "PATTES_NUES", "PREMIER_BOUQUET"]],
            ["arcade", [{ sorte: "bilan", vaincu: false }], { bilan: bilanPlein }, []],
            ["arcade", [{ sorte: "bilan", vaincu: true }], { bilan: null }, []],
            ["entrainement", [{ sorte: "bilan", vaincu: true }], { bilan: bilanPlein }, []],
            ["arcade", [{ sorte: "gagne", mode: "arcade", vaincus: 6 }], { continues: 0, difficulte: 2 },
             ["TRAVERSEE_DU_PORT", "TOUTES_LES_LANTERNES", "SUR_UNE_PIECE", "VENT_DE_TEMPETE"]],
            ["arcade", [{ sorte: "gagne", mode: "arcade", vaincus: 5 }], { continues: 1 }, ["TRAVERSEE_DU_PORT"]],
            ["caravane", [{ sorte: "gagne", mode: "caravane" }], {}, ["CARAVANE_PASSEE"]],
            ["lune", [{ sorte: "gagne", mode: "lune" }], {}, ["LUNE_APAISEE"]],
            ["entrainement", [{ sorte: "gagne", mode: "entrainement" }], {}, ["REPETITION_GENERALE"]],
            ["defi", [{ sorte: "fin" }], {}, ["DEFI_DU_JOUR"]],
            ["arcade", [{ sorte: "fin" }, { sorte: "toString" }, { sorte: "inconnue" }, null], {}, []],
            ["arcade", [], { score: 1000000 }, ["MILLIONNAIRE"]],
            ["entrainement", [], { score: 3000000 }, []]
        ];
        for (var i = 0; i < cas.length; i++) {
            var e = etape(cas[i][0], cas[i][1], cas[i][2]);
            compare(e.r.debloques, cas[i][3], "case " + i);
            for (var k = 0; k < e.r.debloques.length; k++)
                compare(e.s.debloques[e.r.debloques[k]], t0 + 9, "case " + i);
        }
    }

    function test_compteurs() {
        var s = Succes.nouveau();
        Succes.debutPartie(s, "entrainement", t0);
        var p = partie("entrainement", { score: 5000, lanternes: 3, chaine: 3 });
        var r = Succes.traiter(s, [{ sorte: "lanterne", chaine: 3 }, { sorte: "vu", ennemi: "dragon" }, { sorte: "vu", ennemi: "papillon" }], p, "20260101", t0);
        compare(r.stats, ["chaineMax", "especes", "lanternes"]);
        compare([s.stats.lanternes, s.stats.chaineMax, s.stats.scoreMax, s.stats.especes], [3, 3, 0, 1]);
        compare(s.vus, ["dragon"]);
        // A jade lantern at full power raises a lantern event but catches no gold lantern.
        r = Succes.traiter(s, [{ sorte: "lanterne", chaine: 3 }], p, "20260101", t0);
        compare([r.stats, r.garder, s.stats.lanternes], [[], false, 3]);
        p.lanternes = 12;
        p.chaine = 0;
        r = Succes.traiter(s, [{ sorte: "lanterne", chaine: 12 }, { sorte: "chaine_perdue" }], p, "20260101", t0);
        compare([s.stats.lanternes, s.stats.chaineMax, s.courant.chaineMax], [12, 12, 12]);
        compare(r.debloques, ["GUIRLANDE"]);
        s.courant = null;
        p.lanternes = 2;
        Succes.traiter(s, [], p, "20260101", t0);
        compare(s.stats.lanternes, 14, "a step without a game state starts a fresh one");
        s.stats.esprits = Succes.STAT_MAX;
        Succes.traiter(s, [{ sorte: "detruit", ennemi: "esprit_rouge" }], p, "20260101", t0);
        compare(s.stats.esprits, Succes.STAT_MAX);
    }

    function test_defiUneFoisParJour() {
        var s = Succes.nouveau();
        var jours = ["20260101", "20260101", "20260102", "20260103", "20260104", "20260105", "20260106"];
        var fins = [{ sorte: "gagne", mode: "defi" }, { sorte: "fin" }];
        for (var i = 0; i < jours.length; i++) {
            Succes.debutPartie(s, "defi", t0);
            var r = Succes.traiter(s, [fins[i % 2]], partie("defi", {}), jours[i], t0);
            if (i === 1)
                compare([r.stats, s.stats.defis], [[], 1], "the same day counts once");
        }
        compare(s.stats.defis, 6);
        verify(!Succes.debloque(s, "SEMAINE_DE_CERFS_VOLANTS"));
        Succes.debutPartie(s, "defi", t0);
        compare(Succes.traiter(s, [fins[0]], partie("defi", {}), "20260107", t0).debloques, ["SEMAINE_DE_CERFS_VOLANTS"]);
        compare(s.jourDefi, "20260107");
    }

    function test_lecture() {
        var cas = [
            ['', Succes.ecrire(Succes.nouveau())],
            ['{"stats":{"especes":8,"parties":123456789,"esprits":-1,"dragons":2.5,"jonques":"4"},"vus":["dragon","jonque","dragon","satellite","papillon"]}',
             '{"debloques":{},"stats":{"parties":99999999,"esprits":0,"dragons":0,"jonques":0,"lanternes":0,"petards":0,"chaineMax":0,"scoreMax":0,"defis":0,"especes":3},"vus":["dragon","jonque","satellite"],"jourDefi":""}'],
            ['{"debloques":{"BOSS_2":5,"INCONNU":1,"BOSS_1":-3,"BOSS_3":1.5,"BOSS_4":"7","toString":1},"jourDefi":"20260101"}',
             '{"debloques":{"BOSS_2":5},"stats":{"parties":0,"esprits":0,"dragons":0,"jonques":0,"lanternes":0,"petards":0,"chaineMax":0,"scoreMax":0,"defis":0,"especes":0},"vus":[],"jourDefi":"20260101"}'],
            ['[1,2]', Succes.ecrire(Succes.nouveau())],
            ['{"debloques":[1],"stats":[5],"vus":{"0":"dragon"},"jourDefi":"2026-1-1"}', Succes.ecrire(Succes.nouveau())]
        ];
        for (var i = 0; i < cas.length; i++)
            compare(Succes.ecrire(Succes.lire(cas[i][0])), cas[i][1], "case " + i);
        compare(Succes.lire("").courant, null);
    }

    function test_fusionIndependanteDeLOrdre() {
        var a = Succes.lire('{"debloques":{"BOSS_2":50,"PREMIER_ENVOL":10},"stats":{"parties":4,"esprits":9},"vus":["jonque","dragon"],"jourDefi":"20260102"}');
        var b = Succes.lire('{"debloques":{"BOSS_2":20,"BOSS_1":30},"stats":{"parties":7,"esprits":2},"vus":["anneau","dragon"],"jourDefi":"20251231"}');
        var ab = Succes.ecrire(Succes.fusionner(a, b));
        compare(ab, Succes.ecrire(Succes.fusionner(b, a)));
        var f = Succes.fusionner(a, b);
        compare(Object.keys(f.debloques), ["PREMIER_ENVOL", "BOSS_1", "BOSS_2"]);
        compare(f.debloques.BOSS_2, 20);
        compare([f.stats.parties, f.stats.esprits, f.stats.especes], [7, 9, 3]);
        compare(f.vus, ["anneau", "dragon", "jonque"]);
        compare(f.jourDefi, "20260102");
        compare(Succes.ecrire(Succes.fusionner(f, f)), ab);
    }

    function test_textes() {
        var s = Succes.nouveau();
        compare(Succes.texte(s, "CIEL_EMBRASE"), { nom: "???", description: "HIDDEN ACHIEVEMENT" });
        compare(Succes.texte(s, "MILLIONNAIRE"), { nom: "FESTIVAL MILLIONAIRE", description: "SCORE 1,000,000 POINTS IN ONE GAME." });
        compare(Succes.texte(s, "NULLE_PART"), { nom: "", description: "" });
        compare(Succes.code(s, t0).debloques, ["MOTS_DU_VIEUX_PORT"]);
        compare(Succes.code(s, t0).garder, false);
        compare(Succes.texte(s, "MOTS_DU_VIEUX_PORT"), { nom: "OLD HARBOUR WORDS", description: "ENTER A CODE ON THE TITLE SCREEN." });
        compare(Succes.nombreDebloques(s), 1);
        verify(!Succes.debloque(s, "NULLE_PART"));
        Succes.code(Succes.nouveau(), -5);
        var t = Succes.nouveau();
        Succes.code(t, undefined);
        compare(t.debloques.MOTS_DU_VIEUX_PORT, 0);
    }
}
