.pragma library
// Languages of the game, the current translation table, lookup with value
// insertion, plural rules and the mapping from a system locale to a language.
// English has no table: its texts are the keys themselves.

// code, name in its own language, language whose catalogue is read first.
var LANGUES = [
    { code: "en", nom: "ENGLISH", repli: "" },
    { code: "fr", nom: "FRANÇAIS", repli: "" },
    { code: "de", nom: "DEUTSCH", repli: "" },
    { code: "es", nom: "ESPAÑOL", repli: "" },
    { code: "es-419", nom: "ESPAÑOL (LATAM)", repli: "es" },
    { code: "it", nom: "ITALIANO", repli: "" },
    { code: "pt", nom: "PORTUGUÊS", repli: "" },
    { code: "pt-BR", nom: "PORTUGUÊS (BR)", repli: "pt" },
    { code: "nl", nom: "NEDERLANDS", repli: "" },
    { code: "pl", nom: "POLSKI", repli: "" },
    { code: "cs", nom: "ČEŠTINA", repli: "" },
    { code: "sk", nom: "SLOVENČINA", repli: "" },
    { code: "sl", nom: "SLOVENŠČINA", repli: "" },
    { code: "hr", nom: "HRVATSKI", repli: "" },
    { code: "hu", nom: "MAGYAR", repli: "" },
    { code: "ro", nom: "ROMÂNĂ", repli: "" },
    { code: "bg", nom: "БЪЛГАРСКИ", repli: "" },
    { code: "el", nom: "ΕΛΛΗΝΙΚΑ", repli: "" },
    { code: "da", nom: "DANSK", repli: "" },
    { code: "sv", nom: "SVENSKA", repli: "" },
    { code: "fi", nom: "SUOMI", repli: "" },
    { code: "et", nom: "EESTI", repli: "" },
    { code: "lv", nom: "LATVIEŠU", repli: "" },
    { code: "lt", nom: "LIETUVIŲ", repli: "" },
    { code: "mt", nom: "MALTI", repli: "" },
    { code: "ga", nom: "GAEILGE", repli: "" },
    { code: "uk", nom: "УКРАЇНСЬКА", repli: "" },
    { code: "ja", nom: "日本語", repli: "" },
    { code: "ko", nom: "한국어", repli: "" },
    { code: "zh-Hans", nom: "简体中文", repli: "" },
    { code: "zh-Hant", nom: "繁體中文", repli: "" }
];

// Never offered and never detected: a system in one of them gets English.
var EXCLUES = ["ru", "be"];

var code = "en";
var table = {};

function connue(c) {
    for (var i = 0; i < LANGUES.length; i++) {
        if (LANGUES[i].code === c)
            return LANGUES[i];
    }
    return null;
}

function nom(c) {
    var l = connue(c);
    return l ? l.nom : c;
}

// Catalogues to read for c, most general first ("pt-BR" reads "pt" first).
function chaine(c) {
    var liste = [];
    var l = connue(c);
    while (l && l.code !== "en") {
        liste.unshift(l.code);
        l = l.repli ? connue(l.repli) : null;
    }
    return liste;
}

function contientMot(reste, mots) {
    var parts = reste.split("-");
    for (var i = 0; i < parts.length; i++) {
        if (mots.indexOf(parts[i]) >= 0)
            return true;
    }
    return false;
}

// A game language for one locale name, "en", or "" when it gives no opinion.
function depuisLocale(s) {
    if (typeof s !== "string" || s === "")
        return "";
    var parts = s.replace(/_/g, "-").split("-");
    var lg = parts[0].toLowerCase();
    var reste = parts.slice(1).join("-").toLowerCase();
    if (EXCLUES.indexOf(lg) >= 0)
        return "en";
    if (lg === "zh")
        return contientMot(reste, ["hant", "tw", "hk", "mo"]) ? "zh-Hant" : "zh-Hans";
    if (lg === "pt")
        return contientMot(reste, ["br"]) ? "pt-BR" : "pt";
    if (lg === "es") {
        var espagne = reste === "" || reste === "es" || reste.indexOf("es-") === 0
                || reste === "ea" || reste === "ic";
        return espagne ? "es" : "es-419";
    }
    if (lg === "gsw" || lg === "lb")
        return "de";
    if (lg === "nb" || lg === "nn" || lg === "no")
        return "";
    return connue(lg) ? lg : "";
}

function detecter(liste) {
    for (var i = 0; liste && i < liste.length; i++) {
        var c = depuisLocale(liste[i]);
        if (c !== "")
            return c;
    }
    return "en";
}

// Makes c current with the tables merged in order, later values winning;
// members whose name begins with "@" are notes for translators.
function charger(c, tables) {
    code = connue(c) ? c : "en";
    var fusion = {};
    if (code !== "en") {
        for (var i = 0; i < tables.length; i++) {
            for (var cle in tables[i]) {
                if (tables[i].hasOwnProperty(cle) && cle.charAt(0) !== "@")
                    fusion[cle] = tables[i][cle];
            }
        }
    }
    table = fusion;
}

function anglais(cle) {
    var i = cle.indexOf("|");
    return i < 0 ? cle : cle.slice(i + 1);
}

function inserer(s, valeurs) {
    if (!valeurs)
        return s;
    return s.replace(/\{([A-Za-z0-9_]+)\}/g, function (tout, nom) {
        return Object.prototype.hasOwnProperty.call(valeurs, nom) ? String(valeurs[nom]) : tout;
    });
}

function t(cle, valeurs) {
    var v = table[cle];
    var s = typeof v === "string" && v !== "" ? v : anglais(cle);
    return inserer(s, valeurs);
}

// CLDR cardinal category of the whole number n in language c.
function forme(c, n) {
    var lg = String(c).split("-")[0];
    var a = Math.abs(Math.floor(n));
    var d = a % 10;
    var h = a % 100;
    var adolescent = h >= 11 && h <= 19;
    var fewSlave = d >= 2 && d <= 4 && !(h >= 12 && h <= 14);
    switch (lg) {
    case "ja": case "ko": case "zh":
        return "other";
    case "fr":
        return a <= 1 ? "one" : "other";
    case "pt":
        if (c === "pt-BR")
            return a <= 1 ? "one" : "other";
        return a === 1 ? "one" : "other";
    case "cs": case "sk":
        return a === 1 ? "one" : (a >= 2 && a <= 4 ? "few" : "other");
    case "pl":
        return a === 1 ? "one" : (fewSlave ? "few" : "many");
    case "uk":
        return d === 1 && h !== 11 ? "one" : (fewSlave ? "few" : "many");
    case "hr":
        return d === 1 && h !== 11 ? "one" : (fewSlave ? "few" : "other");
    case "sl":
        return h === 1 ? "one" : (h === 2 ? "two" : (h === 3 || h === 4 ? "few" : "other"));
    case "lt":
        if (adolescent)
            return "other";
        return d === 1 ? "one" : (d >= 2 ? "few" : "other");
    case "lv":
        if (d === 0 || adolescent)
            return "zero";
        return d === 1 && h !== 11 ? "one" : "other";
    case "ro":
        return a === 1 ? "one" : (a === 0 || (h >= 1 && h <= 19) ? "few" : "other");
    case "ga":
        if (a === 1) return "one";
        if (a === 2) return "two";
        if (a >= 3 && a <= 6) return "few";
        return a >= 7 && a <= 10 ? "many" : "other";
    case "mt":
        if (a === 1) return "one";
        if (a === 2) return "two";
        if (a === 0 || (h >= 3 && h <= 10)) return "few";
        return adolescent ? "many" : "other";
    default:
        return a === 1 ? "one" : "other";
    }
}

// Text for a count: the catalogue's plural entry under the plural key, else
// the English singular for exactly 1 and the plural otherwise.
function p(un, plusieurs, n, valeurs) {
    var v = table[plusieurs];
    var s = "";
    if (v && typeof v === "object") {
        s = v[forme(code, n)];
        if (typeof s !== "string" || s === "")
            s = typeof v.other === "string" ? v.other : "";
    }
    if (s === "")
        s = n === 1 ? anglais(un) : anglais(plusieurs);
    var tout = { n: n };
    if (valeurs) {
        for (var k in valeurs) {
            if (valeurs.hasOwnProperty(k))
                tout[k] = valeurs[k];
        }
    }
    return inserer(s, tout);
}
