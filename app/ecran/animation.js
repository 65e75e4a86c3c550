.pragma library

// The rules of the sprite atlas over one entry [largeur, hauteur, images,
// ancre x, ancre y, duree en pas, boucle, colonnes]; the atlas module
// (sprites.js, generated with the pictures) applies them to its table.

// A name without entry: a 1 x 1 still picture anchored at its corner.
var DEFAUT = [1, 1, 1, 0, 0, 1, 0, 1];

function entree(img, nom) {
    return img.hasOwnProperty(nom) ? img[nom] : DEFAUT;
}

// The frame shown at step counter t: looping, or held on the last frame.
function image(d, t) {
    if (d[2] < 2)
        return 0;
    var k = Math.floor(t / d[5]);
    return d[6] === 1 ? k % d[2] : Math.min(k, d[2] - 1);
}

// Where the whole picture goes so that frame i lies in the item's frame.
function decalageX(d, i) {
    return -(i % d[7]) * d[0];
}

function decalageY(d, i) {
    return -Math.floor(i / d[7]) * d[1];
}
