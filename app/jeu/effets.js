.pragma library
// Short animations and rising texts over the play zone, kept in the list
// `ef.actifs` of a record made by `nouveaux()`. Two reserves: 48 sprite
// effects and 8 texts at once; a new one past its reserve drops the oldest of
// its own class. Records are reused, so steady play allocates nothing. The
// atlas `a` (table, image, images) and the translation `t(cle, valeurs)` are
// passed in.

var MAX_SPRITES = 48;
var MAX_TEXTES = 8;
// Steps a rising text lives.
var VIE_TEXTE = 50;
var TEXTE = "points";
// Points from which a destroyed enemy shows them.
var POINTS_MONTRES = 1000;
// The heavy kinds: a large burst on their destruction (and a shake).
var LOURDS = { dragon: true, jonque: true, satellite: true };
var BOUQUETS = ["bouquet_rouge", "bouquet_jade", "bouquet_or", "bouquet_lotus"];

function nouveaux() {
    var ef = { actifs: [], libres: [], sprites: 0, textes: 0 };
    for (var i = 0; i < MAX_SPRITES + MAX_TEXTES + 1; i++)
        ef.libres.push({ nom: "", x: 0, y: 0, age: 0, fin: 0, texte: "", style: "blanc" });
    return ef;
}

function vider(ef) {
    while (ef.actifs.length > 0)
        ef.libres.push(ef.actifs.pop());
    ef.sprites = 0;
    ef.textes = 0;
}

function compter(ef, o, n) {
    if (o.nom === TEXTE)
        ef.textes += n;
    else
        ef.sprites += n;
}

// Drops the oldest effect of the class of `nom`.
function retirerPlusAncien(ef, texte) {
    var l = ef.actifs;
    for (var i = 0; i < l.length; i++) {
        if ((l[i].nom === TEXTE) === texte) {
            var o = l[i];
            l.splice(i, 1);
            compter(ef, o, -1);
            ef.libres.push(o);
            return;
        }
    }
}

// Steps an animation lasts: frames times steps per frame; 1 for a name the
// atlas lacks.
function fin(a, nom) {
    if (nom === TEXTE)
        return VIE_TEXTE;
    return a.table.img.hasOwnProperty(nom) ? a.images(nom) * a.table.img[nom][5] : 1;
}

// A new effect at (x, y) px of the zone, starting `retard` steps from now.
function ajouter(ef, a, nom, x, y, texte, retard, style) {
    var estTexte = nom === TEXTE;
    if (estTexte ? ef.textes >= MAX_TEXTES : ef.sprites >= MAX_SPRITES)
        retirerPlusAncien(ef, estTexte);
    var o = ef.libres.pop();
    o.nom = nom;
    o.x = x;
    o.y = y;
    o.age = -(retard || 0);
    o.fin = fin(a, nom);
    o.texte = texte || "";
    o.style = style || "blanc";
    ef.actifs.push(o);
    compter(ef, o, 1);
    return o;
}

function texte(ef, a, x, y, s, style) {
    return ajouter(ef, a, TEXTE, x, y, s, 0, style);
}

// The effects of one engine event (positions in px of the zone).
function evenement(ef, a, t, e) {
    var x = e.x, y = e.y, k;
    switch (e.sorte) {
    case "impact":
        ajouter(ef, a, "impact", x, y);
        break;
    case "detruit":
        var mort = e.img + "_mort";
        var lourd = LOURDS[e.ennemi] === true;
        if (a.table.img.hasOwnProperty(mort)) {
            ajouter(ef, a, mort, x, y);
            if (lourd)
                ajouter(ef, a, "explosion_grande", x, y, "", 4 * a.table.img[mort][5]);
        } else {
            ajouter(ef, a, lourd ? "explosion_grande" : "explosion", x, y);
        }
        if (e.points >= POINTS_MONTRES)
            texte(ef, a, x, y - 10, String(e.points));
        break;
    case "effleure":
        ajouter(ef, a, "explosion", x, y);
        break;
    case "touche":
        ajouter(ef, a, "joueur_chute", x, y);
        ajouter(ef, a, "explosion", x, y);
        ajouter(ef, a, "explosion", x - 8, y + 6, "", 4);
        ajouter(ef, a, "explosion", x + 8, y - 6, "", 8);
        break;
    case "boss_detruit":
        ajouter(ef, a, "explosion_boss", x, y);
        for (k = 0; k < 6; k++)
            ajouter(ef, a, "explosion_grande", x + 24 * (k % 3 - 1), y + 16 * (2 * Math.floor(k / 3) - 1),
                    "", 6 + 7 * k);
        texte(ef, a, x, y, String(e.points));
        break;
    case "bombe":
        for (k = 0; k < 6; k++)
            ajouter(ef, a, BOUQUETS[k % BOUQUETS.length], 40 + (83 * k) % 160, 40 + (61 * k) % 180, "", 8 * k);
        break;
    case "lanterne":
        ajouter(ef, a, "prise", x, y);
        texte(ef, a, x, y - 12, String(e.valeur));
        break;
    case "perle":
        ajouter(ef, a, "prise", x, y);
        texte(ef, a, x, y - 12, e.puissance >= 4 ? t("SHOT MAX") : t("SHOT {n}/4", { n: e.puissance }), "jade");
        break;
    case "petard_gagne":
        ajouter(ef, a, "prise", x, y);
        texte(ef, a, x, y - 12, t("BOMB +1"), "rouge");
        break;
    case "extend":
        texte(ef, a, x, y - 24, t("EXTRA LIFE"), "ambre");
        break;
    case "petite":
        ajouter(ef, a, "balle_papier", x, y);
        break;
    }
}

// One step: every effect ages; texts rise 1 px every third step; finished
// effects go, the others keep their order.
function pas(ef) {
    var l = ef.actifs, n = 0;
    for (var i = 0; i < l.length; i++) {
        var o = l[i];
        o.age += 1;
        if (o.nom === TEXTE && o.age > 0 && o.age % 3 === 0)
            o.y -= 1;
        if (o.age >= o.fin) {
            compter(ef, o, -1);
            ef.libres.push(o);
        } else {
            l[n++] = o;
        }
    }
    l.length = n;
}

// Left edge of a text of width w centred on x, kept inside the zone.
function gaucheTexte(x, w) {
    return Math.max(2, Math.min(238 - w, x - Math.floor(w / 2)));
}
