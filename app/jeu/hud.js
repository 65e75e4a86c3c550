.pragma library
// The head-up display's values, copied from the session once per drawn frame
// into the item `h` (its properties only change when their value does), and
// its blinking rules over its clock `t` (one notch every 4 steps).
.import "../moteur/partie.js" as Partie

// Seconds left on the caravan clock from which it turns red and blinks.
var URGENCE = 30;
// Most lives drawn as lanterns; the others are counted as "+n".
var VIES_MONTREES = 3;
// Boss pearls below which the gauge blinks.
var JAUGE_FAIBLE = 5;

function mettreAJour(h, p, record) {
    var j = p.joueur;
    var t = Math.floor(p.pas / 4);
    if (t !== h.t) {
        h.refus = Math.max(0, h.refus - 4);
        h.t = t;
    }
    h.score = p.score;
    h.record = Math.max(record, p.score);
    h.battu = record > 0 && p.score > record;
    h.vies = j.vies;
    h.bombes = j.bombes;
    h.lanternes = p.lanternes;
    h.puissance = j.puissance;
    h.niveau = p.niveau;
    h.perles = p.bossEtat === "entree" || p.bossEtat === "combat" ? Partie.perles(p) : 0;
    h.nomBoss = h.perles > 0 ? p.boss.nom : "";
    h.chrono = p.mode === "caravane" ? Partie.chrono(p) : "";
    h.urgence = h.chrono !== "" && Partie.secondesChrono(p) <= URGENCE;
}

// "HI" turns yellow two notches out of four once the best is beaten.
function hiBrille(battu, t) {
    return battu && t % 4 < 2;
}

// Shown three notches out of four (the urgent clock, the weak boss gauge).
function clignote(t) {
    return t % 4 !== 3;
}

// BOMBS red on alternate notches while the refusal lasts.
function refusRouge(refus, t) {
    return refus > 0 && t % 2 === 1;
}

function viesMontrees(vies) {
    return Math.max(0, Math.min(vies, VIES_MONTREES));
}

function viesEnPlus(vies) {
    return Math.max(0, vies - VIES_MONTREES);
}
