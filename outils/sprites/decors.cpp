// Backdrops: three parallax layers for each place of the festival, the text
// screens' quay, the title with its logo and reflection, and the veils.
// Every backdrop frame tiles vertically without a seam: it is drawn on a
// canvas three frames high and folded onto one, so whatever crosses the
// bottom edge comes back at the top.
#include "dessins.h"

#include <cmath>

namespace sprites {

namespace {

constexpr int L = 480, H = 270;

// A canvas three backdrop frames high; y 0 of the frame is row H.
struct Haut
{
    Toile t{L, 3 * H};
    void px(int x, int y, QRgb c) { t.px(x, y + H, c); }
    void rect(int x, int y, int w, int h, QRgb c) { t.rect(x, y + H, w, h, c); }
    void ovale(double x, double y, double rx, double ry, QRgb c) { t.ovale(x, y + H, rx, ry, c); }
    void anneau(double x, double y, double r, double e, QRgb c) { t.anneau(x, y + H, r, e, c); }
    void ligne(int x0, int y0, int x1, int y1, QRgb c) { t.ligne(x0, y0 + H, x1, y1 + H, c); }
    void poly(QVector<QPointF> p, QRgb c)
    {
        for (QPointF &q : p) q.ry() += H;
        t.poly(p, c);
    }
    void trame(int x, int y, int w, int h, QRgb c, int phase = 0) { t.trame(x, y + H, w, h, c, phase + H); }
    QRgb at(int x, int y) const { return t.at(x, y + H); }
    // Folds the three frames onto the middle one.
    void replier(Toile &sortie) const
    {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < L; ++x) {
                QRgb v = t.at(x, y + H);
                for (int k : {0, 2}) {
                    const QRgb w = t.at(x, y + k * H);
                    if (qAlpha(w)) v = w;
                }
                sortie.px(x, y, v);
            }
    }
};

double periodique(double y, int k) { return std::sin(6.283185307179586 * k * y / H); }

// Water: a dark ground, ripples that drift with the frames, and the
// reflections of lanterns breaking up on it.
void eau(Haut &h, int f, QRgb fond, QRgb vague, QRgb reflet, uint32_t g)
{
    h.rect(0, 0, L, H, fond);
    for (int k = 0; k < 420; ++k) {
        const int x = int(hasard(g, k, 1) * L), y = int(hasard(g, k, 2) * H);
        const int len = 2 + int(hasard(g, k, 3) * 5);
        const int dx = ((k & 1) ? f : -f) * 2;
        const int l = len - ((f + k) % 4 == 0 ? 1 : 0);
        h.rect(x + dx, y, l, 1, vague);
    }
    for (int k = 0; k < 14; ++k) {
        const int x = int(hasard(g, k, 9) * L);
        const int y = int(hasard(g, k, 10) * H);
        for (int r = 0; r < 14; r += 2) {
            const int w = 3 - r / 6 + ((r / 2 + f + k) % 3 == 0 ? 1 : 0);
            const int o = int(std::lround(std::sin((r + f * 3 + k) * 0.9) * 1.5));
            h.rect(x - w / 2 + o, y + r, w, 1, reflet);
        }
    }
}

// Night ground, with a faint periodic dither so that it is not flat.
void sol(Haut &h, QRgb fond, QRgb grain, uint32_t g)
{
    h.rect(0, 0, L, H, fond);
    for (int k = 0; k < 900; ++k)
        h.px(int(hasard(g, k, 1) * L), int(hasard(g, k, 2) * H), grain);
}

// Quiet detail for the far layers: all of it in the darkest shades, so that
// the far layer stays the calmest picture on screen.

// A timber post standing in the water, seen from above, with a ripple ring
// that widens over the frames.
void pieu(Haut &h, double x, double y, int f, QRgb ride)
{
    h.anneau(x, y, 4.5 + (f % 4) * 0.8, 1, ride);
    h.ovale(x, y, 2.5, 2.5, P::contour);
    h.ovale(x - 0.5, y - 0.5, 1.5, 1.5, P::brunNoir);
}

// A fish's shadow under the surface, swimming up the screen with the frames.
void poisson(Haut &h, double x, double y, int f, int k, QRgb c)
{
    const double yy = y - f * 3, q = ((f + k) & 1) ? 1 : -1;
    h.ovale(x, yy, 1.5, 3.5, c);
    h.poly({{x, yy + 3}, {x - 2 + q, yy + 7}, {x + 2 + q, yy + 7}}, c);
}

// A sunken hull, a dim shape below the ripples.
void epave(Haut &h, double x, double y, double s, QRgb c, QRgb cote)
{
    h.poly({{x, y - 16 * s}, {x + 6 * s, y - 6 * s}, {x + 6 * s, y + 10 * s}, {x, y + 16 * s}, {x - 6 * s, y + 10 * s}, {x - 6 * s, y - 6 * s}}, c);
    for (double k = -10; k <= 10; k += 5)
        h.rect(int(x - 5 * s), int(y + k * s), int(10 * s), 1, cote);
}

// A lotus pad: a disc with its notch (in the water's colour eau), veined
// from the middle.
void lotus(Haut &h, double x, double y, double r, int k, QRgb c, QRgb veine, QRgb eau)
{
    h.ovale(x, y, r, r * 0.9, c);
    const double a = k * 1.3;
    h.poly({{x, y}, {x + std::cos(a) * (r + 1), y + std::sin(a) * (r + 1)}, {x + std::cos(a + 0.5) * (r + 1), y + std::sin(a + 0.5) * (r + 1)}}, eau);
    for (int v = 0; v < 5; ++v) {
        const double b = a + 1.0 + v * 1.1;
        h.ligne(int(x), int(y), int(x + std::cos(b) * r * 0.8), int(y + std::sin(b) * r * 0.8), veine);
    }
}

// A scenery lantern hanging from its top at (x, y): a squat red paper
// lantern between dark caps, its light copper, never gold, and far smaller
// than any lantern worth catching (3 x 3 of paper, 5 x 4 when large).
void lanternette(Haut &h, int x, int y, bool vive, bool grande = false)
{
    const int d = grande ? 2 : 1, haut = grande ? 4 : 3;
    h.rect(x - d - 1, y, 2 * d + 3, haut + 2, P::contour);
    h.rect(x - d, y - 1, 2 * d + 1, haut + 4, P::contour);
    h.rect(x - 1, y, 3, 1, P::brunNoir);
    h.rect(x - d, y + 1, 2 * d + 1, haut, P::bordeaux);
    h.rect(x - d + 1, y + 1, 2 * d - 1, haut, P::rouge);
    h.rect(x, y + 2, 1, haut - 2, vive ? P::cuivre : P::bronze);
    h.rect(x - 1, y + haut + 1, 3, 1, P::brunNoir);
}

// A sky lantern seen from above as it drifts past: a small square of
// paper lit from within, brown and copper, never gold, the size of a
// pickup's cap at most.
void lanterneVolante(Haut &h, int x, int y, bool vive)
{
    h.rect(x - 3, y - 2, 7, 5, P::contour);
    h.rect(x - 2, y - 3, 5, 7, P::contour);
    h.rect(x - 2, y - 2, 5, 5, P::brunNoir);
    h.rect(x - 2, y - 2, 4, 4, P::brun);
    h.rect(x - 2, y - 2, 4, 1, P::bronze);
    h.px(x - 1, y, vive ? P::cuivre : P::bronze);
    h.px(x, y, vive ? P::bronze : P::brun);
}

// Sky lanterns let go from the festival, scattered over the frame and
// drifting up and sideways with the frames.
void lanternesVolantes(Haut &h, int n, int f, uint32_t g)
{
    for (int k = 0; k < n; ++k) {
        const double x = hasard(g, k, 1) * L + ((f + k) & 2 ? 1 : 0);
        const double y = hasard(g, k, 2) * H - f * 2;
        lanterneVolante(h, int(x), int(y), (f + k) % 4 != 0);
    }
}

// A string of lanterns sagging between the two sides of the screen.
void guirlande(Haut &h, double y, double creux, int n, int f, uint32_t g, bool grosses)
{
    auto courbe = [&](double x) { return y + creux * (1 - std::pow((x - L / 2.0) / (L / 2.0), 2)); };
    for (int x = 0; x < L; ++x)
        h.px(x, int(courbe(x)), P::fil);
    for (int k = 0; k < n; ++k) {
        const double x = (k + 0.5) * L / n;
        // each swings a pixel either way, in turn along the string
        const int sw = int(std::lround(std::sin((f + k) * 1.5708)));
        const int cy = int(courbe(x)) + 1;
        h.ligne(int(x), cy, int(x) + sw, cy + 1, P::fil);
        lanternette(h, int(x) + sw, cy + 2, (bruit(g, k, f) % 4) != 0, grosses);
    }
}

// A pagoda from above, its tiers climbing towards the viewer: each tier a
// hipped roof of glazed tiles (the faces towards the top-left light
// lighter) whose corners sweep up into gold tips with a lantern hung below,
// a band of red gallery under the tier above, and the gilded spire on top.
// Each tier stands a little up and left of the one below and casts its
// shadow down and right.
void pagode(Haut &h, double cx, double cy, int taille, int tiers, int f)
{
    const double s0 = taille / 2.0, sMin = taille * 0.12;
    for (int e = 0; e < tiers; ++e) {
        const double s = s0 - (s0 - sMin) * e / tiers;
        const int x = int(cx - e * 1.5), y = int(cy - e * 2);
        const int r = int(s);
        // shadow, then the roof's four faces with their gold eave lines
        if (e > 0) h.rect(x - r + 2, y - r + 2, 2 * r + 1, 2 * r + 1, P::contour);
        for (int j = -r; j <= r; ++j)
            for (int i = -r; i <= r; ++i) {
                // the eaves bow in along each side, so the corners sweep out
                const double pres = std::min(std::abs(i), std::abs(j)) / s;
                const double bord = s - 1.6 * (1 - pres * pres);
                const double m = std::max(std::abs(i), std::abs(j));
                if (m > bord + 0.5) continue;
                const bool haut = -j >= std::abs(i), gauche = -i >= std::abs(j), bas = j >= std::abs(i);
                QRgb c = haut ? P::jadeClair : gauche ? P::jade : bas ? P::jadeFonce : P::jadeFonce;
                if (m > bord - 1) c = haut || gauche ? P::or_ : P::bronze;
                else if (int(m) % 3 == 0) c = P::fonce(c);
                h.px(x + i, y + j, c);
            }
        for (int k = -r + 1; k < r; ++k) {
            h.px(x + k, y + k, k < 0 ? P::ambre : P::bronze);
            h.px(x + k, y - k, P::bronze);
        }
        for (int q : {-1, 1})
            for (int w : {-1, 1}) {
                const int tx = x + q * (r + 1), ty = y + w * (r + 1);
                h.px(tx, ty, P::or_);
                h.px(tx + q, ty + w, P::creme);
                const int lx = tx + q * 2, ly = ty + w + 3;
                h.ovale(lx + 0.5, ly + 0.5, 1.8, 2.4, P::contour);
                h.rect(lx, ly - 1, 1, 3, (f + e + q + w) % 4 ? P::rouge : P::corail);
                h.px(lx, ly, (f + e) % 3 ? P::ambre : P::or_);
            }
        // the red gallery of the next tier, its posts and its gold rail
        if (e + 1 < tiers) {
            const int g = int(s0 - (s0 - sMin) * (e + 1) / tiers) + 2;
            const int nx = int(cx - (e + 1) * 1.5), ny = int(cy - (e + 1) * 2);
            h.rect(nx - g, ny - g, 2 * g + 3, 2 * g + 3, P::contour);
            h.rect(nx - g, ny - g, 2 * g + 2, 2 * g + 2, P::sang);
            for (int k = -g; k <= g + 1; k += 3) {
                h.px(nx + k, ny + g + 1, P::rouge);
                h.px(nx + g + 1, ny + k, P::rouge);
                h.px(nx + k, ny - g, P::bordeaux);
                h.px(nx - g, ny + k, P::bordeaux);
            }
        }
    }
    // the spire: gilded rings stacked up to a jewel
    const double x = cx - tiers * 1.5, y = cy - tiers * 2;
    h.ovale(x + 1, y + 1, 3.5, 3.5, P::contour);
    for (int k = 0; k < 3; ++k)
        h.ovale(x - k * 0.8, y - k, 2.8 - k * 0.7, 2.8 - k * 0.7, k & 1 ? P::ambre : P::or_);
    h.px(int(x - 2), int(y - 3), P::creme);
}

// A junk at anchor, from above, in backdrop colours.
// A sampan at its mooring, from above: a hull pointed at both ends, a deck,
// an arched mat canopy and a lantern at the bow.
void barque(Haut &h, double x, double y, double s, int f, bool lanterne)
{
    h.poly({{x, y - 14 * s}, {x + 5 * s, y - 8 * s}, {x + 6 * s, y + 4 * s}, {x, y + 14 * s}, {x - 6 * s, y + 4 * s}, {x - 5 * s, y - 8 * s}}, P::contour);
    h.poly({{x, y - 13 * s}, {x + 4 * s, y - 8 * s}, {x + 5 * s, y + 4 * s}, {x, y + 13 * s}, {x - 5 * s, y + 4 * s}, {x - 4 * s, y - 8 * s}}, P::brun);
    h.poly({{x, y - 11 * s}, {x + 3 * s, y - 7 * s}, {x + 4 * s, y + 4 * s}, {x, y + 11 * s}, {x - 4 * s, y + 4 * s}, {x - 3 * s, y - 7 * s}}, P::brunNoir);
    h.rect(int(x - 4 * s), int(y - 4 * s), int(8 * s) + 1, int(8 * s), P::bronze);
    for (double k = -3.5; k < 4; k += 2)
        h.rect(int(x - 4 * s), int(y + k * s), int(8 * s) + 1, 1, P::brun);
    h.rect(int(x - 4 * s), int(y - 4 * s), 1, int(8 * s), P::cuivre);
    if (lanterne) {
        h.trame(int(x - 3), int(y + 7 * s - 3), 7, 7, P::brun);
        h.ovale(x, y + 8 * s, 1.5, 2, (f & 1) ? P::or_ : P::ambre);
    }
}

void quais(Toile &sortie, int couche, int f)
{
    Haut h;
    const uint32_t g = 101 + couche;
    if (couche == 0) {
        eau(h, f, P::nuit1, P::nuit2, P::bronze, g);
        // the old quay's piles along both edges, a sunken sampan, mooring
        // ropes sagging into the water and fish under the surface
        for (int k = 0; k < 9; ++k)
            for (int cote = 0; cote < 2; ++cote)
                pieu(h, cote ? 356 + (k & 1) * 6 : 124 - (k & 1) * 6, k * 30 + cote * 15, f + k, P::nuit2);
        epave(h, 200, 70, 1.6, P::nuit0, P::nuit1);
        epave(h, 300, 200, 1.2, P::nuit0, P::nuit1);
        for (int k = 0; k < 3; ++k) {
            const double y0 = 40 + k * 90;
            for (int x = 0; x < 50; ++x)
                h.px(120 + x, int(y0 + 8 * std::sin(x * 3.1416 / 50) + x * 0.3), P::nuit0);
        }
        for (int k = 0; k < 7; ++k)
            poisson(h, 150 + hasard(g, k, 20) * 180, hasard(g, k, 21) * H, f, k, P::nuit0);
    } else if (couche == 1) {
        // wooden quays along both sides, with bollards, crates and sampans
        for (int cote = 0; cote < 2; ++cote) {
            const int x0 = cote ? 368 : 0, w = 112;
            h.rect(x0, 0, w, H, P::brunNoir);
            for (int y = 0; y < H; y += 4) h.rect(x0, y, w, 1, P::contour);
            for (int y = 0; y < H; y += 4)
                for (int x = x0 + (y * 7) % 23; x < x0 + w; x += 23) h.px(x, y + 2, P::contour);
            h.rect(cote ? x0 : x0 + w - 3, 0, 3, H, P::brun);
            // lamp posts along the edge, each with its pool of light
            for (int k = 0; k < 3; ++k) {
                const int y = 40 + k * 90, x = cote ? x0 + 12 : x0 + w - 14;
                for (int j = -10; j <= 10; ++j)
                    for (int i = -12; i <= 12; ++i)
                        if (i * i + j * j * 1.4 < 130 && ((i + j) & 1) == 0 && h.at(x + i, y + j) == P::brunNoir)
                            h.px(x + i, y + j, P::brun);
                h.rect(x - 1, y - 1, 3, 3, P::contour);
                h.ovale(x + 0.5, y + 0.5, 2, 2, (f + k) % 4 ? P::ambre : P::or_);
                h.px(x, y, P::creme);
            }
            for (int k = 0; k < 6; ++k) {
                const int y = 20 + k * 45;
                h.ovale(cote ? x0 + 6 : x0 + w - 7, y, 3, 3, P::ardoise);
                h.px(cote ? x0 + 5 : x0 + w - 8, y - 1, P::gris);
                const int cx = cote ? x0 + 30 + (k % 3) * 18 : x0 + 20 + (k % 2) * 30;
                h.rect(cx, y + 10, 12, 10, P::bois);
                h.rect(cx, y + 10, 12, 1, P::cuivre);
                h.ligne(cx, y + 10, cx + 11, y + 19, P::brun);
            }
            // pier fingers reaching into the water
            for (int k = 0; k < 2; ++k) {
                const int y = 60 + k * 135;
                const int px0 = cote ? 330 : 112;
                h.rect(px0, y, 38, 10, P::brunNoir);
                for (int i = px0; i < px0 + 38; i += 4) h.rect(i, y, 1, 10, P::contour);
                barque(h, cote ? 346 : 132, y + 34, 1.3, f + k, true);
            }
        }
    } else {
        guirlande(h, -6, 26, 16, f, g, false);
        guirlande(h, 128, 18, 12, f + 1, g + 1, true);
    }
    h.replier(sortie);
}

void marche(Toile &sortie, int couche, int f)
{
    Haut h;
    const uint32_t g = 201 + couche;
    if (couche == 0) {
        sol(h, P::nuit1, P::nuit2, g);
        for (int y = 0; y < H; y += 9)
            for (int x = (y / 9 % 2) * 6; x < L; x += 12) h.rect(x, y, 1, 9, P::nuit0);
        for (int y = 0; y < H; y += 9) h.rect(0, y, L, 1, P::nuit0);
        // light spilling from the stalls
        for (int k = 0; k < 10; ++k) {
            const int x = (k & 1) ? 110 + int(hasard(g, k) * 30) : 340 + int(hasard(g, k) * 30);
            h.trame(x, int(hasard(g, k, 2) * H), 24, 18, (f + k) % 4 ? P::brunNoir : P::brun);
        }
        // gutters along the stalls, puddles holding a lantern's glint, and
        // the paper litter of the festival trodden into the stones
        for (int cote = 0; cote < 2; ++cote) {
            const int x = cote ? 352 : 124;
            h.rect(x, 0, 4, H, P::nuit0);
            for (int y = 0; y < H; y += 18) h.rect(x, y, 4, 1, P::encre);
        }
        for (int k = 0; k < 8; ++k) {
            const double x = 150 + hasard(g, k, 30) * 180, y = hasard(g, k, 31) * H;
            const double r = 5 + hasard(g, k, 32) * 6;
            h.ovale(x, y, r, r * 0.6, P::nuit0);
            h.ovale(x - r * 0.3, y - 1, r * 0.4, 1, P::nuit2);
            if ((f + k) % 4 != 0) h.px(int(x + r * 0.3), int(y), P::sang);
        }
        for (int k = 0; k < 40; ++k) {
            const int x = 130 + int(hasard(g, k, 40) * 220), y = int(hasard(g, k, 41) * H);
            const QRgb c = k % 3 == 0 ? P::sang : k % 3 == 1 ? P::lilasNoir : P::jadeNoir;
            h.rect(x, y, 2 + (k & 1), 1 + (k % 3 == 2), c);
        }
    } else if (couche == 1) {
        // stalls with striped awnings on both sides of the street
        for (int k = 0; k < 10; ++k) {
            const int cote = k & 1;
            const int y = (k / 2) * 54 + cote * 27;
            const int x = cote ? 356 + int(hasard(g, k) * 40) : 20 + int(hasard(g, k) * 40);
            const int w = 60 + int(hasard(g, k, 1) * 40), hh = 30;
            h.rect(x - 1, y - 1, w + 2, hh + 2, P::contour);
            const QRgb a = k % 3 == 0 ? P::bordeaux : k % 3 == 1 ? P::sang : P::bronze;
            for (int i = 0; i < w; ++i)
                h.rect(x + i, y, 1, hh, (i / 5) % 2 ? a : P::brunNoir);
            h.rect(x, y + hh - 2, w, 2, P::contour);
            for (int i = x + 3; i < x + w; i += 10)
                h.ovale(i, y + hh + 2, 1.5, 2, (f + i / 10) % 3 ? P::ambre : P::or_);
        }
    } else {
        // bunting and lanterns over the street
        for (int b = 0; b < 2; ++b) {
            const double y0 = 30 + b * 135;
            for (int x = 0; x < L; ++x) h.px(x, int(y0 + 10 * std::sin(x * 3.1416 / L)), P::fil);
            for (int x = 6; x < L; x += 14) {
                const double y = y0 + 10 * std::sin(x * 3.1416 / L);
                const QRgb c = (x / 14) % 3 == 0 ? P::jadeFonce : (x / 14) % 3 == 1 ? P::bordeaux : P::bronze;
                const double sway = ((x / 14 + f) & 1) ? 1 : 0;
                h.poly({{double(x - 4), y}, {double(x + 4), y}, {x + sway, y + 8}}, c);
            }
        }
        guirlande(h, 90, 14, 10, f, g, true);
    }
    h.replier(sortie);
}

void pont(Toile &sortie, int couche, int f)
{
    Haut h;
    const uint32_t g = 301 + couche;
    if (couche == 0) {
        eau(h, f, P::nuit2, P::nuit3, P::cuivre, g);
        // the banks
        for (int y = 0; y < H; ++y) {
            const int b = 40 + int(8 * periodique(y, 2) + 4 * periodique(y, 5));
            h.rect(0, y, b, 1, P::jadeNoir);
            h.rect(L - b - 4, y, b + 4, 1, P::jadeNoir);
            // reeds along the water's edge
            if (bruit(g, y) % 3 == 0) h.rect(b + int(bruit(g, y, 1) % 5), y, 1, 3, P::jadeFonce);
            if (bruit(g, y, 2) % 3 == 0) h.rect(L - b - 5 - int(bruit(g, y, 3) % 5), y, 1, 3, P::jadeFonce);
        }
        // lotus pads drifting down the river and stones breaking its surface
        for (int k = 0; k < 14; ++k) {
            const double x = 140 + hasard(g, k, 50) * 200, y = hasard(g, k, 51) * H + f;
            lotus(h, x, y, 3 + hasard(g, k, 52) * 4, k, P::jadeNoir, P::nuit2, P::nuit2);
            if (k % 5 == 0) h.px(int(x), int(y), P::lilasNoir);
        }
        for (int k = 0; k < 6; ++k) {
            const double x = 150 + hasard(g, k, 60) * 180, y = hasard(g, k, 61) * H;
            h.anneau(x, y + 1, 6 + (f + k) % 4, 1, P::nuit3);
            h.ovale(x, y, 5, 3.5, P::encre);
            h.ovale(x - 1, y - 1, 3, 2, P::ardoise);
        }
    } else if (couche == 1) {
        // an arched bridge across the river, its deck and its rails
        const int y = 100;
        h.rect(0, y - 2, L, 40, P::contour);
        h.rect(0, y, L, 36, P::bois);
        for (int x = 0; x < L; x += 6) h.rect(x, y, 1, 36, P::brun);
        h.rect(0, y, L, 3, P::bordeaux);
        h.rect(0, y + 33, L, 3, P::bordeaux);
        for (int x = 10; x < L; x += 40) {
            // the rail's posts, a small lamp capping each end
            h.rect(x, y - 3, 4, 42, P::rouge);
            for (int bout : {-1, 33}) {
                h.rect(x, y + bout, 4, 4, P::contour);
                h.rect(x + 1, y + bout + 1, 2, 2, (f + x / 40 + bout) % 3 ? P::cuivre : P::ambre);
            }
        }
        // piers in the water below, stones on the banks
        for (int k = 0; k < 20; ++k)
            h.ovale(hasard(g, k) < 0.5 ? hasard(g, k, 1) * 40 : L - hasard(g, k, 1) * 40, hasard(g, k, 2) * H, 3, 2, P::ardoise);
    } else {
        lanternesVolantes(h, 14, f, g);
        guirlande(h, 200, 20, 14, f, g, false);
    }
    h.replier(sortie);
}

// THE HARBOR: the open water of the outer harbour between a stone
// breakwater with its lighthouse on the left and the long timber piers
// where the junks lie moored on the right. Cooler than the docks: grey
// stone and deep blue water, the warmth only in the lanterns' pools.

// The swell of open water, a sum of slow waves that tiles down the frame
// and travels a quarter period per frame (four frames make the loop).
double houle(double x, double y, int f)
{
    const double q = 1.5707963267948966 * f;
    return std::sin(6.283185307179586 * 7 * y / H + 0.021 * x + q)
        + 0.6 * std::sin(6.283185307179586 * 12 * y / H - 0.037 * x - q + 1.3)
        + 0.35 * std::sin(6.283185307179586 * 27 * y / H + 0.083 * x + 2 * q + 2.1);
}

// Open water: the troughs of the swell in the darker tone, its crests as
// short strokes of the lighter one on their lit upper edge.
void eauHoule(Haut &h, int f, QRgb fond, QRgb creux, QRgb crete)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) {
            const double v = houle(x, y, f);
            QRgb c = fond;
            if (v < -1.05) c = creux;
            else if (v > 1.25 && houle(x, y - 1, f) < v && (y % 2 == 0)) c = crete;
            h.px(x, y, c);
        }
}

// Light pooled on the water under a lantern: a rough round pool of
// horizontal strokes, the water paler at its rim, warmed to plum and red
// towards the lantern, a few copper glints at the heart; the gaps
// between the strokes let the ripples below show and shift each frame.
void halo(Haut &h, double x, double y, double r, int f, uint32_t g)
{
    const int rangs = int(r * 0.62);
    for (int j = -rangs; j <= rangs; ++j) {
        const double v = double(j) / (rangs + 1);
        const double w = r * std::sqrt(1 - v * v) * (0.82 + 0.25 * hasard(g, j + 64));
        const int pas = std::abs(v) < 0.3 ? 7 : 4;
        const int decale = int(hasard(g, j, 7) * pas) + ((j & 1) ? f : 4 - f);
        for (int i = int(-w); i <= int(w); ++i) {
            if ((i + decale + 64) % pas == 0) continue;
            if (std::abs(v) > 0.55 && (j & 1)) continue;
            const double d = std::hypot(i / w, v);
            const QRgb c = d < 0.22 && (j & 1) == 0 ? P::bronze : d < 0.36 ? P::sang : d < 0.55 ? P::lilasNoir : d < 0.8 ? P::nuit4 : P::nuit3;
            h.px(int(x) + i, int(y) + j, c);
        }
    }
}

// One course of dressed stones from x0 to x1 at row y: blocks of uneven
// length with dark joints, a few darker ones, most lit on their upper edge.
void assise(Haut &h, int x0, int x1, int y, int hauteur, uint32_t g, int k)
{
    int x = x0 - int(hasard(g, k, 1) * 10);
    for (int b = 0; x < x1; ++b) {
        const int l = 9 + int(hasard(g, k, b + 10) * 9);
        const int a = std::max(x, x0), z = std::min(x + l - 1, x1);
        const double t = hasard(g, k, b + 40);
        const QRgb c = t < 0.25 ? P::encre : P::ardoise;
        h.rect(a, y, z - a, hauteur - 1, c);
        if (t > 0.4) h.rect(a, y, z - a, 1, P::clair(c));
        if (z < x1) h.rect(z, y, 1, hauteur, P::contour);
        x += l;
    }
    h.rect(x0, y + hauteur - 1, x1 - x0, 1, P::contour);
}

// The lighthouse on the breakwater, from above: an eight-sided stone
// platform, the tapering tower whose red and white bands show as rings lit
// on their upper-left side, the gallery with its rail, the lamp room's
// glass lit from within and its verdigris copper cap. Its two beams sweep
// a quarter turn over the four frames (a half turn brings them back where
// they were): a paler wedge on the water, lighter stone on the mole.
void phare(Haut &h, double x, double y, int f)
{
    const double a0 = 0.4 + f * 0.7853981633974483;
    const int etages = 10;
    const double lx = x - etages * 0.9, ly = y - etages * 1.3;   // the lamp
    for (int sens = 0; sens < 2; ++sens) {
        const double a = a0 + sens * 3.141592653589793;
        for (int j = int(ly) - 130; j <= int(ly) + 130; ++j)
            for (int i = int(lx) - 130; i <= int(lx) + 130; ++i) {
                const double dx = i + 0.5 - lx, dy = j + 0.5 - ly, d = std::hypot(dx, dy);
                if (d < 8 || d > 128) continue;
                const double e = std::abs(std::remainder(std::atan2(dy, dx) - a, 6.283185307179586)) * d;
                if (e > 3 + d * 0.13) continue;
                // the wedge breaks into strokes towards its far end
                if (d > 64 && (j & 1)) continue;
                if (d > 96 && bruit(i / 4, j, 77) % 3 == 0) continue;
                const QRgb sous = h.at(i, j);
                if (qAlpha(sous)) {
                    if (d < 60 && sous != P::contour) h.px(i, j, P::clair(sous));
                } else {
                    h.px(i, j, e < 1.5 + d * 0.05 && d < 70 ? P::nuit4 : P::nuit3);
                }
            }
    }
    // the platform: eight sides of dressed stone, its shadow on the mole
    QVector<QPointF> socle, ombre;
    for (int k = 0; k < 8; ++k) {
        const double a = 0.3927 + k * 0.7854;
        socle.append(QPointF(x + std::cos(a) * 20, y + std::sin(a) * 19));
        ombre.append(QPointF(x + 3 + std::cos(a) * 20, y + 3 + std::sin(a) * 19));
    }
    h.poly(ombre, P::contour);
    h.poly(socle, P::ardoise);
    for (int j = int(y) - 20; j <= int(y) + 20; ++j)
        for (int i = int(x) - 21; i <= int(x) + 21; ++i) {
            if (h.at(i, j) != P::ardoise) continue;
            const double dx = i + 0.5 - x, dy = j + 0.5 - y;
            const int anneau = int(std::hypot(dx, dy * 1.05) / 5);
            const int bloc = int((std::atan2(dy, dx) + 3.1416) / 6.2832 * (10 + anneau * 6));
            if (bruit(anneau, bloc, 9) % 4 == 0) h.px(i, j, P::encre);
            if (int(std::hypot(dx, dy * 1.05)) % 5 == 0) h.px(i, j, P::contour);
        }
    for (int k = 0; k < 8; ++k) {
        const QPointF &p = socle[k], &q = socle[(k + 1) % 8];
        const bool eclaire = (p.x() + q.x()) / 2 < x + 4 && (p.y() + q.y()) / 2 < y + 4;
        h.ligne(int(p.x()), int(p.y()), int(q.x()), int(q.y()), eclaire ? P::grisClair : P::encre);
    }
    // the tower rising towards the viewer: discs stacked up and to the
    // left, narrowing, banded red and white; the wall shows as their
    // lower-right rims, in its own shadow away from the light
    h.ovale(x + 5, y + 5, 13, 12, P::contour);
    Toile tour(48, 52);
    const double ox = 30, oy = 34;
    for (int e = 0; e <= etages; ++e) {
        const double r = 12.5 - e * 0.55, ex = ox - e * 0.9, ey = oy - e * 1.3;
        const QRgb c = (e / 3) % 2 ? P::grisClair : P::bordeaux;
        for (int j = int(ey - r) - 1; j <= int(ey + r) + 1; ++j)
            for (int i = int(ex - r) - 1; i <= int(ex + r) + 1; ++i) {
                const double dx = i + 0.5 - ex, dy = j + 0.5 - ey;
                if (std::hypot(dx, dy) > r) continue;
                tour.px(i, j, dx > r * 0.3 ? P::fonce(c) : c);
            }
    }
    tour.contour();
    h.t.coller(tour, int(x - ox), int(y - oy) + H);
    // on top: the gallery with its rail, the glass and the cap
    const double tx = lx, ty = ly;
    h.ovale(tx + 0.5, ty + 0.5, 8.5, 8.5, P::contour);
    h.ovale(tx, ty, 7.5, 7.5, P::ardoise);
    for (int k = 0; k < 16; ++k) {
        const double a = k * 0.3927;
        h.px(int(std::floor(tx + std::cos(a) * 6.8)), int(std::floor(ty + std::sin(a) * 6.8)), k >= 9 && k <= 14 ? P::grisClair : P::encre);
    }
    h.ovale(tx, ty, 5, 5, P::contour);
    for (int k = 0; k < 20; ++k) {
        const double a = k * 0.31416;
        double proche = 9;
        for (int sens = 0; sens < 2; ++sens)
            proche = std::min(proche, std::abs(std::remainder(a - a0 - sens * 3.141592653589793, 6.283185307179586)));
        const QRgb c = proche < 0.5 ? P::or_ : proche < 1.2 ? P::ambre : P::cuivre;
        h.px(int(std::floor(tx + std::cos(a) * 4.2)), int(std::floor(ty + std::sin(a) * 4.2)), c);
    }
    h.ovale(tx, ty, 3.2, 3.2, P::jadeNoir);
    h.ovale(tx - 0.6, ty - 0.6, 2.2, 2.2, P::jadeFonce);
    h.px(int(tx) - 2, int(ty) - 2, P::jade);
    h.px(int(tx), int(ty), P::contour);
}

// A timber pier running out from the shore at x1 to x0: its plank deck
// lit along its upper edge, posts along both sides, its shadow on the
// water, and a lantern on a post at its head.
void jetee(Haut &h, int x0, int x1, int y, int f, uint32_t g, int k)
{
    h.rect(x0 + 3, y + 7, x1 - x0, 3, P::contour);
    h.rect(x0 - 1, y - 7, x1 - x0 + 1, 15, P::contour);
    h.rect(x0, y - 6, x1 - x0, 13, P::brun);
    for (int x = x0 + 1; x < x1; x += 4) {
        h.rect(x, y - 6, 1, 13, P::brunNoir);
        if (bruit(g, k, x) % 4 == 0) h.rect(x + 1, y - 6, 3, 13, P::bois);
    }
    h.rect(x0, y - 6, x1 - x0, 1, P::bois);
    h.rect(x0, y + 5, x1 - x0, 2, P::brunNoir);
    for (int x = x0 + 6; x < x1; x += 18)
        for (int cote : {-8, 7}) {
            h.rect(x, y + cote, 3, 2, P::contour);
            h.rect(x, y + cote, 2, 1, P::brun);
        }
    // the head: a wider landing, its lantern post and the lantern's pool
    h.rect(x0 - 4, y - 10, 15, 21, P::contour);
    h.rect(x0 - 3, y - 9, 13, 19, P::brun);
    for (int x = x0 - 2; x < x0 + 10; x += 4) h.rect(x, y - 9, 1, 19, P::brunNoir);
    h.rect(x0 - 3, y - 9, 13, 1, P::bois);
    h.rect(x0 - 3, y - 9, 1, 19, P::bois);
    lanternette(h, x0 + 3, y - 3, (f + k) % 4 != 1);
}

// A junk moored alongside a pier, from above, bow to the open water on the
// left: a blunt transom bow, the hull widest abaft the middle and flaring
// to the high square stern with its rudder; three battened sails of brown
// matting set across the hull (the foremast's the smallest), the poop
// house under red tiles, and small lanterns strung from mast to mast.
void jonqueAQuai(Haut &h, double x, double y, int f, int k)
{
    const double longueur = 74;
    const QVector<QPointF> coque = {{x, y - 4}, {x + 3, y - 8}, {x + 14, y - 10}, {x + 50, y - 11}, {x + longueur - 4, y - 12},
                                    {x + longueur, y - 10}, {x + longueur, y + 10}, {x + longueur - 4, y + 12}, {x + 50, y + 11},
                                    {x + 14, y + 10}, {x + 3, y + 8}, {x, y + 4}};
    auto decale = [&](double sx, double sy, double ox) {
        QVector<QPointF> r;
        for (const QPointF &p : coque) r.append(QPointF(x + ox + (p.x() - x) * sx, y + (p.y() - y) * sy));
        return r;
    };
    QVector<QPointF> ombre = coque;
    for (QPointF &p : ombre) p += QPointF(3, 3);
    h.poly(ombre, P::contour);
    h.rect(int(x + longueur), int(y) - 2, 5, 5, P::contour);
    h.rect(int(x + longueur), int(y) - 1, 4, 2, P::brun);
    h.poly(coque, P::contour);
    h.poly(decale(0.975, 0.88, 1), P::brun);
    h.poly(decale(0.94, 0.72, 3), P::bois);
    for (int dy = -6; dy <= 6; dy += 3)
        h.rect(int(x + 5), int(y + dy), int(longueur - 9), 1, P::brun);
    // the rail: lit on its upper side, in shadow on its lower
    for (int i = int(x + 2); i < int(x + longueur); ++i) {
        for (int j = int(y) - 13; j < int(y); ++j)
            if (h.at(i, j) == P::brun) { h.px(i, j, P::cuivre); break; }
        for (int j = int(y) + 13; j > int(y); --j)
            if (h.at(i, j) == P::brun) { h.px(i, j, P::brunNoir); break; }
    }
    // poop house under its tiles, eaves swept up at the corners
    const int px0 = int(x + longueur) - 19;
    h.rect(px0 - 1, int(y) - 9, 19, 19, P::contour);
    h.rect(px0, int(y) - 8, 17, 17, P::bordeaux);
    for (int yy = int(y) - 7; yy < int(y) + 9; yy += 2) h.rect(px0 + 1, yy, 15, 1, P::sang);
    h.rect(px0, int(y) - 8, 17, 1, P::rouge);
    h.rect(px0, int(y) - 8, 1, 8, P::rouge);
    h.rect(px0, int(y), 17, 1, P::contour);
    for (int q : {-1, 1}) {
        h.px(px0 - 1, int(y) + q * 9, P::cuivre);
        h.px(px0 + 17, int(y) + q * 9, P::bronze);
    }
    // the sails across the hull: battens, lit along their top edge
    const int mats[3] = {12, 28, 44};
    const int portees[3] = {11, 15, 14};
    for (int m = 0; m < 3; ++m) {
        const int mx = int(x) + mats[m], demi = portees[m];
        h.rect(mx - 1, int(y) - demi - 1, 6, 2 * demi + 3, P::contour);
        h.rect(mx, int(y) - demi, 4, 2 * demi + 1, P::bronze);
        h.rect(mx, int(y) - demi, 1, 2 * demi + 1, P::cuivre);
        h.rect(mx + 3, int(y) - demi, 1, 2 * demi + 1, P::brun);
        for (int b = int(y) - demi + 2; b < int(y) + demi; b += 4) h.rect(mx, b, 4, 1, P::brunNoir);
        h.rect(mx + 1, int(y) - 1, 2, 2, P::contour);
    }
    // the lantern string from the foremast to the poop
    for (int i = int(x) + 14; i <= px0; ++i)
        h.px(i, int(y) + 5 + int(std::lround(std::sin((i - x) * 0.2) * 1.2)), P::fil);
    for (int m = 0; m < 3; ++m)
        lanternette(h, int(x) + 20 + m * 16, int(y) + 4, (f + k + m) % 4 != 0);
}

void port(Toile &sortie, int couche, int f)
{
    Haut h;
    const uint32_t g = 401 + couche;
    if (couche == 0) {
        // deep blue water, darker beyond the breakwater
        eauHoule(h, f, P::nuit2, P::nuit1, P::nuit3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < 26; ++x)
                h.px(x, y, P::fonce(h.at(x, y)));
    } else if (couche == 1) {
        // the breakwater: riprap on its sea face, dressed stone courses
        // along its top, bollards on its harbour edge, the lighthouse
        for (int k = 0; k < 46; ++k) {
            const double y = k * 5.87 + hasard(g, k, 1) * 3;
            const double x = 20 + hasard(g, k, 2) * 9;
            const double r = 3.5 + hasard(g, k, 3) * 2.5;
            const int phase = (f + k) % 4;
            if (phase < 3)
                h.rect(int(x - r - 5 + phase), int(y + 2), 4 - phase, 1, phase == 0 ? P::nuit5 : P::nuit4);
            h.ovale(x + 1.5, y + 1.5, r, r * 0.8, P::contour);
            h.ovale(x, y, r, r * 0.8, P::ardoise);
            h.ovale(x - r * 0.3, y - r * 0.3, r * 0.5, r * 0.35, P::gris);
        }
        for (int k = 0; k < 45; ++k)
            assise(h, 30, 74, k * 6, 6, g, k);
        h.rect(30, 0, 2, H, P::gris);
        h.rect(32, 0, 1, H, P::encre);
        h.rect(74, 0, 1, H, P::gris);
        h.rect(75, 0, 3, H, P::contour);
        for (int k = 0; k < 5; ++k) {
            const int y = 27 + k * 54;
            h.ovale(70.5, y + 0.5, 2.5, 2.5, P::contour);
            h.ovale(70, y, 1.8, 1.8, P::gris);
            h.px(69, y - 1, P::grisClair);
        }
        phare(h, 52, 135, f);
        // the shore: the quay wall's coping and the warehouses' roofs
        h.rect(446, 0, 34, H, P::contour);
        for (int k = 0; k < 45; ++k)
            assise(h, 447, 457, k * 6, 6, g + 3, k);
        for (int y = 0; y < H; y += 3) {
            h.rect(459, y, 21, 2, P::sang);
            h.rect(459, y + 2, 21, 1, P::brunNoir);
        }
        h.rect(458, 0, 1, H, P::gris);
        for (int y = 20; y < H; y += 90) h.rect(459, y, 21, 2, P::contour);
        // two long piers, a junk moored along each, their lanterns' pools
        for (int k = 0; k < 2; ++k) {
            const int y = 58 + k * 135;
            const int jy = y + (k ? -30 : 30);
            halo(h, 369, y, 26, f + k, g + k);
            jonqueAQuai(h, 368, jy, f, k);
            jetee(h, 366, 446, y, f, g, k);
        }
        // mooring buoys in the channel
        const double bouees[][2] = {{168, 100}, {318, 150}};
        for (int k = 0; k < 2; ++k) {
            const double x = bouees[k][0], y = bouees[k][1];
            h.rect(int(x) - 7 + f % 2, int(y) + 4, 4, 1, P::nuit3);
            h.rect(int(x) + 4 - f % 2, int(y) + 5, 4, 1, P::nuit3);
            h.ovale(x + 1.5, y + 1.5, 3.5, 3.5, P::contour);
            h.ovale(x, y, 3, 3, P::encre);
            h.ovale(x - 0.8, y - 0.8, 1.6, 1.3, P::ardoise);
        }
    } else {
        // sky lanterns let go from the piers, drifting out over the water
        for (int k = 0; k < 7; ++k) {
            const double x = (k % 4 == 0 ? 140 + hasard(g, k, 21) * 200 : k & 1 ? 10 + hasard(g, k, 21) * 90 : 380 + hasard(g, k, 21) * 90);
            const double y = hasard(g, k, 22) * H - f * 2;
            lanterneVolante(h, int(x + ((f + k) & 2 ? 1 : 0)), int(y), (f + k) % 3 != 0);
        }
    }
    h.replier(sortie);
}

// A tree from above: a crown of leaf clusters, lit from the top-left.
void arbre(Haut &h, double x, double y, double r, uint32_t g, int k, QRgb fonce, QRgb c, QRgb clair)
{
    h.ovale(x + 3, y + 3, r, r * 0.9, P::contour);
    for (int b = 0; b < 6; ++b) {
        const double a = b * 1.047 + k;
        h.ovale(x + std::cos(a) * r * 0.45, y + std::sin(a) * r * 0.45, r * 0.6, r * 0.55, fonce);
    }
    for (int b = 0; b < 4; ++b) {
        const double a = b * 1.57 + k + 0.5;
        h.ovale(x - 1.5 + std::cos(a) * r * 0.3, y - 1.5 + std::sin(a) * r * 0.3, r * 0.42, r * 0.38, c);
    }
    for (int b = 0; b < 3; ++b)
        h.ovale(x - r * 0.35 + hasard(g, k, b) * 3, y - r * 0.35 + hasard(g, k, b + 5) * 3, r * 0.2, r * 0.16, clair);
}

// The temple's grounds: a stone-flagged path up the middle between raked
// gravel that rings each rock, a koi pond, stone lanterns by the path.
void cour(Haut &h, int f, uint32_t g)
{
    struct Rocher { double x, y, r; };
    const Rocher rochers[] = {{160, 40, 7}, {318, 110, 9}, {150, 200, 5}, {60, 120, 8}, {420, 60, 7}, {410, 220, 9}};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) {
            double d = 1e9;
            const Rocher *pres = nullptr;
            for (const Rocher &r : rochers)
                for (int dy : {-H, 0, H}) {
                    const double v = std::hypot(x - r.x, y - r.y + dy) - r.r;
                    if (v < d) { d = v; pres = &r; }
                }
            QRgb c = P::nuit1;
            if (d < 0) c = d > -1 ? P::contour : P::encre;
            else if (d < 14) c = int(d) % 3 == 1 ? P::nuit0 : P::nuit1;
            else if (y % 3 == 1) c = P::nuit0;
            if (d < 0 && x < pres->x - pres->r * 0.2 && y < pres->y - pres->r * 0.2 && d < -2 && d > -4) c = P::ardoise;
            h.px(x, y, c);
        }
    // the path: flagstones in staggered rows
    h.rect(214, 0, 52, H, P::nuit0);
    for (int y = 0; y < H; y += 15)
        for (int x = 216 + ((y / 15) & 1) * 8; x < 264; x += 16) {
            const int w = std::min(15, 264 - x);
            h.rect(x, y + 1, w, 13, P::nuit1);
            h.rect(x, y + 1, w, 1, P::nuit2);
        }
    for (int y = 0; y < H; y += 15)
        if (((y / 15) & 1)) h.rect(216, y + 1, 7, 13, P::nuit1);
    // stone lanterns along the path, a faint flame under each cap
    for (int k = 0; k < 3; ++k)
        for (int cote = 0; cote < 2; ++cote) {
            const int x = cote ? 276 : 204, y = k * 90 + 30 + cote * 45;
            h.rect(x - 5, y - 5, 11, 11, P::contour);
            h.rect(x - 4, y - 4, 9, 9, P::encre);
            h.rect(x - 4, y - 4, 9, 1, P::ardoise);
            h.rect(x - 4, y - 4, 1, 9, P::ardoise);
            h.rect(x - 1, y - 1, 3, 3, (f + k + cote) % 4 ? P::bronze : P::cuivre);
        }
    // the koi pond, its lotus pads and two fish circling
    for (int y = 150; y < 230; ++y) {
        const double v = (y - 190) / 40.0;
        const int w = int(28 * std::sqrt(std::max(0.0, 1 - v * v)));
        h.rect(170 - w - 2, y, 2 * w + 4, 1, P::encre);
        h.rect(170 - w, y, 2 * w, 1, P::nuit0);
    }
    for (int k = 0; k < 5; ++k)
        lotus(h, 150 + hasard(g, k, 3) * 40, 165 + hasard(g, k, 4) * 50, 3 + hasard(g, k, 5) * 2, k, P::jadeNoir, P::nuit1, P::nuit0);
    for (int k = 0; k < 2; ++k) {
        const double a = (f / 4.0 + k * 0.5) * 6.2832;
        const double x = 170 + std::cos(a) * 14, y = 190 + std::sin(a) * 22;
        h.ovale(x, y, 2, 2, k ? P::sang : P::bronze);
        h.ovale(x - std::sin(a) * 3, y + std::cos(a) * 3, 1, 1, P::sang);
    }
}

void pagodeFond(Toile &sortie, int couche, int f)
{
    Haut h;
    const uint32_t g = 501 + couche;
    if (couche == 0) {
        cour(h, f, g);
    } else if (couche == 1) {
        // covered galleries along both sides of the grounds, lanterns hung
        // from their eaves over the courtyard
        for (int cote = 0; cote < 2; ++cote) {
            const int x0 = cote ? 350 : 112;
            h.rect(x0 - 1, 0, 20, H, P::contour);
            for (int x = x0; x < x0 + 18; ++x)
                for (int y = 0; y < H; ++y)
                    h.px(x, y, (y % 3 == 0) ? P::contour : (x - x0 < 9) ? P::jadeFonce : P::jadeNoir);
            h.rect(x0 + 8, 0, 2, H, P::bronze);
            h.rect(cote ? x0 - 1 : x0 + 17, 0, 1, H, P::bordeaux);
            for (int k = 0; k < 6; ++k) {
                const int y = k * 45 + 10, lx = cote ? x0 - 5 : x0 + 22;
                h.ligne(cote ? x0 - 1 : x0 + 17, y - 3, lx, y - 1, P::fil);
                lanternette(h, lx, y, (f + k) % 4 != 0);
            }
        }
        // maples and pines in the outer grounds, then the pagodas over them
        for (int k = 0; k < 10; ++k) {
            const bool erable = k % 3 != 0;
            const double x = (k & 1) ? 380 + hasard(g, k) * 90 : 10 + hasard(g, k) * 90;
            const double y = k * 27 + hasard(g, k, 1) * 10;
            if (erable) arbre(h, x, y, 9 + hasard(g, k, 2) * 4, g, k, P::sang, P::bordeaux, P::rouge);
            else arbre(h, x, y, 9 + hasard(g, k, 2) * 4, g, k, P::jadeNoir, P::jadeFonce, P::jade);
        }
        pagode(h, 60, 62, 76, 4, f);
        pagode(h, 422, 190, 66, 4, f + 1);
        pagode(h, 432, 40, 38, 3, f + 2);
        pagode(h, 52, 210, 44, 3, f + 3);
    } else {
        // maple leaves and blossom petals drifting across on the wind
        for (int k = 0; k < 40; ++k) {
            const double x = hasard(g, k) * L + f * ((k & 1) ? 3 : 2);
            const double y = hasard(g, k, 1) * H + f * 3;
            if (k % 4 == 0) {
                const QRgb c = k % 8 == 0 ? P::cuivre : P::rouge;
                h.poly({{x, y - 2}, {x + 2, y}, {x, y + 2}, {x - 2, y}}, c);
                h.px(int(x + ((f + k) & 1 ? 1 : -1)), int(y + 2), P::bordeaux);
            } else {
                h.px(int(x), int(y), (k % 3) ? P::rose : P::corail);
                if ((k + f) % 2) h.px(int(x + 1), int(y), P::rose);
            }
        }
        guirlande(h, 40, 22, 12, f, g, true);
    }
    h.replier(sortie);
}

// The moon's glow on the water: rings of lighter night around the point
// under the moon, dithered at their edges, with the reflection broken into
// ripples down its middle.
void clairDeLune(Haut &h, double cx, double cy, int f, uint32_t g)
{
    struct Anneau { double r; QRgb c; };
    const Anneau anneaux[] = {{118, P::nuit1}, {82, P::nuit2}, {46, P::nuit3}};
    for (const Anneau &a : anneaux)
        for (int y = int(cy - a.r - 3); y <= int(cy + a.r + 3); ++y)
            for (int x = int(cx - a.r * 1.2 - 3); x <= int(cx + a.r * 1.2 + 3); ++x) {
                const double d = std::hypot((x + 0.5 - cx) / 1.2, y + 0.5 - cy);
                if (d < a.r - 3 || (d < a.r && ((x + y) & 1)) || (d < a.r + 3 && ((x & 1) + (y & 1) * 2) == 0))
                    h.px(x, y, a.c);
            }
    // the reflection: dashes, widest under the moon, that sway with the frames
    for (int y = int(cy - 110); y < int(cy + 110); y += 2) {
        const double v = std::abs(y - cy) / 110.0;
        const double largeur = (1 - v) * (1 - v) * 34 * (0.6 + 0.4 * hasard(g, y, 1));
        if (largeur < 1) continue;
        const int o = int(std::lround(std::sin(y * 0.35 + f * 1.5708) * 3 * (0.5 + v)));
        const int x0 = int(cx - largeur / 2) + o;
        const QRgb c = v < 0.35 ? P::nuit5 : P::nuit4;
        for (int x = x0; x < x0 + int(largeur); ++x)
            if (bruit(g, x / 3, y) % 4 != 0) h.px(x, y, c);
    }
}

// A floating lantern: a paper lotus on the water, its petals round a flame.
void lanterneLotus(Haut &h, double x, double y, int f, int k)
{
    h.anneau(x, y + 1, 9 + (f + k) % 4, 1, P::nuit3);
    h.ovale(x + 1, y + 1, 6.5, 5.5, P::contour);
    for (int p = 0; p < 6; ++p) {
        const double a = p * 1.047 + k;
        h.ovale(x + std::cos(a) * 3.5, y + std::sin(a) * 3, 2.5, 2, p & 1 ? P::rose : P::corail);
    }
    // a candle's copper glow at the heart, dimmer than any gold lantern
    h.ovale(x, y, 2.5, 2.2, P::bronze);
    h.rect(int(x), int(y) - 1, 1, 2, (f + k) % 3 ? P::cuivre : P::ambre);
}

void lune(Toile &sortie, int couche, int f)
{
    Haut h;
    const uint32_t g = 601 + couche;
    if (couche == 0) {
        // still night water under the moon, its glow and the stars' glints
        h.rect(0, 0, L, H, P::nuit0);
        for (int k = 0; k < 300; ++k) {
            const int x = int(hasard(g, k, 1) * L), y = int(hasard(g, k, 2) * H);
            h.rect(x + ((k & 1) ? f : -f), y, 3 + int(hasard(g, k, 3) * 6), 1, P::nuit1);
        }
        clairDeLune(h, 240, 135, f, g);
        for (int k = 0; k < 90; ++k) {
            const int x = int(hasard(g, k) * L), y = int(hasard(g, k, 5) * H);
            const bool brille = (k + f) % 5 == 0;
            h.px(x, y, brille ? P::nuit6 : P::nuit4);
        }
    } else if (couche == 1) {
        // thin mist drifting over the water, and paper lotus lanterns
        // floating on it, most of them towards the banks
        for (int k = 0; k < 6; ++k) {
            const double cx = hasard(g, k) * L + f * 2, cy = hasard(g, k, 1) * H;
            const double w = 50 + hasard(g, k, 2) * 70;
            for (int s = 0; s < 4; ++s)
                h.trame(int(cx - w / 2 + s * w / 8), int(cy + s * 2), int(w * (1 - s * 0.2)), 2, P::nuit2, s);
        }
        const double places[][2] = {{60, 30}, {150, 100}, {420, 70}, {330, 190}, {90, 180}, {440, 240}, {200, 250}, {30, 120}};
        for (int k = 0; k < 8; ++k)
            lanterneLotus(h, places[k][0] + f * 0.5, places[k][1] + f, f, k);
    } else {
        // sky lanterns drifting up past the viewer, and far fireworks
        lanternesVolantes(h, 12, f, g);
        for (int k = 0; k < 3; ++k) {
            const double cx = hasard(g, k, 7) * L, cy = hasard(g, k, 8) * H;
            const double r = 4 + ((f + k) % 4) * 4;
            for (int s = 0; s < 12; ++s) {
                const double a = s * 0.5236;
                h.px(int(cx + std::cos(a) * r), int(cy + std::sin(a) * r), (f + k) % 4 == 3 ? P::bordeaux : k & 1 ? P::corail : P::bronze);
            }
        }
    }
    h.replier(sortie);
}

// The side strips carry the head-up display: every layer is a shade
// darker there, and whatever is still bright more shades down its ramp,
// so that no text of the display sits on a light shape.
void assombrirCotes(Toile &t)
{
    auto luma = [](QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); };
    for (int y = 0; y < t.h(); ++y)
        for (int x = 0; x < t.l(); ++x) {
            if ((x >= 120 && x < 360) || !t.plein(x, y))
                continue;
            QRgb c = P::fonce(t.at(x, y));
            for (int k = 0; k < 3 && luma(c) > 56; ++k)
                c = P::fonce(c);
            t.px(x, y, c);
        }
}

// The "FANALIS" lettering: 5 x 7 designs drawn in 6 x 6 pixel blocks.
const char *const LETTRES[7] = {
    "11111100001000011110100001000010000", // F
    "01110100011000111111100011000110001", // A
    "10001110011010110011100011000110001", // N
    "01110100011000111111100011000110001", // A
    "10000100001000010000100001000011111", // L
    "11111001000010000100001000010011111", // I
    "01111100001000001110000010000111110", // S
};
constexpr int BLOC = 6, PAS_LETTRE = 36, LOGO_X = 240 - (7 * PAS_LETTRE - BLOC) / 2;

void logo(Toile &t, int y0)
{
    const QRgb rangs[7] = {P::or_, P::or_, P::corail, P::rouge, P::rouge, P::bordeaux, P::bronze};
    for (int k = 0; k < 7; ++k)
        for (int b = 0; b < 35; ++b) {
            if (LETTRES[k][b] != '1') continue;
            const int x = LOGO_X + k * PAS_LETTRE + (b % 5) * BLOC, y = y0 + (b / 5) * BLOC;
            t.rect(x, y, BLOC, BLOC, rangs[b / 5]);
            t.rect(x, y, BLOC, 1, P::clair(rangs[b / 5]));
        }
    t.contour();
    t.contour();
    // a small lantern hanging in the hollow of each A
    for (int k : {1, 3}) {
        const int x = LOGO_X + k * PAS_LETTRE + 15;
        t.rect(x, y0 + 6, 1, 3, P::or_);
        t.ovale(x + 0.5, y0 + 13, 3.5, 4, P::rouge);
        t.ovale(x + 0.5, y0 + 13, 1.5, 2.5, P::or_);
        t.rect(x - 1, y0 + 9, 3, 1, P::or_);
        t.rect(x - 1, y0 + 17, 3, 1, P::or_);
    }
}

void titreFond(Toile &sortie, int f)
{
    Toile &t = sortie;
    // sky in bands, darkest at the top
    const QRgb ciel[] = {P::nuit0, P::nuit1, P::nuit2, P::nuit3};
    for (int y = 0; y < 196; ++y) {
        const int b = std::min(3, y / 50);
        t.rect(0, y, L, 1, ciel[b]);
        if (y % 50 > 40 && b < 3) t.trame(0, y, L, 1, ciel[b + 1], y);
    }
    for (int k = 0; k < 70; ++k) {
        const int x = int(hasard(7, k) * L), y = int(hasard(7, k, 1) * 120);
        t.px(x, y, (k + f) % 6 == 0 ? P::brume : P::nuit5);
    }
    // fireworks, each burst at its own frame
    const QRgb feux[][2] = {{P::or_, P::ambre}, {P::jadeClair, P::jade}, {P::corail, P::rouge}, {P::lilasClair, P::lilas}};
    for (int k = 0; k < 4; ++k) {
        const int age = (f - k + 4) % 4;
        const double cx = 60 + k * 110 + hasard(8, k) * 30, cy = 70 + hasard(8, k, 1) * 40;
        const double r = 7 + age * 8;
        for (int s = 0; s < 20; ++s) {
            const double a = s * 0.31416;
            for (int q = 0; q < 4; ++q) {
                const double d = r - q * 2.5;
                if (d <= 0) continue;
                const int x = int(cx + std::cos(a) * d), y = int(cy + std::sin(a) * d + age * age * 0.5);
                const QRgb c = age == 3 ? P::fonce(feux[k][1]) : q == 0 ? feux[k][0] : feux[k][1];
                t.px(x, y, c);
                if (q == 0 && age < 3) t.px(x + 1, y, c);
            }
        }
        if (age == 0) t.disque(cx, cy, 2, P::creme);
    }
    // the harbour's roofs and pagoda against the sky
    for (int x = 0; x < L; ++x) {
        const int hh = 172 + int(6 * std::sin(x * 0.07) + 4 * std::sin(x * 0.19));
        t.rect(x, hh, 1, 200 - hh, P::nuit1);
    }
    for (int e = 0; e < 4; ++e) {
        const int w = 34 - e * 8, y = 176 - e * 12;
        t.poly({{60.0 - w / 2 - 5, double(y)}, {60.0 + w / 2 + 5, double(y)}, {60.0 + w / 2, y - 5.0}, {60.0 - w / 2, y - 5.0}}, P::nuit1);
        t.rect(60 - w / 2 + 3, y, w - 6, 7, P::nuit1);
    }
    for (int k = 0; k < 26; ++k) {
        const int x = int(hasard(9, k) * L), y = 180 + int(hasard(9, k, 1) * 14);
        t.rect(x, y, 2, 2, (k + f) % 5 ? P::bronze : P::ambre);
    }
    // water below, with the reflections of the harbour's lights
    t.rect(0, 198, L, H - 198, P::nuit1);
    t.rect(0, 198, L, 1, P::nuit3);
    for (int k = 0; k < 160; ++k) {
        const int x = int(hasard(10, k) * L), y = 200 + int(hasard(10, k, 1) * 70);
        t.rect(x + ((k & 1) ? f : -f) * 2, y, 2 + int(hasard(10, k, 2) * 4), 1, P::nuit2);
    }
    for (int k = 0; k < 26; ++k) {
        const int x = int(hasard(9, k) * L);
        for (int r = 0; r < 10; r += 2)
            t.rect(x + int(std::lround(std::sin((r + f * 2 + k) * 0.8))), 202 + r * 2 + int(hasard(9, k, 1) * 14), 2, 1, P::brun);
    }
    // garlands across the top
    Toile g(L, H);
    for (int b = 0; b < 2; ++b) {
        const double y0 = b ? 6 : -4, creux = b ? 16 : 24;
        for (int x = 0; x < L; ++x)
            g.px(x, int(y0 + creux * std::sin(x * 3.1416 / L)), P::fil);
        for (int k = 0; k < 14; ++k) {
            const double x = (k + 0.5 + b * 0.5) * L / 14;
            const double y = y0 + creux * std::sin(x * 3.1416 / L) + 2;
            const double sw = std::sin((f + k) * 1.5708) * 0.8;
            g.ovale(x + sw, y + 4, 3, 4, (k + b) % 3 ? P::rouge : P::ambre);
            g.ovale(x + sw, y + 4, 1.2, 2, (f + k) % 4 ? P::or_ : P::creme);
        }
    }
    t.coller(g, 0, 0);
}

void titreReflet(Toile &t, int f)
{
    // the logo mirrored on the water, squashed and broken by ripples
    Toile l(L, 60);
    logo(l, 6);
    for (int y = 0; y < 40; ++y) {
        const int src = 56 - int(y * 1.3);
        const int o = int(std::lround(std::sin(y * 0.9 + f * 1.5708) * (1 + y / 14.0)));
        for (int x = 0; x < L; ++x) {
            const QRgb v = l.at(x - o, src);
            if (!qAlpha(v) || v == P::contour) continue;
            if ((y + f) % 3 == 0 && ((x + y) & 1)) continue;
            const QRgb c = v == P::or_ || v == P::creme ? P::bronze : v == P::bronze ? P::nuit4 : P::sang;
            if (y < 30 || ((x + y) & 1)) t.px(x, y, c);
        }
    }
}

void ecranTexte(Toile &sortie, int f)
{
    // the quay at night: water below a wooden quay edge, one garland
    Haut h;
    eau(h, f, P::nuit1, P::nuit2, P::brun, 701);
    // sampans moored at both sides, clear of the texts in the middle
    barque(h, 44, 150, 2.0, f, true);
    barque(h, 78, 226, 1.6, f + 1, true);
    barque(h, 436, 190, 2.0, f + 2, true);
    h.replier(sortie);
    Toile &t = sortie;
    t.rect(0, 0, L, 34, P::brunNoir);
    for (int y = 0; y < 34; y += 4) t.rect(0, y, L, 1, P::contour);
    t.rect(0, 34, L, 2, P::contour);
    for (int x = 16; x < L; x += 60) t.rect(x, 30, 6, 8, P::ardoise);
    for (int x = 0; x < L; ++x) t.px(x, int(40 + 14 * std::sin(x * 3.1416 / L)), P::fil);
    for (int k = 0; k < 12; ++k) {
        const double x = (k + 0.5) * L / 12;
        const double y = 42 + 14 * std::sin(x * 3.1416 / L);
        const double sw = std::sin((f + k) * 1.5708) * 0.8;
        // its broken reflection on the water
        for (int r = 0; r < 5; ++r)
            t.rect(int(x - 1 + std::lround(std::sin((r + f + k) * 1.3))), int(y + 16 + r * 5), 3 - (r > 2), 1, P::brun);
        t.ovale(x + sw, y + 5, 3.5, 4.5, P::contour);
        t.ovale(x + sw, y + 5, 2.5, 3.5, k % 3 ? P::rouge : P::cuivre);
        t.ovale(x + sw, y + 5, 1, 2, (f + k) % 4 ? P::ambre : P::or_);
        t.rect(int(x + sw - 1), int(y), 3, 1, P::bronze);
    }
}

}

bool dessinerDecor(Toile &t, const Entree &e, int i)
{
    const QString &n = e.nom;
    if (n.startsWith("fond_") && n != "fond_ecran") {
        using Lieu = void (*)(Toile &, int, int);
        static const QMap<QString, Lieu> lieux = {
            {"quais", quais}, {"marche", marche}, {"pont", pont},
            {"port", port}, {"pagode", pagodeFond}, {"lune", lune}};
        const QStringList p = n.split('_');
        const int couche = p[2] == "loin" ? 0 : p[2] == "milieu" ? 1 : 2;
        lieux.value(p[1])(t, couche, i);
        assombrirCotes(t);
    } else if (n == "fond_ecran") {
        ecranTexte(t, i);
    } else if (n == "titre_fond") {
        titreFond(t, i);
    } else if (n == "titre_logo") {
        logo(t, 8);
    } else if (n == "titre_reflet") {
        titreReflet(t, i);
    } else if (n == "voile" || n == "voile_fort") {
        const bool fort = n == "voile_fort";
        for (int y = 0; y < t.h(); ++y)
            for (int x = 0; x < t.l(); ++x)
                if (((x + y) & 1) == 0 || (fort && (y & 1) == 0))
                    t.px(x, y, P::contour);
    } else {
        return false;
    }
    return true;
}

}
