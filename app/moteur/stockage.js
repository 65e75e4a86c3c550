.pragma library
.import "ennemis.js" as Ennemis
.import "../borne/commandes.js" as Commandes

// What the player keeps: the high-score tables, the settings and the progress,
// each as one JSON text. Every text read back is checked field by field, so a
// damaged or foreign text only ever falls back to defaults. This module never
// touches the store itself.

var MODES = ["arcade", "caravane", "lune"];
var TABLES = ["arcade", "caravane", "lune", "defi"];
var PLACES = 10;
// In the order the high-score entry cycles through them.
var LETTRES = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789. ";
var NIVEAUX = 6;
var SCORE_MAX = 9999999;
// The longest stored text read: far above what the game writes (a few
// kilobytes), far below what makes the script engine's parser give way.
var TAILLE_MAX = 65536;

var NOMS_MAISON = ["FNL", "KIT", "LNT", "PTD", "JNQ", "DRG", "LUN", "PAG", "QAI", "FEU"];

// The settings, group by group in the order they are written. `sorte` says
// what a stored value must be to be kept: "oui/non" a JSON boolean, "part" a
// number from 0 to 1, "nombre" a number from `min` to `max`, "entier" one
// rounded down, a list one of its values exactly, "initiales" any text
// sanitised, "langue" a language code. The key bindings and the pad map
// follow the groups, each checked by the input module.
var REGLAGES = [
    { groupe: "crt", nom: "actif", sorte: "oui/non", defaut: true },
    { groupe: "crt", nom: "balayage", sorte: "part", defaut: 0.55 },
    { groupe: "crt", nom: "lueur", sorte: "part", defaut: 0.3 },
    { groupe: "crt", nom: "courbure", sorte: "part", defaut: 0.5 },
    { groupe: "crt", nom: "masque", sorte: "part", defaut: 0.25 },
    { groupe: "crt", nom: "vignette", sorte: "part", defaut: 0.25 },
    { groupe: "crt", nom: "affichage", sorte: ["entier", "remplir", "etirer"], defaut: "" },
    { groupe: "son", nom: "musique", sorte: "part", defaut: 0.8 },
    { groupe: "son", nom: "effets", sorte: "part", defaut: 1.0 },
    { groupe: "jeu", nom: "freePlay", sorte: "oui/non", defaut: true },
    { groupe: "jeu", nom: "difficulte", sorte: "entier", min: 0, max: 2, defaut: 1 },
    { groupe: "jeu", nom: "vies", sorte: "entier", min: 2, max: 5, defaut: 3 },
    { groupe: "jeu", nom: "tirAuto", sorte: ["oui", "non"], defaut: "auto" },
    { groupe: "jeu", nom: "secousse", sorte: "oui/non", defaut: true },
    { groupe: "jeu", nom: "initiales", sorte: "initiales", defaut: "FNL" },
    { groupe: "jeu", nom: "langue", sorte: "langue", defaut: "" },
    { groupe: "jeu", nom: "zoneMorte", sorte: "nombre", min: 0.1, max: 0.6, defaut: 0.3 },
    // The practice choices of training; their defaults are no aid at all.
    { groupe: "entrainement", nom: "niveau", sorte: "entier", min: 1, max: NIVEAUX, defaut: 1 },
    { groupe: "entrainement", nom: "depart", sorte: ["niveau", "boss"], defaut: "niveau" },
    { groupe: "entrainement", nom: "phase", sorte: "entier", min: 0, max: 2, defaut: 0 },
    { groupe: "entrainement", nom: "invincible", sorte: "oui/non", defaut: false },
    { groupe: "entrainement", nom: "vitesse", sorte: [100, 75, 50], defaut: 100 },
    { groupe: "entrainement", nom: "coeur", sorte: ["normal", "toujours"], defaut: "normal" }
];
var GROUPES = ["crt", "son", "jeu", "entrainement"];

var JOUR = /^[0-9]{8}$/;
var LANGUE = /^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,4})?$/;
var DECIMAL = /^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$/;

function estEnregistrement(v) {
    return v !== null && typeof v === "object" && !Array.isArray(v);
}

// A stored record's own field, never one inherited from Object.prototype.
function champ(o, nom) {
    return estEnregistrement(o) && Object.prototype.hasOwnProperty.call(o, nom) ? o[nom] : undefined;
}

function estJour(v) {
    return typeof v === "string" && JOUR.test(v);
}

function lireJson(texte) {
    if (typeof texte !== "string" || texte === "" || texte.length > TAILLE_MAX)
        return undefined;
    try {
        return JSON.parse(texte);
    } catch (e) {
        return undefined;
    }
}

// A value taken leniently as a number: numbers as they are, texts that spell
// a decimal number (the empty text counting 0), true 1, false and null 0;
// anything else gives nothing.
function nombre(v) {
    if (typeof v === "number")
        return v;
    if (typeof v === "string") {
        var t = v.replace(/^\s+|\s+$/g, "");
        if (t === "")
            return 0;
        return DECIMAL.test(t) ? Number(t) : undefined;
    }
    if (v === true)
        return 1;
    if (v === false || v === null)
        return 0;
    return undefined;
}

// Rounded down; + 0 turns -0 into 0.
function entier(n) {
    return Math.floor(n) + 0;
}

function tableDefaut() {
    var t = [];
    for (var i = 0; i < PLACES; i++)
        t.push({ nom: NOMS_MAISON[i], score: (10 - i) * 12000, niveau: Math.max(1, 6 - Math.floor(i / 2)) });
    return t;
}

function initiales(s) {
    var t = "";
    if (typeof s === "string")
        t = s;
    else if (typeof s === "number" && s !== 0 && isFinite(s))
        t = String(s);
    t = t.toUpperCase();
    var r = "";
    for (var i = 0; i < 3; i++) {
        var c = t.charAt(i);
        r += c !== "" && LETTRES.indexOf(c) >= 0 ? c : " ";
    }
    return r;
}

function entree(e) {
    if (!estEnregistrement(e))
        return undefined;
    var s = nombre(champ(e, "score"));
    if (s === undefined || !(s >= 0 && s < SCORE_MAX + 1))
        return undefined;
    var n = nombre(champ(e, "niveau"));
    n = n === undefined || n !== n ? 0 : Math.min(NIVEAUX, Math.max(0, entier(n)));
    return { nom: initiales(champ(e, "nom")), score: entier(s), niveau: n };
}

// The usable entries of a stored table, highest score first (equal scores keep
// their stored order), at most PLACES.
function entrees(v) {
    if (!Array.isArray(v))
        return [];
    var t = [];
    for (var i = 0; i < v.length; i++) {
        var e = entree(v[i]);
        if (e !== undefined)
            t.push({ e: e, i: t.length });
    }
    t.sort(function (a, b) { return b.e.score - a.e.score || a.i - b.i; });
    var r = [];
    for (var k = 0; k < t.length && k < PLACES; k++)
        r.push(t[k].e);
    return r;
}

function lireScores(texte) {
    var o = lireJson(texte);
    var r = {};
    for (var i = 0; i < MODES.length; i++) {
        var t = entrees(champ(o, MODES[i]));
        r[MODES[i]] = t.length > 0 ? t : tableDefaut();
    }
    r.defiJour = estJour(champ(o, "defiJour")) ? o.defiJour : "";
    r.defi = r.defiJour !== "" ? entrees(champ(o, "defi")) : [];
    return r;
}

function ecrireScores(s) {
    return JSON.stringify({ arcade: s.arcade, caravane: s.caravane, lune: s.lune,
                            defiJour: s.defiJour, defi: s.defi });
}

function tableDefi(scores, jour) {
    if (scores.defiJour !== jour) {
        scores.defiJour = jour;
        scores.defi = [];
    }
    return scores.defi;
}

function rang(table, score) {
    for (var i = 0; i < table.length; i++) {
        if (table[i].score < score)
            return i;
    }
    return table.length < PLACES ? table.length : -1;
}

function inserer(scores, mode, e) {
    var t = champ(scores, mode), x = entree(e);
    if (!Array.isArray(t) || x === undefined)
        return -1;
    var r = rang(t, x.score);
    if (r < 0)
        return -1;
    t.splice(r, 0, x);
    t.splice(PLACES, t.length - PLACES);
    return r;
}

function meilleur(scores, mode) {
    var t = champ(scores, mode);
    return Array.isArray(t) && t.length > 0 ? t[0].score : 0;
}

function borne(v, min, max, defaut) {
    return typeof v === "number" && v >= min && v <= max ? v : defaut;
}

function reglage(f, v) {
    if (f.sorte === "oui/non")
        return typeof v === "boolean" ? v : f.defaut;
    if (f.sorte === "part")
        return borne(v, 0, 1, f.defaut);
    if (f.sorte === "nombre")
        return borne(v, f.min, f.max, f.defaut);
    if (f.sorte === "entier")
        return entier(borne(v, f.min, f.max, f.defaut));
    if (f.sorte === "initiales")
        return typeof v === "string" ? initiales(v) : f.defaut;
    if (f.sorte === "langue")
        return typeof v === "string" && LANGUE.test(v) ? v : f.defaut;
    return f.sorte.indexOf(v) >= 0 ? v : f.defaut;
}

// A settings record in the written order, each field taken from `lecture`.
function parGroupes(lecture) {
    var r = {};
    for (var g = 0; g < GROUPES.length; g++)
        r[GROUPES[g]] = {};
    for (var i = 0; i < REGLAGES.length; i++) {
        var f = REGLAGES[i];
        r[f.groupe][f.nom] = lecture(f);
    }
    return r;
}

function lireReglages(texte) {
    var o = lireJson(texte);
    var r = parGroupes(function (f) { return reglage(f, champ(champ(o, f.groupe), f.nom)); });
    r.commandes = Commandes.lireLiaisons(champ(o, "commandes"));
    r.manette = Commandes.lireManette(champ(o, "manette"));
    return r;
}

function ecrireReglages(r) {
    var o = parGroupes(function (f) { return champ(champ(r, f.groupe), f.nom); });
    o.commandes = champ(r, "commandes");
    o.manette = champ(r, "manette");
    return JSON.stringify(o);
}

// The valid values of a stored list, each once, in stored order; those
// already kept are looked up by name, so a long list costs no more than its
// length.
function liste(v, valide) {
    var r = [], vus = {};
    if (!Array.isArray(v))
        return r;
    for (var i = 0; i < v.length; i++) {
        if (!valide(v[i]))
            continue;
        var cle = "#" + v[i];
        if (!vus.hasOwnProperty(cle)) {
            vus[cle] = true;
            r.push(v[i]);
        }
    }
    return r;
}

function listeEntiers(v, min, max) {
    return liste(v, function (x) { return typeof x === "number" && x >= min && x <= max && Math.floor(x) === x; });
}

// A kind of enemy that the game reports when it is first met: the gallery
// shows nothing else, and a name it does not know would only make the save
// grow.
function estNomEnnemi(x) {
    return typeof x === "string" && x !== "boss" && Object.prototype.hasOwnProperty.call(Ennemis.TYPES, x);
}

function listeNoms(v) {
    return liste(v, estNomEnnemi);
}

function extras(pr) {
    return {
        galerie: pr.bossVaincus.length > 0,
        sonTest: pr.niveauMax >= 2,
        crt: true,
        entrainement: pr.niveauMax >= 1,
        caravane: pr.fini,
        lune: pr.finiSansContinue
    };
}

function lireProgression(texte) {
    var o = lireJson(texte);
    var pr = {
        niveauMax: entier(borne(champ(o, "niveauMax"), 0, NIVEAUX, 0)),
        fini: champ(o, "fini") === true,
        finiSansContinue: champ(o, "finiSansContinue") === true,
        bossVaincus: listeEntiers(champ(o, "bossVaincus"), 1, NIVEAUX),
        ennemisVus: listeNoms(champ(o, "ennemisVus"))
    };
    pr.extras = extras(pr);
    return pr;
}

function niveauFini(pr, niveau, continues, vaincu) {
    if (niveau > pr.niveauMax)
        pr.niveauMax = niveau;
    if (vaincu !== false && pr.bossVaincus.indexOf(niveau) < 0)
        pr.bossVaincus.push(niveau);
    if (niveau === NIVEAUX) {
        pr.fini = true;
        if (continues === 0)
            pr.finiSansContinue = true;
    }
    pr.extras = extras(pr);
    return pr;
}

// A kind that would not read back is not kept, so the live record always
// equals what the store gives back.
function ennemiVu(pr, sorte) {
    if (estNomEnnemi(sorte) && pr.ennemisVus.indexOf(sorte) < 0)
        pr.ennemisVus.push(sorte);
    return pr;
}

function ecrireProgression(pr) {
    return JSON.stringify({ niveauMax: pr.niveauMax, fini: pr.fini, finiSansContinue: pr.finiSansContinue,
                            bossVaincus: pr.bossVaincus, ennemisVus: pr.ennemisVus });
}

// The stored time stamp: whole Unix seconds, 0 when never set or unusable.
function lireHorodatage(texte) {
    var n = nombre(typeof texte === "string" && texte.length <= 32 ? texte : undefined);
    return n !== undefined && n > 0 && isFinite(n) ? entier(n) : 0;
}
