.pragma library
.import "../commun/moteur/alea.js" as Alea
.import "stockage.js" as Stockage

// The online boards and what a finished game uploads to them; and the daily
// challenge: the local day, and from the day text alone its stage and seed,
// the same for every player on the same local date.

// The every-mode board has the mode "".
var LISTE = [
    { id: "SCORE_ARCADE", mode: "arcade", titre: "Arcade: score" },
    { id: "SCORE_CARAVANE", mode: "caravane", titre: "Boss Caravan: score" },
    { id: "SCORE_LUNE", mode: "lune", titre: "Red Moon: score" },
    { id: "DEFI_DU_JOUR", mode: "defi", titre: "Daily challenge" },
    { id: "CHAINE_MAX", mode: "", titre: "Longest lantern chain" }
];
// A platform without daily periods keeps one daily board per day, this
// prefix followed by the day.
var PREFIXE_DEFI_STEAM = "DEFI_";

function definition(id) {
    for (var i = 0; i < LISTE.length; i++) {
        if (LISTE[i].id === id)
            return LISTE[i];
    }
    return undefined;
}

// The every-mode board is no game mode's own.
function duMode(mode) {
    for (var i = 0; i < LISTE.length; i++) {
        if (LISTE[i].mode !== "" && LISTE[i].mode === mode)
            return LISTE[i].id;
    }
    return "";
}

function deuxChiffres(n) {
    return (n < 10 ? "0" : "") + n;
}

// The local calendar date of `date` (a Date given by the scene) as AAAAMMJJ.
function jour(date) {
    var a = date.getFullYear();
    var texteAnnee = String(a);
    while (texteAnnee.length < 4)
        texteAnnee = "0" + texteAnnee;
    return texteAnnee + deuxChiffres(date.getMonth() + 1) + deuxChiffres(date.getDate());
}

// 1 to 2147483646: the generator wants a non-zero seed.
function graineDuJour(j) {
    return 1 + Alea.graineTexte("FANALIS-" + j) % 2147483646;
}

// Days since 1 March of year 0 of the proleptic Gregorian calendar, from the
// digits alone: no date library, so no time zone can shift it.
function numeroDuJour(j) {
    var a = Number(j.substr(0, 4)), m = Number(j.substr(4, 2)), d = Number(j.substr(6, 2));
    var y = m <= 2 ? a - 1 : a;
    var ere = Math.floor(y / 400);
    var yoe = y - ere * 400;
    var doy = Math.floor((153 * (m > 2 ? m - 3 : m + 9) + 2) / 5) + d - 1;
    var doe = yoe * 365 + Math.floor(yoe / 4) - Math.floor(yoe / 100) + doy;
    return ere * 146097 + doe;
}

// One stage further each day, wrapping after the sixth; stage 1 for a text
// that is no day.
function niveauDuJour(j) {
    if (!Stockage.estJour(j))
        return 1;
    return (numeroDuJour(j) % 6 + 6) % 6 + 1;
}

function nomSteam(id, j) {
    return id === "DEFI_DU_JOUR" ? PREFIXE_DEFI_STEAM + j : id;
}

// The mode's board first, then the chain board.
function envois(mode, score, chaineMax) {
    var l = [];
    var id = duMode(mode);
    if (id !== "" && score > 0)
        l.push({ id: id, score: score });
    if (mode !== "entrainement" && chaineMax > 0)
        l.push({ id: "CHAINE_MAX", score: chaineMax });
    return l;
}
