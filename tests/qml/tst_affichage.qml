import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/commun/ecran/affichage.js" as Affichage
import "qrc:/app/ecran/crt.js" as Crt

TestCase {
    name: "Affichage"

    // Window, setting, box → mode, scale, image corner.
    function test_modesEtGeometrie_data() {
        return [
            { tag: "1920x1080", l: 1920, h: 1080, r: "", b: false, mode: "entier", sx: 4, sy: 4, x: 0, y: 0 },
            { tag: "1440x810", l: 1440, h: 810, r: "", b: false, mode: "entier", sx: 3, sy: 3, x: 0, y: 0 },
            { tag: "3840x2160", l: 3840, h: 2160, r: "", b: false, mode: "entier", sx: 8, sy: 8, x: 0, y: 0 },
            { tag: "1280x720", l: 1280, h: 720, r: "", b: false, mode: "etirer", sx: 8 / 3, sy: 8 / 3, x: 0, y: 0 },
            { tag: "1280x720 box", l: 1280, h: 720, r: "", b: true, mode: "entier", sx: 2, sy: 2, x: 160, y: 90 },
            { tag: "1280x800", l: 1280, h: 800, r: "", b: false, mode: "remplir", sx: 8 / 3, sy: 8 / 3, x: 0, y: 40 },
            { tag: "2560x1440", l: 2560, h: 1440, r: "", b: false, mode: "etirer", sx: 16 / 3, sy: 16 / 3, x: 0, y: 0 },
            { tag: "entier 400x200", l: 400, h: 200, r: "entier", b: false, mode: "entier", sx: 1, sy: 1, x: -40, y: -35 },
            { tag: "entier odd leftover", l: 1001, h: 601, r: "entier", b: false, mode: "entier", sx: 2, sy: 2, x: 20, y: 30 },
            { tag: "etirer 1280x800", l: 1280, h: 800, r: "etirer", b: false, mode: "etirer", sx: 8 / 3, sy: 800 / 270, x: 0, y: 0 },
            { tag: "remplir 1920x1080", l: 1920, h: 1080, r: "remplir", b: false, mode: "remplir", sx: 4, sy: 4, x: 0, y: 0 },
            { tag: "unknown setting", l: 1280, h: 800, r: "plein", b: false, mode: "remplir", sx: 8 / 3, sy: 8 / 3, x: 0, y: 40 },
            // 5 % off 16:9 still stretches; a bit further fills.
            { tag: "5 % wide", l: 1344, h: 720, r: "", b: false, mode: "etirer", sx: 2.8, sy: 8 / 3, x: 0, y: 0 },
            { tag: "5 % narrow", l: 1216, h: 720, r: "", b: false, mode: "etirer", sx: 1216 / 480, sy: 8 / 3, x: 0, y: 0 },
            { tag: "6 % wide", l: 1357, h: 720, r: "", b: false, mode: "remplir", sx: 8 / 3, sy: 8 / 3, x: 38.5, y: 0 },
            // A zero-size window is computed from 1 x 1 pixels, so nothing divides by 0.
            { tag: "zero", l: 0, h: 0, r: "", b: false, mode: "remplir", sx: 1 / 480, sy: 1 / 480, x: 0, y: (1 - 270 / 480) / 2 }
        ];
    }

    function test_modesEtGeometrie(d) {
        var m = Affichage.mode(d.r, d.l, d.h, Crt.LARGEUR, Crt.HAUTEUR, d.b);
        compare(m, d.mode);
        var g = Affichage.geometrie(m, Math.max(1, d.l), Math.max(1, d.h), Crt.LARGEUR, Crt.HAUTEUR);
        compare(g.mode, d.mode);
        fuzzyCompare(g.sx, d.sx, 1e-9, "sx");
        fuzzyCompare(g.sy, d.sy, 1e-9, "sy");
        fuzzyCompare(g.x, d.x, 1e-9, "x");
        fuzzyCompare(g.y, d.y, 1e-9, "y");
        fuzzyCompare(g.largeur, 480 * d.sx, 1e-9, "largeur");
        fuzzyCompare(g.hauteur, 270 * d.sy, 1e-9, "hauteur");
    }

    function test_facteurAuMoinsUn() {
        compare(Affichage.facteur(100, 100, 480, 270), 1);
        compare(Affichage.facteur(1919, 1080, 480, 270), 3);
    }

    function test_deformer() {
        var d = Crt.deformer(0.5, -0.25, 0);
        compare(d.x, 0.5);
        compare(d.y, -0.25);
        d = Crt.deformer(1, 1, 1);
        fuzzyCompare(d.x, 1.07 * 1.024, 1e-12);
        fuzzyCompare(d.y, 1.11 * 1.024, 1e-12);
        d = Crt.deformer(0, 0, 1);
        compare(d.x, 0);
        compare(d.y, 0);
    }

    // Window point → point of a native frame stretched over the window.
    function test_versNatif_data() {
        return [
            { tag: "flat centre", px: 960, py: 540, s: 0, x: 240, y: 135 },
            { tag: "flat corner", px: 0, py: 0, s: 0, x: 0, y: 0 },
            { tag: "flat far corner", px: 1920, py: 1080, s: 0, x: 480, y: 270 },
            { tag: "flat outside", px: 1921, py: 5, s: 0, x: null },
            { tag: "curved centre", px: 960, py: 540, s: 1, x: 240, y: 135 },
            // (0.5, 0.5) reads (0.5 * 1.0175 * 1.024, 0.5 * 1.0275 * 1.024).
            { tag: "curved", px: 1440, py: 810, s: 1, x: (0.5 * 1.0175 * 1.024 + 1) * 240, y: (0.5 * 1.0275 * 1.024 + 1) * 135 },
            { tag: "curved corner leaves", px: 5, py: 5, s: 1, x: null },
            { tag: "curved edge middle leaves", px: 960, py: 2, s: 0.5, x: null }
        ];
    }

    function test_versNatif(d) {
        var r = Crt.versNatif(d.px, d.py, 1920, 1080, d.s);
        if (d.x === null) {
            compare(r, null);
            return;
        }
        verify(r !== null);
        fuzzyCompare(r.x, d.x, 1e-9);
        fuzzyCompare(r.y, d.y, 1e-9);
    }
}
