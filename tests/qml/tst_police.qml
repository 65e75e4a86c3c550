import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/ecran/police.js" as Police
import "qrc:/app/ecran/sprites.js" as Sprites
import "qrc:/app/i18n/index.js" as Index
import "qrc:/app/i18n/langue.js" as Langues
import "qrc:/app/i18n"
import "qrc:/app/ecran"

TestCase {
    name: "Police"

    function code(ch) {
        return ch.charCodeAt(0);
    }

    // The pictures of a Texte, in the order of its characters.
    function images(item) {
        var l = [];
        for (var i = 0; i < item.children.length; i++) {
            if (item.children[i].fichier !== undefined)
                l.push(item.children[i]);
        }
        return l;
    }

    function test_metriques() {
        var p = Sprites.table.police;
        compare(Object.keys(p.avances).length, 245);
        compare(Object.keys(p.alias).length, 44);
        compare(Object.keys(p.grand.avances).length, 86);
        compare([p.haut, p.hauteur, p.grand.haut, p.grand.hauteur], [4, 7, 8, 14]);
        compare(p.styles, ["blanc", "ambre", "rouge", "jade", "gris", "jaune", "grand"]);
    }

    function test_avances_data() {
        return [
            { tag: "4", grand: false, avance: 4, s: " !'.:¡¦·ʼ’" },
            { tag: "5", grand: false, avance: 5, s: "(),;[]‘‚" },
            { tag: "6", grand: false, avance: 6, s: "\"<>I°ÌÎÏĪĮİΙΪІЇ‹›" },
            { tag: "7", grand: false, avance: 7, s: "Í“”„" },
            { tag: "8", grand: false, avance: 8, s: "AZ09?@xÐŁΦФЖ€—" },
            { tag: "9", grand: false, avance: 9, s: "ÃÆÑÕĂĔĞŎŐŒŨŬŰЙ" },
            { tag: "manquant comme ?", grand: false, avance: 8, s: "a$~\\" },
            { tag: "blancs", grand: false, avance: 4, s: "\u00a0\u202f" },
            { tag: "large", grand: false, avance: 10, s: "日한\u3000" },
            { tag: "grand 4", grand: true, avance: 4, s: "!'.:’" },
            { tag: "grand 6", grand: true, avance: 6, s: "(),;[]" },
            { tag: "grand 8", grand: true, avance: 8, s: " \"<>I°ÎÏ\u00a0" },
            { tag: "grand 12", grand: true, avance: 12, s: "AW?x©…ÑЖ日" },
            { tag: "grand 14", grand: true, avance: 14, s: "ÆŒ" }
        ];
    }
    function test_avances(d) {
        for (var i = 0; i < d.s.length; i++)
            compare(Police.avance(d.s.charCodeAt(i), d.grand), d.avance, d.s.charAt(i));
    }

    function test_positions() {
        compare(Police.positions("AB", false), [0, 8, 15]);
        compare(Police.positions("", false), [0]);
        compare(Police.positions("AB", true), [0, 12, 23]);
        compare(Police.largeur(""), 0);
        compare(Police.largeur("Й"), 8);
    }

    function test_majuscules_data() {
        return [
            { tag: "compteur", s: Langues.t("LANTERN X{n}", { n: 5 }), attendu: "LANTERN x5" },
            { tag: "xbox", s: "xbox x2", attendu: "XBOX x2" },
            { tag: "minuscules", s: "Façade à l'œil", attendu: "FAÇADE À L'ŒIL" },
            { tag: "tonos minuscule", s: "ώρα", attendu: "ΩΡΑ" },
            { tag: "tonos majuscule", s: "Ώρα", attendu: "ΩΡΑ" },
            { tag: "dialytika", s: "ΐ ΰ ά", attendu: "Ϊ Ϋ Α" },
            { tag: "sans grec", s: "Ά", attendu: "Α" }
        ];
    }
    function test_majuscules(d) {
        compare(Police.majuscules(d.s), d.attendu);
    }

    function test_sources() {
        compare(Police.source("Ф", 0, "blanc", "uk"), "../images/police/blanc_" + code("Φ") + ".png");
        compare(Police.avance(code("Ф"), false), 8);
        compare(Police.source("Й", 0, "rouge", ""), "../images/police/rouge_" + code("Й") + ".png");
        compare(Police.source("A B", 1, "blanc", ""), "");
        compare(Police.source("–", 0, "jade", ""), "../images/police/jade_45.png");
        compare(Police.source("$", 0, "gris", ""), "../images/police/gris_63.png");
        compare(Police.source("Ñ", 0, "grand", ""), "../images/police/grand_63.png");
        compare(Police.source("Ð", 0, "grand", ""), "../images/police/grand_63.png");
        compare(Police.source("É", 0, "grand", ""), "../images/police/grand_201.png");
        compare(Police.source("😀", 0, "blanc", ""), "../images/police/blanc_63.png");
        compare(Police.positions("😀", false), [0, 8, 15], "two code units, two question marks");
    }

    function test_larges() {
        var avant = Index.cjk;
        // The sets as the glyph tool writes them for two CJK catalogues.
        Index.cjk = { "ja": "中文日本語", "zh-Hans": "中文简体" };
        compare(Police.dossierLarge("日", "ja"), "ja");
        compare(Police.dossierLarge("日", "fr"), "ja", "the first set of LARGES that holds it");
        compare(Police.dossierLarge("中", "zh-Hans"), "zh-Hans", "the current language first");
        compare(Police.dossierLarge("简", "ja"), "zh-Hans");
        compare(Police.dossierLarge("한", "ko"), "");
        compare(Police.source("日本", 0, "ambre", "fr"), "../i18n/glyphes/ja/ambre_" + code("日") + ".png");
        compare(Police.source("한", 0, "ambre", "ko"), "../images/police/ambre_63.png");
        compare(Police.source("日", 0, "grand", "ja"), "../images/police/grand_63.png");
        Index.cjk = avant;
    }

    Texte {
        id: large

        texte: "日a"
    }

    // The wide glyph follows the current language; the item is re-laid with it.
    function test_texteSuitLaLangue() {
        var avant = Index.cjk;
        Index.cjk = { "ja": "日", "zh-Hant": "日" };
        Langue.dossier = Qt.resolvedUrl("sans_catalogue/");
        var image = images(large)[0];
        var fin = { n: 0 };
        Langue.choisir("zh-Hant", function () { fin.n++; });
        tryCompare(fin, "n", 1);
        compare(image.fichier, "../i18n/glyphes/zh-Hant/blanc_" + code("日") + ".png");
        Langue.choisir("ja", function () { fin.n++; });
        tryCompare(fin, "n", 2);
        compare(image.fichier, "../i18n/glyphes/ja/blanc_" + code("日") + ".png");
        large.langue = "zh-Hant";
        compare(image.fichier, "../i18n/glyphes/zh-Hant/blanc_" + code("日") + ".png");
        large.style = "grand";
        compare(image.fichier, "../images/police/grand_63.png");
        compare(images(large)[1].fichier, "../images/police/grand_65.png");
        compare([large.width, large.height], [23, 14]);
        Langue.choisir("en");
        Index.cjk = avant;
    }

    function test_lignes_data() {
        return [
            { tag: "trois mots", s: "ONE THREE TWO", l: 40, attendu: ["ONE", "THREE", "TWO"] },
            { tag: "deux ensemble", s: "A  B   C", l: 40, attendu: ["A B C"] },
            { tag: "blancs seuls", s: "   ", l: 40, attendu: [] },
            { tag: "vide", s: "", l: 40, attendu: [] },
            { tag: "mot trop long", s: "GO EXTRAORDINAIRE GO", l: 40, attendu: ["GO", "EXTRAORDINAIRE", "GO"] },
            { tag: "espaces en tete", s: "  GO GO", l: 100, attendu: ["GO GO"] },
            { tag: "larges", s: "日本語です", l: 29, attendu: ["日本語", "です"] }
        ];
    }
    function test_lignes(d) {
        compare(Police.lignes(d.s, d.l), d.attendu);
    }

    function test_chiffres_data() {
        return [
            { tag: "7", n: 1234, k: 7, attendu: "0001234" },
            { tag: "negatif", n: -5, k: 3, attendu: "000" },
            { tag: "long", n: 12345678, k: 7, attendu: "12345678" },
            { tag: "fraction", n: 9.9, k: 2, attendu: "09" }
        ];
    }
    function test_chiffres(d) {
        compare(Police.chiffres(d.n, d.k), d.attendu);
    }
}
