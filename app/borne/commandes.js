.pragma library

// Every input device reaches the cabinet as one of eleven actions: keys by
// the table below, as the player's bindings change it (controller buttons
// arrive as keys from the host), the mouse and fingers through the gesture
// rules.

var ACTIONS = ["gauche", "droite", "haut", "bas", "tir", "bombe", "lent", "pause", "piece", "start", "retour"];

// Each action's own keys, as Qt key codes. Letters and digits are the codes
// of the upper-case character on the key; the box remote's OK arrives as
// Return or as Select.
var DEFAUTS = {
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

// Qt key code -> action, without bindings.
var TABLE = {};
(function () {
    for (var a in DEFAUTS) {
        for (var i = 0; i < DEFAUTS[a].length; i++)
            TABLE[DEFAUTS[a][i]] = a;
    }
})();

// Held actions and their input bits (the engine's B_GAUCHE ... B_LENT).
var BITS = { gauche: 1, droite: 2, haut: 4, bas: 8, tir: 16, bombe: 32, lent: 64 };

// A binding gives an action at most this many keys.
var TOUCHES_MAX = 3;
// C is the CRT look's and F11 the window's: neither is ever an action.
// Qt gives every key it cannot name the same code, which names no key.
var RESERVEES = [0x43, 0x100003A, 0x1FFFFFF];
var ECHAP = 0x1000000;

// The controller's fourteen buttons, by their place on the pad, and the
// action each one gives until the player changes it.
var BOUTONS = ["croix_haut", "croix_bas", "croix_gauche", "croix_droite", "sud", "est", "ouest", "nord",
               "l1", "r1", "l2", "r2", "select", "start"];
var MANETTE = {
    croix_haut: "haut", croix_bas: "bas", croix_gauche: "gauche", croix_droite: "droite",
    sud: "tir", est: "bombe", ouest: "lent", nord: "bombe",
    l1: "lent", r1: "bombe", l2: "lent", r2: "tir",
    select: "piece", start: "start"
};
// The directions the left stick presses.
var DIRECTIONS = ["haut", "bas", "gauche", "droite"];

function propre(o, nom) {
    return o !== null && typeof o === "object" && !Array.isArray(o)
        && Object.prototype.hasOwnProperty.call(o, nom) ? o[nom] : undefined;
}

function estCode(c) {
    return typeof c === "number" && c > 0 && Math.floor(c) === c && c < 0x80000000
        && RESERVEES.indexOf(c) < 0;
}

// The keys of action `a`: its binding, or else its own keys that no binding
// has taken.
function touchesDe(liaisons, a) {
    var l = propre(liaisons, a);
    if (l)
        return l;
    var r = [];
    var propres = DEFAUTS[a] || [];
    for (var i = 0; i < propres.length; i++) {
        if (!lie(liaisons, propres[i]))
            r.push(propres[i]);
    }
    return r;
}

// True when a binding holds the code.
function lie(liaisons, code) {
    for (var i = 0; i < ACTIONS.length; i++) {
        var l = propre(liaisons, ACTIONS[i]);
        if (l && l.indexOf(code) >= 0)
            return true;
    }
    return false;
}

// The stored bindings, checked: per action of the list, up to three key
// codes that are positive integers, neither C nor F11, and not already given
// to an earlier action. An action left with no key at all takes its own keys
// back from whoever holds them, so that fire and back can never be lost.
function lireLiaisons(v) {
    return completer(verifier(v), 0);
}

function verifier(v) {
    var r = {};
    var prises = {};
    for (var i = 0; i < ACTIONS.length; i++) {
        var a = ACTIONS[i];
        var l = propre(v, a);
        if (!Array.isArray(l))
            continue;
        var garde = [];
        for (var k = 0; k < l.length && garde.length < TOUCHES_MAX; k++) {
            if (estCode(l[k]) && !prises.hasOwnProperty(l[k])) {
                garde.push(l[k]);
                prises[l[k]] = true;
            }
        }
        if (garde.length > 0)
            r[a] = garde;
    }
    return r;
}

// Gives every action without a key its own keys back, but for `garde` (the
// key just bound, 0 for none) while it has others. Each round frees one
// action's keys for good: at most one round per action.
function completer(r, garde) {
    for (var tour = 0; tour < ACTIONS.length; tour++) {
        var vide = "";
        for (var i = 0; i < ACTIONS.length && vide === ""; i++) {
            if (touchesDe(r, ACTIONS[i]).length === 0)
                vide = ACTIONS[i];
        }
        if (vide === "")
            break;
        var rendues = DEFAUTS[vide].filter(function (c) { return c !== garde; });
        r = sans(r, rendues.length > 0 ? rendues : DEFAUTS[vide]);
    }
    return r;
}

// The bindings less some codes; an action whose binding empties loses it.
function sans(liaisons, codes) {
    var r = {};
    for (var i = 0; i < ACTIONS.length; i++) {
        var l = propre(liaisons, ACTIONS[i]);
        if (!l)
            continue;
        var reste = l.filter(function (c) { return codes.indexOf(c) < 0; });
        if (reste.length > 0)
            r[ACTIONS[i]] = reste;
    }
    return r;
}

// Qt key code -> action under the bindings.
function carte(liaisons) {
    var m = {};
    for (var i = 0; i < ACTIONS.length; i++) {
        var t = touchesDe(liaisons, ACTIONS[i]);
        for (var k = 0; k < t.length; k++)
            m[t[k]] = ACTIONS[i];
    }
    return m;
}

// The action of a key under a map made by carte(), the table's without one.
function action(code, m) {
    var c = m || TABLE;
    return c.hasOwnProperty(code) ? c[code] : "";
}

function premiere(liaisons, a) {
    var t = touchesDe(liaisons, a);
    return t.length > 0 ? t[0] : 0;
}

// New bindings where `code` replaces the first key of action `a` (its other
// keys stay behind it) and leaves any other action that had it.
function lier(liaisons, a, code) {
    if (ACTIONS.indexOf(a) < 0 || !estCode(code))
        return lireLiaisons(liaisons);
    var reste = touchesDe(liaisons, a).slice(1).filter(function (c) { return c !== code; });
    var r = sans(lireLiaisons(liaisons), [code]);
    r[a] = [code].concat(reste).slice(0, TOUCHES_MAX);
    return completer(verifier(r), code);
}

// The stored pad map, checked: the buttons named, each with an action.
function lireManette(v) {
    var r = {};
    for (var i = 0; i < BOUTONS.length; i++) {
        var a = propre(v, BOUTONS[i]);
        if (typeof a === "string" && ACTIONS.indexOf(a) >= 0)
            r[BOUTONS[i]] = a;
    }
    return r;
}

function actionBouton(manette, bouton) {
    return propre(manette, bouton) || MANETTE[bouton] || "";
}

// A new pad map where `bouton` gives action `a`; a button back on its own
// action leaves the map.
function lierBouton(manette, bouton, a) {
    var r = {};
    for (var i = 0; i < BOUTONS.length; i++) {
        var b = BOUTONS[i];
        var x = b === bouton ? a : propre(manette, b);
        if (x !== undefined && x !== MANETTE[b])
            r[b] = x;
    }
    return lireManette(r);
}

// The first button, in the pad's order, that gives one of the actions, the
// earlier actions of the list first; "" when none does. `parmi` limits the
// buttons looked at.
function boutonDe(manette, actions, parmi) {
    for (var k = 0; k < actions.length; k++) {
        for (var i = 0; i < BOUTONS.length; i++) {
            var b = BOUTONS[i];
            if ((!parmi || parmi.indexOf(b) >= 0) && actionBouton(manette, b) === actions[k])
                return b;
        }
    }
    return "";
}

// What the host's pad map sends: for each button the first key of its
// action, and for the left stick the first keys of the four directions.
function clavierManette(liaisons, manette) {
    var boutons = {}, directions = {}, i;
    for (i = 0; i < BOUTONS.length; i++)
        boutons[BOUTONS[i]] = premiere(liaisons, actionBouton(manette, BOUTONS[i]));
    for (i = 0; i < DIRECTIONS.length; i++)
        directions[DIRECTIONS[i]] = premiere(liaisons, DIRECTIONS[i]);
    return { boutons: boutons, directions: directions };
}

// Names of keys that are not a character of their own; the plain names read
// the same in every language.
var NOMS = {};
NOMS[0x1000012] = /*cle*/ "key|LEFT ARROW";
NOMS[0x1000014] = /*cle*/ "key|RIGHT ARROW";
NOMS[0x1000013] = /*cle*/ "key|UP ARROW";
NOMS[0x1000015] = /*cle*/ "key|DOWN ARROW";
NOMS[0x20] = /*cle*/ "key|SPACE";
NOMS[0x1000004] = /*cle*/ "key|ENTER";
NOMS[0x1000005] = /*cle*/ "key|KEYPAD ENTER";
NOMS[0x1010000] = /*cle*/ "key|SELECT";
NOMS[0x1000020] = /*cle*/ "key|SHIFT";
NOMS[0x1000021] = /*cle*/ "key|CTRL";
NOMS[0x1000023] = /*cle*/ "key|ALT";
NOMS[0x1001103] = /*cle*/ "key|ALT";
NOMS[0x1000001] = /*cle*/ "key|TAB";
NOMS[0x1000000] = /*cle*/ "key|ESC";
NOMS[0x1000003] = /*cle*/ "key|BACKSPACE";
NOMS[0x1000061] = /*cle*/ "key|BACK";
NOMS[0x1000006] = /*cle*/ "key|INSERT";
NOMS[0x1000007] = /*cle*/ "key|DELETE";
NOMS[0x1000010] = /*cle*/ "key|HOME";
NOMS[0x1000011] = /*cle*/ "key|END";
NOMS[0x1000016] = /*cle*/ "key|PAGE UP";
NOMS[0x1000017] = /*cle*/ "key|PAGE DOWN";
NOMS[0x1000008] = /*cle*/ "key|PAUSE";
NOMS[0x1000085] = /*cle*/ "key|PAUSE";
NOMS[0x1000086] = /*cle*/ "key|PAUSE";
NOMS[0x1000080] = /*cle*/ "key|PLAY";
NOMS[0x1020005] = /*cle*/ "key|PLAY";
NOMS[0x1000055] = /*cle*/ "key|MENU";
NOMS[0x1000114] = /*cle*/ "key|RED";
NOMS[0x1000115] = /*cle*/ "key|GREEN";
NOMS[0x1000116] = /*cle*/ "key|YELLOW";
NOMS[0x1000117] = /*cle*/ "key|BLUE";
NOMS[0x100011B] = "INFO";

// The name of a key as a text key: F1 to F35 and the printable characters
// as themselves, a key the game has no name for by its code.
function nomTouche(code) {
    if (NOMS.hasOwnProperty(code))
        return NOMS[code];
    if (code >= 0x1000030 && code <= 0x1000052)
        return "F" + (code - 0x1000030 + 1);
    if (code > 0x20 && code < 0x1000000 && (code < 0x7F || code > 0xA0))
        return String.fromCharCode(code);
    return "#" + code.toString(16).toUpperCase();
}

// The names of the first three keys of action `a` that read differently,
// as text keys: what the CONTROLS screen shows on its row.
function nomsTouches(liaisons, a) {
    var t = touchesDe(liaisons, a);
    var noms = [];
    for (var i = 0; i < t.length && noms.length < TOUCHES_MAX; i++) {
        var n = nomTouche(t[i]);
        if (noms.indexOf(n) < 0)
            noms.push(n);
    }
    return noms;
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
