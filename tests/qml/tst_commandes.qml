import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/borne/commandes.js" as Commandes
import "qrc:/app/moteur/partie.js" as Partie

TestCase {
    name: "Commandes"

    function test_touches_data() {
        return [
            { tag: "left arrow", code: Qt.Key_Left, action: "gauche" },
            { tag: "Q", code: Qt.Key_Q, action: "gauche" },
            { tag: "D", code: Qt.Key_D, action: "droite" },
            { tag: "Z", code: Qt.Key_Z, action: "haut" },
            { tag: "S", code: Qt.Key_S, action: "bas" },
            { tag: "return", code: Qt.Key_Return, action: "tir" },
            { tag: "keypad enter", code: Qt.Key_Enter, action: "tir" },
            { tag: "remote select", code: Qt.Key_Select, action: "tir" },
            { tag: "W", code: Qt.Key_W, action: "tir" },
            { tag: "red", code: Qt.Key_Red, action: "bombe" },
            { tag: "1", code: Qt.Key_1, action: "bombe" },
            { tag: "green", code: Qt.Key_Green, action: "lent" },
            { tag: "shift", code: Qt.Key_Shift, action: "lent" },
            { tag: "media toggle", code: Qt.Key_MediaTogglePlayPause, action: "pause" },
            { tag: "media pause", code: Qt.Key_MediaPause, action: "pause" },
            { tag: "info", code: Qt.Key_Info, action: "piece" },
            { tag: "media play", code: Qt.Key_MediaPlay, action: "start" },
            { tag: "play", code: Qt.Key_Play, action: "start" },
            { tag: "menu", code: Qt.Key_Menu, action: "start" },
            { tag: "back", code: Qt.Key_Back, action: "retour" },
            { tag: "backspace", code: Qt.Key_Backspace, action: "retour" },
            { tag: "yellow", code: Qt.Key_Yellow, action: "" },
            { tag: "blue", code: Qt.Key_Blue, action: "" },
            { tag: "media stop", code: Qt.Key_MediaStop, action: "" },
            { tag: "C stays the CRT's", code: Qt.Key_C, action: "" },
            { tag: "F11 stays the window's", code: Qt.Key_F11, action: "" },
            { tag: "lower-case code", code: 0x71, action: "" }
        ];
    }

    function test_touches(d) {
        compare(Commandes.action(d.code), d.action);
    }

    // 34 keys are listed: a code listed under two actions would shadow one.
    function test_aucuneToucheEnDouble() {
        compare(Object.keys(Commandes.TABLE).length, 34);
    }

    function test_bits() {
        compare(["gauche", "droite", "haut", "bas", "tir", "bombe", "lent"].map(Commandes.bit),
                [Partie.B_GAUCHE, Partie.B_DROITE, Partie.B_HAUT, Partie.B_BAS, Partie.B_TIR, Partie.B_BOMBE, Partie.B_LENT]);
        compare(["pause", "piece", "start", "retour", "", "hasOwnProperty"].map(Commandes.bit), [0, 0, 0, 0, 0, 0]);
    }

    function test_geste_data() {
        return [
            { tag: "swipe left", dx: -41, dy: 29, ms: 100, g: "retour" },
            { tag: "swipe left too short", dx: -40, dy: 0, ms: 100, g: "ok" },
            { tag: "swipe left drifting", dx: -80, dy: -30, ms: 100, g: "ok" },
            { tag: "long press", dx: 5, dy: -5, ms: 651, g: "piece" },
            { tag: "press of 650 ms", dx: 0, dy: 0, ms: 650, g: "ok" },
            { tag: "long press that moved", dx: 6, dy: 0, ms: 900, g: "ok" },
            { tag: "tap", dx: 0, dy: 0, ms: 80, g: "ok" }
        ];
    }

    function test_geste(d) {
        compare(Commandes.geste(d.dx, d.dy, d.ms), d.g);
    }

    function test_zoneHud_data() {
        return [
            { tag: "play zone", x: 359, y: 10, z: "" },
            { tag: "stage label", x: 360, y: 31, z: "pause" },
            { tag: "below the label", x: 400, y: 32, z: "" },
            { tag: "top of the stock", x: 470, y: 156, z: "bombe" },
            { tag: "bottom of the stock", x: 470, y: 199, z: "bombe" },
            { tag: "below the stock", x: 470, y: 200, z: "" },
            { tag: "left strip", x: 10, y: 170, z: "" }
        ];
    }

    function test_zoneHud(d) {
        compare(Commandes.zoneHud(d.x, d.y), d.z);
    }

    function test_cibleRelative() {
        var depart = { x: 120, y: 240 };
        compare(Commandes.cibleRelative(depart, { x: 300, y: 200 }, { x: 310, y: 180 }, 240, 270), { x: 130, y: 220 });
        compare(Commandes.cibleRelative(depart, { x: 300, y: 200 }, { x: 100, y: 260 }, 240, 270), { x: 0, y: 270 });
        compare(Commandes.cibleRelative(depart, { x: 300, y: 200 }, { x: 500, y: 0 }, 240, 270), { x: 240, y: 40 });
    }
}
