import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/nuage.js" as Nuage
import "qrc:/app/moteur/stockage.js" as Stockage
import "qrc:/app/moteur/succes.js" as Succes
import "qrc:/app/commun/moteur/alea.js" as Alea

TestCase {
    name: "Nuage"

    // A random but valid saved state, drawn from a seeded generator.
    function etat(g) {
        var noms = ["AAA", "KIT", "ZED", "FNL"];
        function table(n) {
            var t = [];
            for (var i = 0; i < n; i++)
                t.push({ nom: noms[Alea.entier(g, 4)], score: Alea.entier(g, 5) * 1000, niveau: 1 + Alea.entier(g, 6) });
            return t;
        }
        var jours = ["", "20261216", "20261217"];
        var jour = jours[Alea.entier(g, 3)];
        var scores = { arcade: table(1 + Alea.entier(g, 10)), caravane: table(1 + Alea.entier(g, 3)),
                       lune: table(1 + Alea.entier(g, 3)), defiJour: jour, defi: jour === "" ? [] : table(Alea.entier(g, 4)) };
        var especes = ["esprit_ambre", "dragon", "jonque", "anneau"];
        var vus = [];
        for (var k = 0; k < especes.length; k++)
            if (Alea.entier(g, 2))
                vus.push(especes[k]);
        var progression = { niveauMax: Alea.entier(g, 7), fini: !!Alea.entier(g, 2), finiSansContinue: !!Alea.entier(g, 2),
                            bossVaincus: Alea.melanger(g, [1, 2, 3, 4, 5, 6]).slice(0, Alea.entier(g, 4)), ennemisVus: vus };
        var debloques = {};
        var ids = ["PREMIER_ENVOL", "PAPIER_DECHIRE", "QUATRE_PERLES", "SECOND_SOUFFLE"];
        for (k = 0; k < ids.length; k++)
            if (Alea.entier(g, 2))
                debloques[ids[k]] = 1700000000 + Alea.entier(g, 1000);
        var succes = { debloques: debloques, stats: { parties: Alea.entier(g, 50), esprits: Alea.entier(g, 500) },
                       vus: vus, jourDefi: jours[Alea.entier(g, 3)] };
        var reglages = { jeu: { vies: 2 + Alea.entier(g, 4), initiales: noms[Alea.entier(g, 4)] }, crt: { actif: !!Alea.entier(g, 2) } };
        return Nuage.lire(JSON.stringify({ format: 1, jeu: "fanalis", horodatage: Alea.entier(g, 3) * 1000,
                                           scores: scores, reglages: reglages, progression: progression, succes: succes }));
    }

    function test_fusionsSurDesPairesTirees() {
        var g = Alea.creer(2026);
        for (var i = 0; i < 200; i++) {
            var a = etat(g), b = etat(g);
            verify(a && b);
            var ab = Nuage.fusionner(a, b), ba = Nuage.fusionner(b, a);
            compare(Nuage.canonique(ab), Nuage.canonique(ba), "pair " + i);
            compare(ab.horodatage, ba.horodatage);
            compare(Nuage.canonique(Nuage.fusionner(a, a)), Nuage.canonique(a));
            // Nothing is lost: every entry, unlock and progress of either side survives.
            compare(ab.progression.niveauMax, Math.max(a.progression.niveauMax, b.progression.niveauMax));
            for (var id in a.succes.debloques)
                verify(ab.succes.debloques[id] <= a.succes.debloques[id]);
            for (var k = 0; k < b.progression.ennemisVus.length; k++)
                verify(ab.progression.ennemisVus.indexOf(b.progression.ennemisVus[k]) >= 0);
            var meilleur = Math.max(a.scores.arcade[0].score, b.scores.arcade[0].score);
            compare(ab.scores.arcade[0].score, meilleur);
            // The merge reads back as itself.
            compare(Nuage.canonique(Nuage.lire(Nuage.ecrire(ab))), Nuage.canonique(ab));
        }
    }

    function doc(horodatage, scores, reglages, progression) {
        return Nuage.lire(JSON.stringify({ format: 1, jeu: "fanalis", horodatage: horodatage, scores: scores || {},
                                           reglages: reglages || {}, progression: progression || {} }));
    }

    function test_memeEntreeUneFois() {
        var e = { nom: "KIT", score: 50000, niveau: 3 };
        var m = Nuage.fusionner(doc(0, { arcade: [e] }), doc(0, { arcade: [e, { nom: "KIT", score: 50000, niveau: 2 }] }));
        compare(m.scores.arcade.map(function (x) { return x.nom + x.score + ":" + x.niveau; }),
                ["KIT50000:2", "KIT50000:3"]);
    }

    function test_reglagesLesPlusRecents() {
        var local = doc(1000, {}, { jeu: { vies: 2 } }), cloud = doc(2000, {}, { jeu: { vies: 5 } });
        var m = Nuage.fusionner(local, cloud);
        compare([m.horodatage, m.reglages.jeu.vies], [2000, 5]);
        compare(Nuage.fusionner(cloud, local).reglages.jeu.vies, 5);
        var x = doc(0, {}, { jeu: { vies: 2 } }), y = doc(0, {}, { jeu: { vies: 4 } });
        compare(Nuage.fusionner(x, y).reglages.jeu.vies, Nuage.fusionner(y, x).reglages.jeu.vies);
        // The chosen settings are a copy, not the side's own record.
        verify(m.reglages !== cloud.reglages);
    }

    function test_tableDuJourLaPlusRecente() {
        var hier = doc(0, { defiJour: "20261217", defi: [{ nom: "OLD", score: 90000, niveau: 4 }] });
        var jour = doc(0, { defiJour: "20261218", defi: [{ nom: "NEW", score: 100, niveau: 1 }] });
        var m = Nuage.fusionner(hier, jour);
        compare(m.scores.defiJour, "20261218");
        compare(m.scores.defi.map(function (x) { return x.nom; }), ["NEW"]);
    }

    function test_progressionEtSucces() {
        var a = doc(0, {}, {}, { niveauMax: 4, bossVaincus: [3, 1], ennemisVus: ["jonque"] });
        var b = doc(0, {}, {}, { niveauMax: 2, fini: true, bossVaincus: [2], ennemisVus: ["dragon"] });
        var p = Nuage.fusionner(a, b).progression;
        compare([p.niveauMax, p.fini, p.finiSansContinue], [4, true, false]);
        compare(p.bossVaincus, [1, 2, 3]);
        compare(p.ennemisVus, ["dragon", "jonque"]);
        verify(p.extras.caravane && p.extras.galerie);
        a.succes = Succes.lire(JSON.stringify({ debloques: { PREMIER_ENVOL: 200 } }));
        b.succes = Succes.lire(JSON.stringify({ debloques: { PREMIER_ENVOL: 100 } }));
        compare(Nuage.fusionner(a, b).succes.debloques.PREMIER_ENVOL, 100);
    }

    function test_lire_data() {
        var bon = JSON.stringify({ format: 1, jeu: "fanalis", horodatage: 12.7 });
        var grand = JSON.stringify({ format: 1, jeu: "fanalis", x: "" });
        while (grand.length < 65537)
            grand = grand.replace("\"x\":\"", "\"x\":\"" + "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
        grand = grand.substring(0, 65537 - 2) + "\"}";
        return [
            { tag: "valid", texte: bon, lu: true },
            { tag: "format 2", texte: JSON.stringify({ format: 2, jeu: "fanalis" }), lu: false },
            { tag: "format as text", texte: JSON.stringify({ format: "1", jeu: "fanalis" }), lu: false },
            { tag: "another game", texte: JSON.stringify({ format: 1, jeu: "autre" }), lu: false },
            { tag: "65537 characters", texte: grand, lu: false },
            { tag: "damaged", texte: bon.substring(0, 20), lu: false },
            { tag: "a list", texte: "[1]", lu: false },
            { tag: "empty", texte: "", lu: false },
            { tag: "not a text", texte: 5, lu: false }
        ];
    }

    function test_lire(d) {
        var l = Nuage.lire(d.texte);
        compare(!!l, d.lu);
        if (d.tag === "65537 characters")
            compare(d.texte.length, 65537);
        if (l) {
            compare(l.horodatage, 12);
            compare(l.scores.arcade.length, 10);
        }
    }

    function test_listeEnConflit() {
        var a = Nuage.ecrire(doc(5, { arcade: [{ nom: "AAA", score: 130000, niveau: 6 }] }));
        var b = Nuage.ecrire(doc(9, { caravane: [{ nom: "BBB", score: 140000, niveau: 6 }] }));
        var liste = "[" + a + ",{\"format\":1,\"jeu\":\"fanalis\",\"scores\":[[[\"" + "," + b + "]";
        compare(Nuage.lireListe(liste), null);
        liste = "[" + a + ",{\"format\":7,\"jeu\":\"fanalis\"}," + b + "]";
        var m = Nuage.lireListe(liste);
        compare(m.horodatage, 9);
        compare(m.scores.arcade[0].nom, "AAA");
        compare(m.scores.caravane[0].nom, "BBB");
        compare(Nuage.lireListe("[{}, 3]"), null);
        compare(Nuage.lireListe("{]"), null);
    }

    // A platform's conflict list is read up to a few documents, and not at
    // all when its text is longer than those could be (an array of 600,000
    // elements makes the script engine give way).
    function test_listeBornee() {
        var l = [];
        for (var i = 0; i < Nuage.CONFLITS_MAX + 2; i++)
            l.push(Nuage.ecrire(doc(i, { arcade: [{ nom: "AA" + i, score: 200000 + i, niveau: 6 }] })));
        var m = Nuage.lireListe("[" + l.join(",") + "]");
        compare(m.horodatage, Nuage.CONFLITS_MAX - 1);
        compare(m.scores.arcade.slice(0, Nuage.CONFLITS_MAX).map(function (e) { return e.nom; }), ["AA3", "AA2", "AA1", "AA0"]);
        compare(Nuage.lireListe("[" + new Array(600000).join("0,") + "0]"), null);
        var bourre = "[" + l[0] + new Array((Nuage.TAILLE_MAX + 1) * Nuage.CONFLITS_MAX - l[0].length).join(" ") + "]";
        compare(Nuage.lireListe(bourre).horodatage, 0, "at the bound");
        compare(Nuage.lireListe(bourre.replace("[", "[ ")), null, "one past it");
    }

    function test_canonique() {
        var a = doc(100, { arcade: [{ nom: "AAA", score: 130000, niveau: 6 }] });
        var b = doc(900, { arcade: [{ nom: "AAA", score: 130000, niveau: 6 }] });
        compare(Nuage.canonique(a), Nuage.canonique(b));
        verify(Nuage.pareils(a, b));
        verify(!Nuage.pareils(a, null));
        compare(Nuage.canonique(null), "");
        compare(Nuage.texteTrie({ b: [2, { d: 1, c: null }], a: "x" }), "{\"a\":\"x\",\"b\":[2,{\"c\":null,\"d\":1}]}");
    }

    function test_documentEnOrdre() {
        var d = Nuage.document(Stockage.lireScores(""), Stockage.lireReglages(""), Stockage.lireProgression(""),
                               Succes.nouveau(), -5);
        compare(Object.keys(d), ["format", "jeu", "horodatage", "scores", "reglages", "progression", "succes"]);
        compare(d.horodatage, 0);
        compare(d.progression.extras, undefined);
        compare(Nuage.FICHIER, "sauvegarde.json");
    }
}
