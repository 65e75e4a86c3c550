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

    // The stored bindings, as read back: what survives of each action's list.
    function test_lireLiaisons_data() {
        var K = Qt.Key_K, L = Qt.Key_L, M = Qt.Key_M, N = Qt.Key_N;
        return [
            { tag: "nothing stored", v: undefined, r: {} },
            { tag: "not a record", v: [[K]], r: {} },
            { tag: "a binding", v: { tir: [K] }, r: { tir: [K] } },
            { tag: "unknown actions", v: { feu: [K], hasOwnProperty: [L], tir: [M] }, r: { tir: [M] } },
            { tag: "not a list", v: { tir: K, bombe: "K" }, r: {} },
            { tag: "codes that are not positive integers",
              v: { tir: [0, -5, 1.5, "75", null, true, [K], 0x80000000, K] }, r: { tir: [K] } },
            { tag: "C, F11 and the unknown key", v: { tir: [Qt.Key_C, Qt.Key_F11, Qt.Key_unknown, K] }, r: { tir: [K] } },
            { tag: "at most three keys", v: { tir: [K, L, M, N] }, r: { tir: [K, L, M] } },
            { tag: "a key twice in one list", v: { tir: [K, K, L] }, r: { tir: [K, L] } },
            { tag: "a key of an earlier action", v: { retour: [K, L], gauche: [K] }, r: { gauche: [K], retour: [L] } },
            { tag: "an emptied fire takes its own keys back", v: { tir: [Qt.Key_C] }, r: {} },
            { tag: "an emptied fire after its keys went elsewhere",
              v: { gauche: [Qt.Key_Space, K], droite: [Qt.Key_Return, Qt.Key_Enter], haut: [Qt.Key_Select, Qt.Key_W], tir: [] },
              r: { gauche: [K] } },
            { tag: "own keys taken back from a binding that empties",
              v: { gauche: [Qt.Key_5], droite: [0x100011B] }, r: {} }
        ];
    }

    function test_lireLiaisons(d) {
        var r = Commandes.lireLiaisons(d.v);
        compare(JSON.stringify(r), JSON.stringify(d.r));
        for (var i = 0; i < Commandes.ACTIONS.length; i++)
            verify(Commandes.touchesDe(r, Commandes.ACTIONS[i]).length > 0, Commandes.ACTIONS[i] + " has a key");
    }

    function test_actionLiee_data() {
        var l = { tir: [Qt.Key_K, Qt.Key_Return], bombe: [Qt.Key_Space] };
        return [
            { tag: "the bound key", l: l, code: Qt.Key_K, action: "tir" },
            { tag: "a key the binding kept", l: l, code: Qt.Key_Return, action: "tir" },
            { tag: "a key of fire the binding dropped", l: l, code: Qt.Key_W, action: "" },
            { tag: "fire's first key, now the firecracker's", l: l, code: Qt.Key_Space, action: "bombe" },
            { tag: "the firecracker's own keys are gone with its binding", l: l, code: Qt.Key_X, action: "" },
            { tag: "an action not bound keeps its keys", l: l, code: Qt.Key_Escape, action: "retour" },
            { tag: "a key of an unbound action taken by a binding", l: { tir: [Qt.Key_Q] }, code: Qt.Key_Q, action: "tir" },
            { tag: "its other key stays", l: { tir: [Qt.Key_Q] }, code: Qt.Key_Left, action: "gauche" },
            { tag: "C is never an action", l: { tir: [Qt.Key_C] }, code: Qt.Key_C, action: "" },
            { tag: "no bindings", l: {}, code: Qt.Key_Space, action: "tir" }
        ];
    }

    function test_actionLiee(d) {
        compare(Commandes.action(d.code, Commandes.carte(Commandes.lireLiaisons(d.l))), d.action);
    }

    // The CONTROLS screen's binding: the key replaces the first key of the
    // action and leaves whoever had it.
    function test_lier_data() {
        var K = Qt.Key_K;
        return [
            { tag: "fire to K", l: {}, a: "tir", code: K, r: { tir: [K, Qt.Key_Return, Qt.Key_Enter] } },
            { tag: "fire to K again", l: { tir: [K, Qt.Key_Return] }, a: "tir", code: K, r: { tir: [K, Qt.Key_Return] } },
            { tag: "fire to its second key", l: { tir: [K, Qt.Key_Return] }, a: "tir", code: Qt.Key_Return,
              r: { tir: [Qt.Key_Return] } },
            { tag: "a key taken from a binding", l: { tir: [K, Qt.Key_L] }, a: "bombe", code: K,
              r: { tir: [Qt.Key_L], bombe: [K, Qt.Key_B, Qt.Key_1] } },
            { tag: "the last bound key taken: fire takes its own keys back", l: { tir: [K] }, a: "bombe", code: K,
              r: { bombe: [K, Qt.Key_B, Qt.Key_1] } },
            { tag: "a key taken from an unbound action", l: {}, a: "tir", code: Qt.Key_X,
              r: { tir: [Qt.Key_X, Qt.Key_Return, Qt.Key_Enter] } },
            { tag: "the last key of an unbound action", l: { tir: [Qt.Key_Left] }, a: "bombe", code: Qt.Key_Q,
              r: { bombe: [Qt.Key_Q, Qt.Key_B, Qt.Key_1] } },
            { tag: "C refused", l: {}, a: "tir", code: Qt.Key_C, r: {} },
            { tag: "unknown action", l: {}, a: "feu", code: K, r: {} }
        ];
    }

    function test_lier(d) {
        compare(JSON.stringify(Commandes.lier(d.l, d.a, d.code)), JSON.stringify(d.r));
    }

    // Gauche left with no key at all once Q went to the firecracker takes its
    // arrow back from fire, never the key just bound.
    function test_lierSansPerdreUneAction() {
        var l = Commandes.lier({ tir: [Qt.Key_Left] }, "bombe", Qt.Key_Q);
        compare(Commandes.action(Qt.Key_Left, Commandes.carte(l)), "gauche");
        compare(Commandes.action(Qt.Key_Q, Commandes.carte(l)), "bombe");
        l = Commandes.lier(l, "piece", Qt.Key_Left);
        compare(Commandes.action(Qt.Key_Left, Commandes.carte(l)), "piece");
        compare(Commandes.action(Qt.Key_Q, Commandes.carte(l)), "gauche");
        l = Commandes.lier({ bombe: [Qt.Key_Q] }, "tir", Qt.Key_Left);
        compare(Commandes.touchesDe(l, "gauche"), [Qt.Key_Q]);
        compare(Commandes.touchesDe(l, "tir"), [Qt.Key_Left, Qt.Key_Return, Qt.Key_Enter]);
        compare(Commandes.touchesDe(l, "bombe"), [Qt.Key_X, Qt.Key_B, Qt.Key_1, Qt.Key_Red]);
    }

    function test_manette() {
        compare(Commandes.lireManette({ sud: "bombe", est: "feu", l3: "tir", nord: 4, start: "pause" }),
                { sud: "bombe", start: "pause" });
        var m = Commandes.lierBouton({}, "nord", "tir");
        compare(m, { nord: "tir" });
        compare(Commandes.lierBouton(m, "nord", "bombe"), {});
        compare(Commandes.boutonDe(m, ["tir"]), "sud");
        compare(Commandes.boutonDe({ sud: "lent", r2: "lent" }, ["tir"]), "");
        compare(Commandes.boutonDe({}, ["pause", "start"]), "start");
        compare(Commandes.boutonDe({ select: "lent" }, ["piece"]), "");
        // Each button sends the first key of its action; the stick the
        // directions' first keys.
        var c = Commandes.clavierManette({ tir: [Qt.Key_K], haut: [Qt.Key_I, Qt.Key_Up] }, { nord: "tir", croix_haut: "start" });
        compare([c.boutons.sud, c.boutons.r2, c.boutons.nord, c.boutons.est, c.boutons.croix_haut, c.boutons.select],
                [Qt.Key_K, Qt.Key_K, Qt.Key_K, Qt.Key_X, Qt.Key_F1, Qt.Key_5]);
        compare(c.directions, { haut: Qt.Key_I, bas: Qt.Key_Down, gauche: Qt.Key_Left, droite: Qt.Key_Right });
        compare(Object.keys(c.boutons).length, 14);
    }

    function test_nomTouche_data() {
        return [
            { tag: "letter", code: Qt.Key_K, nom: "K" },
            { tag: "digit", code: Qt.Key_5, nom: "5" },
            { tag: "punctuation", code: Qt.Key_Comma, nom: "," },
            { tag: "accented letter", code: Qt.Key_Eacute, nom: "É" },
            { tag: "space", code: Qt.Key_Space, nom: "key|SPACE" },
            { tag: "arrow", code: Qt.Key_Left, nom: "key|LEFT ARROW" },
            { tag: "F1", code: Qt.Key_F1, nom: "F1" },
            { tag: "F12", code: Qt.Key_F12, nom: "F12" },
            { tag: "no name", code: Qt.Key_Launch0, nom: "#10000A2" }
        ];
    }

    function test_nomTouche(d) {
        compare(Commandes.nomTouche(d.code), d.nom);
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
