import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/son/catalogue.js" as Catalogue
import "qrc:/app/son/titres.js" as Titres

TestCase {
    name: "Catalogue"

    function test_pistes() {
        var p = Catalogue.pistes;
        compare(p.length, 54);
        var vus = {};
        for (var i = 0; i < p.length; i++) {
            compare(p[i].numero, i + 1, p[i].id);
            compare(p[i].boucle, p[i].type === "musique", p[i].id);
            compare(p[i].fichier, "../sons/" + p[i].id + ".ogg");
            verify(!vus[p[i].id], "twice " + p[i].id);
            vus[p[i].id] = true;
            verify(Catalogue.piste(p[i].id) === p[i]);
            if (p[i].suite !== "")
                compare(Catalogue.piste(p[i].suite).type, "musique", p[i].id);
        }
        compare(Catalogue.piste("victoire").suite, "generique");
        compare(Catalogue.piste("nouveau_record").suite, "record");
        compare(Catalogue.piste("tir").intervalle, 160);
        compare(Catalogue.piste("lanterne_10").numero, 39);
        compare(Catalogue.piste("inconnu"), undefined);
        compare(Catalogue.piste("hasOwnProperty"), undefined);
    }

    function test_musiqueNiveau_data() {
        return [{ n: 1, m: "niveau1" }, { n: 6, m: "niveau6" }, { n: 0, m: "niveau1" },
                { n: 9, m: "niveau6" }, { n: -3, m: "niveau1" }];
    }
    function test_musiqueNiveau(d) {
        compare(Catalogue.musiqueNiveau(d.n), d.m);
    }

    function test_musiqueScene_data() {
        return [
            { scene: "mire", m: "" }, { scene: "demo", m: "" }, { scene: "sontest", m: "" },
            { scene: "titre", m: "titre" }, { scene: "options", m: "titre" }, { scene: "regles", m: "titre" },
            { scene: "continue", m: "compte" }, { scene: "finpartie", m: "defaite" },
            { scene: "saisie", m: "nouveau_record" }, { scene: "generique", m: "victoire" },
            { scene: "partie", m: undefined }, { scene: "pause", m: undefined }, { scene: "succes", m: undefined },
            { scene: "toString", m: undefined }
        ];
    }
    function test_musiqueScene(d) {
        compare(Catalogue.musiqueScene(d.scene), d.m);
    }

    // The rules in their order: each row is caught by the first rule that applies.
    function test_musiquePartie_data() {
        return [
            { tag: "bilan pendant la fuite", p: { etat: "bilan", bossEtat: "fuite", niveau: 2 }, m: "" },
            { tag: "fin", p: { etat: "fin", bossEtat: "combat", bossMinuteur: 5000, niveau: 2 }, m: "" },
            { tag: "gagne", p: { etat: "gagne", bossEtat: "", niveau: 6 }, m: "" },
            { tag: "alerte", p: { etat: "jeu", bossEtat: "alerte", niveau: 3 }, m: "" },
            { tag: "explosion", p: { etat: "jeu", bossEtat: "explosion", niveau: 3 }, m: "" },
            { tag: "combat long", p: { etat: "jeu", bossEtat: "combat", bossMinuteur: 1201, niveau: 3 }, m: "boss" },
            { tag: "combat 1200", p: { etat: "jeu", bossEtat: "combat", bossMinuteur: 1200, niveau: 3 }, m: "urgence" },
            { tag: "combat 0", p: { etat: "jeu", bossEtat: "combat", bossMinuteur: 0, niveau: 3 }, m: "urgence" },
            { tag: "entree", p: { etat: "jeu", bossEtat: "entree", bossMinuteur: 10, niveau: 3 }, m: "boss" },
            { tag: "fuite", p: { etat: "jeu", bossEtat: "fuite", niveau: 3 }, m: "boss" },
            { tag: "depart", p: { etat: "depart", bossEtat: "", niveau: 4 }, m: "niveau4" },
            { tag: "jeu", p: { etat: "jeu", bossEtat: "", niveau: 6 }, m: "niveau6" }
        ];
    }
    function test_musiquePartie(d) {
        compare(Catalogue.musiquePartie(d.p), d.m);
    }

    function test_sonsEvenement_data() {
        return [
            { e: { sorte: "niveau" }, s: ["voix_pret"] },
            { e: { sorte: "partez" }, s: ["voix_partez"] },
            { e: { sorte: "tir" }, s: ["tir"] },
            { e: { sorte: "impact" }, s: ["impact"] },
            { e: { sorte: "detruit", ennemi: "dragon" }, s: ["dragon"] },
            { e: { sorte: "detruit", ennemi: "jonque" }, s: ["dragon"] },
            { e: { sorte: "detruit", ennemi: "esprit" }, s: ["esprit"] },
            { e: { sorte: "bombe" }, s: ["petard_geant"] },
            { e: { sorte: "bombe_vide" }, s: ["refus"] },
            { tag: "chaine 15", e: { sorte: "lanterne", chaine: 15 }, s: ["lanterne_10"] },
            { tag: "chaine 0", e: { sorte: "lanterne", chaine: 0 }, s: ["lanterne_1"] },
            { tag: "sans chaine", e: { sorte: "lanterne" }, s: ["lanterne_1"] },
            { tag: "chaine 7", e: { sorte: "lanterne", chaine: 7 }, s: ["lanterne_7"] },
            { e: { sorte: "petite" }, s: ["petite"] },
            { e: { sorte: "perle" }, s: ["perle"] },
            { e: { sorte: "petard_gagne" }, s: ["petard_gagne"] },
            { e: { sorte: "extend" }, s: ["vie"] },
            { e: { sorte: "touche" }, s: ["touche"] },
            { e: { sorte: "reapparition" }, s: ["reapparition"] },
            { e: { sorte: "chaine_perdue" }, s: ["chaine_perdue"] },
            { e: { sorte: "alerte" }, s: ["alerte", "voix_attention"] },
            { e: { sorte: "phase" }, s: ["phase"] },
            { e: { sorte: "boss_detruit" }, s: ["boss_detruit"] },
            { e: { sorte: "boss_fuite" }, s: ["boss_fuite"] },
            { tag: "bilan vaincu", e: { sorte: "bilan", vaincu: true }, s: ["etape", "voix_bravo"] },
            { tag: "bilan fui", e: { sorte: "bilan", vaincu: false }, s: ["etape"] },
            { e: { sorte: "continue" }, s: ["reprise"] },
            { e: { sorte: "vu" }, s: [] },
            { e: { sorte: "gagne" }, s: [] }
        ];
    }
    function test_sonsEvenement(d) {
        var s = Catalogue.sonsEvenement(d.e);
        compare(s.length, d.s.length);
        for (var i = 0; i < s.length; i++)
            compare(s[i], d.s[i]);
        // Every sound named is a track of the catalogue.
        for (i = 0; i < s.length; i++)
            verify(Catalogue.piste(s[i]) !== undefined, s[i]);
    }

    function test_sonsEvenementNeSePartagentPas() {
        Catalogue.sonsEvenement({ sorte: "alerte" }).push("x");
        compare(Catalogue.sonsEvenement({ sorte: "alerte" }).length, 2);
    }

    function test_titres() {
        var t = Titres.titre("lanterne_7");
        compare(t.cle, "LANTERN X{n}");
        compare(t.valeurs.n, 7);
        compare(Titres.titre("lanterne_10").valeurs.n, 10);
        compare(Titres.titre("tir").cle, "KAVIO'S CRACKERS");
        compare(Titres.titre("tir").valeurs, undefined);
        compare(Titres.titre("inconnu").cle, "inconnu");
        var p = Catalogue.pistes;
        for (var i = 0; i < p.length; i++)
            verify(Titres.titre(p[i].id).cle !== p[i].id, "no title for " + p[i].id);
    }
}
