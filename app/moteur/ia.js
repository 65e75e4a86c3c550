.pragma library
// The demo pilot: reads the session and returns the input bits a player would
// hold. It never writes the session, never draws random numbers and never
// uses the pointer. Of its candidate moves the lowest score wins.
.import "fixe.js" as Fixe
.import "partie.js" as Partie

var CHOIX = [[0, 0], [-1, 0], [1, 0], [0, -1], [0, 1], [-1, -1], [1, -1], [-1, 1], [1, 1]];
var INSTANTS = [2, 4, 7, 11, 16];
var PROCHE = 60 * Fixe.UN;

var U = Fixe.UN;

// What is near Kavio this step, gathered once for the nine moves. Kept between
// calls so that deciding allocates nothing once the lists have grown.
var proches = { balles: [], nb: 0, corps: [], nc: 0 };
var cible = { x: 0, y: 0 };
var note = { score: 0, serre: false };

function abs(v) {
    return v < 0 ? -v : v;
}

// The point the pilot drifts toward: the nearest worthwhile pickup, else under
// the boss, else under the lowest enemy, else the middle.
function viser(p, c) {
    var j = p.joueur, i, meilleur = -1;
    for (i = 0; i < p.bonus.length; i++) {
        var o = p.bonus[i];
        if (o.sorte === "petite" || o.y <= 30 * U)
            continue;
        var d = abs(o.x - j.x) + abs(o.y - j.y);
        if (d <= (o.sorte === "or" ? 110 : 220) * U && (meilleur < 0 || d < meilleur)) {
            meilleur = d;
            c.x = o.x;
            c.y = o.y;
        }
    }
    if (meilleur >= 0)
        return c;
    c.y = 220 * U;
    if (p.bossEtat === "combat" && p.boss) {
        c.x = p.boss.x;
        return c;
    }
    c.x = 120 * U;
    var bas = -1;
    for (i = 0; i < p.ennemis.length; i++) {
        var e = p.ennemis[i];
        if (e.pv > 0 && e.y > 0 && e.y < 200 * U && e.y > bas) {
            bas = e.y;
            c.x = e.x;
        }
    }
    return c;
}

function borner(v, a, b) {
    return v < a ? a : (v > b ? b : v);
}

// Score of the move (dx, dy) against the near bullets and bodies and the aim
// point c; fills n with the score and whether a bullet comes within 5 px in
// the next 4 steps (a close call).
function noter(p, dx, dy, c, n) {
    var j = p.joueur, bord = Partie.REGLES.bord;
    var v = dx !== 0 && dy !== 0 ? Math.floor(Partie.REGLES.vitesse * Partie.REGLES.diagonale / 256)
                                 : Partie.REGLES.vitesse;
    var danger = 0, serre = false, i;
    for (var ik = 0; ik < INSTANTS.length; ik++) {
        var k = INSTANTS[ik];
        var fx = borner(j.x + dx * v * k, bord.x0 * U, bord.x1 * U);
        var fy = borner(j.y + dy * v * k, bord.y0 * U, bord.y1 * U);
        for (i = 0; i < proches.nb; i++) {
            var b = proches.balles[i];
            var ex = abs(b.x + b.vx * k - fx), ey = abs(b.y + b.vy * k - fy);
            if (ex < 5 * U && ey < 5 * U) {
                danger += 4000 / k;
                if (k <= 4)
                    serre = true;
            } else if (ex < 12 * U && ey < 12 * U) {
                danger += 300 / k;
            }
        }
        for (i = 0; i < proches.nc; i++) {
            var e = proches.corps[i], r = e.r + 8 * U;
            if (abs(e.x - fx) < r && abs(e.y - fy) < r)
                danger += 3000 / k;
        }
    }
    var x8 = j.x + dx * v * 8, y8 = j.y + dy * v * 8;
    var bordure = 0;
    if (x8 < 24 * U || x8 > 216 * U)
        bordure += 40;
    if (y8 < 120 * U || y8 > 250 * U)
        bordure += 40;
    n.score = danger + bordure + abs(x8 - c.x) / U * 0.6 + abs(y8 - c.y) / U * 0.3;
    n.serre = serre;
    return n;
}

function rassembler(p) {
    var j = p.joueur, i;
    proches.nb = 0;
    for (i = 0; i < p.balles.length; i++) {
        var b = p.balles[i];
        if (abs(b.x - j.x) < PROCHE + 16 * abs(b.vx) && abs(b.y - j.y) < PROCHE + 16 * abs(b.vy))
            proches.balles[proches.nb++] = b;
    }
    proches.nc = 0;
    for (i = 0; i < p.ennemis.length; i++) {
        var e = p.ennemis[i];
        if (e.pv > 0 && abs(e.y - j.y) < PROCHE + e.r)
            proches.corps[proches.nc++] = e;
    }
}

function decider(p) {
    var touches = Partie.B_TIR;
    var j = p.joueur;
    if (p.etat !== "jeu" || j.mort > 0)
        return touches;
    rassembler(p);
    viser(p, cible);
    var choix = 0, meilleur = 0, perdu = true;
    for (var i = 0; i < CHOIX.length; i++) {
        noter(p, CHOIX[i][0], CHOIX[i][1], cible, note);
        if (i === 0 || note.score < meilleur) {
            meilleur = note.score;
            choix = i;
        }
        if (!note.serre)
            perdu = false;
    }
    var dx = CHOIX[choix][0], dy = CHOIX[choix][1];
    if (dx < 0) touches |= Partie.B_GAUCHE;
    if (dx > 0) touches |= Partie.B_DROITE;
    if (dy < 0) touches |= Partie.B_HAUT;
    if (dy > 0) touches |= Partie.B_BAS;
    if (perdu && j.bombes > 0 && j.invul <= 0 && p.bombe <= 0 && !(p.precedent & Partie.B_BOMBE))
        touches |= Partie.B_BOMBE;
    return touches;
}
