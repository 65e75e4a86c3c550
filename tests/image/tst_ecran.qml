import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/ecran"

// TestCase itself is never visible: the screens under test live in a plain
// item of the window, so that they receive the pointer.
Item {
    id: fenetre

    width: 1600
    height: 900

TestCase {
    id: cas

    property var ecran: null
    readonly property var eteint: ({ actif: false, balayage: 0.6, lueur: 0.4, courbure: 0.5, masque: 0.5, vignette: 0.5 })

    function courbe(s) {
        return { actif: true, balayage: 0.6, lueur: 0.4, courbure: s, masque: 0.5, vignette: 0.5 };
    }

    // A fresh screen of l x h at the window's top-left corner.
    function creer(l, h, proprietes) {
        ecran = createTemporaryObject(fabrique, fenetre, proprietes);
        ecran.width = l;
        ecran.height = h;
        var espions = [appui, survol, glisse, relache, pose, bouge, leve];
        for (var i = 0; i < espions.length; i++) {
            espions[i].clear();
            espions[i].target = ecran;
        }
        return ecran;
    }

    // Qt Quick holds hover and touch moves back until its next frame, and
    // drops the first move after a press or an entry: two moves, a frame each.
    function souris(x, y, boutons) {
        mouseMove(ecran, x - 1, y, -1, boutons);
        wait(100);
        mouseMove(ecran, x, y, -1, boutons);
        wait(100);
    }

    function dernier(espion) {
        return args(espion, espion.count - 1);
    }

    function doigts(t) {
        t.commit();
        wait(100);
    }

    function args(espion, i) {
        return Array.prototype.slice.call(espion.signalArguments[i]);
    }

    function pres(a, b, texte) {
        verify(Math.abs(a - b) < 1e-9, texte + ": " + a + " instead of " + b);
    }

    name: "Ecran"
    when: windowShown

    // Window point → native pixel, through the curvature in use.
    function test_versNatif_data() {
        // With curvature 0.5 at (1440, 810) of 1920 x 1080 the point read is
        // (0.5 (1 + 0.035 / 4) 1.012, 0.5 (1 + 0.055 / 4) 1.012) across the window.
        var cx = (0.5 * (1 + 0.035 / 4) * 1.012 + 1) / 2 * 1920 / 4;
        var cy = (0.5 * (1 + 0.055 / 4) * 1.012 + 1) / 2 * 1080 / 4;
        return [
            { tag: "factor 3", l: 1440, h: 810, r: eteint, px: 300, py: 150, x: 100, y: 50 },
            { tag: "factor 3 corner", l: 1440, h: 810, r: eteint, px: 0, py: 0, x: 0, y: 0 },
            { tag: "factor 3 last pixel", l: 1440, h: 810, r: eteint, px: 1439.5, py: 809.5, x: 1439.5 / 3, y: 809.5 / 3 },
            { tag: "fill, band above", l: 1280, h: 800, r: eteint, px: 640, py: 39, x: null },
            { tag: "fill, top edge", l: 1280, h: 800, r: eteint, px: 640, py: 41, x: 240, y: 0.375 },
            { tag: "fill, bottom edge", l: 1280, h: 800, r: eteint, px: 640, py: 760, x: null },
            { tag: "box, offset image", l: 1280, h: 720, r: eteint, boite: true, px: 160, py: 90, x: 0, y: 0 },
            { tag: "box, left bar", l: 1280, h: 720, r: eteint, boite: true, px: 159, py: 300, x: null },
            { tag: "cropped", l: 400, h: 200, r: eteint, a: "entier", px: 0, py: 0, x: 40, y: 35 },
            { tag: "curved centre", l: 1920, h: 1080, r: null, px: 960, py: 540, x: 240, y: 135 },
            { tag: "curved, settings missing", l: 1920, h: 1080, r: null, px: 1440, py: 810, x: cx, y: cy },
            { tag: "curved corner off the tube", l: 1920, h: 1080, r: courbe(1), px: 4, py: 4, x: null },
            { tag: "look off, no curvature", l: 1920, h: 1080, r: eteint, px: 4, py: 4, x: 1, y: 1 },
            // Inside the tube, but the curvature reads left of the image.
            { tag: "curved into the band", l: 1600, h: 900, r: courbe(1), a: "entier", px: 40, py: 450, x: null }
        ];
    }

    function test_versNatif(d) {
        creer(d.l, d.h, { reglages: d.r, boite: d.boite === true, affichage: d.a || "" });
        var p = ecran.versNatif(d.px, d.py);
        if (d.x === null) {
            compare(p, null);
            return;
        }
        verify(p !== null);
        pres(p.x, d.x, "x");
        pres(p.y, d.y, "y");
    }

    function test_souris() {
        creer(1440, 810, { reglages: eteint });
        mousePress(ecran, 300, 150, Qt.LeftButton);
        compare(appui.count, 1);
        compare(args(appui, 0), [100, 50, Qt.LeftButton]);
        souris(330, 180, Qt.LeftButton);
        compare(dernier(glisse), [110, 60]);
        compare(survol.count, 0);
        mouseRelease(ecran, 330, 180, Qt.LeftButton);
        compare(args(relache, 0), [110, 60]);
        souris(3, 6);
        compare(dernier(survol), [1, 2]);
        var glisses = glisse.count;
        mousePress(ecran, 30, 30, Qt.RightButton);
        compare(args(appui, 1), [10, 10, Qt.RightButton]);
        mouseRelease(ecran, 30, 30, Qt.RightButton);
        mouseClick(ecran, 30, 30, Qt.MiddleButton);
        compare(args(appui, 2), [10, 10, Qt.MiddleButton]);
        compare(glisse.count, glisses);
    }

    // Off the picture: no press and no move, but the release still arrives.
    function test_sourisHorsImage() {
        creer(1600, 900, { reglages: courbe(1) });
        souris(800, 450);
        var survols = survol.count;
        verify(survols > 0);
        mousePress(ecran, 3, 3, Qt.LeftButton);
        souris(2, 2, Qt.LeftButton);
        mouseRelease(ecran, 2, 2, Qt.LeftButton);
        compare(appui.count, 0);
        compare(glisse.count, 0);
        compare(survol.count, survols);
        compare(relache.count, 1);
        compare(args(relache, 0), [-1, -1]);
    }

    function test_doigts() {
        creer(1280, 800, { reglages: eteint });
        var t = touchEvent(ecran);
        doigts(t.press(0, ecran, 640, 20));
        compare(pose.count, 0);
        doigts(t.stationary(0).press(1, ecran, 640, 400));
        compare(pose.count, 1);
        compare(args(pose, 0)[1], 240);
        compare(args(pose, 0)[2], 135);
        var doigt = args(pose, 0)[0];
        doigts(t.stationary(0).move(1, ecran, 643, 403));
        compare(bouge.count, 1);
        compare(args(bouge, 0), [doigt, 241.125, 136.125]);
        doigts(t.stationary(0).move(1, ecran, 640, 10));
        compare(bouge.count, 1);
        doigts(t.stationary(0).release(1, ecran, 640, 10));
        compare(leve.count, 1);
        compare(args(leve, 0), [doigt, -1, -1]);
        doigts(t.release(0, ecran, 640, 400));
        compare(leve.count, 2);
        compare(args(leve, 1)[1], 240);
    }

    // The set-top box has no touch screen: no touch area at all.
    function test_sansTactile() {
        creer(1280, 800, { reglages: eteint, tactileActif: false });
        touchEvent(ecran).press(0, ecran, 640, 400).commit();
        touchEvent(ecran).release(0, ecran, 640, 400).commit();
        compare(pose.count, 0);
        compare(leve.count, 0);
    }

    function test_reglages() {
        creer(1920, 1080, { reglages: null });
        var c = ecran.crt;
        compare(c.objectName, "crt");
        compare([c.uActif, c.uBalayage, c.uLueur, c.uCourbure, c.uMasque, c.uVignette],
                [1, 0.6, 0.4, 0.5, 0.5, 0.5]);
        ecran.reglages = { actif: true, balayage: 0.1, lueur: 0.2, courbure: 0.3, masque: 0.4, vignette: 0.7 };
        compare([c.uActif, c.uBalayage, c.uLueur, c.uCourbure, c.uMasque, c.uVignette],
                [1, 0.1, 0.2, 0.3, 0.4, 0.7]);
        ecran.reglages = { actif: false, balayage: 0.1, lueur: 0.2, courbure: 0.3, masque: 0.4, vignette: 0.7 };
        compare([c.uActif, c.uBalayage, c.uLueur, c.uCourbure, c.uMasque, c.uVignette],
                [0, 0, 0, 0, 0, 0]);
    }

    // Mode and geometry follow the size, the setting and the box, and the
    // shader item follows them.
    function test_suitLaFenetre() {
        creer(1440, 810, {});
        compare(ecran.mode, "entier");
        compare(ecran.crt.echelle, Qt.point(3, 3));
        ecran.height = 800;
        ecran.width = 1280;
        compare(ecran.mode, "remplir");
        compare(ecran.geo.y, 40);
        compare(ecran.crt.origine, Qt.point(0, 40));
        compare(ecran.crt.fenetre, Qt.size(1280, 800));
        ecran.affichage = "etirer";
        compare(ecran.mode, "etirer");
        ecran.affichage = "zoom";
        compare(ecran.mode, "remplir");
        ecran.affichage = "";
        ecran.height = 720;
        compare(ecran.mode, "etirer");
        ecran.boite = true;
        compare(ecran.mode, "entier");
        compare(ecran.crt.origine, Qt.point(160, 90));
        ecran.width = 0;
        ecran.height = 0;
        compare(ecran.crt.fenetre, Qt.size(1, 1));
        compare(ecran.versNatif(0, 0), null);
    }

    function test_contenuDansLeNatif() {
        creer(1440, 810, {});
        compare(ecran.natif.width, 480);
        compare(ecran.natif.height, 270);
        verify(ecran.natif.clip);
        compare(ecran.natif.children.length, 1);
        compare(ecran.natif.children[0].objectName, "dedans");
    }

    Component {
        id: fabrique

        Ecran {
            Item {
                objectName: "dedans"
            }
        }
    }

    SignalSpy { id: appui; signalName: "appui" }
    SignalSpy { id: survol; signalName: "survol" }
    SignalSpy { id: glisse; signalName: "glisse" }
    SignalSpy { id: relache; signalName: "relache" }
    SignalSpy { id: pose; signalName: "doigtPose" }
    SignalSpy { id: bouge; signalName: "doigtBouge" }
    SignalSpy { id: leve; signalName: "doigtLeve" }
}
}
