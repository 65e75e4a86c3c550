import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/i18n/langue.js" as Langues
import "qrc:/app/i18n"

TestCase {
    id: essai

    name: "Langue"

    // A binding that must follow the language.
    property string credits: Langue.t("CREDITS {n}", { n: 3 })

    function init() {
        Langue.dossier = Qt.resolvedUrl("catalogues/");
        Langues.charger("en", []);
    }

    function choisirEtAttendre(c) {
        var fin = { fait: false };
        Langue.choisir(c, function () { fin.fait = true; });
        tryVerify(function () { return fin.fait; }, 3000, "choice of " + c);
    }

    function test_table() {
        compare(Langues.LANGUES.length, 31);
        compare(Langues.LANGUES[0].code, "en");
        compare(Langues.LANGUES[30].code, "zh-Hant");
        compare(Langues.connue("ru"), null);
        compare(Langues.nom("el"), "ΕΛΛΗΝΙΚΑ");
        compare(Langues.nom("xx"), "xx");
    }

    function test_chaine_data() {
        return [
            { tag: "es-419", c: "es-419", attendu: ["es", "es-419"] },
            { tag: "pt-BR", c: "pt-BR", attendu: ["pt", "pt-BR"] },
            { tag: "fr", c: "fr", attendu: ["fr"] },
            { tag: "en", c: "en", attendu: [] },
            { tag: "inconnue", c: "xx", attendu: [] }
        ];
    }
    function test_chaine(d) {
        compare(Langues.chaine(d.c), d.attendu);
    }

    function test_detecter_data() {
        return [
            { tag: "norvegien saute", l: ["nb-NO", "en-US"], attendu: "en" },
            { tag: "russe arrete", l: ["ru-RU", "uk-UA"], attendu: "en" },
            { tag: "fr_CA", l: ["fr_CA"], attendu: "fr" },
            { tag: "zh_TW", l: ["zh_TW"], attendu: "zh-Hant" },
            { tag: "zh-Hant-HK", l: ["zh-Hant-HK"], attendu: "zh-Hant" },
            { tag: "zh_CN", l: ["zh_CN"], attendu: "zh-Hans" },
            { tag: "es_MX", l: ["es_MX"], attendu: "es-419" },
            { tag: "es-419", l: ["es-419"], attendu: "es-419" },
            { tag: "es_ES", l: ["es_ES"], attendu: "es" },
            { tag: "es-IC", l: ["es-IC"], attendu: "es" },
            { tag: "pt_BR", l: ["pt_BR"], attendu: "pt-BR" },
            { tag: "pt_PT", l: ["pt_PT"], attendu: "pt" },
            { tag: "gsw-CH", l: ["gsw-CH"], attendu: "de" },
            { tag: "inconnue puis uk", l: ["tlh", "", 7, "uk-UA"], attendu: "uk" },
            { tag: "vide", l: [], attendu: "en" }
        ];
    }
    function test_detecter(d) {
        compare(Langues.detecter(d.l), d.attendu);
    }

    function test_forme_data() {
        var cas = [
            ["pl", 22, "few"], ["pl", 12, "many"], ["pl", 5, "many"], ["pl", 1, "one"],
            ["uk", 21, "one"], ["uk", 11, "many"], ["uk", 3, "few"], ["hr", 11, "other"], ["hr", 21, "one"],
            ["lv", 0, "zero"], ["lv", 21, "one"], ["lv", 11, "zero"], ["lv", 2, "other"],
            ["lt", 11, "other"], ["lt", 21, "one"], ["lt", 22, "few"], ["lt", 10, "other"],
            ["ro", 0, "few"], ["ro", 19, "few"], ["ro", 20, "other"], ["ro", 101, "few"], ["ro", 1, "one"],
            ["sl", 102, "two"], ["sl", 101, "one"], ["sl", 4, "few"], ["sl", 5, "other"],
            ["mt", 0, "few"], ["mt", 11, "many"], ["mt", 20, "other"], ["mt", 2, "two"],
            ["ga", 7, "many"], ["ga", 11, "other"], ["ga", 2, "two"], ["ga", 3, "few"],
            ["cs", 3, "few"], ["sk", 5, "other"],
            ["fr", 0, "one"], ["fr", 2, "other"], ["pt", 0, "other"], ["pt-BR", 0, "one"],
            ["zh-Hant", 1, "other"], ["ja", 1, "other"], ["en", 0, "other"], ["en", 1, "one"],
            ["de", -1, "one"], ["en", 1.5, "one"]
        ];
        var lignes = [];
        for (var i = 0; i < cas.length; i++)
            lignes.push({ tag: cas[i][0] + " " + cas[i][1], c: cas[i][0], n: cas[i][1], attendu: cas[i][2] });
        return lignes;
    }
    function test_forme(d) {
        compare(Langues.forme(d.c, d.n), d.attendu);
    }

    function test_anglais() {
        compare(Langues.t("crt|ON"), "ON");
        compare(Langues.t("CREDITS {n}", { n: 3 }), "CREDITS 3");
        compare(Langues.t("{key}:"), "{key}:");
        compare(Langues.t("{key}:", { autre: 1 }), "{key}:");
        compare(Langues.t("HIGH SCORES  {mode}", { mode: "ARCADE" }), "HIGH SCORES  ARCADE");
        compare(Langues.p("1 COIN", "COINS", 1), "1 COIN");
        compare(Langues.p("1 COIN", "COINS", 2), "COINS");
        compare(Langues.inserer("{n} / {total}", { n: 0, total: "6" }), "0 / 6");
    }

    function test_charger() {
        Langues.charger("fr", [{ "A": "1", "B": "2", "@": "note" }, { "B": "3" }]);
        compare(Langues.code, "fr");
        compare(Langues.t("A"), "1");
        compare(Langues.t("B"), "3");
        compare(Langues.table["@"], undefined);
        Langues.charger("xx", [{ "A": "1" }]);
        compare(Langues.code, "en");
        compare(Langues.t("A"), "A");
    }

    function test_pluriel() {
        Langues.charger("fr", [{ "COINS": { "one": "{n} PIÈCE", "other": "{n} PIÈCES" } }]);
        compare(Langues.p("1 COIN", "COINS", 0), "0 PIÈCE");
        compare(Langues.p("1 COIN", "COINS", 5), "5 PIÈCES");
        Langues.charger("pl", [{ "COINS": { "one": "{n} MONETA", "other": "{n} MONET" } }]);
        compare(Langues.p("1 COIN", "COINS", 5, { n: "PIĘĆ" }), "PIĘĆ MONET");
    }

    function test_anglaisSansFichier() {
        var fait = false;
        Langue.choisir("en", function () { fait = true; });
        verify(fait, "English needs no file");
        compare(Langue.code, "en");
    }

    function test_repliEtReliure() {
        choisirEtAttendre("es-419");
        compare(Langue.code, "es-419");
        compare(Langue.t("GAME OVER"), "JUEGO TERMINADO");
        compare(Langue.t("PAUSE"), "PAUSA", "from the Spanish catalogue");
        compare(essai.credits, "CREDITS 3", "an empty text shows English");
        compare(Langue.t("BOSS"), "BOSS");
        compare(Langue.p("1 COIN", "COINS", 1), "1 MONEDA");
        choisirEtAttendre("fr");
        compare(essai.credits, "CRÉDITS 3", "the binding follows the language");
        compare(Langue.t("GAME OVER"), "GAME OVER", "a plural entry where a text is expected");
    }

    function test_catalogueIllisible() {
        ignoreWarning(/^Langue : de\.json illisible : .+/);
        var avant = Langue.revision;
        choisirEtAttendre("de");
        compare(Langue.code, "de");
        compare(Langue.revision, avant + 1);
        compare(Langue.t("PAUSE"), "PAUSE");
    }

    function test_catalogueAbsent() {
        choisirEtAttendre("it");
        compare(Langue.code, "it");
        compare(Langue.t("PAUSE"), "PAUSE");
    }

    function test_choixInconnuPrendLeSysteme() {
        choisirEtAttendre("xx");
        compare(Langue.code, Langue.systeme);
    }

    function test_leDernierChoixGagne() {
        // es-419 reads two files, fr one: the earlier choice finishes last.
        var finis = [];
        Langue.choisir("es-419", function () { finis.push("es-419"); });
        Langue.choisir("fr", function () { finis.push("fr"); });
        tryCompare(finis, "length", 2);
        compare(finis, ["fr", "es-419"]);
        compare(Langue.code, "fr");
        compare(Langue.t("PAUSE"), "PAUSE");
        wait(50);
        compare(Langue.code, "fr");
    }
}
