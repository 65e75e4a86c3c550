import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/classements.js" as Classements

// Run with TZ west of UTC (see tests/CMakeLists.txt), so that a day taken from
// the UTC date instead of the local one shows.
TestCase {
    name: "Classements"

    function test_tableaux() {
        compare(Classements.LISTE.map(function (c) { return c.id; }),
                ["SCORE_ARCADE", "SCORE_CARAVANE", "SCORE_LUNE", "DEFI_DU_JOUR", "CHAINE_MAX"]);
        compare(Classements.definition("SCORE_LUNE").titre, "Red Moon: score");
        compare(Classements.definition("AUTRE"), undefined);
        var modes = [["arcade", "SCORE_ARCADE"], ["caravane", "SCORE_CARAVANE"], ["lune", "SCORE_LUNE"],
                     ["defi", "DEFI_DU_JOUR"], ["entrainement", ""], ["", ""]];
        for (var i = 0; i < modes.length; i++)
            compare(Classements.duMode(modes[i][0]), modes[i][1], modes[i][0]);
        compare(Classements.nomSteam("DEFI_DU_JOUR", "20260305"), "DEFI_20260305");
        compare(Classements.nomSteam("SCORE_ARCADE", "20260305"), "SCORE_ARCADE");
    }

    function test_envois() {
        compare(Classements.envois("entrainement", 90000, 40), []);
        compare(Classements.envois("arcade", 0, 12), [{ id: "CHAINE_MAX", score: 12 }]);
        compare(Classements.envois("defi", 50000, 0), [{ id: "DEFI_DU_JOUR", score: 50000 }]);
        compare(Classements.envois("lune", 7, 3), [{ id: "SCORE_LUNE", score: 7 }, { id: "CHAINE_MAX", score: 3 }]);
    }

    function test_jourLocal() {
        verify(new Date(2026, 2, 5, 23, 59).getTimezoneOffset() !== 0, "the test runs in a zone other than UTC");
        compare(Classements.jour(new Date(2026, 2, 5, 23, 59)), "20260305");
        compare(Classements.jour(new Date(2026, 11, 31, 0, 0)), "20261231");
        compare(Classements.jour(new Date(987, 0, 9, 12, 0)), "09870109");
    }

    function test_niveauDuJour() {
        compare(Classements.niveauDuJour("20260101"), 3);
        compare(Classements.niveauDuJour("20260102"), 4);
        compare(Classements.niveauDuJour("20251231"), 2);
        // Every day from 2023 through 2029, leap day included, one stage on.
        var d = new Date(2023, 0, 1, 12, 0), avant = Classements.niveauDuJour(Classements.jour(d)), n = 0;
        while (d.getFullYear() < 2030) {
            d.setDate(d.getDate() + 1);
            var niveau = Classements.niveauDuJour(Classements.jour(d));
            compare(niveau, avant % 6 + 1, Classements.jour(d));
            avant = niveau;
            n++;
        }
        compare(n, 2557);
        compare(Classements.niveauDuJour("00000101") >= 1, true);
        compare(Classements.niveauDuJour("pas un jour"), 1);
    }

    function test_graineDuJour() {
        // 32-bit FNV-1a of "FANALIS-20260101" is 0x4aa28a80.
        compare(Classements.graineDuJour("20260101"), 1252166273);
        var vues = {};
        for (var j = 1; j <= 31; j++) {
            var g = Classements.graineDuJour("202601" + (j < 10 ? "0" : "") + j);
            verify(g >= 1 && g <= 2147483646 && g === Math.floor(g));
            verify(!vues[g]);
            vues[g] = true;
        }
    }
}
