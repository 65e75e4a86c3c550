import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/ennemis.js" as Ennemis
import "qrc:/app/moteur/niveaux.js" as Niveaux

TestCase {
    name: "Ennemis"

    readonly property int u: 256

    function ennemi(x, y, ch) {
        return { x: x * u, y: y * u, x0: x * u, y0: y * u, ch: ch, a: ch.a !== undefined ? ch.a : 64,
                 t: 0, phase: 0, attente: 0 };
    }

    function voler(e, n) {
        for (var i = 0; i < n; i++) {
            Ennemis.bouger(e);
            e.t += 1;
        }
    }

    function test_arretSArreteAuPixelPuisRepart() {
        var e = ennemi(100, -16, Niveaux.arret(50, 90));
        // 66 px at 320 units per step: 53 steps reach 50 px (16,960 of 16,896 units).
        voler(e, 52);
        verify(e.y < 50 * u);
        voler(e, 1);
        compare(e.y, 50 * u);
        compare(e.phase, 1);
        voler(e, 89);
        compare(e.phase, 1);
        compare(e.y, 50 * u);
        voler(e, 1);
        compare(e.phase, 2);
        compare(e.y, 50 * u);
        voler(e, 1);
        compare(e.y, 50 * u - 360);
        compare(e.x, 100 * u);
    }

    function test_virageDeLaFormationGauche() {
        var ch = Niveaux.FORMATIONS.gauche({ t: 20, n: 6 }).ch;
        var e = ennemi(20, -16, ch);
        voler(e, 50);
        compare(e.a, 64);
        compare(e.x, 20 * u);
        compare(e.y, -16 * u + 50 * 400);
        voler(e, 63);
        compare(e.a, 1);
        voler(e, 1);
        compare(e.a, 0);
        var x = e.x, y = e.y;
        voler(e, 10);
        compare(e.a, 0);
        compare(e.x, x + 4000);
        compare(e.y, y);
    }

    function test_droit() {
        var e = ennemi(100, 50, Niveaux.droit(400, 32));
        voler(e, 2);
        compare([e.x - 100 * u, e.y - 50 * u], [2 * 282, 2 * 282]);
        var f = ennemi(100, 50, Niveaux.droit(300));
        voler(f, 1);
        compare([f.x - 100 * u, f.y - 50 * u], [0, 300]);
    }

    function test_sinusPrendLePlancher() {
        // Amplitude 30, period 3: at age 50 the sine index is 150, a negative value.
        var e = ennemi(60, -16, Niveaux.sinus(240, 30, 3));
        voler(e, 50);
        Ennemis.bouger(e);
        compare(e.x, 60 * u + Math.floor(-2106 * 30 * 256 / 4096));
        compare(e.x, 60 * u - 3949);
        compare(e.y, -16 * u + 51 * 240);
    }

    function test_dedans_data() {
        return [
            { tag: "centre", x: 120, y: 135, v: true },
            { tag: "bord gauche exclu", x: -40, y: 100, v: false },
            { tag: "juste dedans a gauche", x: -39.99, y: 100, v: true },
            { tag: "bord droit exclu", x: 280, y: 100, v: false },
            { tag: "au-dessus", x: 100, y: -40, v: false },
            { tag: "en dessous", x: 100, y: 310, v: false },
            { tag: "presque en dessous", x: 100, y: 309.99, v: true }
        ];
    }
    function test_dedans(d) {
        compare(Ennemis.dedans({ x: Math.round(d.x * u), y: Math.round(d.y * u) }, 240 * u, 270 * u), d.v);
    }
}
