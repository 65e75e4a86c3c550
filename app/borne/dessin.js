.pragma library
.import "../moteur/borne.js" as Borne
.import "../moteur/classements.js" as Classements
.import "../i18n/langue.js" as Langues

// Where the cabinet screens put things that take more than a coordinate:
// the lanterns of the menus, the CONTINUE? fuse, the rising end credits, the
// firework bouquets and the achievement banner.

// Scenes drawn over the quay at night, and those that veil it too.
var FONDS = ["records", "tableau", "regles", "modes", "options", "pratique", "saisie", "generique", "galerie",
             "sontest", "succes", "commandes"];
var VOILES = ["regles", "options", "pratique", "galerie", "sontest", "succes", "commandes"];
var RANGS = ["rang_or", "rang_papier", "rang_bronze"];

function dans(liste, scene) {
    return liste.indexOf(scene) >= 0;
}

// The lit lantern flickers on the selected row; the others are out.
function lanterne(choisie) {
    return choisie ? "menu_lanterne" : "menu_lanterne_eteinte";
}

function styleRangee(choisie) {
    return choisie ? "ambre" : "gris";
}

function lanterneRang(i) {
    return i < RANGS.length ? RANGS[i] : "rang";
}

// The fuse loses one notch a second: frame 10 while 9 shows, 1 at 0.
function imageMeche(decompte) {
    return Math.max(0, Math.min(10, decompte + 1));
}

// The flame along the fuse from its left end, bobbing slightly: {x, y}
// relative to the fuse's anchor.
function flamme(decompte) {
    var fx = Math.max(4, 94 - 9 * imageMeche(decompte));
    return { x: fx, y: Math.round(3 * Math.sin(0.18 * fx)) };
}

// The step a bouquet's burst is at: it plays once, holds, and starts again,
// the four out of step.
function pasBouquet(t, i, images) {
    return (t + 37 * i) % (4 * images + 40);
}

// The lines of the end credits, "" for a blank line; the first is the
// game's name, never translated.
function lignesGenerique(vaincus) {
    if (vaincus >= 6)
        return ["FANALIS", "", /*cle*/ "KAVIO RELIT", /*cle*/ "EVERY LANTERN IN THE HARBOR", "", /*cle*/ "AN MORVANTE GAME", "",
                /*cle*/ "THANKS FOR PLAYING"];
    return ["FANALIS", "", /*cle*/ "KAVIO CROSSED", /*cle*/ "THE HARBOR FESTIVAL", "", /*cle*/ "BOSSES BEATEN: {n} OF 6", "",
            /*cle*/ "AN MORVANTE GAME", "", /*cle*/ "THANKS FOR PLAYING"];
}

// The column rises one pixel every 3 steps from the bottom of the screen.
function hautGenerique(t) {
    return 270 - Math.floor(t / 3);
}

// The banner stays clear of the help line of the tables, the mode menu, the
// practice screen, the gallery and the achievements, and of the credits
// rising from the bottom.
var AVEC_AIDE = ["tableau", "modes", "pratique", "galerie", "succes"];
function yBandeau(scene) {
    if (scene === "generique")
        return 8;
    if (dans(AVEC_AIDE, scene))
        return 236;
    return 258;
}

// The mode menu row's text: its name, the stage chosen for training, the
// day's stage for the daily challenge, in the current language.
function texteMode(mode, niveauChoisi, jour) {
    var nom = Langues.t(Borne.NOMS_MODES[mode] || mode);
    if (mode === "entrainement")
        return nom + "  " + Langues.t("< STAGE {n} >", { n: niveauChoisi });
    if (mode === "defi")
        return nom + "  " + Langues.t("STAGE {n}", { n: Classements.niveauDuJour(jour) });
    return nom;
}

// The y of the practice screen's row i, in the middle of its pointer band.
function lignePratique(i) {
    var z = Borne.ZONES.pratique;
    return z[2] + Math.floor(z[3] / 2) + z[3] * i;
}

// The selected entry of a list of n, clamped to it.
function choisi(rang, n) {
    return Math.max(0, Math.min(n - 1, rang));
}
