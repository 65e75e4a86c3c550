.pragma library
.import "stockage.js" as Stockage
.import "succes.js" as Succes

// The cloud copy of the save: one JSON document with the records, settings,
// progress and achievements tracking, so that a platform's cloud storage can
// carry them between devices. Reading checks everything; merging never loses
// a score, an unlock or progress.

var FORMAT = 1;
var FICHIER = "sauvegarde.json";
var TAILLE_MAX = 65536;
// A platform holds a few versions in conflict at most; more are dropped, and
// a list text longer than that many documents is not read at all.
var CONFLITS_MAX = 4;
var TABLES_MODES = ["arcade", "caravane", "lune"];

function horodatageDe(h) {
    return typeof h === "number" && h >= 0 ? Math.floor(h) : 0;
}

// A new document from the live records; each part is its saved text parsed back.
function document(scores, reglages, progression, succes, horodatage) {
    return {
        format: FORMAT,
        jeu: "fanalis",
        horodatage: horodatageDe(horodatage),
        scores: JSON.parse(Stockage.ecrireScores(scores)),
        reglages: JSON.parse(Stockage.ecrireReglages(reglages)),
        progression: JSON.parse(Stockage.ecrireProgression(progression)),
        succes: JSON.parse(Succes.ecrire(succes))
    };
}

// The document as saved: a document in memory holds checked live records
// (progress with its extras, tracking with its in-game state), written here
// through their saved forms.
function ecrire(doc) {
    return JSON.stringify(document(doc.scores, doc.reglages, doc.progression, doc.succes, doc.horodatage));
}

function estEnregistrement(v) {
    return v !== null && typeof v === "object" && !(v instanceof Array);
}

// A checked document, or null for anything that is not this game's document
// in format 1 (a later format is refused rather than misread).
function lire(texte) {
    if (typeof texte !== "string" || texte === "" || texte.length > TAILLE_MAX)
        return null;
    var o;
    try {
        o = JSON.parse(texte);
    } catch (e) {
        return null;
    }
    if (!estEnregistrement(o) || o.jeu !== "fanalis" || o.format !== FORMAT)
        return null;
    return {
        format: FORMAT,
        jeu: "fanalis",
        horodatage: horodatageDe(o.horodatage),
        scores: Stockage.lireScores(JSON.stringify(o.scores)),
        reglages: Stockage.lireReglages(JSON.stringify(o.reglages)),
        progression: Stockage.lireProgression(JSON.stringify(o.progression)),
        succes: Succes.lire(JSON.stringify(o.succes))
    };
}

// The provider's text: one document, or a list of documents held in
// conflict, the first CONFLITS_MAX merged; null when nothing in it is a
// document.
function lireListe(texte) {
    if (typeof texte !== "string" || texte.charAt(0) !== "[")
        return lire(texte);
    if (texte.length > (TAILLE_MAX + 1) * CONFLITS_MAX + 1)
        return null;
    var l;
    try {
        l = JSON.parse(texte);
    } catch (e) {
        return null;
    }
    if (!(l instanceof Array))
        return null;
    var fusion = null;
    for (var i = 0; i < l.length && i < CONFLITS_MAX; i++) {
        var d = lire(JSON.stringify(l[i]));
        if (d)
            fusion = fusionner(fusion, d);
    }
    return fusion;
}

function fusionner(a, b) {
    if (!a)
        return b;
    if (!b)
        return a;
    var ta = Stockage.ecrireReglages(a.reglages), tb = Stockage.ecrireReglages(b.reglages);
    // The later settings win; on a tie the choice must not depend on the
    // order of the arguments.
    var choisi = a.horodatage > b.horodatage ? ta
               : (b.horodatage > a.horodatage ? tb : (ta > tb ? ta : tb));
    return {
        format: FORMAT,
        jeu: "fanalis",
        horodatage: Math.max(a.horodatage, b.horodatage),
        scores: fusionnerScores(a.scores, b.scores),
        reglages: Stockage.lireReglages(choisi),
        progression: fusionnerProgression(a.progression, b.progression),
        succes: Succes.fusionner(a.succes, b.succes)
    };
}

function cleEntree(e) {
    return e.nom + "|" + e.score + "|" + e.niveau;
}

// Each distinct entry once, by score (highest first), initials, then stage.
function unirEntrees(l) {
    var vues = {}, r = [];
    for (var i = 0; i < l.length; i++) {
        var k = cleEntree(l[i]);
        if (!vues.hasOwnProperty(k)) {
            vues[k] = true;
            r.push({ nom: l[i].nom, score: l[i].score, niveau: l[i].niveau });
        }
    }
    r.sort(function (x, y) {
        if (x.score !== y.score)
            return y.score - x.score;
        if (x.nom !== y.nom)
            return x.nom < y.nom ? -1 : 1;
        return x.niveau - y.niveau;
    });
    return r.slice(0, Stockage.PLACES);
}

function fusionnerScores(a, b) {
    var r = {};
    for (var i = 0; i < TABLES_MODES.length; i++) {
        var m = TABLES_MODES[i];
        r[m] = unirEntrees((a[m] || []).concat(b[m] || []));
    }
    // Only the later day's daily table survives.
    var ja = a.defiJour || "", jb = b.defiJour || "";
    var jour = ja > jb ? ja : jb;
    var defi = [];
    if (jour !== "") {
        if (ja === jour)
            defi = defi.concat(a.defi || []);
        if (jb === jour)
            defi = defi.concat(b.defi || []);
    }
    r.defi = unirEntrees(defi);
    r.defiJour = jour;
    return r;
}

function union(a, b, comparer) {
    var r = [];
    var l = a.concat(b);
    for (var i = 0; i < l.length; i++) {
        if (r.indexOf(l[i]) < 0)
            r.push(l[i]);
    }
    return comparer ? r.sort(comparer) : r.sort();
}

// Progress only ever moves forward.
function fusionnerProgression(a, b) {
    var r = {
        niveauMax: Math.max(a.niveauMax, b.niveauMax),
        fini: a.fini || b.fini,
        finiSansContinue: a.finiSansContinue || b.finiSansContinue,
        bossVaincus: union(a.bossVaincus, b.bossVaincus, function (x, y) { return x - y; }),
        ennemisVus: union(a.ennemisVus, b.ennemisVus)
    };
    r.extras = Stockage.extras(r);
    return r;
}

// JSON with the keys of every record sorted: the same content always gives
// the same text.
function texteTrie(v) {
    var i;
    if (v instanceof Array) {
        var elements = [];
        for (i = 0; i < v.length; i++)
            elements.push(texteTrie(v[i]));
        return "[" + elements.join(",") + "]";
    }
    if (!estEnregistrement(v))
        return JSON.stringify(v);
    var cles = Object.keys(v).sort();
    var parts = [];
    for (i = 0; i < cles.length; i++)
        parts.push(JSON.stringify(cles[i]) + ":" + texteTrie(v[cles[i]]));
    return "{" + parts.join(",") + "}";
}

// The state of a document, time stamp aside, in one text: a merge with
// itself sorts and deduplicates every part; the saved forms leave out what
// is derived (the extras) or lives only during a game.
function canonique(doc) {
    if (!doc)
        return "";
    var m = fusionner(doc, doc);
    return texteTrie(document(m.scores, m.reglages, m.progression, m.succes, 0));
}

function pareils(a, b) {
    return !!a && !!b && canonique(a) === canonique(b);
}
