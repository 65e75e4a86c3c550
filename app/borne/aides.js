.pragma library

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

// Key names by family; "X", "5", "OK" and "INFO" read the same in every language.
var TOUCHES = {
    clavier: {
        tir: /*cle*/ "key|SPACE", valider: /*cle*/ "key|ENTER", bombe: "X", retour: /*cle*/ "key|ESC", lent: /*cle*/ "key|SHIFT",
        pause: /*cle*/ "key|ESC", piece: "5", voler: /*cle*/ "key|ARROWS", haut_bas: /*cle*/ "key|UP AND DOWN",
        gauche_droite: /*cle*/ "key|LEFT AND RIGHT"
    },
    box: {
        tir: "OK", valider: "OK", bombe: /*cle*/ "key|RED", retour: /*cle*/ "key|BACK", lent: /*cle*/ "key|GREEN",
        pause: /*cle*/ "key|PLAY", piece: "INFO", voler: /*cle*/ "key|ARROWS", haut_bas: /*cle*/ "key|UP AND DOWN",
        gauche_droite: /*cle*/ "key|LEFT AND RIGHT"
    },
    // The Android TV remote has only the arrows, OK and Back.
    tv: {
        tir: "OK", valider: "OK", retour: /*cle*/ "key|BACK", pause: /*cle*/ "key|BACK", voler: /*cle*/ "key|ARROWS",
        haut_bas: /*cle*/ "key|UP AND DOWN", gauche_droite: /*cle*/ "key|LEFT AND RIGHT"
    },
    tactile: {
        tir: /*cle*/ "key|TAP", valider: /*cle*/ "key|TAP", bombe: /*cle*/ "key|2ND FINGER", retour: /*cle*/ "key|SWIPE LEFT",
        pause: /*cle*/ "help|STAGE", voler: /*cle*/ "key|SWIPE", haut_bas: /*cle*/ "key|TAP THE ROW",
        gauche_droite: /*cle*/ "key|TAP THE VALUE"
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

function glyphe(f, action) {
    if (!estManette(f) || !BOUTONS.hasOwnProperty(action))
        return "";
    var place = BOUTONS[action];
    return place === "croix" ? "glyphe_croix" : "glyphe_" + f + "_" + place;
}

function touche(f, action) {
    var t = TOUCHES.hasOwnProperty(f) ? TOUCHES[f] : TOUCHES.clavier;
    return t.hasOwnProperty(action) ? t[action] : "";
}

// The elements of a help list; an action the family has no key for is dropped.
function aide(f, liste) {
    var r = [];
    for (var i = 0; i < liste.length; i++) {
        var g = glyphe(f, liste[i][0]);
        var t = estManette(f) ? "" : touche(f, liste[i][0]);
        if (g !== "" || t !== "")
            r.push({ glyphe: g, touche: t, texte: liste[i][1] });
    }
    return r;
}

// The help line of a screen for a family: { y, elements }, or null when the
// screen has none for it (a touch screen shows fixed texts on two screens).
function ligne(scene, f) {
    if (!LIGNES.hasOwnProperty(scene))
        return null;
    var l = LIGNES[scene];
    var liste = l.hasOwnProperty(f) ? l[f] : l.liste;
    return liste ? { y: l.y, elements: aide(f, liste) } : null;
}
