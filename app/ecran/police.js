.pragma library
// Layout of the pixel font: the text as displayed, advances, widths, line
// breaking and the picture of each character.
.import "sprites.js" as Sprites
.import "../i18n/index.js" as Index

var AVANCE_LARGE = 10;
// Order in which the wide glyph sets are searched.
var LARGES = ["ja", "ko", "zh-Hans", "zh-Hant"];
// Greek capitals are written without the tonos.
var TONOS = {
    "Ά": "Α", "Έ": "Ε", "Ή": "Η", "Ί": "Ι", "Ό": "Ο", "Ύ": "Υ", "Ώ": "Ω",
    "ΐ": "Ϊ", "ΰ": "Ϋ"
};

var P = Sprites.table.police;

function estLarge(c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x33FF)
        || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF)
        || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7AF)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF01 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

function estBlanc(c) {
    return c === 0x20 || c === 0xA0 || c === 0x202F || c === 0x3000;
}

function sansTonos(s) {
    return s.replace(/[ΆΈΉΊΌΎΏΐΰ]/g, function (ch) { return TONOS[ch]; });
}

function majuscules(s) {
    // ΐ and ΰ lose their tonos first: upper-cased, each would split into a
    // capital and two combining marks that the font does not draw.
    var m = s.replace(/[ΐΰ]/g, function (ch) { return TONOS[ch]; }).toUpperCase();
    m = m.replace(/X(?=[0-9])/g, "x");
    return /[\u0386-\u03B0]/.test(m) ? sansTonos(m) : m;
}

function avance(code, grand) {
    if (!grand && estLarge(code))
        return AVANCE_LARGE;
    var table = grand ? P.grand.avances : P.avances;
    if (table.hasOwnProperty(code))
        return table[code];
    return estBlanc(code) ? table[32] : table[63];
}

function positions(s, grand) {
    var xs = [];
    var x = 0;
    for (var i = 0; i < s.length; i++) {
        xs.push(x);
        x += avance(s.charCodeAt(i), grand);
    }
    xs.push(Math.max(0, x - 1));
    return xs;
}

function dossierLarge(ch, langue) {
    var cjk = Index.cjk;
    if (cjk.hasOwnProperty(langue) && cjk[langue].indexOf(ch) >= 0)
        return langue;
    for (var i = 0; i < LARGES.length; i++) {
        if (cjk.hasOwnProperty(LARGES[i]) && cjk[LARGES[i]].indexOf(ch) >= 0)
            return LARGES[i];
    }
    return "";
}

function source(s, i, style, langue) {
    var c = s.charCodeAt(i);
    var grand = style === "grand";
    var question = "../images/police/" + style + "_63.png";
    if (estBlanc(c))
        return "";
    if (estLarge(c)) {
        var d = grand ? "" : dossierLarge(s.charAt(i), langue);
        return d !== "" ? "../i18n/glyphes/" + d + "/" + style + "_" + c + ".png" : question;
    }
    var table = grand ? P.grand.avances : P.avances;
    if (!table.hasOwnProperty(c))
        return question;
    var dessin = !grand && P.alias.hasOwnProperty(c) ? P.alias[c] : c;
    return "../images/police/" + style + "_" + dessin + ".png";
}

function largeur(texte) {
    var xs = positions(majuscules(texte), false);
    return xs[xs.length - 1];
}

function estCoupure(c) {
    return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF)
        || (c >= 0xFF00 && c <= 0xFFEF);
}

// Words, runs of white space, and each wide character on its own.
function jetons(texte) {
    var liste = [];
    var i = 0;
    while (i < texte.length) {
        var c = texte.charCodeAt(i);
        var j = i + 1;
        if (/\s/.test(texte.charAt(i))) {
            while (j < texte.length && /\s/.test(texte.charAt(j)))
                j++;
            liste.push(" ");
        } else if (!estCoupure(c)) {
            while (j < texte.length && !/\s/.test(texte.charAt(j)) && !estCoupure(texte.charCodeAt(j)))
                j++;
            liste.push(texte.slice(i, j));
        } else {
            liste.push(texte.charAt(i));
        }
        i = j;
    }
    return liste;
}

function sansFin(s) {
    return s.replace(/\s+$/, "");
}

function lignes(texte, l) {
    var liste = jetons(texte);
    var resultat = [];
    var ligne = "";
    for (var i = 0; i < liste.length; i++) {
        var j = liste[i];
        if (j === " ") {
            if (ligne !== "")
                ligne += " ";
            continue;
        }
        var essai = ligne + j;
        if (sansFin(ligne) !== "" && largeur(essai) > l) {
            resultat.push(sansFin(ligne));
            ligne = j;
        } else {
            ligne = essai;
        }
    }
    if (sansFin(ligne) !== "")
        resultat.push(sansFin(ligne));
    return resultat;
}

function chiffres(n, k) {
    var s = String(Math.max(0, Math.floor(n)));
    while (s.length < k)
        s = "0" + s;
    return s;
}
