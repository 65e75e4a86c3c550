import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/presence.js" as Presence

TestCase {
    name: "Presence"

    function test_etats_data() {
        var boss4 = { niveau: 4, boss: { pv: 10 } };
        var niveau2 = { niveau: 2, boss: null };
        return [
            { tag: "boss on stage", scene: "partie", mode: "defi", partie: boss4, cle: "#Etat_Boss", m: "defi", n: "4" },
            { tag: "playing", scene: "partie", mode: "lune", partie: niveau2, cle: "#Etat_Partie", m: "lune", n: "2" },
            { tag: "paused with a boss", scene: "pause", mode: "entrainement", partie: boss4, cle: "#Etat_Pause", m: "entrainement", n: "4" },
            { tag: "continue", scene: "continue", mode: "arcade", partie: niveau2, cle: "#Etat_Continue", m: "arcade", n: "2" },
            { tag: "game over", scene: "finpartie", mode: "arcade", partie: niveau2, cle: "#Etat_Continue", m: "arcade", n: "2" },
            { tag: "unknown mode", scene: "partie", mode: "zen", partie: niveau2, cle: "#Etat_Partie", m: "arcade", n: "2" },
            { tag: "stage 0", scene: "partie", mode: "arcade", partie: { niveau: 0 }, cle: "#Etat_Partie", m: "arcade", n: "1" },
            { tag: "stage 9", scene: "partie", mode: "arcade", partie: { niveau: 9 }, cle: "#Etat_Partie", m: "arcade", n: "6" },
            { tag: "no session", scene: "pause", mode: "arcade", partie: null, cle: "#Etat_Pause", m: "arcade", n: "1" },
            { tag: "entry", scene: "saisie", mode: "arcade", partie: niveau2, cle: "#Etat_Record", m: "", n: "" },
            { tag: "credits", scene: "generique", mode: "arcade", partie: null, cle: "#Etat_Generique", m: "", n: "" },
            { tag: "achievements", scene: "succes", mode: "", partie: null, cle: "#Etat_Succes", m: "", n: "" },
            { tag: "table", scene: "tableau", mode: "", partie: null, cle: "#Etat_Records", m: "", n: "" },
            { tag: "records", scene: "records", mode: "", partie: null, cle: "#Etat_Records", m: "", n: "" },
            { tag: "options", scene: "options", mode: "", partie: null, cle: "#Etat_Menus", m: "", n: "" },
            { tag: "practice screen", scene: "pratique", mode: "", partie: null, cle: "#Etat_Menus", m: "", n: "" },
            { tag: "sound test", scene: "sontest", mode: "", partie: null, cle: "#Etat_Menus", m: "", n: "" },
            { tag: "demo", scene: "demo", mode: "arcade", partie: boss4, cle: "#Etat_Titre", m: "", n: "" },
            { tag: "title", scene: "titre", mode: "", partie: null, cle: "#Etat_Titre", m: "", n: "" },
            { tag: "inherited name", scene: "toString", mode: "", partie: null, cle: "#Etat_Titre", m: "", n: "" }
        ];
    }

    function test_etats(d) {
        var e = Presence.etat(d.scene, d.mode, d.partie);
        compare([e.cle, e.mode, e.niveau], [d.cle, d.m, d.n]);
    }

    function test_rendre_data() {
        return [
            { tag: "boss, English", e: { cle: "#Etat_Boss", mode: "defi", niveau: "4" }, langue: 1, texte: "Daily challenge: fighting the Lantern King" },
            { tag: "boss, French", e: { cle: "#Etat_Boss", mode: "defi", niveau: "4" }, langue: 0, texte: "Défi du jour : contre le Roi-lanterne" },
            { tag: "pause, English", e: { cle: "#Etat_Pause", mode: "entrainement", niveau: "2" }, langue: 1, texte: "Training: paused" },
            { tag: "playing, English", e: { cle: "#Etat_Partie", mode: "caravane", niveau: "6" }, langue: 1, texte: "Boss Caravan: the moon" },
            { tag: "entry", e: { cle: "#Etat_Record", mode: "", niveau: "" }, langue: 1, texte: "Entering a high score" },
            { tag: "empty values", e: { cle: "#Etat_Partie", mode: "", niveau: "" }, langue: 1, texte: ": " }
        ];
    }

    function test_rendre(d) {
        compare(Presence.rendre(d.e, d.langue), d.texte);
    }

    function test_pareil() {
        var a = Presence.etat("demo", "arcade", null);
        verify(Presence.pareil(a, Presence.etat("regles", "lune", null)));
        verify(!Presence.pareil(a, Presence.etat("options", "", null)));
        verify(!Presence.pareil(null, a));
        verify(!Presence.pareil(a, undefined));
    }
}
