.pragma library
.import "fixe.js" as Fixe
.import "../commun/moteur/alea.js" as Alea

// One game of Kavio over the lantern festival, advanced by fixed steps of
// 1/60 s. The session record is plain data: `creer` makes it, `pas` advances
// it with the held controls of one step and returns what happened as events;
// drawing, sound, achievements and the cabinet only read it.

var U = Fixe.UN;
var LARGEUR = 240 * U;
var HAUTEUR = 270 * U;

var B_GAUCHE = 1;
var B_DROITE = 2;
var B_HAUT = 4;
var B_BAS = 8;
var B_TIR = 16;
var B_BOMBE = 32;
var B_LENT = 64;

// Speeds in units per step, durations in steps, distances in pixels.
var REGLES = {
    vitesse: 512,
    vitesseLente: 256,
    diagonale: 181,
    bord: { x0: 8, x1: 232, y0: 16, y1: 258 },
    sensible: 1,
    cadenceTir: 5,
    petard: { v: 1536, degat: 2 },
    etincelle: { v: 1280, degat: 1 },
    mort: 60,
    invulnerable: 120,
    bombe: 90,
    invulBombe: 150,
    bombesDepart: 3,
    bombesMax: 5,
    plafondBoss: 6,
    puissanceMax: 4,
    chaine: [100, 200, 300, 500, 800, 1000, 2000, 3000, 5000, 10000],
    lanternesPetard: 50,
    jadeMax: 10000,
    petardMax: 5000,
    petite: 10,
    extends: [300000, 1000000],
    scoreMax: 9999999,
    depart: 120,
    bilan: 240,
    alerte: 150,
    entreeBoss: 150,
    finBoss: 120,
    ballesMax: 420,
    rayonBalle: 2,
    rayonPrise: 14,
    attraction: 1024,
    montee: 80,
    chute: 320,
    flottaison: 3,
    bilanLanterne: 500,
    bilanPetard: 5000,
    bilanSansPerte: 100000,
    bossPoints: 50000,
    caravaneTemps: 18000,
    caravaneBonus: 100,
    revanche: 512,
    viesEntrainement: 9,
    bonusMax: 160
};

// Salvos by shot power: firecrackers by their x offset (px), sparks by
// [angle offset from straight up, x offset (px)].
var SALVES = [
    null,
    { petards: [-6, 6], etincelles: [] },
    { petards: [-8, 0, 8], etincelles: [] },
    { petards: [-8, 0, 8], etincelles: [[-16, -6], [16, 6]] },
    { petards: [-12, -6, 0, 6, 12], etincelles: [[-16, -6], [16, 6], [-32, -10], [32, 10]] }
];

var HAUT_TIR = -16 * U;
var GAUCHE_TIR = -8 * U;
var DROITE_TIR = 248 * U;

function option(o, nom, defaut) {
    return o && o[nom] !== undefined && o[nom] !== null ? o[nom] : defaut;
}

// A new session in its start countdown at the chosen stage.
function creer(o) {
    var mode = option(o, "mode", "arcade");
    var graine = option(o, "graine", 1);
    var vies = mode === "entrainement" ? REGLES.viesEntrainement : option(o, "vies", 3);
    var p = {
        mode: mode,
        difficulte: option(o, "difficulte", 1),
        tour: mode === "lune" ? 2 : 1,
        graine: graine,
        alea: Alea.creer(graine),
        viesDepart: vies,
        niveau: option(o, "niveau", 1),
        pas: 0,
        t: 0,
        etat: "depart",
        minuteur: REGLES.depart,
        defil: 0,
        joueur: {
            x: 120 * U,
            y: 240 * U,
            vies: vies,
            bombes: REGLES.bombesDepart,
            puissance: mode === "caravane" ? REGLES.puissanceMax : 1,
            invul: REGLES.depart,
            mort: 0,
            cadence: 0,
            lent: false,
            inclinaison: 0
        },
        score: 0,
        prochainExtend: 0,
        chaine: 0,
        lanternes: 0,
        lanternesNiveau: 0,
        viesPerdues: 0,
        continues: 0,
        tirs: [],
        ennemis: [],
        balles: [],
        bonus: [],
        reserve: [],
        bombe: 0,
        bombeBoss: 0,
        boss: null,
        bossEtat: "",
        bossMinuteur: 0,
        phase: 0,
        entrees: [],
        ip: 0,
        groupes: {},
        prochainId: 1,
        vus: {},
        evenements: [],
        bilan: null,
        tempsCaravane: 0,
        vaincus: [],
        precedent: 0
    };
    preparerNiveau(p);
    return p;
}

// Raises an event at a place in units (shown in whole pixels of the zone);
// the caller adds the fields of its kind to the record returned.
function evenement(p, sorte, x, y) {
    var e = { sorte: sorte, x: Fixe.px(x), y: Fixe.px(y) };
    p.evenements.push(e);
    return e;
}

function evenementJoueur(p, sorte) {
    return evenement(p, sorte, p.joueur.x, p.joueur.y);
}

// One step of 1/60 s with the held controls `entree` ({ touches, cible }).
function pas(p, entree) {
    p.evenements = [];
    var touches = entree && entree.touches ? entree.touches : 0;
    var cible = entree && entree.cible ? entree.cible : null;
    p.pas += 1;
    if (p.mode === "caravane" && (p.etat === "depart" || p.etat === "jeu"))
        p.tempsCaravane += 1;

    switch (p.etat) {
    case "depart":
        piloter(p, touches, cible);
        bougerTirs(p);
        p.minuteur -= 1;
        if (p.minuteur <= 0) {
            p.etat = "jeu";
            evenement(p, "partez", 0, 0);
            if (p.mode === "caravane")
                lancerBoss(p);
        }
        break;
    case "jeu":
        p.t += 1;
        defiler(p);
        scenario(p);
        piloter(p, touches, cible);
        bougerTirs(p);
        bougerEnnemis(p);
        bougerBoss(p);
        bougerBalles(p);
        bougerBonus(p);
        collisions(p);
        if (p.bombe > 0)
            bombeEnCours(p);
        retirerEnnemis(p);
        break;
    case "bilan":
        piloter(p, touches, cible);
        bougerTirs(p);
        bougerBonus(p);
        p.minuteur -= 1;
        if (p.minuteur <= 0)
            niveauSuivant(p);
        break;
    }
    p.precedent = touches;
    return p.evenements;
}

function borner(v, min, max) {
    return v < min ? min : (v > max ? max : v);
}

// Kavio: his fall, movement by keys or pointer, salvos and the firecracker.
function piloter(p, touches, cible) {
    var j = p.joueur;
    if (j.mort > 0) {
        j.mort -= 1;
        if (j.mort === 0) {
            if (j.vies <= 0) {
                p.etat = "fin";
                evenement(p, "fin", 0, 0);
                return;
            }
            j.x = 120 * U;
            j.y = 240 * U;
            j.invul = REGLES.invulnerable;
            j.bombes = REGLES.bombesDepart;
            evenementJoueur(p, "reapparition");
        }
        return;
    }
    if (j.invul > 0)
        j.invul -= 1;
    j.lent = (touches & B_LENT) !== 0;
    var v = j.lent ? REGLES.vitesseLente : REGLES.vitesse;
    var dx = ((touches & B_DROITE) ? 1 : 0) - ((touches & B_GAUCHE) ? 1 : 0);
    var dy = ((touches & B_BAS) ? 1 : 0) - ((touches & B_HAUT) ? 1 : 0);

    if (cible && dx === 0 && dy === 0) {
        // The pointer pulls each axis on its own, at most one step's speed.
        var ex = Math.floor(cible.x * U + 0.5) - j.x;
        var ey = Math.floor(cible.y * U + 0.5) - j.y;
        j.x += borner(ex, -v, v);
        j.y += borner(ey, -v, v);
        j.inclinaison = ex > v ? 1 : (ex < -v ? -1 : 0);
    } else {
        if (dx !== 0 && dy !== 0)
            v = Math.floor(v * REGLES.diagonale / 256);
        j.x += dx * v;
        j.y += dy * v;
        j.inclinaison = dx;
    }
    j.x = borner(j.x, REGLES.bord.x0 * U, REGLES.bord.x1 * U);
    j.y = borner(j.y, REGLES.bord.y0 * U, REGLES.bord.y1 * U);

    if (p.etat !== "jeu")
        return;
    if (j.cadence > 0)
        j.cadence -= 1;
    // While the boss explodes Kavio salutes instead of firing.
    if ((touches & B_TIR) && j.cadence === 0 && p.bossEtat !== "explosion") {
        tirer(p);
        j.cadence = REGLES.cadenceTir;
    }
    if ((touches & B_BOMBE) && !(p.precedent & B_BOMBE))
        lancerBombe(p);
}

// One salvo of the current shot power.
function tirer(p) {
    var j = p.joueur;
    var salve = SALVES[j.puissance];
    var i;
    for (i = 0; i < salve.petards.length; i++) {
        p.tirs.push({
            x: j.x + salve.petards[i] * U, y: j.y - 10 * U,
            vx: 0, vy: -REGLES.petard.v,
            degat: REGLES.petard.degat, sorte: "petard", mort: false
        });
    }
    for (i = 0; i < salve.etincelles.length; i++) {
        var decalage = salve.etincelles[i][0];
        // Slow flight narrows the sparks' fan to a quarter.
        var a = 192 + (j.lent ? Math.floor(decalage / 4) : decalage);
        p.tirs.push({
            x: j.x + salve.etincelles[i][1] * U, y: j.y - 4 * U,
            vx: Fixe.vx(a, REGLES.etincelle.v), vy: Fixe.vy(a, REGLES.etincelle.v),
            degat: REGLES.etincelle.degat, sorte: "etincelle", mort: false
        });
    }
    evenementJoueur(p, "tir").puissance = j.puissance;
}

// Shots fly straight; those that hit or leave the zone are dropped, the
// list compacted in place in its order.
function bougerTirs(p) {
    var tirs = p.tirs, n = 0;
    for (var i = 0; i < tirs.length; i++) {
        var t = tirs[i];
        t.x += t.vx;
        t.y += t.vy;
        if (t.y > HAUT_TIR && t.x > GAUCHE_TIR && t.x < DROITE_TIR && !t.mort)
            tirs[n++] = t;
    }
    tirs.length = n;
}

// Adds points up to the ceiling; each threshold crossed gives a life.
function ajouterPoints(p, n) {
    p.score = Math.min(REGLES.scoreMax, p.score + n);
    while (p.prochainExtend < REGLES.extends.length && p.score >= REGLES.extends[p.prochainExtend]) {
        p.prochainExtend += 1;
        p.joueur.vies += 1;
        evenementJoueur(p, "extend");
    }
}

function continuable(p) {
    return p.mode !== "caravane" && p.mode !== "defi";
}

// Whole seconds left on the caravan clock, and the same as M:SS.
function secondesChrono(p) {
    return Math.max(0, Math.ceil((REGLES.caravaneTemps - p.tempsCaravane) / 60));
}

function chrono(p) {
    var s = secondesChrono(p);
    var r = s % 60;
    return Math.floor(s / 60) + ":" + (r < 10 ? "0" : "") + r;
}

// A 32-bit fingerprint of the session, to compare two runs.
function empreinte(p) {
    var h = p.score;
    h = (Alea.mul32(h, 31) + p.joueur.x) | 0;
    h = (Alea.mul32(h, 31) + p.joueur.y) | 0;
    h = (Alea.mul32(h, 31) + p.balles.length) | 0;
    h = (Alea.mul32(h, 31) + p.ennemis.length) | 0;
    h = (Alea.mul32(h, 31) + p.alea.s) | 0;
    for (var i = 0; i < p.balles.length; i++)
        h = (Alea.mul32(h, 31) + p.balles[i].x + p.balles[i].y * 7) | 0;
    return h >>> 0;
}

// --- Stages, enemies, bullets, bosses, collisions and pickups plug in here.

// Stage preparation: the start countdown of the current stage.
function preparerNiveau(p) {
    p.t = 0;
    p.ip = 0;
    p.entrees = [];
    p.groupes = {};
    p.ennemis.length = 0;
    p.balles.length = 0;
    p.boss = null;
    p.bossEtat = "";
    p.lanternesNiveau = 0;
    p.viesPerdues = 0;
    p.etat = "depart";
    p.minuteur = REGLES.depart;
    var e = evenement(p, "niveau", 0, 0);
    e.niveau = p.niveau;
    e.nom = "";
}

// The stage's scroll.
function defiler(p) {
}

// The stage script: spawns what is due, launches the boss when time is up.
function scenario(p) {
}

// Enemies move and fire.
function bougerEnnemis(p) {
}

// The boss moves and fires.
function bougerBoss(p) {
}

// Enemy bullets move.
function bougerBalles(p) {
}

// Lanterns and firecracker pickups move.
function bougerBonus(p) {
}

function collisions(p) {
}

function lancerBombe(p) {
}

function bombeEnCours(p) {
}

// Dead and departed enemies leave the list.
function retirerEnnemis(p) {
}

function lancerBoss(p) {
}

// After the tally: the next stage or the end of the mode.
function niveauSuivant(p) {
}
