.pragma library
.import "commandes.js" as Commandes

// The control help: one line per screen naming, for each action it mentions,
// the key or button the player actually has: a key name for a keyboard, a
// remote or a touch screen, a drawn glyph for a game controller.

var MANETTES = ["xbox", "playstation", "deck", "nintendo"];

// Buttons by their place on the pad, not by the letter printed on them.
var BOUTONS = {
    tir: "sud", valider: "sud",
    bombe: "est", retour: "est",
    lent: "ouest",
    pause: "start",
    piece: "select",
    voler: "croix", haut_bas: "croix", gauche_droite: "croix"
};
// The buttons the atlas draws a glyph for, besides the d-pad.
var GLYPHES = ["sud", "est", "ouest", "nord", "l1", "r1", "select", "start"];

// The cabinet's actions each help action stands for, the one named first
// when the usual key no longer does it. On a pad B goes back and Start
// opens the pause.
var ACTIONS_AIDE = {
    tir: ["tir"], valider: ["tir", "start"], bombe: ["bombe"], retour: ["retour", "bombe"], lent: ["lent"],
    pause: ["pause", "start", "retour"], piece: ["piece"],
    voler: ["haut", "gauche", "bas", "droite"], haut_bas: ["haut", "bas"], gauche_droite: ["gauche", "droite"]
};
var DIRECTIONS = ["voler", "haut_bas", "gauche_droite"];

// Key names by family, with the keys they name: a name is shown while each
// of its keys still does what the table says; "X", "5", "OK" and "INFO" read
// the same in every language. Gestures have no key and never change.
var FLECHES = [0x1000013, 0x1000012, 0x1000015, 0x1000014];
var HAUT_BAS = [0x1000013, 0x1000015];
var GAUCHE_DROITE = [0x1000012, 0x1000014];
var OK = [0x1000004, 0x1010000];
var TOUCHES = {
    clavier: {
        tir: [/*cle*/ "key|SPACE", [0x20]], valider: [/*cle*/ "key|ENTER", [0x1000004]], bombe: ["X", [0x58]],
        retour: [/*cle*/ "key|ESC", [0x1000000]], lent: [/*cle*/ "key|SHIFT", [0x1000020]],
        pause: [/*cle*/ "key|ESC", [0x1000000]], piece: ["5", [0x35]], voler: [/*cle*/ "key|ARROWS", FLECHES],
        haut_bas: [/*cle*/ "key|UP AND DOWN", HAUT_BAS], gauche_droite: [/*cle*/ "key|LEFT AND RIGHT", GAUCHE_DROITE]
    },
    box: {
        tir: ["OK", OK], valider: ["OK", OK], bombe: [/*cle*/ "key|RED", [0x1000114]],
        retour: [/*cle*/ "key|BACK", [0x1000061]], lent: [/*cle*/ "key|GREEN", [0x1000115]],
        pause: [/*cle*/ "key|PLAY", [0x1000080, 0x1020005]], piece: ["INFO", [0x100011B]],
        voler: [/*cle*/ "key|ARROWS", FLECHES], haut_bas: [/*cle*/ "key|UP AND DOWN", HAUT_BAS],
        gauche_droite: [/*cle*/ "key|LEFT AND RIGHT", GAUCHE_DROITE]
    },
    // The Android TV remote has only the arrows, OK and Back.
    tv: {
        tir: ["OK", OK], valider: ["OK", OK], retour: [/*cle*/ "key|BACK", [0x1000061]],
        pause: [/*cle*/ "key|BACK", [0x1000061]], voler: [/*cle*/ "key|ARROWS", FLECHES],
        haut_bas: [/*cle*/ "key|UP AND DOWN", HAUT_BAS], gauche_droite: [/*cle*/ "key|LEFT AND RIGHT", GAUCHE_DROITE]
    },
    tactile: {
        tir: [/*cle*/ "key|TAP", []], valider: [/*cle*/ "key|TAP", []], bombe: [/*cle*/ "key|2ND FINGER", []],
        retour: [/*cle*/ "key|SWIPE LEFT", []], pause: [/*cle*/ "help|STAGE", []], voler: [/*cle*/ "key|SWIPE", []],
        haut_bas: [/*cle*/ "key|TAP THE ROW", []], gauche_droite: [/*cle*/ "key|TAP THE VALUE", []]
    }
};

// The help line of each screen: its y and its list, by family where it differs.
var LIGNES = {
    tableau: { y: 252, liste: [["gauche_droite", /*cle*/ "help|MODE"], ["retour", /*cle*/ "BACK"]] },
    // The same tables when the one shown has its first place's replay; a
    // touch screen changes no table.
    tableau_rediffusion: {
        y: 252,
        tactile: [["tir", /*cle*/ "help|WATCH"], ["retour", /*cle*/ "BACK"]],
        liste: [["tir", /*cle*/ "help|WATCH"], ["gauche_droite", /*cle*/ "help|MODE"], ["retour", /*cle*/ "BACK"]]
    },
    // Two lines under PAUSE over a replay, in the play zone and clear of its
    // centre message; a finger held down is fire held.
    rediffusion: { y: 136, tactile: null, liste: [["tir", /*cle*/ "help|FAST"]] },
    rediffusion_retour: { y: 148, liste: [["retour", /*cle*/ "BACK"]] },
    regles: {
        y: 220,
        tv: [["voler", /*cle*/ "help|FLY"], ["tir", /*cle*/ "help|SHOOT"], ["pause", /*cle*/ "PAUSE"]],
        tactile: null,
        liste: [["tir", /*cle*/ "help|SHOOT"], ["bombe", /*cle*/ "help|BOMB"], ["lent", /*cle*/ "help|FOCUS"]]
    },
    modes: { y: 252, liste: [["lent", /*cle*/ "help|PRACTICE"], ["retour", /*cle*/ "BACK"]] },
    pratique: { y: 252, liste: [["gauche_droite", /*cle*/ "help|CHANGE"], ["retour", /*cle*/ "BACK"]] },
    galerie: { y: 252, liste: [["haut_bas", /*cle*/ "help|CHOOSE"], ["retour", /*cle*/ "BACK"]] },
    sontest: {
        y: 246,
        tv: [["tir", /*cle*/ "sound|PLAY"], ["retour", /*cle*/ "BACK"]],
        liste: [["tir", /*cle*/ "sound|PLAY"], ["bombe", /*cle*/ "help|STOP"]]
    },
    succes: { y: 252, liste: [["haut_bas", /*cle*/ "help|CHOOSE"], ["retour", /*cle*/ "BACK"]] },
    // On a touch screen the rows are tapped: the line would not fit with it.
    commandes: {
        y: 252,
        tactile: [["valider", /*cle*/ "help|CHANGE"], ["retour", /*cle*/ "BACK"]],
        liste: [["haut_bas", /*cle*/ "help|CHOOSE"], ["valider", /*cle*/ "help|CHANGE"], ["retour", /*cle*/ "BACK"]]
    },
    "continue": { y: 226, liste: [["tir", /*cle*/ "help|CONTINUE"]] },
    saisie: { y: 170, tactile: null, liste: [["haut_bas", /*cle*/ "help|LETTER"], ["valider", /*cle*/ "help|NEXT"]] }
};

function estManette(f) {
    return MANETTES.indexOf(f) >= 0;
}

function famille(surBox, manette, tv, tactile) {
    if (surBox)
        return "box";
    if (estManette(manette))
        return manette;
    if (tv)
        return "tv";
    if (tactile)
        return "tactile";
    return "clavier";
}

// The glyph of a help action's button on a controller family, under the
// pad map: the d-pad for the directions, else the first button with a glyph
// that gives one of its actions.
function glyphe(f, action, manette) {
    if (!estManette(f) || !BOUTONS.hasOwnProperty(action))
        return "";
    if (BOUTONS[action] === "croix")
        return "glyphe_croix";
    var b = Commandes.boutonDe(manette || {}, ACTIONS_AIDE[action], GLYPHES);
    return b === "" ? "" : "glyphe_" + f + "_" + b;
}

// The key name of a help action for a family, under the key bindings: the
// family's usual name while its keys still do it, else the names of the
// first keys of the actions it stands for (a list of text keys); empty when
// the family has none.
function touche(f, action, liaisons) {
    var t = TOUCHES.hasOwnProperty(f) ? TOUCHES[f] : TOUCHES.clavier;
    if (!t.hasOwnProperty(action))
        return "";
    var m = Commandes.carte(liaisons || {});
    var codes = t[action][1];
    var intactes = codes.every(function (c) { return Commandes.action(c, m) === Commandes.action(c); });
    if (intactes)
        return t[action][0];
    var actions = ACTIONS_AIDE[action];
    if (DIRECTIONS.indexOf(action) < 0)
        actions = actions.slice(0, 1);
    return actions.map(function (a) { return Commandes.nomTouche(Commandes.premiere(liaisons, a)); });
}

// The elements of a help list; an action the family has no key for is dropped.
function aide(f, liste, liaisons, manette) {
    var r = [];
    for (var i = 0; i < liste.length; i++) {
        var g = glyphe(f, liste[i][0], manette);
        var t = estManette(f) ? "" : touche(f, liste[i][0], liaisons);
        if (g !== "" || t !== "")
            r.push({ glyphe: g, touche: t, texte: liste[i][1] });
    }
    return r;
}

// The help line of a screen for a family: { y, elements }, or null when the
// screen has none for it (a touch screen shows fixed texts on two screens).
function ligne(scene, f, liaisons, manette) {
    if (!LIGNES.hasOwnProperty(scene))
        return null;
    var l = LIGNES[scene];
    var liste = l.hasOwnProperty(f) ? l[f] : l.liste;
    return liste ? { y: l.y, elements: aide(f, liste, liaisons, manette) } : null;
}
