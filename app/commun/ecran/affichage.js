.pragma library
// How an L x H native screen sits in an l x h window: whole-pixel scaling,
// fill (uniform scale, centred) or stretch.

var MODES = ["entier", "remplir", "etirer"];

// The largest whole factor at which the image fits, at least 1.
function facteur(l, h, L, H) {
    return Math.max(1, Math.floor(Math.min(l / L, h / H)));
}

// The mode in use for the setting `reglage` ("" or an unknown text: the
// screen's default). A whole multiple of the native size, or the box, scales
// by whole pixels; proportions within 5 % of the native ones stretch.
function mode(reglage, l, h, L, H, boite) {
    if (MODES.indexOf(reglage) >= 0)
        return reglage;
    var k = facteur(l, h, L, H);
    if (boite || (L * k === l && H * k === h))
        return "entier";
    // |(l / h) / (L / H) - 1| <= 0.05, multiplied out so that a window exactly
    // 5 % off is not lost to rounding.
    return h > 0 && 20 * Math.abs(l * H - h * L) <= h * L ? "etirer" : "remplir";
}

function geometrie(m, l, h, L, H) {
    var sx, sy, x, y;
    if (m === "entier") {
        sx = sy = facteur(l, h, L, H);
        // Whole offsets; an odd leftover goes to the right or bottom.
        x = Math.floor((l - L * sx) / 2);
        y = Math.floor((h - H * sy) / 2);
    } else if (m === "etirer") {
        sx = l / L;
        sy = h / H;
        x = y = 0;
    } else {
        sx = sy = Math.min(l / L, h / H);
        x = (l - L * sx) / 2;
        y = (h - H * sy) / 2;
    }
    return { mode: m, sx: sx, sy: sy, x: x, y: y, largeur: L * sx, hauteur: H * sy };
}
