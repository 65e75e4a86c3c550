.pragma library

// Every input device reaches the cabinet as one of eleven actions: keys by
// the table below (controller buttons arrive as keys from the host), the
// mouse and fingers through the gesture rules.

// Qt key code -> action. Letters and digits are the codes of the upper-case
// character on the key; the box remote's OK arrives as Return or as Select.
var TABLE = {};
(function () {
    var touches = {
        gauche: [0x1000012, 0x51],
        droite: [0x1000014, 0x44],
        haut: [0x1000013, 0x5A],
        bas: [0x1000015, 0x53],
        tir: [0x20, 0x1000004, 0x1000005, 0x1010000, 0x57],
        bombe: [0x58, 0x42, 0x31, 0x1000114],
        lent: [0x1000020, 0x56, 0x32, 0x1000115],
        pause: [0x50, 0x1000008, 0x1000086, 0x1000085],
        piece: [0x35, 0x100011B],
        start: [0x1000030, 0x1000080, 0x1020005, 0x1000055],
        retour: [0x1000000, 0x1000003, 0x1000061]
    };
    for (var a in touches) {
        for (var i = 0; i < touches[a].length; i++)
            TABLE[touches[a][i]] = a;
    }
})();

// Held actions and their input bits (the engine's B_GAUCHE ... B_LENT).
var BITS = { gauche: 1, droite: 2, haut: 4, bas: 8, tir: 16, bombe: 32, lent: 64 };

function action(code) {
    return TABLE.hasOwnProperty(code) ? TABLE[code] : "";
}

function bit(a) {
    return BITS.hasOwnProperty(a) ? BITS[a] : 0;
}

// A finger stroke outside a game: a swipe to the left goes back, a long
// press in place is a coin, anything else points where the finger went down.
function geste(dx, dy, ms) {
    if (dx < -40 && Math.abs(dy) < 30)
        return "retour";
    if (Math.abs(dx) < 6 && Math.abs(dy) < 6 && ms > 650)
        return "piece";
    return "ok";
}

// A finger put down on the right-hand head-up display during a game: the
// stage label pauses, the firecracker stock sets one off.
function zoneHud(x, y) {
    if (x < 360)
        return "";
    if (y < 32)
        return "pause";
    if (y >= 156 && y < 200)
        return "bombe";
    return "";
}

function borner(v, min, max) {
    return v < min ? min : (v > max ? max : v);
}

// Relative steering: Kavio follows the finger's displacement from where it
// went down, not its position.
function cibleRelative(depart, doigtDepart, doigt, l, h) {
    return {
        x: borner(depart.x + doigt.x - doigtDepart.x, 0, l),
        y: borner(depart.y + doigt.y - doigtDepart.y, 0, h)
    };
}
