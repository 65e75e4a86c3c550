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
        tir: "key|SPACE", valider: "key|ENTER", bombe: "X", retour: "key|ESC", lent: "key|SHIFT",
        pause: "key|ESC", piece: "5", voler: "key|ARROWS", haut_bas: "key|UP AND DOWN",
        gauche_droite: "key|LEFT AND RIGHT"
    },
    box: {
        tir: "OK", valider: "OK", bombe: "key|RED", retour: "key|BACK", lent: "key|GREEN",
        pause: "key|PLAY", piece: "INFO", voler: "key|ARROWS", haut_bas: "key|UP AND DOWN",
        gauche_droite: "key|LEFT AND RIGHT"
    },
    // The Android TV remote has only the arrows, OK and Back.
    tv: {
        tir: "OK", valider: "OK", retour: "key|BACK", pause: "key|BACK", voler: "key|ARROWS",
        haut_bas: "key|UP AND DOWN", gauche_droite: "key|LEFT AND RIGHT"
    },
    tactile: {
        tir: "key|TAP", valider: "key|TAP", bombe: "key|2ND FINGER", retour: "key|SWIPE LEFT",
        pause: "help|STAGE", voler: "key|SWIPE", haut_bas: "key|TAP THE ROW",
        gauche_droite: "key|TAP THE VALUE"
    }
};

// The help line of each screen: its y and its list, by family where it differs.
var LIGNES = {
    tableau: { y: 252, liste: [["gauche_droite", "help|MODE"], ["retour", "BACK"]] },
    regles: {
        y: 220,
        tv: [["voler", "help|FLY"], ["tir", "help|SHOOT"], ["pause", "PAUSE"]],
        tactile: null,
        liste: [["tir", "help|SHOOT"], ["bombe", "help|BOMB"], ["lent", "help|FOCUS"]]
    },
    galerie: { y: 252, liste: [["haut_bas", "help|CHOOSE"], ["retour", "BACK"]] },
    sontest: {
        y: 246,
        tv: [["tir", "sound|PLAY"], ["retour", "BACK"]],
        liste: [["tir", "sound|PLAY"], ["bombe", "help|STOP"]]
    },
    succes: { y: 252, liste: [["haut_bas", "help|CHOOSE"], ["retour", "BACK"]] },
    "continue": { y: 226, liste: [["tir", "help|CONTINUE"]] },
    saisie: { y: 170, tactile: null, liste: [["haut_bas", "help|LETTER"], ["valider", "help|NEXT"]] }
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
