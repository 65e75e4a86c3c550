.pragma library
.import "fixe.js" as Fixe
.import "../commun/moteur/alea.js" as Alea
.import "ennemis.js" as Ennemis
.import "motifs.js" as Motifs
.import "niveaux.js" as Niveaux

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
    bonusMax: 160,
    effleure: 30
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

// The practice aids, honoured in training only: where the game starts (the
// stage, or its boss at once), the boss phase to begin in, and hits that
// cost nothing.
function lireAides(mode, a) {
    var aides = { depart: "niveau", phase: 0, invincible: false };
    if (mode !== "entrainement" || !a)
        return aides;
    if (a.depart === "boss")
        aides.depart = "boss";
    if (typeof a.phase === "number" && a.phase > 0)
        aides.phase = Math.floor(a.phase);
    aides.invincible = a.invincible === true;
    return aides;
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
        aides: lireAides(mode, option(o, "aides", null)),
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
        coups: 0,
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
            if (p.mode === "caravane" || p.aides.depart === "boss")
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

// A pointer coordinate in pixels as the step uses it: in units, halves
// rounded up.
function unites(v) {
    return Math.floor(v * U + 0.5);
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
        var ex = unites(cible.x) - j.x;
        var ey = unites(cible.y) - j.y;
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

// --- Stages and their script.

function niveauCourant(p) {
    return Niveaux.NIVEAUX[p.niveau - 1];
}

// Stage preparation: the start countdown of the current stage. Kavio, his
// shots, the pickups, the score, the scroll and the generator carry over;
// bullets are simply dropped.
function preparerNiveau(p) {
    p.t = 0;
    p.ip = 0;
    p.entrees = p.mode === "caravane" || p.aides.depart === "boss" ? [] : Niveaux.entrees(p.niveau);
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
    e.nom = niveauCourant(p).nom;
}

// The stage's scroll.
function defiler(p) {
    p.defil += niveauCourant(p).defil;
}

// The stage script: spawns what is due, launches the boss when time is up
// (waves still due after that keep entering).
function scenario(p) {
    while (p.ip < p.entrees.length && p.entrees[p.ip].pas <= p.t) {
        apparaitre(p, p.entrees[p.ip]);
        p.ip += 1;
    }
    if (!p.boss && p.bossEtat === "" && p.mode !== "caravane" && p.t >= niveauCourant(p).fin * 60)
        lancerBoss(p);
}

// After the tally: the next stage, or the end of the mode.
function niveauSuivant(p) {
    if (p.mode === "entrainement" || p.mode === "defi" || p.niveau >= Niveaux.NIVEAUX.length) {
        p.etat = "gagne";
        var e = evenement(p, "gagne", 0, 0);
        e.niveau = p.niveau;
        e.mode = p.mode;
        e.vaincus = p.vaincus.length;
        return;
    }
    p.niveau += 1;
    p.bonus.length = 0;
    preparerNiveau(p);
}

// --- Enemies.

function nouvelEnnemi(p, sorte, x, y, ch) {
    var type = Ennemis.TYPES[sorte];
    var e = {
        id: p.prochainId,
        sorte: sorte,
        img: type.img,
        x: x, y: y, x0: x, y0: y,
        ch: ch,
        a: ch && ch.a !== undefined ? ch.a : 64,
        t: 0,
        phase: 0, attente: 0,
        pv: type.pv, pvMax: type.pv,
        r: type.r * U,
        points: type.points,
        motif: "",
        feu: 30,
        salve: 0,
        groupe: "",
        lache: "",
        touche: 0,
        parent: null,
        rang: 0,
        historique: null,
        anneauxMorts: 0,
        boss: false
    };
    p.prochainId += 1;
    p.ennemis.push(e);
    if (sorte !== "boss" && !p.vus.hasOwnProperty(sorte)) {
        p.vus[sorte] = true;
        evenement(p, "vu", x, y).ennemi = sorte;
    }
    return e;
}

// One member of a wave enters.
function apparaitre(p, entree) {
    var v = niveauCourant(p).vagues[entree.vague], k = entree.rang;
    var e = nouvelEnnemi(p, v.e, (v.x + k * v.dx) * U, (v.y === undefined ? -16 : v.y) * U, v.ch);
    e.motif = v.m;
    e.feu = v.feu !== undefined ? v.feu : 40 + 7 * k;
    if (v.lache === "groupe") {
        // The group is counted from its first member's entry on, so that a
        // member leaving before the last one enters still spoils it.
        var cle = p.niveau + ":" + entree.vague;
        if (!p.groupes.hasOwnProperty(cle))
            p.groupes[cle] = { restants: v.n, detruits: 0 };
        e.groupe = cle;
    } else {
        e.lache = v.lache;
    }
    if (v.e === "dragon")
        poserAnneaux(p, e, v.seg, "anneau");
}

// A head's rings, strung out above it.
function poserAnneaux(p, tete, n, sorte) {
    tete.historique = [];
    tete.anneaux = n;
    for (var i = 1; i <= n; i++) {
        var a = nouvelEnnemi(p, sorte, tete.x, tete.y - 9 * i * U, null);
        a.parent = tete;
        a.rang = i;
        a.boss = tete.boss;
    }
}

// A head remembers enough of its positions for its last ring.
function garderHistorique(e) {
    var h = e.historique;
    h.push(e.x, e.y);
    if (h.length > (e.anneaux + 1) * 18 + 2) {
        h.shift();
        h.shift();
    }
}

// A ring sits where its head was 9 steps per rank earlier; until the head has
// flown that long the ring stays strung out above the oldest position.
function suivreTete(e) {
    var h = e.parent.historique;
    if (!h)
        return;
    var k = h.length - 2 - 18 * e.rang;
    if (k >= 0) {
        e.x = h[k];
        e.y = h[k + 1];
    } else if (h.length >= 2) {
        e.x = h[0];
        e.y = h[1] - (9 * e.rang - Math.floor(h.length / 2)) * U;
    }
}

// Enemies move and fire; bosses and their parts move with the boss.
function bougerEnnemis(p) {
    var l = p.ennemis;
    for (var i = 0; i < l.length; i++) {
        var e = l[i];
        if (e.pv <= 0 || e.boss)
            continue;
        if (e.touche > 0)
            e.touche -= 1;
        if (e.parent) {
            suivreTete(e);
        } else {
            Ennemis.bouger(e);
            if (e.historique)
                garderHistorique(e);
        }
        e.t += 1;
        tirEnnemi(p, e);
    }
}

// Dead enemies go (the boss body stays through its explosion), and so do
// those that have left the zone, with their rings; a group one of whose
// members left can no longer drop its lantern.
function retirerEnnemis(p) {
    var l = p.ennemis, n = 0;
    for (var i = 0; i < l.length; i++) {
        var e = l[i];
        if (e.pv <= 0 && e !== p.boss)
            continue;
        if (!e.boss && !e.parent && e.t > 30 && !Ennemis.dedans(e, LARGEUR, HAUTEUR)) {
            if (e.groupe)
                p.groupes[e.groupe].restants = -1;
            for (var k = i + 1; k < l.length; k++)
                if (l[k].parent === e)
                    l[k].pv = 0;
            continue;
        }
        l[n++] = e;
    }
    l.length = n;
}

// --- Bullets.

var HAUT_BALLE = -8 * U;
var BAS_BALLE = 278 * U;
var GAUCHE_BALLE = -8 * U;
var DROITE_BALLE = 248 * U;
// A fuse bullet waits this long in place before leaving toward Kavio.
var ARRET_MECHE = 30;

// One bullet, from the spare records when there are some. False when the
// bullets are at their most: nothing is created.
function poserBalle(p, x, y, a, v, c, attente, v2) {
    if (p.balles.length >= REGLES.ballesMax)
        return false;
    var b = p.reserve.length > 0 ? p.reserve.pop() : { x: 0, y: 0, vx: 0, vy: 0, c: 0, attente: 0, v2: 0, t: 0 };
    b.x = x;
    b.y = y;
    b.vx = Fixe.vx(a, v);
    b.vy = Fixe.vy(a, v);
    b.c = c;
    b.attente = attente || 0;
    b.v2 = v2 || 0;
    b.t = 0;
    p.balles.push(b);
    return true;
}

// A bullet aimed at Kavio.
function viserJoueur(p, x, y, v, c) {
    poserBalle(p, x, y, Fixe.angle(p.joueur.x - x, p.joueur.y - y), v, c, 0, 0);
}

// An ordinary enemy fires inside the firing band only, where its timer runs.
// The band where enemies fire (the drawing shows their charge only there).
function dansBandeDeTir(e) {
    return e.y >= 8 * U && e.y <= 190 * U && e.x >= 0 && e.x <= LARGEUR;
}

function tirEnnemi(p, e) {
    if (!e.motif || p.joueur.mort > 0)
        return;
    var m = Motifs.motif(e.motif);
    if (!m || !dansBandeDeTir(e))
        return;
    if (e.feu > 0) {
        e.feu -= 1;
        return;
    }
    Motifs.salve(p, e.x, e.y, m, e.salve, poserBalle);
    e.salve += 1;
    e.feu = Motifs.cadence(p, m);
}

// Bullets fly straight; a fuse bullet stops, waits, then leaves toward where
// Kavio is. Those leaving the zone go back to the spare records.
function bougerBalles(p) {
    var l = p.balles, j = p.joueur, n = 0;
    for (var i = 0; i < l.length; i++) {
        var b = l[i];
        b.t += 1;
        if (b.attente > 0) {
            if (b.t === b.attente) {
                b.vx = 0;
                b.vy = 0;
            } else if (b.t === b.attente + ARRET_MECHE) {
                var a = Fixe.angle(j.x - b.x, j.y - b.y);
                b.vx = Fixe.vx(a, b.v2);
                b.vy = Fixe.vy(a, b.v2);
                b.attente = 0;
            }
        }
        b.x += b.vx;
        b.y += b.vy;
        if (b.x > GAUCHE_BALLE && b.x < DROITE_BALLE && b.y > HAUT_BALLE && b.y < BAS_BALLE)
            l[n++] = b;
        else
            p.reserve.push(b);
    }
    l.length = n;
}

// Every bullet becomes a small lantern while there are fewer than 160
// pickups; the records go back to the spares.
function convertirBalles(p) {
    var l = p.balles;
    for (var i = 0; i < l.length; i++) {
        if (p.bonus.length < REGLES.bonusMax)
            p.bonus.push({ sorte: "petite", x: l[i].x, y: l[i].y, vx: 0, vy: 0, t: 0 });
        p.reserve.push(l[i]);
    }
    l.length = 0;
}

function viderBalles(p) {
    var l = p.balles;
    for (var i = 0; i < l.length; i++)
        p.reserve.push(l[i]);
    l.length = 0;
}

// --- Bosses.

function bossCourant(p) {
    return Niveaux.BOSS[p.niveau - 1];
}

// The warning; in the caravan a jade lantern first if the shot is not full.
// A practice start at the boss does not wait for the warning.
function lancerBoss(p) {
    if (p.mode === "caravane" && p.joueur.puissance < REGLES.puissanceMax)
        lacher(p, "jade", 120 * U, 24 * U);
    p.bossEtat = "alerte";
    p.bossMinuteur = p.aides.depart === "boss" ? 0 : REGLES.alerte;
    evenement(p, "alerte", 0, 0).boss = bossCourant(p).nom;
}

// The phase a boss begins its combat in: the practice choice, its last one at most.
function phaseDepart(p) {
    return Math.min(p.aides.phase, bossCourant(p).phases.length - 1);
}

function creerBoss(p) {
    var d = bossCourant(p);
    var b = nouvelEnnemi(p, "boss", 120 * U, -40 * U, null);
    var n = phaseDepart(p);
    b.img = d.img;
    b.nom = d.nom;
    b.boss = true;
    b.pvMax = d.pv;
    // A later phase begins with the life its earlier phases would have left.
    b.pv = n > 0 ? Math.floor(d.pv * d.phases[n - 1].fin / 100) : d.pv;
    b.r = d.r * U;
    b.points = REGLES.bossPoints * p.niveau;
    b.motifs = [];
    b.salves = [];
    b.feux = [];
    p.boss = b;
    p.phase = 0;
    if (d.anneaux > 0)
        poserAnneaux(p, b, d.anneaux, "anneau_boss");
    if (d.satellites > 0)
        poserSatellites(p, b, d.satellites);
    evenement(p, "boss", b.x, b.y).nom = b.nom;
}

// The boss sub-step of a step of play.
function bougerBoss(p) {
    var b = p.boss, d = bossCourant(p);
    switch (p.bossEtat) {
    case "alerte":
        p.bossMinuteur -= 1;
        if (p.bossMinuteur <= 0) {
            creerBoss(p);
            p.bossEtat = "entree";
            p.bossMinuteur = REGLES.entreeBoss;
        }
        break;
    case "entree":
        b.y += Math.floor((d.y + 40) * U / REGLES.entreeBoss);
        mouvementsAttaches(p, b);
        p.bossMinuteur -= 1;
        if (p.bossMinuteur <= 0) {
            b.y = d.y * U;
            b.x0 = b.x;
            b.y0 = b.y;
            b.t = 0;
            p.bossEtat = "combat";
            p.bossMinuteur = Niveaux.TEMPS_BOSS;
            commencerPhase(p, phaseDepart(p));
        }
        break;
    case "combat":
        b.t += 1;
        if (b.touche > 0)
            b.touche -= 1;
        mouvementBoss(b, d.mouvement);
        mouvementsAttaches(p, b);
        for (var i = 0; i < b.motifs.length; i++) {
            if (b.feux[i] > 0) {
                b.feux[i] -= 1;
            } else if (p.joueur.mort === 0) {
                // While Kavio falls a ready pattern waits and fires when he is back.
                var m = Motifs.motif(b.motifs[i]);
                Motifs.salve(p, b.x, b.y + 8 * U, m, b.salves[i], poserBalle);
                b.salves[i] += 1;
                b.feux[i] = Motifs.cadence(p, m);
            }
        }
        p.bossMinuteur -= 1;
        if (p.bossMinuteur <= 0) {
            p.bossEtat = "fuite";
            evenement(p, "boss_fuite", b.x, b.y);
        }
        break;
    case "fuite":
        b.y -= 512;
        mouvementsAttaches(p, b);
        if (b.y < -80 * U)
            finBoss(p, false);
        break;
    case "explosion":
        p.bossMinuteur -= 1;
        if (p.bossMinuteur <= 0)
            finBoss(p, true);
        break;
    }
}

// Phase n: its patterns with fresh timers; from phase 1 on the bullets on
// screen become small lanterns.
function commencerPhase(p, n) {
    var b = p.boss, motifs = bossCourant(p).phases[n].motifs;
    p.phase = n;
    b.motifs = motifs.slice();
    b.salves = [];
    b.feux = [];
    for (var i = 0; i < motifs.length; i++) {
        b.salves.push(0);
        b.feux.push(40 + 17 * i);
    }
    if (n > 0) {
        convertirBalles(p);
        evenement(p, "phase", b.x, b.y).phase = n;
    }
}

// A scaled sine added to a position, floored.
function onde(a, amp) {
    return Math.floor(Fixe.SIN[a & 255] * amp * U / Fixe.ECHELLE);
}

// The body's movement during combat, from its age.
function mouvementBoss(b, m) {
    var t = b.t;
    switch (m.sorte) {
    case "balance":
        b.x = 120 * U + onde(t * m.per, m.amp);
        b.y = b.y0 + onde(2 * t * m.per, 6);
        break;
    case "orbite":
        b.x = 120 * U + onde(t * m.per + 64, m.amp);
        b.y = b.y0 + onde(t * m.per, Math.floor(m.amp / 2));
        break;
    case "serpent":
        b.x = 120 * U + onde(t * m.per, m.amp);
        b.y = b.y0 + onde(3 * t * m.per, 24);
        break;
    case "bonds":
        var ex = m.xs[Math.floor(t / m.duree) % m.xs.length] * U - b.x;
        b.x += borner(ex, -m.v, m.v);
        b.y = ex > m.v || ex < -m.v ? b.y0 - 6 * U : b.y0;
        break;
    }
}

// The great dragon's rings follow its body; the king's satellites sit at his
// sides and fire during combat.
function mouvementsAttaches(p, b) {
    if (b.historique)
        garderHistorique(b);
    var l = p.ennemis;
    for (var i = 0; i < l.length; i++) {
        var e = l[i];
        if (e.parent !== b || e.pv <= 0)
            continue;
        if (e.touche > 0)
            e.touche -= 1;
        if (e.sorte === "satellite") {
            e.x = b.x + 62 * U * e.rang;
            e.y = b.y + 24 * U;
            e.t += 1;
            if (p.bossEtat === "combat")
                tirEnnemi(p, e);
        } else {
            suivreTete(e);
        }
    }
}

function poserSatellites(p, b, n) {
    for (var i = 0; i < n; i++) {
        var s = nouvelEnnemi(p, "satellite", b.x, b.y, null);
        s.parent = b;
        s.rang = i === 0 ? -1 : 1;
        s.motif = "b4_satellite";
        s.feu = 60 + 22 * i;
        s.boss = true;
    }
}

// Damage to the boss body, in combat only; one phase per hit at most.
function blesserBoss(p, degat) {
    if (p.bossEtat !== "combat")
        return;
    var b = p.boss, phases = bossCourant(p).phases;
    b.pv -= degat;
    b.touche = 3;
    if (b.pv <= 0) {
        b.pv = 0;
        p.bossEtat = "explosion";
        p.bossMinuteur = REGLES.finBoss;
        ajouterPoints(p, b.points);
        convertirBalles(p);
        var l = p.ennemis;
        for (var i = 0; i < l.length; i++)
            if (l[i].parent === b && l[i].pv > 0)
                detruire(p, l[i], false);
        var e = evenement(p, "boss_detruit", b.x, b.y);
        e.points = b.points;
        e.nom = b.nom;
    } else if (p.phase + 1 < phases.length && b.pv * 100 <= b.pvMax * phases[p.phase].fin) {
        commencerPhase(p, p.phase + 1);
    }
}

// The boss is gone, beaten or fled: the stage tally.
function finBoss(p, vaincu) {
    var b = p.boss, l = p.ennemis, n = 0, i;
    for (i = 0; i < l.length; i++)
        if (l[i] !== b && l[i].parent !== b)
            l[n++] = l[i];
    l.length = n;
    p.boss = null;
    p.bossEtat = "";
    if (vaincu)
        p.vaincus.push(p.niveau);
    var caravane = p.mode === "caravane";
    var t = {
        vaincu: vaincu,
        lanternes: p.lanternesNiveau * REGLES.bilanLanterne,
        petards: p.joueur.bombes * REGLES.bilanPetard,
        sansPerte: vaincu && p.viesPerdues === 0 ? REGLES.bilanSansPerte : 0,
        temps: caravane && p.niveau === Niveaux.NIVEAUX.length
               ? Math.max(0, Math.floor((REGLES.caravaneTemps - p.tempsCaravane) / 60)) * REGLES.caravaneBonus : 0,
        caravane: caravane,
        total: 0
    };
    t.total = t.lanternes + t.petards + t.sansPerte + t.temps;
    p.bilan = t;
    ajouterPoints(p, t.total);
    p.etat = "bilan";
    p.minuteur = REGLES.bilan;
    viderBalles(p);
    var e = evenement(p, "bilan", 0, 0);
    e.niveau = p.niveau;
    e.vaincu = vaincu;
    e.total = t.total;
}

// The boss gauge of the head-up display: 0 to 20 pearls.
function perles(p) {
    return p.boss ? Math.ceil(p.boss.pv * 20 / p.boss.pvMax) : 0;
}

// --- Collisions, damage and drops.

// Radius within which Kavio takes a small lantern, px.
var PRISE_PETITE = 6;

// Shots against enemies, Kavio against pickups, then bullets and bodies
// against his sensitive point.
function collisions(p) {
    var tirs = p.tirs, l = p.ennemis, j = p.joueur, i, k, e, dx, dy, r;
    var haut = -4 * U;
    for (i = 0; i < tirs.length; i++) {
        var s = tirs[i];
        if (s.mort)
            continue;
        for (k = 0; k < l.length; k++) {
            e = l[k];
            if (e.pv <= 0 || e.y < haut)
                continue;
            r = e.r + 2 * U;
            dx = s.x - e.x;
            dy = s.y - e.y;
            if (dx >= r || dx <= -r || dy >= r || dy <= -r || dx * dx + dy * dy >= r * r)
                continue;
            s.mort = true;
            blesser(p, e, s.degat, false);
            evenement(p, "impact", s.x, s.y);
            break;
        }
    }
    if (j.mort > 0)
        return;

    var bonus = p.bonus, n = 0;
    for (i = 0; i < bonus.length; i++) {
        var o = bonus[i];
        r = (o.sorte === "petite" ? PRISE_PETITE : REGLES.rayonPrise) * U;
        dx = o.x - j.x;
        dy = o.y - j.y;
        if (dx * dx + dy * dy < r * r)
            prendre(p, o);
        else
            bonus[n++] = o;
    }
    bonus.length = n;
    if (j.invul > 0)
        return;

    var balles = p.balles;
    r = (REGLES.rayonBalle + REGLES.sensible) * U;
    for (i = 0; i < balles.length; i++) {
        dx = balles[i].x - j.x;
        dy = balles[i].y - j.y;
        if (dx < r && dx > -r && dy < r && dy > -r && dx * dx + dy * dy < r * r) {
            toucher(p);
            return;
        }
    }
    for (i = 0; i < l.length; i++) {
        e = l[i];
        if (e.pv <= 0)
            continue;
        r = e.r + REGLES.sensible * U;
        dx = e.x - j.x;
        dy = e.y - j.y;
        if (dx < r && dx > -r && dy < r && dy > -r && dx * dx + dy * dy < r * r) {
            toucher(p);
            return;
        }
    }
}

// Kavio is hit: a life, or, invincible in practice, only a count. A short
// grace keeps one bullet or one contact from counting on every step.
function toucher(p) {
    if (!p.aides.invincible) {
        perdreVie(p);
        return;
    }
    p.coups += 1;
    p.joueur.invul = REGLES.effleure;
    evenementJoueur(p, "effleure").coups = p.coups;
}

// A boss's parts take damage only while it is in combat.
function blesser(p, e, degat, parBombe) {
    if (e.pv <= 0)
        return;
    if (e === p.boss) {
        blesserBoss(p, degat);
        return;
    }
    if (e.boss && p.bossEtat !== "combat")
        return;
    e.pv -= degat;
    e.touche = 3;
    if (e.pv <= 0)
        detruire(p, e, !parBombe);
}

// An enemy destroyed, `impact` when by a shot: its points, drops and bullets.
function detruire(p, e, impact) {
    var points = e.points, l = p.ennemis, i;
    e.pv = 0;
    if (e.sorte === "dragon" || (!e.boss && e.historique)) {
        points += 1000 * e.anneauxMorts;
        for (i = 0; i < l.length; i++)
            if (l[i].parent === e && l[i].pv > 0)
                detruire(p, l[i], false);
        lacher(p, "or", e.x - 10 * U, e.y);
        lacher(p, "or", e.x, e.y);
        lacher(p, "or", e.x + 10 * U, e.y);
    }
    if (e.parent && e.parent.pv > 0)
        e.parent.anneauxMorts += 1;
    ajouterPoints(p, points);
    if (e.lache)
        lacher(p, e.lache, e.x, e.y);
    if (e.groupe) {
        var g = p.groupes[e.groupe];
        g.detruits += 1;
        if (g.detruits === g.restants)
            lacher(p, "or", e.x, e.y);
    }
    if (e.sorte === "anneau_boss" && p.bossEtat === "combat")
        viserJoueur(p, e.x, e.y, Motifs.vitesse(p, 480), Motifs.JADE);
    // Red Moon: what a shot destroys answers with a bullet.
    if (p.tour > 1 && !e.boss && impact)
        viserJoueur(p, e.x, e.y, REGLES.revanche, Motifs.LILAS);
    var ev = evenement(p, "detruit", e.x, e.y);
    ev.ennemi = e.sorte;
    ev.img = e.img;
    ev.points = points;
}

function lacher(p, sorte, x, y) {
    p.bonus.push({ sorte: sorte, x: x, y: y, vx: 0, vy: REGLES.chute, t: 0 });
}

// Small lanterns wait, then fly to Kavio; the others float up and sway. A gold
// lantern escaping at the top breaks the chain.
function bougerBonus(p) {
    var l = p.bonus, j = p.joueur, n = 0;
    for (var i = 0; i < l.length; i++) {
        var o = l[i];
        o.t += 1;
        if (o.sorte === "petite") {
            if (o.t > 12 && j.mort === 0) {
                var a = Fixe.angle(j.x - o.x, j.y - o.y);
                o.x += Fixe.vx(a, REGLES.attraction);
                o.y += Fixe.vy(a, REGLES.attraction);
            }
        } else {
            o.vy = Math.max(-REGLES.montee, o.vy - REGLES.flottaison);
            o.y += o.vy;
            o.x += Math.floor(Fixe.SIN[(3 * o.t) & 255] * 64 / Fixe.ECHELLE);
        }
        if (o.y < -12 * U) {
            if (o.sorte === "or" && p.chaine > 0) {
                p.chaine = 0;
                evenement(p, "chaine_perdue", o.x, 0);
            }
        } else {
            l[n++] = o;
        }
    }
    l.length = n;
}

function gagnerPetard(p, o) {
    p.joueur.bombes += 1;
    evenement(p, "petard_gagne", o.x, o.y);
}

// Points from a lantern, or from a pickup taken when its gift is full.
function compterLanterne(p, o, valeur) {
    ajouterPoints(p, valeur);
    var e = evenement(p, "lanterne", o.x, o.y);
    e.valeur = valeur;
    e.chaine = p.chaine;
}

function prendre(p, o) {
    var j = p.joueur;
    switch (o.sorte) {
    case "or":
        var valeur = REGLES.chaine[Math.min(p.chaine, REGLES.chaine.length - 1)];
        p.chaine += 1;
        p.lanternes += 1;
        p.lanternesNiveau += 1;
        compterLanterne(p, o, valeur);
        if (p.lanternes % REGLES.lanternesPetard === 0 && j.bombes < REGLES.bombesMax)
            gagnerPetard(p, o);
        break;
    case "jade":
        if (j.puissance < REGLES.puissanceMax) {
            j.puissance += 1;
            evenement(p, "perle", o.x, o.y).puissance = j.puissance;
        } else {
            compterLanterne(p, o, REGLES.jadeMax);
        }
        break;
    case "petard":
        if (j.bombes < REGLES.bombesMax)
            gagnerPetard(p, o);
        else
            compterLanterne(p, o, REGLES.petardMax);
        break;
    case "petite":
        ajouterPoints(p, REGLES.petite);
        evenement(p, "petite", o.x, o.y);
        break;
    }
}

// --- The giant firecracker, lives and the continue.

function lancerBombe(p) {
    var j = p.joueur;
    if (p.bombe > 0)
        return;
    if (j.bombes <= 0) {
        evenementJoueur(p, "bombe_vide");
        return;
    }
    j.bombes -= 1;
    p.bombe = REGLES.bombe;
    p.bombeBoss = 0;
    j.invul = Math.max(j.invul, REGLES.invulBombe);
    convertirBalles(p);
    evenementJoueur(p, "bombe");
}

// Each step of a firecracker: every enemy on screen loses a life point, a
// boss in combat two, up to a share of its full life per firecracker.
function bombeEnCours(p) {
    var l = p.ennemis;
    p.bombe -= 1;
    for (var i = 0; i < l.length; i++) {
        var e = l[i];
        if (e.pv > 0 && e !== p.boss && e.y > 0 && e.y < HAUTEUR)
            blesser(p, e, 1, true);
    }
    if (p.bossEtat === "combat") {
        var plafond = Math.floor(p.boss.pvMax * REGLES.plafondBoss / 100);
        var d = Math.min(2, plafond - p.bombeBoss);
        if (d > 0) {
            p.bombeBoss += d;
            blesserBoss(p, d);
        }
    }
    if (p.balles.length > 0)
        convertirBalles(p);
}

function perdreVie(p) {
    var j = p.joueur;
    j.vies -= 1;
    j.mort = REGLES.mort;
    j.puissance = Math.max(1, j.puissance - 1);
    j.cadence = 0;
    p.chaine = 0;
    p.viesPerdues += 1;
    p.bombe = 0;
    evenementJoueur(p, "touche").vies = j.vies;
    viderBalles(p);
}

// Back in play where Kavio fell, with the score and extends started afresh.
function continuer(p) {
    if (p.etat !== "fin")
        return false;
    var j = p.joueur;
    p.continues += 1;
    p.score = 0;
    p.prochainExtend = 0;
    j.vies = p.viesDepart;
    j.bombes = REGLES.bombesDepart;
    j.x = 120 * U;
    j.y = 240 * U;
    j.mort = 0;
    j.invul = REGLES.invulnerable;
    viderBalles(p);
    p.etat = "jeu";
    evenementJoueur(p, "continue").continues = p.continues;
    return true;
}
