.pragma library
.import "police.js" as Police
.import "sprites.js" as Sprites
.import "../i18n/langue.js" as Langues

// Lays out one line of control help: each element is its glyph or its key
// name with the language's colon, then what it does, parts 4 pixels apart,
// elements 12 pixels apart.

var ECART_PARTIES = 4;
var ECART_ELEMENTS = 12;

// { parties: [{ x, glyphe, texte, style }], largeur } in the current language.
function disposer(elements) {
    var parties = [];
    var x = 0;
    for (var i = 0; i < elements.length; i++) {
        var e = elements[i];
        if (i > 0)
            x += ECART_ELEMENTS;
        var morceaux = [];
        if (e.glyphe !== "")
            morceaux.push({ glyphe: e.glyphe, texte: "", style: "", l: Sprites.entree(e.glyphe)[0] });
        else if (e.touche !== "")
            morceaux.push(texte(Langues.t("{key}:", { key: nom(e.touche) }), "blanc"));
        morceaux.push(texte(Langues.t(e.texte), "gris"));
        for (var k = 0; k < morceaux.length; k++) {
            if (k > 0)
                x += ECART_PARTIES;
            morceaux[k].x = x;
            x += morceaux[k].l;
            parties.push(morceaux[k]);
        }
    }
    return { parties: parties, largeur: x };
}

// A key name, or the names of several keys (bound directions) one after
// the other.
function nom(touche) {
    return Array.isArray(touche) ? touche.map(function (k) { return Langues.t(k); }).join("/") : Langues.t(touche);
}

function texte(t, style) {
    return { glyphe: "", texte: t, style: style, l: Police.largeur(t) };
}
