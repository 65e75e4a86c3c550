.pragma library
.import "stockage.js" as Stockage
.import "classements.js" as Classements
.import "succes.js" as Succes
.import "ennemis.js" as Ennemis
.import "niveaux.js" as Niveaux
.import "../borne/commandes.js" as Commandes
.import "rediffusion.js" as Rediffusion

// The arcade cabinet without a display: a state machine over the cabinet
// record `b`. Every call returns a list of orders ({ sorte: ... }) that the
// view applies in order. The module never draws, plays, reads the clock or
// writes the store; it changes the settings and high-score records it is
// lent in place and announces each change by an order.

// In steps of 1/60 s. The title hold code is "lent" held for 3 s: slowing
// down has no other use on the title screen.
var DUREES = {
    mire: 60,
    titre: 480,
    demo: 1800,
    records: 360,
    regles: 480,
    finpartie: 240,
    saisie: 1800,
    generique: 900,
    seconde: 60,
    codeTenue: 180,
    attenteTouche: 300,
    // The last picture of a replay watched from the tables, before them again.
    finRediffusion: 120
};
var ACTION_TENUE = "lent";

var ATTRACT = ["titre", "demo", "records", "regles"];
var CREDITS_MAX = 9;

var MENU = [/*cle*/ "PLAY", /*cle*/ "OPTIONS", /*cle*/ "HIGH SCORES"];
var NOMS_MODES = {
    arcade: /*cle*/ "ARCADE",
    entrainement: /*cle*/ "TRAINING",
    defi: /*cle*/ "DAILY CHALLENGE",
    caravane: /*cle*/ "BOSS CARAVAN",
    lune: /*cle*/ "RED MOON"
};
var CODE_LUNE = ["haut", "haut", "bas", "bas", "lent"];
var PAUSE = [/*cle*/ "RESUME", /*cle*/ "QUIT GAME"];

var OPTIONS = ["langue", "difficulte", "vies", "tirAuto", "secousse", "pieces", "zoneMorte", "musique", "effets",
               "affichage", "crt", "balayage", "lueur", "courbure", "masque", "vignette"];
// Rows that only a host with controllers offers.
var OPTIONS_MANETTE = ["zoneMorte"];
// The row labels and the values shown are text keys, translated on screen.
var LIBELLES = {
    langue: /*cle*/ "LANGUAGE", difficulte: /*cle*/ "DIFFICULTY", vies: /*cle*/ "LIVES",
    tirAuto: /*cle*/ "AUTO FIRE", secousse: /*cle*/ "SCREEN SHAKE", pieces: /*cle*/ "COINS",
    musique: /*cle*/ "MUSIC", effets: /*cle*/ "SOUND FX", affichage: /*cle*/ "DISPLAY",
    crt: /*cle*/ "CRT", balayage: /*cle*/ "SCANLINES", lueur: /*cle*/ "GLOW",
    courbure: /*cle*/ "CURVATURE", masque: /*cle*/ "MASK", vignette: /*cle*/ "VIGNETTE",
    zoneMorte: /*cle*/ "STICK DEAD ZONE",
    galerie: /*cle*/ "GALLERY", sontest: /*cle*/ "SOUND TEST", succes: /*cle*/ "ACHIEVEMENTS",
    commandes: /*cle*/ "CONTROLS", retour: /*cle*/ "BACK",
    niveau: /*cle*/ "STAGE", depart: /*cle*/ "START AT", invincible: /*cle*/ "INVINCIBLE",
    vitesse: /*cle*/ "SPEED", coeur: /*cle*/ "HITBOX", lancer: /*cle*/ "START"
};
// Rows whose value is a level 0 to 10 of a setting from 0 to 1: [group, field].
var NIVEAUX_OPTIONS = {
    musique: ["son", "musique"], effets: ["son", "effets"],
    balayage: ["crt", "balayage"], lueur: ["crt", "lueur"], courbure: ["crt", "courbure"],
    masque: ["crt", "masque"], vignette: ["crt", "vignette"]
};
var DIFFICULTES = [/*cle*/ "EASY", /*cle*/ "NORMAL", /*cle*/ "HARD"];
var TIR_AUTO = ["auto", "oui", "non"];
var TEXTES_TIR_AUTO = { auto: /*cle*/ "AUTO", oui: /*cle*/ "ON", non: /*cle*/ "OFF" };
var AFFICHAGE = ["entier", "remplir", "etirer"];
var TEXTES_AFFICHAGE = { entier: /*cle*/ "PIXEL PERFECT", remplir: /*cle*/ "FILL", etirer: /*cle*/ "STRETCH" };
var SOUS_OPTIONS = ["galerie", "sontest", "succes", "commandes"];
// The stick's dead zone in tenths, and the text of its value.
var ZONE_MORTE = [1, 6];
var TEXTE_POURCENT = /*cle*/ "{n}%";

// The CONTROLS screen: one row per action, then RESET TO DEFAULTS and BACK.
var LIGNES_COMMANDES = Commandes.ACTIONS.concat(["defaut", "sortir"]);
var LIBELLES_COMMANDES = {
    gauche: /*cle*/ "action|LEFT", droite: /*cle*/ "action|RIGHT", haut: /*cle*/ "action|UP",
    bas: /*cle*/ "action|DOWN", tir: /*cle*/ "help|SHOOT", bombe: /*cle*/ "help|BOMB", lent: /*cle*/ "help|FOCUS",
    pause: /*cle*/ "PAUSE", piece: /*cle*/ "COIN", start: /*cle*/ "action|START", retour: /*cle*/ "help|CANCEL",
    defaut: /*cle*/ "RESET TO DEFAULTS", sortir: /*cle*/ "BACK"
};
// The pad on the CONTROLS screen keeps its own layout whatever it is bound
// to, so that a pad can always mend its map: the d-pad (and the stick) moves,
// A and Start choose, B leaves.
var PAD_COMMANDES = { croix_haut: "haut", croix_bas: "bas", sud: "tir", start: "tir", est: "retour" };

// The practice screen of training: its rows, then where a practice game
// starts (the session's `depart` and `phase`, and the text START AT shows),
// its speeds in percent of the step clock and when Kavio's heart shows.
var PRATIQUE = ["niveau", "depart", "invincible", "vitesse", "coeur", "lancer"];
var DEPARTS = [
    { depart: "niveau", phase: 0, cle: /*cle*/ "STAGE" },
    { depart: "boss", phase: 0, cle: /*cle*/ "BOSS" },
    { depart: "boss", phase: 1, cle: /*cle*/ "PHASE {n}", n: 2 },
    { depart: "boss", phase: 2, cle: /*cle*/ "PHASE {n}", n: 3 }
];
var VITESSES = [100, 75, 50];
var COEURS = ["normal", "toujours"];
var TEXTES_COEUR = { normal: /*cle*/ "NORMAL", toujours: /*cle*/ "ALWAYS" };

// Pointer rows: [x0, x1, top of the first row, pitch] in native pixels.
var ZONES = {
    titre: [120, 280, 120, 16],
    modes: [140, 420, 71, 19],
    options: [110, 350, 28, 13],
    galerie: [50, 230, 38, 12],
    sontest: [110, 380, 39, 11],
    succes: [40, 230, 39, 11],
    commandes: [40, 440, 24, 15],
    pause: [170, 330, 116, 16],
    pratique: [110, 360, 55, 18]
};
// The value part of an option row: [from, the split between down and up, to].
var VALEUR = [280, 314, 350];
var VALEUR_PRATIQUE = [280, 320, 360];
// The PRACTICE mark after the training row of the mode menu: from x to x.
var MARQUE_PRATIQUE = [360, 468];
// The letter box of the high-score entry: [x0, x1, y0, split, y1].
var SAISIE = [192, 288, 96, 119, 146];
// The first row of a high-score table: [x0, x1, y0, y1].
var PREMIERE_LIGNE = [130, 350, 48, 64];
var LIGNES_LISTE = 12;
// The options show this many rows at once: with every extra open and every
// row a host offers they would run off the screen.
var LIGNES_OPTIONS = 17;

// Seeds of the games of this run; demos have their own.
var compteurGraines = 0;

function creer(reglages, progression, scores) {
    return {
        scene: "mire",
        t: 0,
        credits: 0,
        reglages: reglages,
        progression: progression,
        scores: scores,
        rang: 0,
        modes: [],
        niveauChoisi: 1,
        attract: 0,
        demos: 0,
        decompte: 9,
        code: [],
        actionTenue: false,
        tenueDepuis: 0,
        extrasSession: false,
        luneSession: false,
        mode: "arcade",
        partie: null,
        saisie: null,
        tableRecords: "arcade",
        options: [],
        retourOption: 0,
        pistesSon: 0,
        sonJoue: false,
        galerie: [],
        surBox: false,
        reussi: false,
        quitte: false,
        jour: "20260101",
        modeEcran: "entier",
        langues: [""],
        // The host turns controllers into keys (never on the box).
        manettes: false,
        // Steps left of the CONTROLS screen's wait for a key, 0 when none.
        attente: 0,
        // The replays the save keeps, set by the view; the replay watched
        // from the tables is paused, or has played its last step; the table
        // whose replay the attract loop's demo slot plays ("" for the pilot)
        // and the demo slots so far.
        rediffusions: null,
        enPause: false,
        lue: false,
        tableRediffusion: "",
        creneaux: 0
    };
}

// --- Scenes and orders

function vers(b, scene, o) {
    b.scene = scene;
    b.t = 0;
    b.rang = 0;
    b.attente = 0;
    o.push({ sorte: "scene", scene: scene });
    return o;
}

function son(o, nom) {
    o.push({ sorte: "son", son: nom });
    return o;
}

function jeuOuvert(b) {
    return b.reglages.jeu.freePlay || b.credits > 0;
}

function versTitre(b, o) {
    b.attract = 0;
    b.code = [];
    return vers(b, "titre", o);
}

function table(b, mode) {
    return mode === "defi" ? Stockage.tableDefi(b.scores, b.jour) : b.scores[mode];
}

// The next scene of the attract loop: title, demo, a high-score table, rules.
// Every second demo slot plays a first place's replay when one is kept, and
// its table follows.
function suiteAttract(b, o) {
    b.attract = (b.attract + 1) % ATTRACT.length;
    var s = ATTRACT[b.attract];
    if (s === "demo") {
        b.creneaux += 1;
        b.tableRediffusion = b.creneaux % 2 === 0 ? tableAttract(b) : "";
        vers(b, "demo", o);
        if (b.tableRediffusion !== "") {
            o.push({ sorte: "rediffusion", table: b.tableRediffusion });
        } else {
            b.demos += 1;
            o.push({ sorte: "demo", mode: "arcade", niveau: (b.demos - 1) % 6 + 1, graine: 1000 + b.demos });
        }
    } else if (s === "records") {
        b.tableRecords = b.tableRediffusion !== "" ? b.tableRediffusion
                                                    : Stockage.MODES[(b.demos + 2) % Stockage.MODES.length];
        vers(b, "records", o);
    } else {
        vers(b, s, o);
    }
    return o;
}

function tourner(i, sens, n) {
    return ((i + sens) % n + n) % n;
}

function borner(v, min, max) {
    return v < min ? min : (v > max ? max : v);
}

// --- Step and dispatch

function pas(b) {
    var o = [];
    b.t += 1;
    switch (b.scene) {
    case "mire":
        if (b.t >= DUREES.mire)
            vers(b, "titre", o);
        break;
    case "titre":
        avancerTenue(b, o);
        if (b.t >= DUREES.titre)
            suiteAttract(b, o);
        break;
    case "demo":
    case "records":
    case "regles":
        if (b.t >= DUREES[b.scene])
            suiteAttract(b, o);
        break;
    case "continue":
        if (b.t % DUREES.seconde === 0)
            seconde(b, o);
        break;
    case "finpartie":
    case "generique":
        if (b.t >= DUREES[b.scene])
            apresFin(b, o);
        break;
    case "saisie":
        if (b.t >= DUREES.saisie)
            validerSaisie(b, o);
        break;
    case "commandes":
        if (b.attente > 0) {
            b.attente -= 1;
            if (b.attente === 0)
                son(o, "refus");
        }
        break;
    case "rediffusion":
        if (b.lue && b.t >= DUREES.finRediffusion)
            quitterRediffusion(b, o);
        break;
    }
    return o;
}

function estAttract(scene) {
    return scene === "mire" || scene === "demo" || scene === "records" || scene === "regles";
}

function action(b, a, repetition) {
    var o = [];
    if (a === "piece") {
        if (!repetition && b.credits < CREDITS_MAX) {
            b.credits += 1;
            o.push({ sorte: "credit", credits: b.credits });
        }
        if (!repetition && estAttract(b.scene))
            versTitre(b, o);
        return o;
    }
    if (a === ACTION_TENUE)
        b.actionTenue = true;
    switch (b.scene) {
    case "mire":
    case "demo":
    case "records":
    case "regles":
        if (!repetition)
            versTitre(b, o);
        break;
    case "titre":
        actionTitre(b, a, repetition, o);
        break;
    case "modes":
        actionModes(b, a, o);
        break;
    case "options":
        actionOptions(b, a, o);
        break;
    case "pratique":
        actionPratique(b, a, o);
        break;
    case "sontest":
        actionSonTest(b, a, o);
        break;
    case "succes":
        actionSucces(b, a, o);
        break;
    case "galerie":
        actionGalerie(b, a, o);
        break;
    case "commandes":
        actionCommandes(b, a, o);
        break;
    case "tableau":
        actionTableau(b, a, o);
        break;
    case "rediffusion":
        actionRediffusion(b, a, o);
        break;
    case "partie":
        if (a === "start" || a === "retour" || a === "pause") {
            vers(b, "pause", o);
            o.push({ sorte: "pause", oui: true });
            son(o, "valide");
        }
        break;
    case "pause":
        actionPause(b, a, o);
        break;
    case "continue":
        actionContinue(b, a, repetition, o);
        break;
    case "saisie":
        actionSaisie(b, a, o);
        break;
    case "finpartie":
    case "generique":
        if ((a === "tir" || a === "start") && b.t > 60)
            apresFin(b, o);
        break;
    }
    return o;
}

function relache(b, a) {
    if (a === ACTION_TENUE) {
        b.actionTenue = false;
        b.tenueDepuis = 0;
    }
    return [];
}

function demoFinie(b) {
    var o = [];
    if (b.scene === "demo")
        suiteAttract(b, o);
    return o;
}

function actionTableau(b, a, o) {
    if (a === "gauche" || a === "droite") {
        var i = Stockage.TABLES.indexOf(b.tableRecords);
        b.tableRecords = Stockage.TABLES[tourner(Math.max(0, i), a === "gauche" ? -1 : 1, Stockage.TABLES.length)];
        if (b.tableRecords === "defi")
            table(b, "defi");
        son(o, "curseur");
    } else if ((a === "tir" || a === "start") && rediffusionPremiere(b, b.tableRecords)) {
        regarder(b, o);
    } else if (a === "retour" || a === "bombe" || a === "tir" || a === "start") {
        quitterTableau(b, o);
    }
}

function quitterTableau(b, o) {
    son(o, "curseur");
    return vers(b, "titre", o);
}

// --- Replays

// The kept replay of a table's first entry, or null; the daily table's only
// on its own day.
function rediffusionPremiere(b, t) {
    if (t === "defi" && b.scores.defiJour !== b.jour)
        return null;
    return Rediffusion.premiere(b.rediffusions, b.scores, t);
}

// The table whose first place the attract loop replays: those that have
// one take the replay slots in turn; "" when none has.
function tableAttract(b) {
    var l = Stockage.TABLES.filter(function (t) { return rediffusionPremiere(b, t) !== null; });
    return l.length > 0 ? l[(b.creneaux / 2 - 1) % l.length] : "";
}

// The shown table's first place played back in the game scene.
function regarder(b, o) {
    vers(b, "rediffusion", o);
    b.enPause = false;
    b.lue = false;
    o.push({ sorte: "rediffusion", table: b.tableRecords });
    return son(o, "valide");
}

function actionRediffusion(b, a, o) {
    if (a === "pause" || a === "start") {
        b.enPause = !b.enPause;
        o.push({ sorte: "pause", oui: b.enPause });
        son(o, "valide");
    } else if (a === "retour" || a === "bombe") {
        quitterRediffusion(b, o);
    }
}

// Back to the table the replay was chosen from.
function quitterRediffusion(b, o) {
    if (b.enPause) {
        b.enPause = false;
        o.push({ sorte: "pause", oui: false });
    }
    vers(b, "tableau", o);
    return son(o, "curseur");
}

// The replay has given its last step: the attract loop goes on; from the
// tables its last picture stays a moment.
function rediffusionFinie(b) {
    var o = [];
    if (b.scene === "demo") {
        suiteAttract(b, o);
    } else if (b.scene === "rediffusion" && !b.lue) {
        b.lue = true;
        b.t = 0;
    }
    return o;
}

// --- Title, mode menu and game start

function extras(b) {
    var pr = b.progression.extras;
    var tout = b.extrasSession;
    return {
        galerie: pr.galerie || tout,
        sonTest: pr.sonTest || tout,
        entrainement: pr.entrainement || tout,
        caravane: pr.caravane || tout,
        lune: pr.lune || tout || b.luneSession
    };
}

// The modes of the mode menu, in its order; the daily challenge opens with training.
function modesOuverts(b) {
    var x = extras(b);
    var m = ["arcade"];
    if (x.entrainement)
        m.push("entrainement", "defi");
    if (x.caravane)
        m.push("caravane");
    if (x.lune)
        m.push("lune");
    return m;
}

function memeCode(code, attendu) {
    if (code.length !== attendu.length)
        return false;
    for (var i = 0; i < code.length; i++) {
        if (code[i] !== attendu[i])
            return false;
    }
    return true;
}

function codeOuvert(o) {
    son(o, "code");
    o.push({ sorte: "code" });
}

function avancerTenue(b, o) {
    if (!b.actionTenue)
        return;
    b.tenueDepuis += 1;
    if (b.tenueDepuis === DUREES.codeTenue && !b.extrasSession) {
        b.extrasSession = true;
        codeOuvert(o);
    }
}

function actionTitre(b, a, repetition, o) {
    b.t = 0;
    if (!repetition) {
        b.code.push(a);
        if (b.code.length > CODE_LUNE.length)
            b.code.shift();
        if (memeCode(b.code, CODE_LUNE) && !b.luneSession) {
            b.luneSession = true;
            codeOuvert(o);
        }
    }
    if (a === "retour") {
        if (b.surBox)
            o.push({ sorte: "quitter" });
        return;
    }
    if (!jeuOuvert(b)) {
        if ((a === "tir" || a === "start") && !repetition)
            o.push({ sorte: "refus" });
        return;
    }
    if (a === "haut" || a === "bas") {
        b.rang = tourner(b.rang, a === "haut" ? -1 : 1, MENU.length);
        son(o, "curseur");
        return;
    }
    if ((a !== "tir" && a !== "start") || repetition)
        return;
    if (b.rang === 0) {
        b.modes = modesOuverts(b);
        if (b.modes.length === 1) {
            lancer(b, "arcade", 1, o);
        } else {
            vers(b, "modes", o);
            son(o, "valide");
            b.niveauChoisi = borner(b.reglages.entrainement.niveau, 1, niveauMaxEntrainement(b));
        }
    } else if (b.rang === 1) {
        vers(b, "options", o);
        son(o, "valide");
        b.options = optionsVisibles(b);
    } else {
        b.tableRecords = "arcade";
        vers(b, "tableau", o);
        son(o, "valide");
    }
}

function actionModes(b, a, o) {
    var n = b.modes.length;
    var m = b.modes[b.rang];
    if (a === "haut" || a === "bas") {
        b.rang = tourner(b.rang, a === "haut" ? -1 : 1, n);
        son(o, "curseur");
    } else if ((a === "gauche" || a === "droite") && m === "entrainement") {
        choisirNiveau(b, a === "gauche" ? -1 : 1);
        o.push({ sorte: "reglages" });
        son(o, "curseur");
    } else if (a === "lent" && m === "entrainement") {
        ouvrirPratique(b, o);
    } else if (a === "tir" || a === "start") {
        var niveau = m === "entrainement" ? b.niveauChoisi
                   : (m === "defi" ? Classements.niveauDuJour(b.jour) : 1);
        lancer(b, m, niveau, o);
    } else if (a === "retour" || a === "bombe") {
        vers(b, "titre", o);
        son(o, "curseur");
    }
}

// Training offers every stage up to the one after the highest passed.
function niveauMaxEntrainement(b) {
    return Math.max(1, Math.min(6, b.progression.niveauMax + 1));
}

// The training stage, one further or back, kept with the practice choices.
function choisirNiveau(b, sens) {
    b.niveauChoisi = borner(b.niveauChoisi + sens, 1, niveauMaxEntrainement(b));
    b.reglages.entrainement.niveau = b.niveauChoisi;
}

function lancer(b, mode, niveau, o) {
    if (!b.reglages.jeu.freePlay) {
        if (b.credits <= 0) {
            o.push({ sorte: "refus" });
            return o;
        }
        b.credits -= 1;
    }
    b.mode = mode;
    b.reussi = false;
    b.quitte = false;
    vers(b, "partie", o);
    if (mode === "defi") {
        // The same rules for every player of the day: its seed and stage,
        // NORMAL, 3 lives.
        table(b, "defi");
        o.push({ sorte: "depart", mode: "defi", niveau: niveau, difficulte: 1, vies: 3,
                 graine: Classements.graineDuJour(b.jour), jour: b.jour });
    } else if (mode === "entrainement") {
        // The practice choices: the session's aids, the clock's speed, the
        // heart, and whether the game counts.
        var e = b.reglages.entrainement, d = DEPARTS[departPratique(e)];
        o.push({ sorte: "depart", mode: mode, niveau: niveau, difficulte: b.reglages.jeu.difficulte,
                 vies: b.reglages.jeu.vies, graine: graineDepart(b),
                 aides: { depart: d.depart, phase: d.phase, invincible: e.invincible },
                 vitesse: e.vitesse, coeur: e.coeur, aidee: pratiqueAidee(e) });
    } else {
        o.push({ sorte: "depart", mode: mode, niveau: niveau, difficulte: b.reglages.jeu.difficulte,
                 vies: mode === "caravane" ? 3 : b.reglages.jeu.vies, graine: graineDepart(b) });
    }
    return o;
}

// Every run of the program gives the same sequence: 7920, 15839, ...
function graineDepart(b) {
    compteurGraines = (compteurGraines + 1) % 100000;
    return 1 + compteurGraines * 7919;
}

// --- The practice screen

// The entry of DEPARTS the practice choices `e` start at; the stage's start
// for a pair it does not list.
function departPratique(e) {
    for (var i = 0; i < DEPARTS.length; i++) {
        if (DEPARTS[i].depart === e.depart && DEPARTS[i].phase === e.phase)
            return i;
    }
    return 0;
}

// An aided practice game counts for nothing: a start beyond the stage's,
// invincibility, or a slowed clock. The heart always shown is no aid.
function pratiqueAidee(e) {
    return departPratique(e) > 0 || e.invincible || e.vitesse < 100;
}

function ouvrirPratique(b, o) {
    vers(b, "pratique", o);
    return son(o, "valide");
}

// The value a practice row shows: a text key with its number `n`, or a plain
// text; none for START.
function valeurPratique(b, nom) {
    var e = b.reglages.entrainement;
    switch (nom) {
    case "niveau": return { cle: String(b.niveauChoisi) };
    case "depart": return DEPARTS[departPratique(e)];
    case "invincible": return { cle: e.invincible ? /*cle*/ "ON" : /*cle*/ "OFF" };
    case "vitesse": return { cle: /*cle*/ "{n}%", n: e.vitesse };
    case "coeur": return { cle: TEXTES_COEUR[e.coeur] };
    }
    return { cle: "" };
}

// Changes the choice of a practice row, as the options do theirs: lists
// wrap, pairs toggle, the stage stays within those open; false for START.
function reglerPratique(b, nom, sens) {
    var e = b.reglages.entrainement;
    switch (nom) {
    case "niveau":
        choisirNiveau(b, sens);
        return true;
    case "depart":
        var d = DEPARTS[tourner(departPratique(e), sens, DEPARTS.length)];
        e.depart = d.depart;
        e.phase = d.phase;
        return true;
    case "invincible":
        e.invincible = !e.invincible;
        return true;
    case "vitesse":
        e.vitesse = suivantDans(VITESSES, e.vitesse, sens);
        return true;
    case "coeur":
        e.coeur = suivantDans(COEURS, e.coeur, sens);
        return true;
    }
    return false;
}

function actionPratique(b, a, o) {
    var nom = PRATIQUE[b.rang];
    if (a === "haut" || a === "bas") {
        b.rang = tourner(b.rang, a === "haut" ? -1 : 1, PRATIQUE.length);
        son(o, "curseur");
    } else if (a === "gauche" || a === "droite") {
        reglerPratiqueRangee(b, nom, a === "gauche" ? -1 : 1, o);
    } else if (a === "tir" || a === "start") {
        if (nom === "lancer")
            lancer(b, "entrainement", b.niveauChoisi, o);
        else
            reglerPratiqueRangee(b, nom, 1, o);
    } else if (a === "retour" || a === "bombe") {
        vers(b, "modes", o);
        b.rang = Math.max(0, b.modes.indexOf("entrainement"));
        son(o, "curseur");
    }
}

function reglerPratiqueRangee(b, nom, sens, o) {
    if (reglerPratique(b, nom, sens)) {
        o.push({ sorte: "reglages" });
        son(o, "curseur");
    }
}

// --- Pause, game end, continue and high-score entry

function actionPause(b, a, o) {
    if (a === "haut" || a === "bas") {
        b.rang = 1 - b.rang;
        son(o, "curseur");
    } else if (a === "start" || a === "retour" || a === "pause" || (a === "tir" && b.rang === 0)) {
        vers(b, "partie", o);
        o.push({ sorte: "pause", oui: false });
        son(o, "valide");
    } else if (a === "tir") {
        o.push({ sorte: "pause", oui: false });
        son(o, "valide");
        b.quitte = true;
        apresFin(b, o);
    }
}

function partieFinie(b, continuable) {
    var o = [];
    if (b.mode === "entrainement" || !continuable) {
        finPartie(b, o);
    } else {
        b.decompte = 9;
        vers(b, "continue", o);
    }
    return o;
}

function partieGagnee(b) {
    var o = [];
    if (b.mode === "entrainement" || b.mode === "defi") {
        vers(b, "finpartie", o);
        b.reussi = true;
    } else {
        vers(b, "generique", o);
    }
    return o;
}

function finPartie(b, o) {
    vers(b, "finpartie", o);
    b.reussi = false;
    return o;
}

// One second of the CONTINUE? countdown.
function seconde(b, o) {
    b.decompte -= 1;
    son(o, "decompte");
    if (b.decompte < 0)
        finPartie(b, o);
}

function actionContinue(b, a, repetition, o) {
    if (a === "tir" || a === "start") {
        if (jeuOuvert(b)) {
            if (!b.reglages.jeu.freePlay)
                b.credits -= 1;
            vers(b, "partie", o);
            o.push({ sorte: "continuer" });
        } else {
            o.push({ sorte: "refus" });
        }
    } else if ((a === "retour" || a === "bombe") && !repetition && b.t % DUREES.seconde > 6) {
        // Cuts the current second; a press in the first steps of a second is
        // ignored so that one press never cuts two.
        b.t = DUREES.seconde - 1;
    }
}

function apresFin(b, o) {
    var p = b.partie;
    if (b.mode === "entrainement") {
        if (b.quitte)
            return versTitre(b, o);
        b.modes = modesOuverts(b);
        vers(b, "modes", o);
        b.rang = Math.max(0, b.modes.indexOf("entrainement"));
        return o;
    }
    var r = p ? Stockage.rang(table(b, b.mode), p.score) : -1;
    if (r >= 0) {
        var ini = b.reglages.jeu.initiales;
        b.saisie = { lettres: [ini.charAt(0), ini.charAt(1), ini.charAt(2)], pos: 0, rang: r,
                     score: p.score, niveau: p.niveau };
        return vers(b, "saisie", o);
    }
    if (b.quitte)
        return versTitre(b, o);
    b.tableRecords = p ? b.mode : "arcade";
    b.attract = 2;
    return vers(b, "records", o);
}

function actionSaisie(b, a, o) {
    var s = b.saisie;
    if (a === "haut" || a === "bas") {
        var i = Stockage.LETTRES.indexOf(s.lettres[s.pos]);
        s.lettres[s.pos] = Stockage.LETTRES.charAt(tourner(Math.max(0, i), a === "haut" ? 1 : -1,
                                                           Stockage.LETTRES.length));
        son(o, "curseur");
    } else if (a === "tir" || a === "start" || a === "droite") {
        s.pos += 1;
        // The last letter's confirmation is heard once the entry is kept: a
        // program ended at that sound still has it.
        if (s.pos >= 3)
            validerSaisie(b, o);
        son(o, "valide");
    } else if ((a === "retour" || a === "bombe" || a === "gauche") && s.pos > 0) {
        s.pos -= 1;
        son(o, "curseur");
    }
}

function validerSaisie(b, o) {
    var s = b.saisie;
    var nom = s.lettres.join("");
    table(b, b.mode);
    Stockage.inserer(b.scores, b.mode, { nom: nom, score: s.score, niveau: s.niveau });
    b.reglages.jeu.initiales = Stockage.initiales(nom);
    o.push({ sorte: "record", mode: b.mode, nom: nom, score: s.score, rang: s.rang });
    o.push({ sorte: "reglages" });
    if (b.quitte)
        return versTitre(b, o);
    b.tableRecords = b.mode;
    b.attract = 2;
    return vers(b, "records", o);
}

// --- Options, gallery, sound test, achievements

function optionsVisibles(b) {
    var x = extras(b);
    var l = OPTIONS.filter(function (nom) { return b.manettes || OPTIONS_MANETTE.indexOf(nom) < 0; });
    if (x.galerie)
        l.push("galerie");
    if (x.sonTest)
        l.push("sontest");
    l.push("succes", "commandes", "retour");
    return l;
}

function libelle(nom) {
    return LIBELLES.hasOwnProperty(nom) ? LIBELLES[nom] : nom;
}

// A setting from 0 to 1 as a level 0 to 10, halves going up.
function niveauOption(v) {
    return Math.floor(v * 10 + 0.5);
}

// The level one tenth up or down, kept within 0 to 10.
function dix(v, sens) {
    return borner(niveauOption(v) + sens, 0, 10) / 10;
}

function affichageCourant(b) {
    return b.reglages.crt.affichage !== "" ? b.reglages.crt.affichage : b.modeEcran;
}

function valeurOption(b, nom) {
    var r = b.reglages;
    if (NIVEAUX_OPTIONS.hasOwnProperty(nom))
        return niveauOption(r[NIVEAUX_OPTIONS[nom][0]][NIVEAUX_OPTIONS[nom][1]]);
    switch (nom) {
    case "langue": return r.jeu.langue === "" ? "AUTO" : r.jeu.langue;
    case "difficulte": return DIFFICULTES[r.jeu.difficulte];
    case "vies": return String(r.jeu.vies);
    case "tirAuto": return TEXTES_TIR_AUTO[r.jeu.tirAuto];
    case "secousse": return r.jeu.secousse ? /*cle*/ "ON" : /*cle*/ "OFF";
    case "pieces": return r.jeu.freePlay ? /*cle*/ "FREE PLAY" : /*cle*/ "1 COIN";
    case "affichage": return TEXTES_AFFICHAGE[affichageCourant(b)] || "";
    case "crt": return r.crt.actif ? /*cle*/ "crt|ON" : /*cle*/ "crt|OFF";
    case "zoneMorte": return TEXTE_POURCENT;
    }
    return "";
}

// The values a row's text takes, or nothing.
function valeursOption(b, nom) {
    return nom === "zoneMorte" ? { n: Math.round(b.reglages.jeu.zoneMorte * 100) } : undefined;
}

function suivantDans(liste, valeur, sens) {
    return liste[tourner(Math.max(0, liste.indexOf(valeur)), sens, liste.length)];
}

// Changes the setting of a row; false for rows without one.
function regler(b, nom, sens) {
    var r = b.reglages;
    if (NIVEAUX_OPTIONS.hasOwnProperty(nom)) {
        var g = r[NIVEAUX_OPTIONS[nom][0]], f = NIVEAUX_OPTIONS[nom][1];
        g[f] = dix(g[f], sens);
        return true;
    }
    switch (nom) {
    case "langue":
        r.jeu.langue = suivantDans(b.langues && b.langues.length ? b.langues : [""], r.jeu.langue, sens);
        return true;
    case "difficulte":
        r.jeu.difficulte = borner(r.jeu.difficulte + sens, 0, 2);
        return true;
    case "vies":
        r.jeu.vies = borner(r.jeu.vies + sens, 2, 5);
        return true;
    case "tirAuto":
        r.jeu.tirAuto = suivantDans(TIR_AUTO, r.jeu.tirAuto, sens);
        return true;
    case "secousse":
        r.jeu.secousse = !r.jeu.secousse;
        return true;
    case "pieces":
        r.jeu.freePlay = !r.jeu.freePlay;
        return true;
    case "affichage":
        r.crt.affichage = suivantDans(AFFICHAGE, affichageCourant(b), sens);
        return true;
    case "crt":
        r.crt.actif = !r.crt.actif;
        return true;
    case "zoneMorte":
        r.jeu.zoneMorte = borner(Math.round(r.jeu.zoneMorte * 10) + sens, ZONE_MORTE[0], ZONE_MORTE[1]) / 10;
        return true;
    }
    return false;
}

function actionOptions(b, a, o) {
    var n = b.options.length;
    var nom = b.options[b.rang];
    if (a === "haut" || a === "bas") {
        b.rang = tourner(b.rang, a === "haut" ? -1 : 1, n);
        son(o, "curseur");
    } else if (a === "gauche" || a === "droite") {
        reglerRangee(b, nom, a === "gauche" ? -1 : 1, o);
    } else if (a === "tir" || a === "start") {
        if (nom === "retour") {
            vers(b, "titre", o);
            son(o, "curseur");
        } else if (SOUS_OPTIONS.indexOf(nom) >= 0) {
            var depuis = b.rang;
            vers(b, nom, o);
            son(o, "valide");
            b.retourOption = depuis;
            if (nom === "galerie")
                b.galerie = sujetsGalerie(b);
        } else {
            reglerRangee(b, nom, 1, o);
        }
    } else if (a === "retour" || a === "bombe") {
        vers(b, "titre", o);
        son(o, "curseur");
    }
}

// Every change is saved at once, also when a bound kept the value.
function reglerRangee(b, nom, sens, o) {
    if (regler(b, nom, sens)) {
        o.push({ sorte: "reglages" });
        son(o, "curseur");
    }
}

// Back in the options on the row that opened the screen.
function retourOptions(b, o) {
    vers(b, "options", o);
    son(o, "curseur");
    b.rang = b.retourOption || 0;
    return o;
}

// The CONTROLS screen. Every key press of its wait goes to toucheCommandes;
// what still arrives here then is a click, a tap or a pointer's back, which
// gives the wait up.
function actionCommandes(b, a, o) {
    var ligne = LIGNES_COMMANDES[b.rang];
    if (b.attente > 0) {
        b.attente = 0;
        son(o, "curseur");
    } else if (a === "haut" || a === "bas") {
        b.rang = tourner(b.rang, a === "haut" ? -1 : 1, LIGNES_COMMANDES.length);
        son(o, "curseur");
    } else if (a === "tir" || a === "start") {
        if (ligne === "sortir") {
            retourOptions(b, o);
        } else if (ligne === "defaut") {
            b.reglages.commandes = {};
            b.reglages.manette = {};
            o.push({ sorte: "reglages" });
            son(o, "valide");
        } else {
            b.attente = DUREES.attenteTouche;
            son(o, "valide");
        }
    } else if (a === "retour" || a === "bombe") {
        retourOptions(b, o);
    }
}

function attendTouche(b) {
    return b.scene === "commandes" && b.attente > 0;
}

// The keys the CONTROLS screen takes before any binding: every key during
// its wait, and Escape, which always gives the wait up or leaves, whatever
// it is bound to.
function prendTouche(b, code) {
    return attendTouche(b) || (b.scene === "commandes" && code === Commandes.ECHAP);
}

// A key pressed during the wait becomes the action's first key; a key that
// can never be bound leaves it waiting.
function toucheCommandes(b, code) {
    var o = [];
    if (!prendTouche(b, code))
        return o;
    if (code === Commandes.ECHAP) {
        if (!attendTouche(b))
            return retourOptions(b, o);
        b.attente = 0;
        return son(o, "curseur");
    }
    if (!Commandes.estCode(code))
        return o;
    b.reglages.commandes = Commandes.lier(b.reglages.commandes, LIGNES_COMMANDES[b.rang], code);
    b.attente = 0;
    o.push({ sorte: "reglages" });
    return son(o, "valide");
}

// A pad button, as the host announces it while the CONTROLS screen is
// shown. During the wait it takes the row's action, except B, which gives
// the wait up as Escape does, and the d-pad, which moves through the screen.
function boutonManette(b, nom) {
    var o = [];
    if (b.scene !== "commandes")
        return o;
    if (attendTouche(b)) {
        if (nom === "est") {
            b.attente = 0;
            son(o, "curseur");
        } else if (Commandes.BOUTONS.indexOf(nom) >= 0 && nom.indexOf("croix_") !== 0) {
            b.reglages.manette = Commandes.lierBouton(b.reglages.manette, nom, LIGNES_COMMANDES[b.rang]);
            b.attente = 0;
            o.push({ sorte: "reglages" });
            son(o, "valide");
        }
        return o;
    }
    return PAD_COMMANDES.hasOwnProperty(nom) ? action(b, PAD_COMMANDES[nom], false) : o;
}

function actionGalerie(b, a, o) {
    if (a === "haut" || a === "bas") {
        b.rang = tourner(b.rang, a === "haut" ? -1 : 1, Math.max(1, b.galerie.length));
        son(o, "curseur");
    } else if (a === "retour" || a === "bombe" || a === "tir" || a === "start") {
        retourOptions(b, o);
    }
}

function actionSonTest(b, a, o) {
    var n = Math.max(1, b.pistesSon);
    if (a === "haut" || a === "bas") {
        b.rang = tourner(b.rang, a === "haut" ? -1 : 1, n);
        son(o, "curseur");
    } else if (a === "gauche" || a === "droite") {
        b.rang = borner(b.rang + (a === "gauche" ? -10 : 10), 0, n - 1);
        son(o, "curseur");
    } else if (a === "tir" || a === "start") {
        b.sonJoue = true;
        o.push({ sorte: "sontest", rang: b.rang });
    } else if (a === "bombe" && b.sonJoue) {
        // The first press stops the track, the next one leaves.
        b.sonJoue = false;
        o.push({ sorte: "sontest", rang: -1 });
    } else if (a === "retour" || a === "bombe") {
        b.sonJoue = false;
        o.push({ sorte: "sontest", rang: -1 });
        retourOptions(b, o);
    }
}

function nombreSucces() {
    return Succes.LISTE.length;
}

function actionSucces(b, a, o) {
    var n = nombreSucces();
    if (a === "haut" || a === "bas") {
        b.rang = tourner(b.rang, a === "haut" ? -1 : 1, n);
        son(o, "curseur");
    } else if (a === "gauche" || a === "droite") {
        b.rang = borner(b.rang + (a === "gauche" ? -10 : 10), 0, n - 1);
        son(o, "curseur");
    } else if (a === "retour" || a === "bombe" || a === "tir" || a === "start") {
        retourOptions(b, o);
    }
}

// The enemies met, in the order they were first met, then the bosses beaten.
function sujetsGalerie(b) {
    var l = [], i;
    var vus = b.progression.ennemisVus;
    for (i = 0; i < vus.length; i++) {
        var k = vus[i];
        if (k !== "boss" && Ennemis.TYPES.hasOwnProperty(k))
            l.push({ img: Ennemis.TYPES[k].img, nom: Ennemis.TYPES[k].nom });
    }
    var boss = b.progression.bossVaincus;
    for (i = 0; i < boss.length; i++) {
        var n = boss[i];
        if (n >= 1 && n <= Niveaux.BOSS.length)
            l.push({ img: Niveaux.BOSS[n - 1].img, nom: Niveaux.BOSS[n - 1].nom });
    }
    return l;
}

// First row shown of a scrolling list of n rows showing `lignes` at once:
// the selection sits in the middle (sixth of twelve) except near the ends.
function debutListe(n, rang, lignes) {
    return Math.max(0, Math.min(n - lignes, rang - Math.floor((lignes - 1) / 2)));
}

function debutSonTest(b) {
    return debutListe(b.pistesSon, b.rang, LIGNES_LISTE);
}

function debutSucces(b) {
    return debutListe(nombreSucces(), b.rang, LIGNES_LISTE);
}

function debutOptions(b) {
    return debutListe(b.options.length, b.rang, LIGNES_OPTIONS);
}

// --- Pointer

function nombreRangees(b) {
    switch (b.scene) {
    case "titre": return jeuOuvert(b) ? MENU.length : 0;
    case "modes": return b.modes.length;
    case "options": return Math.min(LIGNES_OPTIONS, b.options.length - debutOptions(b));
    case "pratique": return PRATIQUE.length;
    case "galerie": return b.galerie.length;
    case "sontest": return Math.min(LIGNES_LISTE, b.pistesSon - debutSonTest(b));
    case "succes": return Math.min(LIGNES_LISTE, nombreSucces() - debutSucces(b));
    case "pause": return PAUSE.length;
    case "commandes": return LIGNES_COMMANDES.length;
    }
    return 0;
}

function rangeePointee(b, x, y) {
    if (!ZONES.hasOwnProperty(b.scene))
        return -1;
    var z = ZONES[b.scene];
    if (x < z[0] || x >= z[1] || y < z[2])
        return -1;
    var i = Math.floor((y - z[2]) / z[3]);
    if (i >= nombreRangees(b))
        return -1;
    if (b.scene === "sontest")
        return i + debutSonTest(b);
    if (b.scene === "succes")
        return i + debutSucces(b);
    if (b.scene === "options")
        return i + debutOptions(b);
    return i;
}

// The training row when (x, y) lies on its PRACTICE mark, else -1.
function marquePointee(b, x, y) {
    var i = b.scene === "modes" ? b.modes.indexOf("entrainement") : -1;
    var z = ZONES.modes;
    if (i < 0 || x < MARQUE_PRATIQUE[0] || x >= MARQUE_PRATIQUE[1])
        return -1;
    return Math.floor((y - z[2]) / z[3]) === i && y >= z[2] ? i : -1;
}

function survol(b, x, y) {
    var o = [];
    // The row waiting for a key stays the one chosen.
    if (attendTouche(b))
        return o;
    var m = marquePointee(b, x, y);
    var r = m >= 0 ? m : rangeePointee(b, x, y);
    if (r >= 0 && r !== b.rang) {
        b.rang = r;
        if (b.scene === "titre")
            b.t = 0;
        son(o, "curseur");
    }
    return o;
}

// A click or a tap outside a game.
function pointe(b, x, y) {
    if (b.scene === "tableau") {
        var r = PREMIERE_LIGNE;
        var premiere = x >= r[0] && x < r[1] && y >= r[2] && y < r[3];
        return premiere && rediffusionPremiere(b, b.tableRecords) ? regarder(b, []) : quitterTableau(b, []);
    }
    if (b.scene === "saisie") {
        var dans = x >= SAISIE[0] && x < SAISIE[1] && y >= SAISIE[2] && y < SAISIE[4];
        return action(b, dans ? (y < SAISIE[3] ? "haut" : "bas") : "tir", false);
    }
    if (!ZONES.hasOwnProperty(b.scene) || (b.scene === "titre" && !jeuOuvert(b)) || attendTouche(b))
        return action(b, "tir", false);
    if (marquePointee(b, x, y) >= 0)
        return ouvrirPratique(b, []);
    var r = rangeePointee(b, x, y);
    if (r < 0)
        return [];
    var change = r !== b.rang;
    b.rang = r;
    if (b.scene === "galerie" || b.scene === "succes")
        return change ? son([], "curseur") : [];
    if (b.scene === "options" && x >= VALEUR[0] && SOUS_OPTIONS.indexOf(b.options[r]) < 0 && b.options[r] !== "retour")
        return action(b, x < VALEUR[1] ? "gauche" : "droite", false);
    if (b.scene === "pratique" && x >= VALEUR_PRATIQUE[0] && PRATIQUE[r] !== "lancer")
        return action(b, x < VALEUR_PRATIQUE[1] ? "gauche" : "droite", false);
    return action(b, "tir", false);
}
