.pragma library
// The native screen's size, its play zone, and the tube's curvature shared by
// the picture and the pointer, so that a click lands where the picture shows.

var LARGEUR = 480;
var HAUTEUR = 270;
var ZONE_X = 120;
var ZONE_LARGEUR = 240;

// The point read in the flat picture for the screen point (nx, ny), both in
// [-1, 1] across the window: away from the centre the tube reads further out,
// and the whole picture grows by 1 + 0.024 * force.
function deformer(nx, ny, force) {
    var kx = 0.07 * force, ky = 0.11 * force, e = 1 + 0.024 * force;
    return { x: nx * (1 + kx * ny * ny) * e, y: ny * (1 + ky * nx * nx) * e };
}

// A window point (px, py) of an l x h window to a point of a native frame
// stretched over the whole window, through the curvature; null when the
// curved point leaves the window.
function versNatif(px, py, l, h, force) {
    var d = { x: px / l * 2 - 1, y: py / h * 2 - 1 };
    if (force > 0)
        d = deformer(d.x, d.y, force);
    if (d.x < -1 || d.x > 1 || d.y < -1 || d.y > 1)
        return null;
    return { x: (d.x + 1) / 2 * LARGEUR, y: (d.y + 1) / 2 * HAUTEUR };
}
