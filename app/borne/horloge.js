.pragma library

// The step clock: elapsed time becomes steps of exactly 1/60 s, at most four a
// tick, with at most 100 ms of lag carried so that a stall never snowballs.
// A slowed practice game makes fewer steps of the same game time.

var PAR_SECONDE = 60;
// A game's speed is given in percent of this one.
var VITESSE_PLEINE = 100;
var PAS_MS = 1000 / PAR_SECONDE;
var PAS_PAR_TIC = 4;
var RESTE_MAX = 100;
var FENETRE_MS = 1000;
// Readings are whole milliseconds while a step is 1000/60 ms: a residue that
// falls a rounding error short of a step is a whole step.
var JEU = 1e-6;

function nouvelle() {
    return { dernier: 0, reste: 0 };
}

// A new measurement window of --ips.
function nouveauCout() {
    return { debut: 0, max: 0, somme: 0, images: 0, pas: 0 };
}

// One tick at the reading `maintenant` (ms, never 0): returns how many steps
// to make, `parSeconde` steps a second (60 when not given). The first tick
// after a (re)start only sets the reference.
function tic(h, maintenant, parSeconde) {
    var duree = parSeconde ? 1000 / parSeconde : PAS_MS;
    if (h.dernier === 0)
        h.dernier = maintenant;
    h.reste = Math.min(h.reste + maintenant - h.dernier, RESTE_MAX);
    h.dernier = maintenant;
    var k = 0;
    while (h.reste + JEU >= duree && k < PAS_PAR_TIC) {
        h.reste -= duree;
        k += 1;
    }
    return k;
}

// Adds one tick (start S, end E, k steps) to the window; returns the figures
// "max somme images pas" when the window is over (and starts the next), else "".
function mesurer(cout, debut, fin, k) {
    if (cout.debut === 0)
        cout.debut = fin;
    cout.max = Math.max(cout.max, fin - debut);
    cout.somme += fin - debut;
    cout.images += 1;
    cout.pas += k;
    if (fin - cout.debut < FENETRE_MS)
        return "";
    var ligne = cout.max + " " + cout.somme + " " + cout.images + " " + cout.pas;
    cout.debut = fin;
    cout.max = 0;
    cout.somme = 0;
    cout.images = 0;
    cout.pas = 0;
    return ligne;
}
