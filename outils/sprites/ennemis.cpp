// The bare bodies of the enemies and the six bosses. The variants (flash,
// damage, charge, destruction) are added over them; outlines come after.
#include "dessins.h"

#include <cmath>

namespace sprites {

namespace {

using Pts = QVector<QPointF>;

struct Teinte { QRgb clair, base, fonce; };

// Cracks that grow with the boss phase; from phase 2 they glow from inside.
void fissures(Toile &t, uint32_t g, int phase, double cx, double cy, double rayon)
{
    for (int k = 0; k < phase * 3; ++k) {
        const double a = hasard(g, k, 1) * 6.2832;
        double x = cx + std::cos(a) * rayon * (0.3 + 0.6 * hasard(g, k, 2));
        double y = cy + std::sin(a) * rayon * (0.3 + 0.6 * hasard(g, k, 3));
        double dir = a + 3.1416 + (hasard(g, k, 4) - 0.5);
        for (int s = 0; s < 6 + phase * 3; ++s) {
            const int ix = int(x), iy = int(y);
            if (t.plein(ix, iy)) {
                t.px(ix, iy, P::contour);
                if (phase >= 2 && t.plein(ix + 1, iy))
                    t.px(ix + 1, iy, (s & 1) ? P::ambre : P::or_);
            }
            dir += (hasard(g, k, 10 + s) - 0.5) * 1.2;
            x += std::cos(dir);
            y += std::sin(dir);
        }
    }
}

// The ribs of a round paper lantern centred on (cx, cy): arcs that bow out
// towards the sides, so the paper reads as a sphere.
void cotes(Toile &t, double cx, double cy, double rx, double ry, int n, QRgb sur, QRgb c)
{
    for (int k = 1; k < n; ++k) {
        const double f = 2.0 * k / n - 1;
        for (int y = int(cy - ry); y <= int(cy + ry); ++y) {
            const double v = (y + 0.5 - cy) / ry;
            const int x = int(std::lround(cx + f * rx * std::sqrt(std::max(0.0, 1 - v * v))));
            if (t.at(x, y) == sur) t.px(x, y, c);
        }
    }
}

// Eyes: an almond of c with a dark pupil, brows slanting more when angry.
void oeil(Toile &t, double x, double y, double r, QRgb c, int colere, bool gauche)
{
    t.ovale(x, y, r * 1.3, r, c);
    t.ovale(x + (gauche ? 0.5 : -0.5), y + 0.3, r * 0.45, r * 0.8, P::contour);
    t.px(int(x - r * 0.5), int(y - r * 0.4), P::blanc);
    const double pente = 0.3 + 0.25 * colere;
    for (int k = -int(r * 1.5); k <= int(r * 1.5); ++k) {
        const double dy = (gauche ? k : -k) * pente;
        t.px(int(x + k), int(y - r - 1 + dy), P::contour);
        t.px(int(x + k), int(y - r - 2 + dy), P::contour);
    }
}

// The face every paper spirit shares: two dark eyes with a glint, a small
// mouth, blushing cheeks.
void visageEsprit(Toile &t, int x, int y, QRgb joue)
{
    t.rect(x - 5, y - 1, 3, 3, P::contour);
    t.rect(x + 2, y - 1, 3, 3, P::contour);
    t.px(x - 5, y - 1, P::creme);
    t.px(x + 2, y - 1, P::creme);
    t.rect(x - 7, y + 3, 2, 1, joue);
    t.rect(x + 5, y + 3, 2, 1, joue);
    t.rect(x - 1, y + 3, 3, 1, P::contour);
}

// The gold spirit: a round paper lantern floating on a ghostly tail of
// paper streamers that curls as it drifts, two stubby paper hands.
void esprit0(Toile &t, int i, int)
{
    const int b = int(std::lround(onde(i, 8)));
    const double cy = 12 + b;
    // the tail: one wisp of paper tapering down in an S that travels along
    // it with the frames, and a thin streamer beside it
    for (int k = 0; k < 2; ++k) {
        const int longueur = k == 0 ? 17 : 11;
        double x = 23 + k * 4, y = cy + 6;
        for (int s = 0; s < longueur; ++s) {
            const double nx = 23 + k * 4 + std::sin(s * 0.42 - i * 0.785 + k * 2) * (0.6 + s * 0.2);
            const double r = k == 0 ? 3.2 * (1 - double(s) / longueur) + 0.4 : 0.6;
            t.ligneEpaisse(x, y, nx, y + 1, r, k == 0 ? P::cuivre : P::bronze);
            if (k == 0 && r > 1) t.ligneEpaisse(x - r * 0.4, y, nx - r * 0.4, y + 1, r * 0.45, P::ambre);
            x = nx; y += 1;
        }
    }
    // little hands
    const double main = onde(i, 8, 0.25) * 1.5;
    t.carte(9, int(cy + 3 + main), {".aa", "aac", ".cc"}, {{'a', P::ambre}, {'c', P::cuivre}});
    t.carte(35, int(cy + 3 - main), {"aa.", "acc", "cc."}, {{'a', P::ambre}, {'c', P::cuivre}});
    t.ovale(23, cy, 10, 9, P::ambre);
    cotes(t, 23, cy, 10, 9, 4, P::ambre, P::cuivre);
    t.rect(18, int(cy - 10), 11, 2, P::bronze);
    t.rect(19, int(cy + 8), 9, 2, P::bronze);
    t.relief();
    t.sur(19, cy - 4, 3, P::or_);
    visageEsprit(t, 23, int(cy), P::rose);
}

// The red spirit: a tall paper lantern in a robe, its wide sleeves hanging
// and swinging, the hem torn into tatters.
void esprit1(Toile &t, int i, int)
{
    const int b = int(std::lround(onde(i, 8, 0.5)));
    const double cy = 12 + b, sw = onde(i, 8, 0.2) * 2;
    Pts robe = {{19, cy + 6}, {27, cy + 6}, {31, cy + 21}};
    for (int k = 4; k >= 0; --k)
        robe.append(QPointF(15 + k * 16.0 / 4, cy + 22 - (((k + i / 2) & 1) ? 3 : 0)));
    robe.append(QPointF(15, cy + 21));
    t.poly(robe, P::bordeaux);
    for (int y = int(cy + 9); y < cy + 21; ++y)
        if (t.at(23, y) == P::bordeaux) t.px(23, y, P::sang);
    // the sleeves: long drapes from the shoulders, swinging, open below
    for (int cote = -1; cote <= 1; cote += 2) {
        const double x0 = 23 + cote * 5, x1 = 23 + cote * 18 + cote * sw * 0.5;
        t.poly({{x0, cy + 4}, {x1, cy + 9}, {x1 - cote * 1 + cote * sw * 0.4, cy + 20}, {23 + cote * 11.0, cy + 17}, {x0 + cote * 2, cy + 10}},
               cote < 0 ? P::rouge : P::bordeaux);
        t.ligne(int(x1 - cote * 1), int(cy + 19), int(23 + cote * 11), int(cy + 16), P::sang);
    }
    // the tall lantern head with its cap
    t.ovale(23, cy - 0.5, 7, 9, P::rouge);
    cotes(t, 23, cy - 0.5, 7, 9, 3, P::rouge, P::bordeaux);
    t.rect(18, int(cy - 10), 11, 2, P::or_);
    t.rect(20, int(cy - 11), 7, 1, P::ambre);
    t.relief();
    visageEsprit(t, 23, int(cy), P::rose);
}

// The jade spirit: a folded paper crane, its angular wings beating, a
// long neck and a pointed tail, the creases of the folds in the paper.
void esprit2(Toile &t, int i, int)
{
    const double bat = onde(i, 8) * 6;
    const double cy = 14 - onde(i, 8) * 1;
    // the wings: two folded planes, their tips rising and falling
    for (int cote = -1; cote <= 1; cote += 2) {
        t.poly({{23 + cote * 3.0, cy - 2}, {23 + cote * 21.0, cy - 8 - bat}, {23 + cote * 14.0, cy + 4}, {23 + cote * 3.0, cy + 6}},
               cote < 0 ? P::jadeClair : P::jade);
        t.poly({{23 + cote * 3.0, cy + 1}, {23 + cote * 21.0, cy - 8 - bat}, {23 + cote * 14.0, cy + 4}},
               cote < 0 ? P::jade : P::jadeFonce);
    }
    // the body, a folded diamond, the tail behind and the neck ahead
    t.poly({{23, cy - 7}, {29, cy + 2}, {23, cy + 12}, {17, cy + 2}}, P::jade);
    t.poly({{23, cy - 7}, {23, cy + 12}, {17, cy + 2}}, P::jadeClair);
    t.poly({{20, cy + 9}, {26, cy + 9}, {24, cy + 20}}, P::jadeFonce);
    t.poly({{21, cy - 5}, {25, cy - 5}, {27, cy - 12}}, P::jade);
    t.rect(26, int(cy - 13), 2, 2, P::jadeClair);
    t.relief();
    t.rect(20, int(cy), 2, 2, P::contour);
    t.rect(25, int(cy), 2, 2, P::contour);
    t.px(20, int(cy), P::jadePale);
    t.px(25, int(cy), P::jadePale);
    t.rect(22, int(cy + 4), 3, 1, P::jadeNoir);
}

// A junk seen from above, bow down towards Kavio, battened sails across,
// strings of lanterns from stern to bow. Drawn on a 56 x 88 design scaled
// by s from (ox, oy); phases burn it and put its lanterns out.
void jonqueDessin(Toile &t, double ox, double oy, double s, int i, int n, int phase, bool lampions = true)
{
    auto p = [&](double x, double y) { return QPointF(ox + x * s, oy + y * s); };
    auto pts = [&](std::initializer_list<std::pair<double, double>> l) {
        Pts v;
        for (auto &e : l) v.append(p(e.first, e.second));
        return v;
    };
    t.poly(pts({{12, 6}, {44, 6}, {49, 24}, {50, 44}, {45, 64}, {34, 80}, {28, 87}, {22, 80}, {11, 64}, {6, 44}, {7, 24}}), P::brun);
    t.poly(pts({{15, 9}, {41, 9}, {45, 25}, {46, 44}, {41, 62}, {31, 77}, {28, 81}, {25, 77}, {15, 62}, {10, 44}, {11, 25}}), P::bois);
    for (double x = 14; x < 44; x += 4)
        for (double y = 10; y < 80; y += 1.0 / s) {
            const QPointF q = p(x, y);
            if (t.at(int(q.x()), int(q.y())) == P::bois) t.px(int(q.x()), int(q.y()), P::brun);
        }
    // stern cabin
    t.poly(pts({{16, 8}, {40, 8}, {42, 20}, {14, 20}}), P::rouge);
    for (double y = 11; y < 20; y += 3) {
        const QPointF a = p(15, y), b = p(41, y);
        t.ligne(int(a.x()), int(a.y()), int(b.x()), int(b.y()), P::bordeaux);
    }
    // sails, swaying a little
    const double sway = onde(i, n) * 1.2;
    for (int k = 0; k < 2; ++k) {
        const double y0 = k == 0 ? 28 : 52, demi = k == 0 ? 25 : 20, haut = k == 0 ? 9 : 8;
        const double x0 = 28 - demi + sway * (k ? -1 : 1), x1 = 28 + demi + sway * (k ? -1 : 1);
        t.poly(pts({{x0 + 2, y0}, {x1 - 2, y0}, {x1, y0 + haut}, {x0, y0 + haut}}), phase >= 2 && k == 1 ? P::bordeaux : P::rouge);
        for (double x = x0 + 4; x < x1 - 1; x += 5) {
            const QPointF a = p(x, y0), b = p(x + (x - 28) * 0.08, y0 + haut);
            t.ligne(int(a.x()), int(a.y()), int(b.x()), int(b.y()), P::bordeaux);
        }
        const QPointF a = p(x0 + 1, y0 + haut * 0.5), b = p(x1 - 1, y0 + haut * 0.5);
        t.ligne(int(a.x()), int(a.y()), int(b.x()), int(b.y()), P::corail);
        if (phase >= 1)
            for (int h = 0; h < phase * 2; ++h) {
                const QPointF q = p(x0 + 4 + hasard(k, h) * (x1 - x0 - 8), y0 + 2 + hasard(k, h, 1) * (haut - 4));
                t.disque(q.x(), q.y(), 0.8 * s, P::brunNoir);
            }
        const QPointF m = p(28, y0 + haut * 0.5);
        t.disque(m.x(), m.y(), 1.2 * s, P::brunNoir);
    }
    t.relief();
    // lantern strings along the hull, swinging
    const int rangs = lampions ? 4 : 0;
    for (int k = 0; k < rangs; ++k) {
        const double y = 22 + k * (52.0 / (rangs - 1));
        const double large = 17 - std::abs(y - 44) * 0.22;
        for (int cote = -1; cote <= 1; cote += 2) {
            const double x = 28 + cote * large + onde(i + k, n) * 0.6;
            const QPointF q = p(x, y);
            const bool eteinte = phase >= 1 && (k + (cote > 0)) % (5 - phase) == 0;
            const double r = std::max(1.5, 1.6 * s);
            t.ovale(q.x(), q.y(), r, r * 1.25, eteinte ? P::ardoise : (k & 1 ? P::ambre : P::rouge));
            if (!eteinte) t.px(int(q.x() - r * 0.4), int(q.y() - r * 0.5), P::or_);
            t.px(int(q.x()), int(q.y() + r * 1.25), P::or_);
        }
    }
    // garlands of lanterns slung across the deck between the masts
    for (int k = 0; k < (lampions ? 2 : 0); ++k) {
        const double y = k == 0 ? 42 : 66, demi = k == 0 ? 19 : 14;
        const int nl = 5;
        for (int l = 0; l <= nl; ++l) {
            const double u = double(l) / nl;
            const double x = 28 - demi + 2 * demi * u;
            const double sag = 3 * (1 - (2 * u - 1) * (2 * u - 1));
            const QPointF a = p(x, y + sag), b = p(28 - demi + 2 * demi * std::min(1.0, u + 1.0 / nl),
                                                   y + 3 * (1 - std::pow(2 * std::min(1.0, u + 1.0 / nl) - 1, 2)));
            if (l < nl) t.ligne(int(a.x()), int(a.y()), int(b.x()), int(b.y()), P::fil);
            if (l == 0 || l == nl) continue;
            const bool eteinte = phase >= 1 && (l + k) % (5 - phase) == 0;
            const double r = std::max(1.5, 1.4 * s), sw = onde(i + l, n) * 0.5 * s;
            t.ovale(a.x() + sw, a.y() + r * 1.3, r, r * 1.25, eteinte ? P::ardoise : ((l + k) & 1 ? P::ambre : P::rouge));
            if (!eteinte) t.px(int(a.x() + sw), int(a.y() + r * 1.3), (i + l) % 4 ? P::or_ : P::creme);
        }
    }
    // fire on the deck in the late phases
    for (int f = 0; f < (phase >= 2 ? phase * 2 - 1 : 0); ++f) {
        const QPointF q = p(16 + hasard(f, 5) * 24, 30 + hasard(f, 6) * 40);
        const double hauteur = (3 + ((i + f) % 3)) * s * 0.8;
        t.poly({{q.x() - 2 * s, q.y()}, {q.x() + 2 * s, q.y()}, {q.x() + ((i + f) & 1 ? 1 : -1) * s, q.y() - hauteur}}, P::ambre);
        t.poly({{q.x() - s, q.y()}, {q.x() + s, q.y()}, {q.x(), q.y() - hauteur * 0.6}}, P::or_);
    }
}

void jonque(Toile &t, int i, int phase) { jonqueDessin(t, 0, 0, 1, i, 8, phase); }

// Lantern King's spirit: a round paper lantern with a little crown, fierce
// eyes, flames for wings and a swinging tassel.
void satellite(Toile &t, int i, int)
{
    const int b = int(std::lround(onde(i, 8) * 1.2));
    const double cy = 17 + b;
    const int f = i & 1;
    for (int cote = -1; cote <= 1; cote += 2) {
        const double x = 23 + cote * 15;
        t.poly({{x - cote * 2, cy - 4}, {x - cote * 2, cy + 5}, {x + cote * (6 + f * 2), cy + 1 - f * 2}}, P::ambre);
        t.poly({{x - cote * 2, cy - 1}, {x - cote * 2, cy + 3}, {x + cote * (3 + f), cy + 1}}, P::or_);
    }
    const double sw = onde(i, 8, 0.3) * 2;
    t.ligne(23, int(cy + 12), int(23 + sw), int(cy + 19), P::ambre);
    t.rect(int(22 + sw), int(cy + 17), 3, 4, P::rouge);
    t.ovale(23, cy, 12, 10, P::rouge);
    cotes(t, 23, cy, 12, 10, 4, P::rouge, P::bordeaux);
    t.rect(17, int(cy - 12), 13, 3, P::or_);
    t.rect(17, int(cy + 9), 13, 3, P::or_);
    for (int k = 0; k < 3; ++k)
        t.poly({{17.0 + k * 5, cy - 12}, {21.0 + k * 5, cy - 12}, {19.0 + k * 5, cy - 16}}, P::or_);
    t.relief();
    oeil(t, 18, cy - 1, 2, P::or_, 1, true);
    oeil(t, 28, cy - 1, 2, P::or_, 1, false);
    t.rect(20, int(cy + 4), 7, 2, P::contour);
    t.px(21, int(cy + 5), P::creme);
    t.px(25, int(cy + 5), P::creme);
}

// A parade dragon's head, facing Kavio as it comes down at him: a mane of
// jade flames fanned out behind, gold antlers swept up, big eyes under gold
// brows, a broad snout with flared nostrils and curling whiskers, and the
// jaw hanging open on its teeth, snapping over the frames.
void dragonTete(Toile &t, int i, int phase)
{
    const int n = 4;
    const double ouvre = 1.5 + 1.5 * onde(i, n);
    const double w = onde(i, n, 0.25);
    // the mane: flame tufts fanned round the back of the head
    for (int k = 0; k < 9; ++k) {
        const double a = 3.1416 * (0.85 + k * 1.3 / 8);
        const double bx = 20 + std::cos(a) * 9, by = 13 + std::sin(a) * 7;
        const double l = 9.5 + ((k + i) % 2) * 1.5 - std::abs(k - 4) * 0.4;
        const double tx = 20 + std::cos(a + w * 0.08) * (9 + l), ty = 13 + std::sin(a + w * 0.08) * (7 + l * 0.8);
        const double px = -std::sin(a) * 3, py = std::cos(a) * 3;
        t.poly({{bx + px, by + py}, {bx - px, by - py}, {tx, ty}}, k < 4 ? P::jade : P::jadeFonce);
        t.poly({{bx + px * 0.4, by + py * 0.4}, {bx - px * 0.6, by - py * 0.6}, {(bx + tx) / 2, (by + ty) / 2}},
               k < 4 ? P::jadeClair : P::jade);
    }
    // the antlers, swept up and out, each with a tine
    for (int cote = -1; cote <= 1; cote += 2) {
        t.ligneEpaisse(20 + cote * 5, 6, 20 + cote * 11, 0.5, 0.9, cote < 0 ? P::or_ : P::ambre);
        t.ligneEpaisse(20 + cote * 8.5, 3, 20 + cote * 13.5, 3.5, 0.6, cote < 0 ? P::or_ : P::ambre);
    }
    // the lower jaw and its cream beard, hanging open
    t.ovale(20, 23.5 + ouvre, 7.5, 3.2, P::bordeaux);
    t.ovale(19.5, 23 + ouvre, 6, 2.2, P::rouge);
    for (int k = 0; k < 4; ++k)
        t.poly({{14.0 + k * 3.4, 25.5 + ouvre}, {17.5 + k * 3.4, 25.5 + ouvre}, {15.5 + k * 3.4 + w * 0.5, 29.5}},
               k < 2 ? P::creme : P::grisClair);
    // the throat, the tongue
    t.ovale(20, 21.5 + ouvre * 0.5, 6.5, 1.2 + ouvre * 0.6, P::sang);
    if (ouvre > 1.2) t.ovale(20.5, 22.5 + ouvre * 0.6, 3, 1 + ouvre * 0.3, P::corail);
    // the head: brow dome and cheeks, red cloth on a frame
    t.ovale(20, 11, 10.5, 8, P::rouge);
    t.ovale(12, 15.5, 4.5, 4, P::rouge);
    t.ovale(28, 15.5, 4.5, 4, P::bordeaux);
    t.ovale(20, 17, 7.5, 3.5, P::rouge);
    // light from the top left, the cheek away from it in shadow
    t.sur(15, 7, 5, P::corail);
    t.sur(31, 18, 6, P::bordeaux);
    t.sur(20, 21, 3, P::bordeaux);
    // the upper teeth and two fangs
    t.rect(14, 20, 13, 1, P::creme);
    t.poly({{14, 20}, {16, 20}, {15, 22.5 + ouvre * 0.4}}, P::creme);
    t.poly({{24.5, 20}, {26.5, 20}, {25.5, 22.5 + ouvre * 0.4}}, P::grisClair);
    // the snout: a gold bridge, flared nostrils
    t.rect(19, 8, 2, 8, P::or_);
    t.px(19, 8, P::creme);
    t.ovale(16.5, 17, 2.2, 1.8, P::or_);
    t.ovale(23.5, 17, 2.2, 1.8, P::ambre);
    t.px(16, 17, P::contour);
    t.px(17, 17, P::contour);
    t.px(23, 17, P::contour);
    t.px(24, 17, P::contour);
    // the eyes, bulging under heavy gold brows
    const QRgb iris = phase >= 2 ? P::rouge : P::or_;
    for (int cote = -1; cote <= 1; cote += 2) {
        const double ex = 20 + cote * 5.5, ey = 11;
        t.ovale(ex, ey, 3, 2.6, P::contour);
        t.ovale(ex, ey, 2.2, 1.8, P::creme);
        t.rect(int(ex) - (cote < 0 ? 0 : 1), int(ey) - 1, 2, 2, iris);
        t.px(int(ex) - (cote < 0 ? 0 : 1), int(ey), P::contour);
        for (int k = -3; k <= 2; ++k)
            t.px(int(ex + cote * k), int(ey - 3 - (k + 3) * 0.25 + 0.5), cote < 0 ? P::or_ : P::ambre);
    }
    // whiskers curling out and up from the lip
    for (int cote = -1; cote <= 1; cote += 2) {
        double x = 20 + cote * 7, y = 19;
        for (int k = 0; k < 7; ++k) {
            const double nx = x + cote * 1.1, ny = y - 0.2 * k + std::sin(k * 0.9 + i * 1.57) * 0.5;
            t.ligne(int(x), int(y), int(nx), int(ny), k < 4 ? P::or_ : P::ambre);
            x = nx; y = ny;
        }
    }
}

// A body ring of a parade dragon, seen from above: a segment of cloth over
// its hoop, rows of scales rolling as the body snakes, a crest of fins down
// the spine and a fringe of tassels swinging at both sides. No bright
// centre: only bullets carry one.
void anneau(Toile &t, int i, double r, const Teinte &corps, const Teinte &crete, QRgb frange)
{
    const double c = t.l() / 2.0;
    const double sw = onde(i, 8);
    // fringe tassels under the body's sides, swinging
    for (int cote = -1; cote <= 1; cote += 2)
        for (int k = 0; k < 3; ++k) {
            const double y = c - r * 0.4 + k * r * 0.4;
            const double x = c + cote * (r - 0.5);
            const double bout = x + cote * (2.5 + ((k + i / 2) & 1)), dy = sw * cote * 0.8;
            t.ligne(int(x), int(y), int(bout), int(y + dy), k == 1 ? P::fonce(frange) : frange);
        }
    // the cloth over its hoop, a little wider than long
    const double ry = r * 0.86;
    t.ovale(c, c, r, ry, corps.fonce);
    t.ovale(c - 0.5, c - 0.5, r - 1, ry - 1, corps.base);
    // scales: rows of small arcs, each lit above on the side facing the
    // light, rolling down a row every four frames as the body snakes
    const int roule = i % 4;
    for (int rang = -4; rang <= 4; ++rang) {
        const int y = int(c) + rang * 4 + roule - 2;
        for (int x = int(c) - 9 + ((rang & 1) ? 2 : 0); x < c + r; x += 4) {
            const auto sur = [&](int px, int py, QRgb v) { if (t.at(px, py) == corps.base) t.px(px, py, v); };
            sur(x - 1, y, corps.fonce);
            sur(x, y + 1, corps.fonce);
            sur(x + 1, y + 1, corps.fonce);
            sur(x + 2, y, corps.fonce);
            if (x + y < 2 * c - 1) {
                sur(x, y, corps.clair);
                sur(x + 1, y - 1, corps.clair);
            }
        }
    }
    // the gold hoop's edge showing where the cloth turns under, top and
    // bottom of the segment
    for (int x = int(c - r * 0.6); x <= int(c + r * 0.6); ++x) {
        int y = 0;
        while (y < t.h() && !t.plein(x, y)) ++y;
        t.px(x, y, x < c ? P::or_ : P::ambre);
        y = t.h() - 1;
        while (y > 0 && !t.plein(x, y)) --y;
        t.px(x, y, P::cuivre);
    }
    // the spine's crest, fins fluttering
    for (int k = 0; k < 3; ++k) {
        const double y = c - r * 0.7 + k * r * 0.6;
        const double f = onde(i + k * 2, 8) * 0.8;
        t.poly({{c - 1.5, y + 2}, {c + 1.5, y + 2}, {c + f, y - 1.5}}, k & 1 ? crete.base : crete.clair);
        t.px(int(c), int(y + 1), crete.fonce);
    }
}

void dragonAnneau(Toile &t, int i, int) { anneau(t, i, 7.5, {P::corail, P::rouge, P::bordeaux}, {P::jadeClair, P::jade, P::jadeFonce}, P::or_); }
void boss3Anneau(Toile &t, int i, int) { anneau(t, i, 9.5, {P::jadeClair, P::jade, P::jadeFonce}, {P::or_, P::ambre, P::bronze}, P::rouge); }

// The Lampion Junk, the festival's flagship: a broad junk with a railed
// stern castle hung with two great lanterns, painted eyes on its bow and a
// carved gold dragon for a prow; from its masthead, strings of lanterns run
// down to the rails like the spokes of a parasol, and go out phase by phase.
void boss1(Toile &t, int i, int phase)
{
    const int n = 12;
    jonqueDessin(t, 14.6, 4, 1.55, i, n, phase, false);
    const double cx = 58;
    // the carved prow: a gold dragon's head on the bow, horns swept back,
    // jaw open on a red throat
    const double prow = 137;
    for (int cote = -1; cote <= 1; cote += 2) {
        t.ligneEpaisse(cx + cote * 3, prow - 3, cx + cote * 10, prow - 10, 1.1, cote < 0 ? P::or_ : P::ambre);
        t.ligneEpaisse(cx + cote * 7, prow - 7, cx + cote * 11, prow - 5, 0.7, cote < 0 ? P::or_ : P::ambre);
    }
    t.ovale(cx, prow, 7, 5.5, P::cuivre);
    t.ovale(cx - 0.8, prow - 0.8, 5.8, 4.4, P::ambre);
    t.sur(cx - 3, prow - 3, 3, P::or_);
    t.poly({{cx - 5, prow + 3}, {cx + 5, prow + 3}, {cx, prow + 11}}, P::cuivre);
    t.poly({{cx - 3.5, prow + 3}, {cx + 3.5, prow + 3}, {cx, prow + 8}}, P::sang);
    t.rect(int(cx) - 3, int(prow) + 3, 7, 1, P::creme);
    for (int cote = -1; cote <= 1; cote += 2) {
        t.rect(int(cx + cote * 3) - (cote < 0 ? 1 : 0), int(prow) - 1, 2, 2, P::contour);
        t.px(int(cx + cote * 3) - (cote < 0 ? 1 : 0), int(prow) - 1, phase >= 2 ? P::rouge : P::or_);
    }
    // painted eyes on the bow, a junk's watchful oculi
    const QRgb iris = phase >= 2 ? P::rouge : phase >= 1 ? P::ambre : P::or_;
    for (int cote = -1; cote <= 1; cote += 2) {
        const double ex = cx + cote * 12, ey = 112;
        t.ovale(ex, ey, 5, 3.2, P::creme);
        t.ovale(ex + cote * 0.5, ey, 2.4, 2.6, iris);
        t.rect(int(ex + cote * 0.5) - 1, int(ey) - 1, 2, 2, P::contour);
        for (int k = -5; k <= 5; ++k)
            t.px(int(ex + k), int(ey - 4 + (cote < 0 ? k : -k) * (0.1 + 0.2 * phase)), P::brunNoir);
    }
    // the stern castle's rail and its two great lanterns
    t.rect(20, 4, 77, 3, P::or_);
    t.rect(20, 6, 77, 1, P::ambre);
    for (int x = 22; x < 96; x += 6) t.rect(x, 7, 2, 4, P::ambre);
    const double sw = onde(i, n) * 1.5;
    for (int cote = -1; cote <= 1; cote += 2) {
        const double lx = cx + cote * 36 + sw, ly = 16;
        t.ligne(int(cx + cote * 36), 6, int(lx), int(ly) - 6, P::fil);
        const bool eteinte = phase >= 3 && cote > 0;
        t.ovale(lx, ly, 5, 6, eteinte ? P::ardoise : P::rouge);
        if (!eteinte) t.sur(lx - 1.5, ly - 1.5, 3, P::corail);
        t.rect(int(lx) - 3, int(ly) - 7, 7, 2, P::or_);
        t.rect(int(lx) - 3, int(ly) + 5, 7, 2, P::or_);
        t.px(int(lx), int(ly) + 8, P::or_);
    }
    // the masthead, a pennant flying, and the lantern strings radiating out
    const double mx = cx, my = 64;
    for (int k = 0; k < 8; ++k) {
        const double a = 0.39 + k * 0.785;
        const double ex = mx + std::cos(a) * 38, ey = my + std::sin(a) * 48;
        auto corde = [&](double u) { return QPointF(mx + (ex - mx) * u, my + (ey - my) * u + 3 * std::sin(u * 3.1416)); };
        for (int l = 0; l < 6; ++l) {
            const QPointF p0 = corde(l / 6.0), p1 = corde((l + 1) / 6.0);
            t.ligne(int(p0.x()), int(p0.y()), int(p1.x()), int(p1.y()), P::fil);
        }
        for (int l = 1; l <= 2; ++l) {
            const QPointF q = corde(l * 0.36);
            const bool eteinte = phase >= 1 && (k + l) % (5 - phase) == 0;
            const double bal = onde(i + k + l, n) * 0.7;
            const double x = q.x() + bal, y = q.y() + 3.5;
            const QRgb c = eteinte ? P::ardoise : ((k + l) & 1 ? P::ambre : P::rouge);
            t.ovale(x, y, 2.6, 3, c);
            if (!eteinte) t.rect(int(x) - 1, int(y) - 2, 1, 2, P::clair(c));
            t.rect(int(x) - 1, int(y) - 3, 3, 1, P::bronze);
            t.rect(int(x) - 1, int(y) + 3, 3, 1, P::bronze);
        }
    }
    const double fl = onde(i, n) * 2;
    t.poly({{mx, my - 2}, {mx + 14, my - 5 + fl}, {mx + 11, my + fl * 0.5}, {mx + 14, my + 3 + fl}, {mx, my + 2}}, P::rouge);
    t.poly({{mx, my - 2}, {mx + 14, my - 5 + fl}, {mx + 9, my - 1 + fl * 0.5}}, P::corail);
    t.disque(mx, my, 3.5, P::brun);
    t.disque(mx - 0.5, my - 0.5, 2, P::bois);
    fissures(t, 11, phase, cx, 74, 40);
}

// The Paper Tiger: a folded paper tiger's head with its two front paws.
void boss2(Toile &t, int i, int phase)
{
    const double jaw = std::max(0.0, onde(i, 12)) * 4;
    const double patte = onde(i, 12, 0.25) * 2;
    for (int cote = -1; cote <= 1; cote += 2) {
        const double x = 66 + cote * 42, y = 100 + cote * patte;
        t.ovale(x, y, 16, 11, P::ambre);
        for (int k = -1; k <= 1; ++k)
            t.poly({{x + k * 6 - 2, y + 8}, {x + k * 6 + 2, y + 8}, {x + k * 6, y + 14}}, P::creme);
        t.ligne(int(x - 8), int(y - 4), int(x - 2), int(y - 8), P::brun);
        t.ligne(int(x + 2), int(y - 8), int(x + 8), int(y - 4), P::brun);
    }
    // ears
    t.poly({{22, 30}, {30, 4}, {50, 18}}, P::ambre);
    t.poly({{110, 30}, {102, 4}, {82, 18}}, P::ambre);
    t.poly({{28, 24}, {31, 10}, {42, 18}}, P::rose);
    t.poly({{104, 24}, {101, 10}, {90, 18}}, P::rose);
    // head: a folded paper polygon
    t.poly({{66, 10}, {96, 16}, {112, 40}, {114, 62}, {100, 84}, {66, 96 + jaw}, {32, 84}, {18, 62}, {20, 40}, {36, 16}}, P::ambre);
    t.poly({{66, 10}, {96, 16}, {112, 40}, {66, 36}}, P::or_);
    t.poly({{66, 10}, {36, 16}, {20, 40}, {66, 36}}, P::cuivre);
    // stripes
    for (int k = 0; k < 3; ++k)
        for (int cote = -1; cote <= 1; cote += 2) {
            const double y = 38 + k * 13;
            t.poly({{66 + cote * 47.0, y}, {66 + cote * 47.0, y + 5}, {66 + cote * (30.0 - k * 2), y + 3}}, phase >= 2 ? P::rouge : P::brunNoir);
        }
    // the king mark on the brow
    for (int k = 0; k < 3; ++k) t.rect(58, 20 + k * 5, 17, 2, P::brunNoir);
    t.rect(65, 20, 3, 12, P::brunNoir);
    // muzzle and fangs
    t.ovale(66, 72 + jaw * 0.4, 22, 15, P::creme);
    t.rect(52, int(80 + jaw * 0.5), 29, int(2 + jaw), P::sang);
    for (int cote = -1; cote <= 1; cote += 2)
        t.poly({{66 + cote * 9.0, 79}, {66 + cote * 14.0, 79}, {66 + cote * 11.0, 86 + jaw * 0.6}}, P::blanc);
    t.poly({{59, 64}, {73, 64}, {66, 71}}, P::rose);
    t.relief();
    for (int cote = -1; cote <= 1; cote += 2)
        for (int k = 0; k < 3; ++k)
            t.ligne(66 + cote * 20, 72 + k * 3, 66 + cote * 38, 68 + k * 5, P::brun);
    // paper crease down the middle
    for (int y = 38; y < 62; y += 2) t.px(66, y, P::creme);
    const QRgb yeux = phase >= 1 ? P::rouge : P::jadeClair;
    oeil(t, 46, 50, 5, yeux, phase + 1, true);
    oeil(t, 86, 50, 5, yeux, phase + 1, false);
    fissures(t, 22, phase, 66, 52, 40);
}

// The Great Parade Dragon: the festival dragon's great head, facing the
// player: a mane of jade flames, branching gold antlers, long whiskers that
// ripple out to the sides, big round eyes under gold brows, the pearl on its
// brow and a fanged mouth that snaps open. In phase 1 the brows knit, the
// eyes redden and smoke puffs from the nostrils; in phase 2 one antler is
// snapped, the mane is torn and the cracks glow.
void boss3(Toile &t, int i, int phase)
{
    const int n = 12;
    const double ouvre = std::max(0.0, onde(i, n)) * (5 + phase);
    const double w = onde(i, n, 0.25);
    // whiskers and the chin's beard, behind the head
    for (int cote = -1; cote <= 1; cote += 2) {
        double x = 50 + cote * 10, y = 60;
        for (int k = 0; k < 40; ++k) {
            if (phase >= 2 && cote < 0 && k > 16) break; // burnt short
            const double nx = x + cote * 1.1, ny = 60 + k * 0.35 + std::sin(k * 0.28 - i * 0.52) * (2 + k * 0.08);
            t.ligneEpaisse(x, y, nx, ny, k < 20 ? 0.9 : 0.6, k < 30 ? P::or_ : P::creme);
            x = nx; y = ny;
        }
        for (int k = 0; k < 3; ++k)
            t.ligneEpaisse(50 + cote * (3 + k * 4), 74, 50 + cote * (4 + k * 5) + w, 84 + k * 2 - (k == 2) * 3, 1.2, k & 1 ? P::jade : P::jadeClair);
    }
    // the mane: flame tufts around the top and sides, fluttering
    for (int k = 0; k < 13; ++k) {
        if (phase >= 2 && (k == 3 || k == 9)) continue; // torn away
        const double a = 3.1416 * (0.95 + k * 1.1 / 12);
        const double long_ = 15 + ((k + i) % 3) * 2 + phase * 2;
        const double bx = 50 + std::cos(a) * 26, by = 42 + std::sin(a) * 24;
        const double tx = 50 + std::cos(a + w * 0.06) * (26 + long_), ty = 42 + std::sin(a + w * 0.06) * (24 + long_);
        const double px = -std::sin(a) * 6, py = std::cos(a) * 6;
        t.poly({{bx + px, by + py}, {bx - px, by - py}, {tx, ty}}, k & 1 ? P::jade : P::jadeFonce);
        t.poly({{bx + px * 0.5, by + py * 0.5}, {bx - px * 0.3, by - py * 0.3}, {(bx + tx * 2) / 3, (by + ty * 2) / 3}}, phase >= 1 ? P::jadeClair : P::jade);
        t.px(int(tx), int(ty), phase >= 1 ? P::corail : P::or_);
    }
    // antlers: a branching gold beam on each side; phase 2 snaps the left one
    for (int cote = -1; cote <= 1; cote += 2) {
        const bool casse = phase >= 2 && cote < 0;
        const double bx = 50 + cote * 12, by = 20;
        const double hx = 50 + cote * (casse ? 20 : 30), hy = casse ? 11 : 2;
        t.ligneEpaisse(bx, by, hx, hy, 1.8, P::ambre);
        t.ligneEpaisse(bx, by - 0.5, hx, hy - 0.5, 0.9, P::or_);
        if (!casse) {
            t.ligneEpaisse(50 + cote * 21, 11, 50 + cote * 19, 1, 1.2, P::or_);
            t.ligneEpaisse(50 + cote * 26, 6, 50 + cote * 33, 9, 1.0, P::or_);
        } else {
            t.px(int(hx + cote), int(hy - 1), P::creme);
            t.px(int(hx), int(hy - 2), P::bronze);
        }
    }
    // ear fins
    for (int cote = -1; cote <= 1; cote += 2)
        t.poly({{50 + cote * 22.0, 30}, {50 + cote * 22.0, 44}, {50 + cote * (36.0 + w), 40}, {50 + cote * (38.0 + w), 28}}, P::jadeClair);
    // the head: brow, cheeks and the long snout
    t.ovale(50, 36, 25, 21, P::rouge);
    t.ovale(31, 52, 13, 12, P::rouge);
    t.ovale(69, 52, 13, 12, P::rouge);
    t.ovale(50, 60, 17, 11, P::rouge);
    // the mouth: dark throat, red tongue, teeth and fangs, the jaw below
    const double my = 66;
    t.ovale(50, my + ouvre * 0.5, 18, 3 + ouvre * 0.7, P::sang);
    if (ouvre > 1) t.ovale(50, my + ouvre * 0.8 + 1, 8, 1.5 + ouvre * 0.35, P::corail);
    t.rect(34, int(my - 2), 33, 2, P::creme);
    for (int x = 35; x < 66; x += 3) t.px(x, int(my), P::creme);
    for (int cote = -1; cote <= 1; cote += 2) {
        t.poly({{50 + cote * 12.0, my - 1}, {50 + cote * 16.0, my - 1}, {50 + cote * 14.0, my + 5 + ouvre * 0.4}}, P::blanc);
        // the gold lip curling up at each corner of the mouth
        t.ligneEpaisse(50 + cote * 4, my - 3, 50 + cote * 18, my - 3, 1, P::or_);
        t.ligneEpaisse(50 + cote * 18, my - 3, 50 + cote * 21, my - 7, 1, P::or_);
    }
    t.ovale(50, my + 4 + ouvre, 16, 3, P::bordeaux);
    t.rect(38, int(my + 5 + ouvre), 25, 1, P::or_);
    // gold brow scales and cheek whorls
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 2; ++r)
            t.ovale(38 + k * 6 + r * 3, 18 + r * 4, 2.5, 2, r ? P::ambre : P::or_);
    for (int cote = -1; cote <= 1; cote += 2) {
        t.anneau(50 + cote * 22, 54, 5, 1.2, P::or_);
        t.px(50 + cote * 22, 54, P::ambre);
    }
    t.relief();
    // snout top: a gold bridge and two flared nostrils
    t.rect(48, 30, 5, 22, P::ambre);
    t.rect(49, 30, 2, 22, P::or_);
    for (int cote = -1; cote <= 1; cote += 2) {
        t.disque(50 + cote * 7, 56, 4, P::or_);
        t.disque(50 + cote * 7.5, 57, 2, P::contour);
        if (phase >= 1) {
            // smoke puffs curling up from the nostrils
            const int age = (i + (cote > 0 ? 3 : 0)) % 6;
            t.disque(50 + cote * (9 + age), 52 - age * 2, 1.5 + age * 0.4, age < 3 ? P::grisClair : P::gris);
        }
    }
    // the big eyes under their brows
    for (int cote = -1; cote <= 1; cote += 2) {
        const double ex = 50 + cote * 14, ey = 40;
        t.ovale(ex, ey, 8, 7.5, P::contour);
        t.ovale(ex, ey, 7, 6.5, P::creme);
        t.disque(ex - cote * 0.5, ey + 0.5, 4.5, phase >= 2 ? P::rouge : phase >= 1 ? P::ambre : P::or_);
        t.ovale(ex - cote * 0.5, ey + 0.5, 1.3, 3.5, P::contour);
        t.rect(int(ex - 3), int(ey - 3), 2, 2, P::blanc);
        // brows: gold ridges that knit lower with anger
        const double pente = 0.25 + 0.3 * phase;
        for (int k = -9; k <= 9; ++k) {
            const double y = ey - 8 + (cote < 0 ? k : -k) * pente;
            t.rect(int(ex + k), int(y), 1, 2, P::contour);
            t.px(int(ex + k), int(y) - 1, P::or_);
        }
        if (phase >= 1)
            t.rect(int(ex - 8), int(ey - 7 + 3 * phase), 17, 1 + phase, P::contour); // a heavy lid over a narrowed eye
    }
    // the flaming pearl on the brow
    t.disque(50, 23, 4, P::contour);
    t.disque(50, 23, 3, P::jadePale);
    t.px(49, 21, P::blanc);
    t.px(int(50 + w * 2), 17, (i & 1) ? P::or_ : P::ambre);
    fissures(t, 33, phase, 50, 44, 26);
}

// The Lantern King: a royal palace lantern lit from within, its paper
// glowing gold at the heart and deep red at the rim, a painted face with
// knitted brows and a curled moustache, a tall jewelled crown, a robe of
// state over its shoulders, a sceptre in one paper hand and a small
// lantern in the other. Later phases knit the brows, scorch the paper,
// and in phase 3 the crown catches fire.
void boss4(Toile &t, int i, int phase)
{
    const int n = 12;
    const double b = std::lround(onde(i, n) * 2);
    const double sw = onde(i, n, 0.3) * 3;
    const double cx = 66, cy = 70 + b, rx = 35, ry = 38;
    // the robe of state: a cape from the shoulders, gold hems, and sleeves
    for (int cote = -1; cote <= 1; cote += 2) {
        t.poly({{cx + cote * 20, 30 + b}, {cx + cote * 46, 44 + b}, {cx + cote * 60, 104 - b * 0.5}, {cx + cote * 40, 112}, {cx + cote * 26, 96 + b}}, P::bordeaux);
        t.poly({{cx + cote * 44, 46 + b}, {cx + cote * 47, 44 + b}, {cx + cote * 62, 104 - b * 0.5}, {cx + cote * 58, 106 - b * 0.5}}, P::or_);
        for (int k = 0; k < 3; ++k)
            t.disque(cx + cote * (38 + k * 5), 62 + k * 14 + b, 2, P::sang);
        t.ligneEpaisse(cx + cote * 30, 80 + b, cx + cote * 50, 88 + b, 5, P::sang);
        t.disque(cx + cote * 52, 88 + b, 4, P::creme);
    }
    // the sceptre in the left hand, a lantern in the right
    t.ligneEpaisse(cx - 52, 100 + b, cx - 54 - sw * 0.3, 36 + b, 1.3, P::ambre);
    t.disque(cx - 54 - sw * 0.3, 33 + b, 5, P::rouge);
    t.rect(int(cx - 58 - sw * 0.3), int(27 + b), 9, 2, P::or_);
    t.rect(int(cx - 58 - sw * 0.3), int(37 + b), 9, 2, P::or_);
    t.px(int(cx - 54 - sw * 0.3), int(23 + b), P::or_);
    const double lx = cx + 52 + sw * 0.5, ly = 106 + b;
    t.ligne(int(cx + 52), int(91 + b), int(lx), int(ly - 8), P::or_);
    t.ovale(lx, ly, 6, 7.5, P::rouge);
    t.ovale(lx, ly, 3, 4.5, (i & 1) ? P::or_ : P::ambre);
    t.rect(int(lx - 4), int(ly - 9), 9, 2, P::or_);
    t.rect(int(lx - 4), int(ly + 7), 9, 2, P::or_);
    // the tassel under the lantern body
    t.ligneEpaisse(cx, 112 + b, cx + sw, 128, 1, P::ambre);
    t.disque(cx + sw, 127, 3, P::or_);
    t.rect(int(cx - 4 + sw), 129, 9, 12, P::rouge);
    for (int x = -4; x < 5; x += 2) t.rect(int(cx + x + sw), 139, 1, 3, P::or_);
    // the paper body, lit from inside: gold heart, red rim, the light
    // breathing with the frames
    const double coeur = 0.3 + 0.04 * onde(i, n, 0.6);
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy - 4) / ry;
            const double d0 = dx * dx + ((y + 0.5 - cy) / ry) * ((y + 0.5 - cy) / ry);
            if (d0 > 1) continue;
            const double d = std::sqrt(dx * dx * 1.2 + dy * dy) + (((x + y) & 1) ? 0.03 : -0.03);
            const QRgb c = d < coeur ? P::or_ : d < coeur + 0.22 ? P::ambre : d < coeur + 0.44 ? P::corail
                         : d < coeur + 0.62 ? P::rouge : P::bordeaux;
            t.px(x, y, c);
        }
    // the ribs of the frame, bowing out to the sides
    for (int k = 1; k < 8; ++k) {
        const double f = 2.0 * k / 8 - 1;
        for (int y = int(cy - ry + 2); y <= int(cy + ry - 2); ++y) {
            const double v = (y + 0.5 - cy) / ry;
            const int x = int(std::lround(cx + f * rx * std::sqrt(std::max(0.0, 1 - v * v))));
            const QRgb c = t.at(x, y);
            t.px(x, y, c == P::or_ || c == P::ambre ? P::cuivre : P::fonce(c));
        }
    }
    // gold caps above and below, with their fretwork
    t.rect(int(cx - 28), int(26 + b), 57, 8, P::or_);
    t.rect(int(cx - 24), int(106 + b), 49, 7, P::or_);
    for (int x = -26; x < 28; x += 4) {
        t.rect(int(cx + x), int(29 + b), 2, 2, P::bronze);
        if (std::abs(x) < 24) t.rect(int(cx + x), int(108 + b), 2, 2, P::bronze);
    }
    // the crown: a gold band with five tall points, jewels on band and tips
    t.rect(int(cx - 24), int(14 + b), 49, 12, P::or_);
    for (int k = 0; k < 5; ++k) {
        const double x = cx - 24 + k * 10, haut = k == 2 ? 16 : k & 1 ? 10 : 13;
        t.poly({{x, 15 + b}, {x + 9, 15 + b}, {x + 4.5, 15 + b - haut}}, P::or_);
        t.disque(x + 4.5, 15 + b - haut, 1.8, k == 2 ? P::rouge : P::jadeClair);
        t.disque(x + 4.5, 20 + b, 2.3, k & 1 ? P::rouge : P::jade);
    }
    t.relief();
    t.rect(int(cx - 24), int(25 + b), 49, 1, P::bronze);
    // the painted face: ink brows, glowing eyes, moustache and gold beard
    const QRgb yeux = phase >= 2 ? P::blanc : phase >= 1 ? P::creme : P::or_;
    for (int cote = -1; cote <= 1; cote += 2) {
        const double ex = cx + cote * 14, ey = cy - 6;
        t.ovale(ex, ey, 7, 4, P::contour);
        t.ovale(ex - cote * 0.5, ey + 0.5, 4, 2, yeux);
        t.rect(int(ex - cote * 0.5), int(ey), 1, 1, P::contour);
        const double pente = 0.2 + 0.22 * phase;
        for (int k = -8; k <= 8; ++k)
            t.rect(int(ex + k), int(ey - 7 + (cote < 0 ? k : -k) * pente), 1, 2 + (std::abs(k) < 5), P::contour);
        // the moustache: a stroke curling up at its end
        double mx = cx + cote * 2, my = cy + 9;
        for (int k = 0; k < 16; ++k) {
            const double nx = mx + cote * 1.1, ny = cy + 9 + std::sin(k * 0.22) * 3 - (k > 11 ? (k - 11) * 1.2 : 0);
            t.ligneEpaisse(mx, my, nx, ny, 1.2, P::contour);
            mx = nx; my = ny;
        }
    }
    const double bouche = phase >= 1 ? 2 + (i % 3 == 0) : 1;
    t.rect(int(cx - 6), int(cy + 14), 13, int(bouche), P::contour);
    for (int x = -10; x <= 10; x += 2)
        t.ligne(int(cx + x), int(cy + 18), int(cx + x * 1.2 + ((x / 2 + i) % 3) - 1), int(cy + 30 - std::abs(x) * 0.4), x & 2 ? P::ambre : P::or_);
    // scorch marks on the paper, then the fire on the crown
    if (phase >= 2)
        for (int k = 0; k < phase * 2; ++k) {
            const double x = cx - 24 + hasard(44, k, 1) * 48, y = cy - 20 + hasard(44, k, 2) * 44;
            if (std::hypot(x - cx, y - cy + 6) < 12) continue; // the face stays readable
            t.disque(x, y, 3.5, P::ambre);
            t.disque(x, y, 2.5, P::brunNoir);
            t.px(int(x), int(y), P::or_);
        }
    fissures(t, 44, phase, cx, cy, 34);
    if (phase >= 3)
        for (int k = 0; k < 5; ++k) {
            const double x = cx - 20 + k * 10, y = 16 + b;
            const double hh = 8 + ((i + k) % 3) * 3;
            const double o = (i + k) & 1 ? 1.5 : -1.5;
            t.poly({{x - 4, y}, {x + 4, y}, {x + o, y - hh}}, P::rouge);
            t.poly({{x - 2, y}, {x + 2, y}, {x + o * 0.5, y - hh * 0.6}}, P::ambre);
        }
}

// The Bronze Bell: a temple bell hung by a twisted rope from a lacquered
// beam, swinging. Cast bronze, lit from the top left: a sharp specular
// streak, a dark reflected band and a rim of lantern light on the far side;
// raised bands and a panel of cast writing in relief; its two lotus striking
// seats are its eyes, glowing hotter with each phase; its clapper swings
// the other way inside the dark mouth.
void boss5(Toile &t, int i, int phase)
{
    const int n = 12;
    const double cx = 66;
    auto demi = [](double y) {
        if (y < 20) return 0.0;
        if (y < 32) return 30 * std::sqrt(std::max(0.0, 1 - std::pow((32 - y) / 12.5, 2)));
        if (y < 98) return 30 + (y - 32) * 0.06;
        return 34 + (y - 98) * 0.55;
    };
    // the bronze across the cylinder, from the lit side to the far one
    auto bronze = [](double u) {
        if (u < -0.82) return P::cuivre;
        if (u < -0.62) return P::ambre;
        if (u < -0.5) return P::or_;
        if (u < -0.44) return P::creme;
        if (u < -0.24) return P::ambre;
        if (u < 0.18) return P::cuivre;
        if (u < 0.52) return P::bronze;
        if (u < 0.8) return P::brun;
        if (u < 0.92) return P::bronze;
        return P::cuivre;
    };
    Toile cloche(t.l(), t.h());
    // the dragon loop on the crown and the rope up to the beam
    cloche.anneau(cx, 17, 7, 3, P::bronze);
    cloche.anneau(cx - 0.5, 16.5, 6.5, 1.2, P::ambre);
    for (int y = 6; y < 12; ++y)
        for (int x = -2; x <= 2; ++x)
            cloche.px(int(cx) + x, y, ((x + y) % 3 == 0) ? P::cuivre : ((x + y) % 3 == 1) ? P::ambre : P::or_);
    for (int y = 19; y <= 108; ++y) {
        const double hw = demi(y);
        for (int x = int(cx - hw); x <= int(cx + hw); ++x) {
            const double u = (x + 0.5 - cx) / std::max(1.0, hw);
            if (std::abs(u) > 1) continue;
            cloche.px(x, y, bronze(u));
        }
    }
    // raised bands round the body: a lit top edge, a shadowed bottom one
    for (int yb : {32, 64, 96}) {
        const double hw = demi(yb + 1) + 1;
        for (int x = int(cx - hw); x <= int(cx + hw); ++x) {
            const double u = (x + 0.5 - cx) / hw;
            const QRgb c = bronze(u * 0.9);
            cloche.px(x, yb, c == P::creme ? c : P::clair(c));
            cloche.px(x, yb + 1, c);
            cloche.px(x, yb + 2, P::fonce(c));
        }
    }
    // vertical ribs between the panels
    for (int cote = -1; cote <= 1; cote += 2)
        for (int y = 35; y < 64; ++y) {
            const int x = int(cx + cote * 11);
            cloche.px(x, y, P::clair(bronze(cote * 0.37)));
            cloche.px(x + 1, y, P::fonce(bronze(cote * 0.37)));
        }
    // the panel of cast writing: strokes raised in relief
    for (int col = 0; col < 3; ++col)
        for (int car = 0; car < 4; ++car) {
            const int x0 = int(cx) - 7 + col * 5, y0 = 37 + car * 7;
            const uint32_t h = bruit(55, col, car);
            const QRgb fond = cloche.at(x0 + 1, y0 + 2);
            for (int s = 0; s < 3; ++s) {
                const int dx = int(h >> (s * 3) & 3), dy = int(h >> (s * 3 + 2) & 3);
                const bool horizontal = (h >> (s + 12)) & 1;
                const int w = horizontal ? 3 : 1, hh = horizontal ? 1 : 4 - dy;
                cloche.rect(x0 + (horizontal ? 0 : dx), y0 + dy, w, hh, P::fonce(fond));
                cloche.rect(x0 + (horizontal ? 0 : dx) - (horizontal ? 0 : 1), y0 + dy - (horizontal ? 1 : 0),
                            w, hh, P::clair(fond));
            }
        }
    // the two lotus striking seats, its eyes, under cast brows that knit
    const QRgb regard = phase >= 2 ? P::rouge : phase >= 1 ? P::ambre : P::or_;
    for (int cote = -1; cote <= 1; cote += 2) {
        const double ex = cx + cote * 15, ey = 78;
        for (int k = 0; k < 8; ++k) {
            const double a = k * 0.785 + 0.39;
            const double px = ex + std::cos(a) * 5.5, py = ey + std::sin(a) * 5;
            cloche.ovale(px, py, 2, 2, k < 4 ? P::bronze : P::ambre);
        }
        cloche.ovale(ex, ey, 4.5, 4, P::brun);
        cloche.ovale(ex, ey + 0.5, 3.5, 1.6 - phase * 0.3, regard);
        cloche.rect(int(ex) - 1, int(ey), 3, 1, P::clair(regard));
        const double pente = 0.15 + 0.2 * phase;
        for (int k = -7; k <= 7; ++k) {
            const int y = int(ey - 8 + (cote < 0 ? k : -k) * pente);
            cloche.px(int(ex + k), y, P::brunNoir);
            cloche.px(int(ex + k), y - 1, cote < 0 ? P::or_ : P::ambre);
        }
    }
    // the mouth of the bell, dark inside its lip
    cloche.ovale(cx, 108, 36, 4, P::brunNoir);
    cloche.ovale(cx, 107, 33, 2.5, P::contour);
    if (phase >= 2)
        cloche.poly({{cx + 14, 104}, {cx + 24, 103}, {cx + 20, 110}}, P::vide);
    fissures(cloche, 55, phase, cx, 70, 30);
    // swing: each row slides in proportion to its distance from the beam
    const double angle = onde(i, n) * 0.07;
    for (int y = 0; y < t.h(); ++y) {
        const int d = int(std::lround((y - 6) * angle));
        for (int x = 0; x < t.l(); ++x) {
            const QRgb v = cloche.at(x, y);
            if (qAlpha(v)) t.px(x + d, y, v);
        }
    }
    // the clapper inside, lagging the other way
    const double bx = cx + 108 * angle - onde(i, n) * 7;
    t.ligne(int(cx + 100 * angle), 104, int(bx), 116, P::brun);
    t.disque(bx, 118, 4.5, P::bronze);
    t.sur(bx - 1.5, 116.5, 2.2, P::cuivre);
    t.px(int(bx) - 2, 116, P::or_);
    // the lacquered beam it hangs from, which does not swing
    t.rect(16, 1, 100, 6, P::bois);
    t.rect(16, 1, 100, 1, P::cuivre);
    t.rect(16, 6, 100, 1, P::brun);
    t.rect(14, 0, 6, 8, P::rouge);
    t.rect(112, 0, 6, 8, P::bordeaux);
    t.rect(14, 0, 6, 1, P::corail);
    // the ring of the sound at the top of each swing
    if (i % 6 == 0) {
        const double sens = onde(i, n) >= 0 ? 1 : -1;
        for (int k = 0; k < 3; ++k) {
            const double r = 48 + k * 6;
            for (int a = -14; a <= 14; ++a) {
                const double ang = a * 0.03;
                const int x = int(cx + sens * std::cos(ang) * r), y = int(70 + std::sin(ang) * r);
                t.px(x, y, k == 0 ? P::or_ : P::ambre);
            }
        }
    }
}

// The Jade Hare of the moon, the last of them: a pale hare standing tall
// before the full moon, pounding the elixir in a jade mortar with a jade
// pestle; jade only in its accents (eyes, sash, mortar, pestle), so that
// jade bullets read over its fur. The moon behind is shaded like a ball lit
// from the top left with soft craters; it cracks in phase 2 and turns red
// in phase 3.
void boss6(Toile &t, int i, int phase)
{
    const int n = 12;
    const double coup = std::abs(onde(i, n));     // the pestle's height, 0 at the strike
    const double oreille = onde(i, n, 0.2) * 1.5;
    const double cx = 62;
    // the moon
    // a warm moon a step below the hare's fur, so that the fur and the
    // bullets stay the brightest things there
    const QRgb lune[4] = {
        phase >= 3 ? P::corail : P::or_, phase >= 3 ? P::rouge : P::ambre,
        phase >= 3 ? P::bordeaux : P::cuivre, phase >= 3 ? P::sang : P::bronze};
    for (int y = 0; y < t.h(); ++y)
        for (int x = 0; x < t.l(); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - 60;
            const double d = std::hypot(dx, dy) / 60;
            if (d > 1) continue;
            const double l = std::hypot(dx + 22, dy + 22) / 60;
            t.px(x, y, l < 0.55 ? lune[0] : l < 1.05 ? lune[1] : l < 1.4 ? lune[2] : lune[3]);
        }
    const double cr[][3] = {{30, 30, 7}, {92, 24, 5}, {100, 62, 8}, {24, 80, 6}, {84, 96, 5}, {46, 14, 4}};
    for (const auto &c : cr) {
        t.sur(c[0], c[1], c[2], P::fonce(t.at(int(c[0]), int(c[1]))));
        t.sur(c[0] + c[2] * 0.25, c[1] + c[2] * 0.25, c[2] * 0.7, t.at(int(c[0] + c[2]), int(c[1] + c[2])));
    }
    fissures(t, 67, std::max(0, phase - 1), cx, 60, 52);
    // the hare, drawn apart and outlined so that it stands off the moon
    Toile h(t.l(), t.h());
    // the ears, long and upright, twitching
    for (int cote = -1; cote <= 1; cote += 2) {
        const double ex = cx - 2 + cote * 9 + cote * oreille, top = 3 + (cote > 0 ? oreille : 0);
        h.poly({{cx - 2 + cote * 3.0, 30}, {ex - 4.5, top + 7}, {ex, top}, {ex + 4.5, top + 7}, {cx - 2 + cote * 12.0, 30}},
               cote < 0 ? P::creme : P::grisClair);
        h.poly({{cx - 2 + cote * 5.5, 27}, {ex - 2, top + 9}, {ex, top + 5}, {ex + 2, top + 9}, {cx - 2 + cote * 9.5, 27}}, P::rose);
    }
    // head and body: pale fur lit from the top left
    h.ovale(cx - 4, 80, 23, 25, P::creme);
    h.ovale(cx - 2, 40, 16, 13, P::creme);
    h.sur(cx + 14, 92, 20, P::grisClair);
    h.sur(cx + 12, 48, 9, P::grisClair);
    h.sur(cx + 20, 98, 11, P::gris);
    // the jade sash across the chest
    h.poly({{cx - 27, 64}, {cx + 19, 56}, {cx + 19, 62}, {cx - 27, 70}}, P::jade);
    h.poly({{cx - 27, 64}, {cx + 19, 56}, {cx + 19, 58}, {cx - 27, 66}}, P::jadeClair);
    // the pestle: raised and brought down at the hare's side
    const double haut = coup * 18;
    const double px0 = cx + 24, py0 = 18 - haut, px1 = cx + 14, py1 = 100 - haut;
    h.ligneEpaisse(px0, py0, px1, py1, 3.6, P::jadeFonce);
    h.ligneEpaisse(px0 - 1, py0, px1 - 1, py1, 2.4, P::jade);
    h.ligneEpaisse(px0 - 2, py0, px1 - 2, py1, 0.8, P::jadeClair);
    h.ovale(px1 - 0.5, py1, 5, 3.5, P::jade);
    // the paws gripping it
    for (int k = 0; k < 2; ++k) {
        const double u = 0.5 + k * 0.14;
        const double x = px0 + (px1 - px0) * u, y = py0 + (py1 - py0) * u;
        h.ovale(x - 1, y, 5, 4, P::creme);
        h.sur(x + 3, y + 2, 3, P::grisClair);
    }
    // the mortar in front: translucent jade, a light inner rim
    h.ovale(cx, 112, 30, 11, P::jadeFonce);
    h.ovale(cx - 2, 110, 27, 9, P::jade);
    h.ovale(cx, 104, 26, 4, P::jadeClair);
    h.ovale(cx, 104.5, 23, 2.6, P::jadeNoir);
    h.sur(cx - 18, 111, 5, P::jadeClair);
    // the face
    const QRgb yeux = phase >= 2 ? P::rouge : phase >= 1 ? P::corail : P::jade;
    for (int cote = -1; cote <= 1; cote += 2) {
        const double ex = cx - 2 + cote * 7, ey = 38;
        h.ovale(ex, ey, 3, 3.6, P::contour);
        h.ovale(ex, ey + 0.5, 2, 2.6, yeux);
        h.rect(int(ex) - 1, int(ey) - 2, 2, 2, P::jadePale);
        const double pente = 0.1 + 0.25 * phase;
        for (int k = -3; k <= 3; ++k)
            h.px(int(ex + k), int(ey - 5.5 + (cote < 0 ? k : -k) * pente), P::gris);
    }
    h.poly({{cx - 5, 45}, {cx + 1, 45}, {cx - 2, 48}}, P::rose);
    h.px(int(cx) - 2, 49, P::gris);
    h.rect(int(cx) - 4, 50, 2, 1, P::gris);
    h.rect(int(cx) + 1, 50, 2, 1, P::gris);
    for (int cote = -1; cote <= 1; cote += 2)
        for (int k = 0; k < 2; ++k)
            h.ligne(int(cx - 2 + cote * 6), 47 + k * 2, int(cx - 2 + cote * 15), 45 + k * 4, P::grisClair);
    h.contour();
    t.coller(h, 0, 0);
    // elixir dust rising from the mortar as the pestle strikes
    if (coup < 0.3)
        for (int k = 0; k < 5; ++k) {
            const double x = cx - 18 + k * 9, y = 98 - (k % 3) * 3;
            t.rect(int(x), int(y), 2, 2, P::jadePale);
        }
}

}

Corps corpsEnnemi(const QString &famille)
{
    static const QMap<QString, Corps> corps = {
        {"esprit0", esprit0}, {"esprit1", esprit1}, {"esprit2", esprit2},
        {"jonque", jonque}, {"satellite", satellite},
        {"dragon_tete", dragonTete}, {"dragon_anneau", dragonAnneau},
        {"boss3_anneau", boss3Anneau},
        {"boss1", boss1}, {"boss2", boss2}, {"boss3", boss3},
        {"boss4", boss4}, {"boss5", boss5}, {"boss6", boss6}};
    return corps.value(famille, nullptr);
}

}
