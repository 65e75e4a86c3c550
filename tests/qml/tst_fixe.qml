import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/fixe.js" as Fixe
import "qrc:/app/commun/moteur/alea.js" as Alea

TestCase {
    name: "FixeAlea"

    function test_tablesSuiventLaRegle() {
        compare(Fixe.SIN.length, 256);
        compare(Fixe.ATAN.length, 257);
        for (var i = 0; i < 256; i++)
            compare(Fixe.SIN[i], Math.round(Math.sin(2 * Math.PI * i / 256) * 4096), "SIN " + i);
        for (i = 0; i <= 256; i++)
            compare(Fixe.ATAN[i], Math.round(Math.atan(i / 256) * 128 / Math.PI), "ATAN " + i);
    }

    function test_valeursDeControle_data() {
        return [
            { tag: "SIN[1]", v: Fixe.SIN[1], attendu: 101 },
            { tag: "SIN[16]", v: Fixe.SIN[16], attendu: 1567 },
            { tag: "SIN[32]", v: Fixe.SIN[32], attendu: 2896 },
            { tag: "SIN[64]", v: Fixe.SIN[64], attendu: 4096 },
            { tag: "SIN[128]", v: Fixe.SIN[128], attendu: 0 },
            { tag: "SIN[192]", v: Fixe.SIN[192], attendu: -4096 },
            { tag: "SIN[255]", v: Fixe.SIN[255], attendu: -101 },
            { tag: "ATAN[3]", v: Fixe.ATAN[3], attendu: 0 },
            { tag: "ATAN[4]", v: Fixe.ATAN[4], attendu: 1 },
            { tag: "ATAN[22]", v: Fixe.ATAN[22], attendu: 3 },
            { tag: "ATAN[88]", v: Fixe.ATAN[88], attendu: 13 },
            { tag: "ATAN[125]", v: Fixe.ATAN[125], attendu: 19 },
            { tag: "ATAN[185]", v: Fixe.ATAN[185], attendu: 25 },
            { tag: "ATAN[256]", v: Fixe.ATAN[256], attendu: 32 },
            { tag: "angle(0,0)", v: Fixe.angle(0, 0), attendu: 64 },
            { tag: "angle(1,0)", v: Fixe.angle(1, 0), attendu: 0 },
            { tag: "angle(0,1)", v: Fixe.angle(0, 1), attendu: 64 },
            { tag: "angle(-1,0)", v: Fixe.angle(-1, 0), attendu: 128 },
            { tag: "angle(0,-1)", v: Fixe.angle(0, -1), attendu: 192 },
            { tag: "angle(5,5)", v: Fixe.angle(5, 5), attendu: 32 },
            { tag: "angle(-5,-5)", v: Fixe.angle(-5, -5), attendu: 160 },
            { tag: "angle(100,-37)", v: Fixe.angle(100, -37), attendu: 242 },
            { tag: "angle(-3,7)", v: Fixe.angle(-3, 7), attendu: 80 },
            { tag: "angle(256,22)", v: Fixe.angle(256, 22), attendu: 3 },
            { tag: "angle(256,125)", v: Fixe.angle(256, 125), attendu: 19 },
            { tag: "vx(176,1280)", v: Fixe.vx(176, 1280), attendu: -489 },
            { tag: "vx(208,1280)", v: Fixe.vx(208, 1280), attendu: 489 },
            { tag: "vy(176,1280)", v: Fixe.vy(176, 1280), attendu: -1182 },
            { tag: "vy(208,1280)", v: Fixe.vy(208, 1280), attendu: -1182 },
            { tag: "vx(128,100)", v: Fixe.vx(128, 100), attendu: -100 },
            { tag: "vy(128,100)", v: Fixe.vy(128, 100), attendu: 0 },
            { tag: "vx(32,100)", v: Fixe.vx(32, 100), attendu: 70 },
            { tag: "vy(32,100)", v: Fixe.vy(32, 100), attendu: 70 },
            { tag: "vx(-4,400)", v: Fixe.vx(-4, 400), attendu: 398 },
            { tag: "vx(252,400)", v: Fixe.vx(252, 400), attendu: 398 },
            { tag: "vy(-4,400)", v: Fixe.vy(-4, 400), attendu: -39 },
            { tag: "sin(300)", v: Fixe.sin(300), attendu: Fixe.SIN[44] },
            { tag: "cos(0)", v: Fixe.cos(0), attendu: 4096 },
            { tag: "ecart(0,255)", v: Fixe.ecart(0, 255), attendu: -1 },
            { tag: "ecart(255,0)", v: Fixe.ecart(255, 0), attendu: 1 },
            { tag: "ecart(0,128)", v: Fixe.ecart(0, 128), attendu: -128 },
            { tag: "distance2 past 32 bits", v: Fixe.distance2(61440, 69120), attendu: 8552448000 },
            { tag: "u(120)", v: Fixe.u(120), attendu: 30720 },
            { tag: "u(0.5/256) rounds up", v: Fixe.u(0.5 / 256), attendu: 1 },
            { tag: "px(-1)", v: Fixe.px(-1), attendu: -1 },
            { tag: "px(511)", v: Fixe.px(511), attendu: 1 },
            { tag: "mul32 wraps", v: Alea.mul32(0xffffffff, 0xffffffff), attendu: 1 },
            { tag: "mul32 signed", v: Alea.mul32(0x10000, 0x8000), attendu: -2147483648 },
            { tag: "brasser(0)", v: Alea.brasser(0), attendu: 0x9e3779b9 },
            { tag: "brasser(1)", v: Alea.brasser(1), attendu: 0x514e28b7 },
            { tag: "brasser(1001)", v: Alea.brasser(1001), attendu: 0x18ac53dc },
            { tag: "brasser(-1) is brasser(2^32-1)", v: Alea.brasser(-1), attendu: Alea.brasser(4294967295) },
            { tag: "graineTexte empty", v: Alea.graineTexte(""), attendu: 0x811c9dc5 },
            { tag: "graineTexte abc", v: Alea.graineTexte("abc"), attendu: 0x1a47e90b },
            { tag: "creer text", v: Alea.creer("abc").s, attendu: Alea.brasser(0x1a47e90b) }
        ];
    }

    function test_valeursDeControle(d) {
        compare(d.v, d.attendu);
    }

    function test_suite() {
        var g = Alea.creer(1);
        compare(g.s, 1364076727);
        compare([Alea.suivant(g), Alea.suivant(g), Alea.suivant(g)], [524866043, 2877414208, 2380002740]);
        var c = Alea.copier(g);
        verify(c !== g);
        compare(Alea.suivant(c), Alea.suivant(g));
    }

    function test_bornes() {
        var g = Alea.creer(7);
        for (var i = 0; i < 5000; i++) {
            var r = Alea.reel(g);
            verify(r >= 0 && r < 1);
            var e = Alea.entier(g, 3);
            verify(e === 0 || e === 1 || e === 2);
        }
        // The largest state gives the largest real, still below 1.
        verify(4294967295 / 4294967296 < 1);
    }

    function test_melangerEtPondere() {
        var g = Alea.creer(42);
        var t = Alea.melanger(g, [1, 2, 3, 4, 5, 6, 7, 8]);
        compare(t.slice().sort(), [1, 2, 3, 4, 5, 6, 7, 8]);
        var comptes = [0, 0, 0];
        for (var i = 0; i < 3000; i++)
            comptes[Alea.pondere(g, [1, 0, 3])] += 1;
        compare(comptes[1], 0);
        verify(comptes[2] > 2 * comptes[0]);
    }
}
