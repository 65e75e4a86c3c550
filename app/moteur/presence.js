.pragma library

// The player's status on the platform: a token key and two values that the
// platform turns into a line from the token table below. The game never
// sends display text itself.

var MODES = ["arcade", "entrainement", "caravane", "lune", "defi"];
var NIVEAUX = 6;

// Token texts, [French, English].
var TEXTES = {
    "#Etat_Titre": ["Au festival du port, écran titre", "At the harbour festival, title screen"],
    "#Etat_Menus": ["Prépare son cerf-volant", "Getting the kite ready"],
    "#Etat_Succes": ["Regarde ses succès", "Looking at achievements"],
    "#Etat_Records": ["Regarde les records", "Looking at high scores"],
    "#Etat_Partie": ["{#Mode_%mode%} : {#Niveau_%niveau%}", "{#Mode_%mode%}: {#Niveau_%niveau%}"],
    "#Etat_Boss": ["{#Mode_%mode%} : contre {#Boss_%niveau%}", "{#Mode_%mode%}: fighting {#Boss_%niveau%}"],
    "#Etat_Pause": ["{#Mode_%mode%} : en pause", "{#Mode_%mode%}: paused"],
    "#Etat_Continue": ["{#Mode_%mode%} : CONTINUER ?", "{#Mode_%mode%}: CONTINUE?"],
    "#Etat_Record": ["Inscrit un record", "Entering a high score"],
    "#Etat_Generique": ["A traversé le festival du port", "Crossed the harbour festival"],
    "#Mode_arcade": ["Arcade", "Arcade"],
    "#Mode_entrainement": ["Entraînement", "Training"],
    "#Mode_caravane": ["Caravane des boss", "Boss Caravan"],
    "#Mode_lune": ["Lune rouge", "Red Moon"],
    "#Mode_defi": ["Défi du jour", "Daily challenge"],
    "#Niveau_1": ["les quais", "the docks"],
    "#Niveau_2": ["le marché", "the market"],
    "#Niveau_3": ["le pont", "the bridge"],
    "#Niveau_4": ["le port", "the harbour"],
    "#Niveau_5": ["la pagode", "the pagoda"],
    "#Niveau_6": ["la lune", "the moon"],
    "#Boss_1": ["la Jonque-lampion", "the Lamp Junk"],
    "#Boss_2": ["le Tigre de papier", "the Paper Tiger"],
    "#Boss_3": ["le Grand dragon de défilé", "the Great Parade Dragon"],
    "#Boss_4": ["le Roi-lanterne", "the Lantern King"],
    "#Boss_5": ["la Cloche de bronze", "the Bronze Bell"],
    "#Boss_6": ["le Lièvre de jade", "the Jade Hare"]
};

// Scenes of a running game, and the token of every other scene.
var JEU = { partie: "#Etat_Partie", pause: "#Etat_Pause", "continue": "#Etat_Continue", finpartie: "#Etat_Continue" };
var AILLEURS = {
    saisie: "#Etat_Record",
    generique: "#Etat_Generique",
    succes: "#Etat_Succes",
    tableau: "#Etat_Records",
    records: "#Etat_Records",
    rediffusion: "#Etat_Records",
    modes: "#Etat_Menus",
    options: "#Etat_Menus",
    pratique: "#Etat_Menus",
    galerie: "#Etat_Menus",
    sontest: "#Etat_Menus"
};

function etat(scene, mode, partie) {
    if (JEU.hasOwnProperty(scene)) {
        var m = MODES.indexOf(mode) >= 0 ? mode : "arcade";
        var n = partie ? Math.max(1, Math.min(NIVEAUX, partie.niveau)) : 1;
        var cle = scene === "partie" && partie && partie.boss ? "#Etat_Boss" : JEU[scene];
        return { cle: cle, mode: m, niveau: String(n) };
    }
    return { cle: AILLEURS.hasOwnProperty(scene) ? AILLEURS[scene] : "#Etat_Titre", mode: "", niveau: "" };
}

function pareil(a, b) {
    return !!a && !!b && a.cle === b.cle && a.mode === b.mode && a.niveau === b.niveau;
}

// The text of a token, "" for a token made from an empty value.
function texte(cle, langue) {
    return TEXTES.hasOwnProperty(cle) ? TEXTES[cle][langue] : "";
}

// The line the platform shows for a state; `langue` 0 French, 1 English.
function rendre(e, langue) {
    var mode = e.mode === "" ? "" : texte("#Mode_" + e.mode, langue);
    var niveau = e.niveau === "" ? "" : texte("#Niveau_" + e.niveau, langue);
    var boss = e.niveau === "" ? "" : texte("#Boss_" + e.niveau, langue);
    return texte(e.cle, langue)
        .split("{#Mode_%mode%}").join(mode)
        .split("{#Niveau_%niveau%}").join(niveau)
        .split("{#Boss_%niveau%}").join(boss);
}
