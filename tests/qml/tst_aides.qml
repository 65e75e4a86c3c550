import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/borne/aides.js" as Aides

TestCase {
    name: "Aides"

    function test_famille_data() {
        return [
            { tag: "box with a pad", args: [true, "xbox", false, false], f: "box" },
            { tag: "pad", args: [false, "playstation", true, true], f: "playstation" },
            { tag: "pad unplugged", args: [false, "", false, false], f: "clavier" },
            { tag: "unknown controller family", args: [false, "sega", false, false], f: "clavier" },
            { tag: "television", args: [false, "", true, true], f: "tv" },
            { tag: "touch", args: [false, "", false, true], f: "tactile" }
        ];
    }

    function test_famille(d) {
        compare(Aides.famille(d.args[0], d.args[1], d.args[2], d.args[3]), d.f);
    }

    // Elements as "glyph/key/text" for short comparisons.
    function textes(elements) {
        return elements.map(function (e) { return e.glyphe + "/" + e.touche + "/" + e.texte; });
    }

    function test_lignes_data() {
        return [
            { tag: "tables, keyboard", scene: "tableau", f: "clavier",
              l: ["/key|LEFT AND RIGHT/help|MODE", "/key|ESC/BACK"] },
            { tag: "tables, playstation", scene: "tableau", f: "playstation",
              l: ["glyphe_croix//help|MODE", "glyphe_playstation_est//BACK"] },
            { tag: "rules, tv", scene: "regles", f: "tv",
              l: ["/key|ARROWS/help|FLY", "/OK/help|SHOOT", "/key|BACK/PAUSE"] },
            { tag: "rules, box", scene: "regles", f: "box",
              l: ["/OK/help|SHOOT", "/key|RED/help|BOMB", "/key|GREEN/help|FOCUS"] },
            { tag: "rules, keyboard", scene: "regles", f: "clavier",
              l: ["/key|SPACE/help|SHOOT", "/X/help|BOMB", "/key|SHIFT/help|FOCUS"] },
            { tag: "sound test, tv", scene: "sontest", f: "tv", l: ["/OK/sound|PLAY", "/key|BACK/BACK"] },
            { tag: "sound test, deck", scene: "sontest", f: "deck",
              l: ["glyphe_deck_sud//sound|PLAY", "glyphe_deck_est//help|STOP"] },
            { tag: "entry, nintendo", scene: "saisie", f: "nintendo",
              l: ["glyphe_croix//help|LETTER", "glyphe_nintendo_sud//help|NEXT"] },
            { tag: "continue, touch", scene: "continue", f: "tactile", l: ["/key|TAP/help|CONTINUE"] },
            { tag: "mode menu, keyboard", scene: "modes", f: "clavier", l: ["/key|SHIFT/help|PRACTICE", "/key|ESC/BACK"] },
            // Without a slow key, the PRACTICE mark is tapped instead.
            { tag: "mode menu, touch", scene: "modes", f: "tactile", l: ["/key|SWIPE LEFT/BACK"] },
            { tag: "mode menu, xbox", scene: "modes", f: "xbox", l: ["glyphe_xbox_ouest//help|PRACTICE", "glyphe_xbox_est//BACK"] }
        ];
    }

    function test_lignes(d) {
        compare(textes(Aides.ligne(d.scene, d.f).elements), d.l);
    }

    function test_sansLigne() {
        compare(Aides.ligne("regles", "tactile"), null);
        compare(Aides.ligne("saisie", "tactile"), null);
        compare(Aides.ligne("titre", "clavier"), null);
        compare(Aides.ligne("tableau", "clavier").y, 252);
    }

    function test_actionsSansTouche() {
        compare(textes(Aides.aide("tactile", [["lent", "help|FOCUS"], ["piece", "COIN"], ["bombe", "help|BOMB"]])),
                ["/key|2ND FINGER/help|BOMB"]);
        compare(Aides.aide("tv", [["bombe", "help|BOMB"], ["lent", "help|FOCUS"], ["piece", "COIN"]]), []);
        compare(textes(Aides.aide("xbox", [["piece", "COIN"], ["pause", "PAUSE"], ["lent", "help|FOCUS"]])),
                ["glyphe_xbox_select//COIN", "glyphe_xbox_start//PAUSE", "glyphe_xbox_ouest//help|FOCUS"]);
        compare(Aides.glyphe("clavier", "tir"), "");
        compare(Aides.glyphe("xbox", "inconnue"), "");
        compare(textes(Aides.aide("autre", [["piece", "COIN"]])), ["/5/COIN"]);
    }

    // The help names the keys and buttons the player bound; fire left on R2
    // alone, which has no glyph, is dropped.
    function test_liaisons_data() {
        var feuK = { tir: [Qt.Key_K] };
        return [
            { tag: "fire bound to K", f: "clavier", liste: [["tir", "help|SHOOT"], ["valider", "help|NEXT"]],
              liaisons: feuK, l: ["/K/help|SHOOT", "/K/help|NEXT"] },
            { tag: "Return kept for confirming", f: "clavier", liste: [["valider", "help|NEXT"]],
              liaisons: { tir: [Qt.Key_K, Qt.Key_Return] }, l: ["/key|ENTER/help|NEXT"] },
            { tag: "Escape given to the pause", f: "clavier", liste: [["retour", "BACK"], ["pause", "PAUSE"]],
              liaisons: { pause: [Qt.Key_Escape] }, l: ["/key|BACKSPACE/BACK", "/key|ESC/PAUSE"] },
            { tag: "one arrow bound elsewhere", f: "clavier", liste: [["voler", "help|FLY"], ["haut_bas", "help|CHOOSE"]],
              liaisons: { tir: [Qt.Key_Up] }, l: ["/Z,key|LEFT ARROW,key|DOWN ARROW,key|RIGHT ARROW/help|FLY", "/Z,key|DOWN ARROW/help|CHOOSE"] },
            { tag: "the box's red key bound elsewhere", f: "box", liste: [["bombe", "help|BOMB"]],
              liaisons: { lent: [0x1000114] }, l: ["/X/help|BOMB"] },
            { tag: "touch gestures never change", f: "tactile", liste: [["tir", "help|SHOOT"]],
              liaisons: feuK, l: ["/key|TAP/help|SHOOT"] },
            { tag: "A given to the firecracker", f: "xbox", liste: [["tir", "help|SHOOT"], ["bombe", "help|BOMB"]],
              manette: { sud: "bombe" }, l: ["glyphe_xbox_sud//help|BOMB"] },
            { tag: "a trigger alone has no glyph", f: "xbox", liste: [["tir", "help|SHOOT"], ["piece", "COIN"]],
              manette: { sud: "lent", select: "lent", l1: "piece" }, l: ["glyphe_xbox_l1//COIN"] }
        ];
    }

    function test_liaisons(d) {
        var e = Aides.aide(d.f, d.liste, d.liaisons, d.manette);
        compare(e.map(function (x) { return x.glyphe + "/" + (Array.isArray(x.touche) ? x.touche.join(",") : x.touche) + "/" + x.texte; }), d.l);
    }
}
