.pragma library
.import "../moteur/borne.js" as Borne
.import "../moteur/classements.js" as Classements
.import "../i18n/langue.js" as Langues
.import "../ecran/sprites.js" as Sprites
.import "../ecran/police.js" as Police
.import "../moteur/ennemis.js" as Ennemis
.import "../moteur/niveaux.js" as Niveaux

// Where the cabinet screens put things that take more than a coordinate:
// the lanterns of the menus, the CONTINUE? fuse, the rising end credits, the
// firework bouquets, the achievement banner, and what is placed from the
// size of a picture so that it never covers a text.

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

// CONTINUE? from the top: its heading at y 30, Kavio from y 40, then the
// countdown digit and the fuse, each 6 pixels under what is above, from the
// sizes of the pictures: { portrait: Kavio's anchor y, chiffre: the digit's
// y, meche: the fuse's anchor y }.
function dispositionContinue() {
    var k = Sprites.entree("kavio_continue"), m = Sprites.entree("meche");
    var chiffre = 40 + k[1] + 6;
    return { portrait: 40 + k[4], chiffre: chiffre, meche: chiffre + Police.P.grand.hauteur + 6 + m[4] };
}

// GAME OVER or STAGE CLEAR 4 pixels under Kavio's portrait `nom`, anchored
// at (240, 90).
function ligneFinPartie(nom) {
    var k = Sprites.entree(nom);
    return 90 - k[4] + k[1] + 4;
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
        return ["FANALIS", "", /*cle*/ "KAVIO RELIT", /*cle*/ "EVERY LANTERN IN THE HARBOUR", "", /*cle*/ "A MORVANTE GAME", "",
                /*cle*/ "THANKS FOR PLAYING"];
    return ["FANALIS", "", /*cle*/ "KAVIO CROSSED", /*cle*/ "THE HARBOUR FESTIVAL", "", /*cle*/ "BOSSES BEATEN: {n} OF 6", "",
            /*cle*/ "A MORVANTE GAME", "", /*cle*/ "THANKS FOR PLAYING"];
}

// The column rises one pixel every 3 steps from the bottom of the screen.
function hautGenerique(t) {
    return 270 - Math.floor(t / 3);
}

// Kavio in triumph in the bottom right corner of the credits, 4 pixels from
// the screen's edges; the column of lines, from x 160, keeps 4 pixels from
// him: { x, y } of his anchor, and the room of a line.
var KAVIO_GENERIQUE = "kavio_victoire";
var COLONNE_GENERIQUE = 160;
function kavioGenerique() {
    var k = Sprites.entree(KAVIO_GENERIQUE);
    return { x: 476 - k[0] + k[3], y: 266 - k[1] + k[4] };
}

function largeurGenerique() {
    return 476 - Sprites.entree(KAVIO_GENERIQUE)[0] - 4 - COLONNE_GENERIQUE;
}

// The achievement banner stays clear of the help line of the tables, the
// mode menu, the practice screen, the gallery, the achievements and the
// CONTROLS screen, and of the credits: at the top while their column is
// low, at the bottom left of Kavio once it has risen. In play it never
// hides Kavio: low in the zone while he flies in its upper half, above the
// middle (and under the moon of the last stage) while he flies low.
var AVEC_AIDE = ["tableau", "modes", "pratique", "galerie", "succes", "commandes"];
var EN_JEU = ["partie", "demo", "rediffusion"];

// Where the banner is centred: { x, y }; `kavioBas`: Kavio flies in the
// lower half of the zone.
function placeBandeau(scene, t, kavioBas) {
    if (scene === "generique")
        return hautGenerique(t) >= 19 ? { x: 240, y: 8 } : { x: 190, y: 258 };
    if (dans(EN_JEU, scene) && kavioBas)
        return { x: 240, y: 100 };
    return { x: 240, y: dans(AVEC_AIDE, scene) ? 236 : 258 };
}

// The gallery's chosen subject is anchored here; its name goes 4 pixels
// under the lowest frame of all the subjects, and the rows' names, from
// x 70, end 4 pixels before the widest, so that no boss covers a text.
var SUJET_GALERIE = [340, 130];
var GALERIE = (function () {
    var noms = [], k, bas = 0, gauche = 480;
    for (k in Ennemis.TYPES)
        noms.push(Ennemis.TYPES[k].img);
    for (k = 0; k < Niveaux.BOSS.length; k++)
        noms.push(Niveaux.BOSS[k].img);
    for (k = 0; k < noms.length; k++) {
        var e = Sprites.entree(noms[k]);
        bas = Math.max(bas, SUJET_GALERIE[1] - e[4] + e[1]);
        gauche = Math.min(gauche, SUJET_GALERIE[0] - e[3]);
    }
    return { ligneNom: bas + 4, largeurRangee: gauche - 4 - 70 };
})();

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
