// Kavio, the panda on his kite: the flight frames and their leaning, slow
// and firing variants, the one-piece poses, and the large portraits.
#include "dessins.h"

#include <QTransform>

#include <cmath>

namespace sprites {

namespace {

struct Vol
{
    double cx = 28, cy = 30;   // centre of the kite
    int image = 0;             // flight frame, 0 to 7
    int penche = 0;            // -2 (left) to 2 (right)
    bool lent = false;         // focused: narrowed eyes, aura
    int tir = -1;              // shot frame 0 to 2, or none
    double bras = 0;           // 0 paws on the spars, 1 raised high
    bool etourdi = false;      // hit: crossed eyes, broken spar
};

// Kavio on the kite, kite centre (cx, cy); the panda faces the player.
void kavioVol(Toile &t, const Vol &v)
{
    const double L = v.penche, cx = v.cx, cy = v.cy;
    const double px = cx + L;
    // the kite's tail of bows, waving behind the kite
    const QPointF bas(cx - L * 2, cy + 20);
    double tx = bas.x(), ty = bas.y();
    for (int k = 1; k <= 10; ++k) {
        const double amp = v.lent ? 0.8 : 2.2;
        const double nx = bas.x() - L * k * 0.5 + onde(v.image * 2 - k, 16) * amp * (k / 6.0);
        const double ny = bas.y() + k * 1.15;
        t.ligne(int(tx), int(ty), int(nx), int(ny), P::ambre);
        if (k % 4 == 0) {
            const QRgb c = (k / 4) & 1 ? P::jadeClair : P::or_;
            t.rect(int(nx) - 2, int(ny), 2, 2, c);
            t.rect(int(nx) + 1, int(ny), 2, 2, c);
        }
        tx = nx; ty = ny;
    }
    // the kite: a paper diamond, foreshortened on the side he leans to
    const double g = 20 - std::max(0.0, -L) * 3.5, d = 20 - std::max(0.0, L) * 3.5;
    // the paper flexes in the wind: the side points rise and dip in turn
    const double flex = std::lround(onde(v.image, 8, 0.15));
    const QPointF haut(cx + L * 0.5, cy - 24), gauche(cx - g, cy - 2 + L + flex), droite(cx + d, cy - 2 - L - flex);
    t.poly({haut, droite, bas, gauche}, P::rouge);
    t.poly({haut, droite, QPointF(cx, cy - 2)}, P::corail);
    t.poly({bas, gauche, QPointF(cx, cy - 2)}, P::bordeaux);
    t.relief();
    t.ligne(int(haut.x()), int(haut.y()), int(bas.x()), int(bas.y()), P::or_);
    if (v.etourdi) {
        t.ligne(int(gauche.x()), int(gauche.y()), int(cx - 3), int(cy + 3), P::or_);
        t.ligne(int(cx + 3), int(cy - 6), int(droite.x()), int(droite.y() - 3), P::or_);
    } else {
        t.ligne(int(gauche.x()), int(gauche.y()), int(droite.x()), int(droite.y()), P::or_);
    }
    // the panda
    const double hy = cy - 9;
    t.ovale(px, cy + 2, 7, 6.5, P::creme);
    // legs astride the spar
    t.ovale(px - 6, cy + 7, 3, 2.5, P::encre);
    t.ovale(px + 6, cy + 7, 3, 2.5, P::encre);
    // arms: on the spars, or raised over his head
    auto bras = [&]() {
        for (int cote = -1; cote <= 1; cote += 2) {
            const double ax = px + cote * (8 + v.bras * 2), ay = cy + 1 - v.bras * 22;
            t.ligneEpaisse(px + cote * 5, cy - 2, ax, ay, 1.6, P::encre);
            t.disque(ax, ay, 2, P::encre);
        }
    };
    if (v.bras <= 0.5)
        bras();
    // scarf: a jade band and its loose end flapping
    const double fl = onde(v.image, 8, 0.1) * 2;
    t.rect(int(px - 5), int(hy + 6), 11, 3, P::jadeClair);
    const double sens = L > 0 ? -1 : 1;
    t.poly({{px + sens * 3, hy + 6}, {px + sens * 4, hy + 9}, {px + sens * 14, hy + 12 + fl}, {px + sens * 15, hy + 8 + fl * 0.5}}, P::jade);
    t.px(int(px + sens * 15), int(hy + 9 + fl), P::jadeClair);
    t.disque(px, hy, 6.8, P::creme);
    t.disque(px - 5.5, hy - 5.5, 2.6, P::encre);
    t.disque(px + 5.5, hy - 5.5, 2.6, P::encre);
    if (v.bras > 0.5)
        bras();
    t.relief();
    // face
    t.ovale(px - 2.8, hy + 0.5, 1.8, 2.2, P::encre);
    t.ovale(px + 2.8, hy + 0.5, 1.8, 2.2, P::encre);
    if (v.etourdi) {
        for (int cote = -1; cote <= 1; cote += 2) {
            const int ex = int(px + cote * 2.8);
            t.px(ex - 1, int(hy - 1), P::creme); t.px(ex + 1, int(hy + 1), P::creme);
            t.px(ex + 1, int(hy - 1), P::creme); t.px(ex - 1, int(hy + 1), P::creme);
        }
    } else if (v.lent) {
        t.rect(int(px - 4), int(hy + 1), 2, 1, P::jadePale);
        t.rect(int(px + 2), int(hy + 1), 2, 1, P::jadePale);
    } else {
        t.px(int(px - 3), int(hy), P::blanc);
        t.px(int(px + 2), int(hy), P::blanc);
    }
    t.px(int(px), int(hy + 3), P::contour);
    t.contour();
    if (v.lent)
        for (int k = 0; k < 8; ++k) {
            const double a = (k / 8.0 + v.image / 64.0) * 6.2832;
            t.px(int(cx + std::cos(a) * 24), int(cy + std::sin(a) * 24 * 0.9), P::jadePale);
            t.px(int(cx + std::cos(a + 0.12) * 24), int(cy + std::sin(a + 0.12) * 24 * 0.9), P::jadeClair);
        }
    // the crackers he fires leave his paws
    if (v.tir >= 0)
        for (int cote = -1; cote <= 1; cote += 2) {
            const int x = int(px + cote * 6), y = int(hy - 6 - v.tir * 6);
            if (v.tir == 0) {
                t.px(x, y + 2, P::blanc);
                t.px(x - 1, y + 3, P::or_); t.px(x + 1, y + 3, P::or_);
                t.px(x, y + 4, P::or_);
            }
            t.rect(x - 1, y - 3, 2, 4, P::rouge);
            t.px(x - 1, y - 4, P::or_);
            t.px(x, y - 5, P::blanc);
            t.px(x, y + 1 + v.tir, P::ambre);
        }
}

// A giant firecracker: a red tube with gold bands and a sparking fuse.
void grosPetard(Toile &t, double x, double y, double h, int image)
{
    tubePetard(t, int(x - 3), int(y), 7, int(h));
    t.ligne(int(x), int(y - 1), int(x + 1), int(y - 4), P::ambre);
    t.px(int(x + 1 + (image & 1)), int(y - 5), P::blanc);
    t.px(int(x + (image & 1)), int(y - 6), P::or_);
}

void rotation(Toile &t, double angle, int ox, int oy)
{
    QTransform m;
    m.rotate(angle);
    const QImage tourne = t.img().transformed(m, Qt::FastTransformation);
    Toile r(t.l(), t.h());
    for (int y = 0; y < tourne.height(); ++y)
        for (int x = 0; x < tourne.width(); ++x) {
            const QRgb v = tourne.pixel(x, y);
            if (qAlpha(v) > 200)
                r.px(x - (tourne.width() - t.l()) / 2 + ox, y - (tourne.height() - t.h()) / 2 + oy, v);
        }
    t = r;
}

// Fades a canvas out by a dither: what is left when k of 4 is gone.
void dissoudre(Toile &t, int k)
{
    static const int bayer[4] = {0, 2, 3, 1};
    for (int y = 0; y < t.h(); ++y)
        for (int x = 0; x < t.l(); ++x)
            if (bayer[(x & 1) + 2 * (y & 1)] < k) t.px(x, y, P::vide);
}

// The large portrait: the whole panda, one expression and one pose. Arm
// and leg points are relative to the head's centre; the shoulders sit at
// (+-19, 33), the hips at (+-11, 68).
struct Membre { double coudeX = 24, coudeY = 50, boutX = 22, boutY = 64; };

struct Visage
{
    int yeux = 0;      // 0 open, 1 happy arcs, 2 sad arcs, 3 crosses, 4 determined, 5 shining
    int bouche = 0;    // 0 smile, 1 grin, 2 o, 3 frown, 4 tight
    Membre brasG, brasD;           // elbow and paw, the left one mirrored
    Membre jambeG, jambeD;         // knee and foot, the left one mirrored
    bool pattesDevant = false;     // paws in front of the head (clasped, waving)
    double dx = 0, dy = 0;         // the whole panda's shift
    double buste = 0;              // the body's lean under the head, px
    double oreilles = 0;           // droop, px
    double echarpe = 1;            // how far the scarf's end streams out
};

void portrait(Toile &t, const Visage &v, int image, int n)
{
    const double cx = 46 + v.dx, cy = 42 + v.dy;
    const double fl = onde(image, n) * 3;
    const double bx = cx + v.buste;
    // a limb: upper part, lower part and a round paw with its pad
    auto membre = [&](int cote, double ax, double ay, const Membre &m, double r) {
        const double kx = cx + cote * m.coudeX, ky = cy + m.coudeY;
        const double px = cx + cote * m.boutX, py = cy + m.boutY;
        t.ligneEpaisse(ax, ay, kx, ky, r, P::encre);
        t.ligneEpaisse(kx, ky, px, py, r - 0.5, P::encre);
        t.disque(px, py, r + 1, P::encre);
        t.disque(px - cote * 1.5, py + 1, r * 0.35, P::ardoise);
    };
    // legs behind the body, then the body: a white belly under the black
    // band that joins the shoulders
    for (int cote = -1; cote <= 1; cote += 2)
        membre(cote, bx + cote * 11, cy + 68, cote < 0 ? v.jambeG : v.jambeD, 7);
    t.ovale(bx, cy + 56, 23, 25, P::creme);
    t.ovale((cx + bx) / 2, cy + 34, 25, 9, P::encre);
    auto bras = [&](int cote) { membre(cote, (cx + bx) / 2 + cote * 19, cy + 33, cote < 0 ? v.brasG : v.brasD, 5.5); };
    // an arm raised beside the head shows over it, as do clasped paws
    auto devant = [&](const Membre &m) { return v.pattesDevant || m.boutY < 12; };
    if (!devant(v.brasG)) bras(-1);
    if (!devant(v.brasD)) bras(1);
    // scarf, its end streaming out in the wind
    t.rect(int(cx - 20), int(cy + 22), 41, 8, P::jade);
    const double e = v.echarpe;
    t.poly({{cx + 10, cy + 26}, {cx + 18, cy + 29}, {cx + 18 + 22 * e, cy + 30 + 4 * e + fl}, {cx + 18 + 26 * e, cy + 22 + 4 * e + fl}}, P::jadeClair);
    // ears and head
    for (int cote = -1; cote <= 1; cote += 2) {
        const double ox = cx + cote * (21 + v.oreilles), oy = cy - 20 + v.oreilles * 1.5;
        t.disque(ox, oy, 8.5, P::encre);
        t.disque(ox, oy, 4, P::ardoise);
    }
    t.ovale(cx, cy, 27, 25, P::creme);
    if (devant(v.brasG)) bras(-1);
    if (devant(v.brasD)) bras(1);
    t.relief();
    // eye patches, slanting down outwards
    for (int cote = -1; cote <= 1; cote += 2) {
        const double ex = cx + cote * 11, ey = cy + 1;
        t.ovale(ex, ey, 6, 6.5, P::encre);
        t.ovale(ex + cote * 2, ey + 3.5, 5, 5.5, P::encre);
        switch (v.yeux) {
        case 0:
        case 5:
            t.disque(ex, ey + 0.5, 3.5, P::blanc);
            t.disque(ex + cote * 0.5, ey + 1, 2.2, P::contour);
            t.px(int(ex - 1), int(ey - 1), P::blanc);
            if (v.yeux == 5) { t.px(int(ex + 1), int(ey + 2), P::blanc); t.px(int(ex), int(ey + 5), P::jadePale); }
            break;
        case 1:
            t.ligne(int(ex - 3), int(ey + 1), int(ex), int(ey - 2), P::blanc);
            t.ligne(int(ex), int(ey - 2), int(ex + 3), int(ey + 1), P::blanc);
            break;
        case 2:
            // closed, drooping outwards, brows raised in the middle
            t.ligne(int(ex - cote * 3), int(ey), int(ex + cote * 3), int(ey + 2), P::blanc);
            t.ligne(int(ex - cote * 4), int(ey - 8), int(ex + cote * 3), int(ey - 10), P::contour);
            break;
        case 3:
            t.ligne(int(ex - 2), int(ey - 2), int(ex + 2), int(ey + 2), P::blanc);
            t.ligne(int(ex + 2), int(ey - 2), int(ex - 2), int(ey + 2), P::blanc);
            break;
        case 4:
            t.rect(int(ex - 3), int(ey), 7, 2, P::blanc);
            t.px(int(ex), int(ey + 1), P::contour);
            t.ligne(int(ex - cote * 5), int(ey - 8), int(ex + cote * 4), int(ey - 5), P::contour);
            break;
        }
    }
    // nose, cheeks, mouth
    t.ovale(cx, cy + 10, 3.5, 2.3, P::contour);
    t.px(int(cx - 1), int(cy + 9), P::gris);
    t.ovale(cx - 17, cy + 13, 3, 2, P::rose);
    t.ovale(cx + 17, cy + 13, 3, 2, P::rose);
    const double my = cy + 15;
    switch (v.bouche) {
    case 0:
        t.ligne(int(cx - 4), int(my), int(cx - 1), int(my + 2), P::contour);
        t.ligne(int(cx + 1), int(my + 2), int(cx + 4), int(my), P::contour);
        break;
    case 1:
        t.ovale(cx, my + 2, 6, 4, P::contour);
        t.ovale(cx, my + 3.5, 3.5, 2, P::corail);
        t.rect(int(cx - 5), int(my - 1), 11, 2, P::creme);
        break;
    case 2:
        t.ovale(cx, my + 2, 3, 3.5, P::contour);
        t.ovale(cx, my + 3, 1.5, 1.5, P::corail);
        break;
    case 3:
        t.ligne(int(cx - 4), int(my + 3), int(cx), int(my + 1), P::contour);
        t.ligne(int(cx), int(my + 1), int(cx + 4), int(my + 3), P::contour);
        break;
    case 4:
        t.rect(int(cx - 3), int(my + 1), 7, 1, P::contour);
        break;
    }
    t.contour();
}

bool portraits(Toile &t, const Entree &e, int i)
{
    const QString n = e.nom.mid(6);
    Visage v;
    const double o = onde(i, e.images);
    const Membre debout{12, 78, 12, 86};
    v.jambeG = v.jambeD = debout;
    if (n == "salut") {
        // one paw on the hip, the other waving high beside the head
        v.brasG = {30, 46, 18, 58};
        v.brasD = {30, 16, 34 + o * 4, -4};
        v.dy = std::lround(o * 0.6);
        v.buste = -1;
        portrait(t, v, i, e.images);
        t.ligne(int(84 + o * 4), 30, int(88 + o * 4), 26, P::creme);
        t.ligne(int(86 + o * 4), 36, int(90 + o * 4), 34, P::creme);
    } else if (n == "vol") {
        // hanging from the kite's line with both paws, legs dangling
        const double kx = 78 + o * 2, ky = 13 + onde(i, e.images, 0.25) * 2;
        v.brasD = {26, 18, 30, -2};
        v.brasG = {-8, 24, -22, 10};
        v.jambeG = {10, 80, 8 + o * 2, 88};
        v.jambeD = {14, 78, 18 - o * 2, 86};
        v.dy = std::lround(o * 1.5);
        v.buste = 2;
        v.echarpe = 1.3;
        t.ligne(int(kx), int(ky + 13), 76, int(40 + v.dy), P::creme);
        t.ligne(76, int(40 + v.dy), 62, int(62 + v.dy), P::creme);
        // the kite, its tail of bows fluttering down the side
        for (int k = 0; k < 4; ++k) {
            const int bx = int(kx + 3 + k * 2 + onde(i + k, e.images) * 2), by = int(ky + 15 + k * 6);
            t.rect(bx - 2, by, 2, 2, k & 1 ? P::jadeClair : P::or_);
            t.rect(bx + 1, by, 2, 2, k & 1 ? P::jadeClair : P::or_);
        }
        t.poly({{kx, ky - 12}, {kx + 11, ky}, {kx, ky + 13}, {kx - 11, ky}}, P::rouge);
        t.poly({{kx, ky - 12}, {kx + 11, ky}, {kx, ky}}, P::corail);
        t.poly({{kx, ky + 13}, {kx - 11, ky}, {kx, ky}}, P::bordeaux);
        t.ligne(int(kx), int(ky - 12), int(kx), int(ky + 13), P::or_);
        t.ligne(int(kx - 11), int(ky), int(kx + 11), int(ky), P::or_);
        t.contour();
        portrait(t, v, i, e.images);
    } else if (n == "tir") {
        // winding up a firecracker behind the head, then flinging it
        v.yeux = 4;
        v.bouche = 4;
        const bool lance = i >= 2;
        v.brasD = lance ? Membre{28, 26, 38, 12} : Membre{31, 14, 25, -4};
        v.brasG = {26, 42, 30, 50};
        v.jambeG = {16, 76, 20, 84};
        v.buste = lance ? 3 : -2;
        portrait(t, v, i, e.images);
        grosPetard(t, lance ? 80 + (i - 2) * 4 : 71, lance ? 2 - (i - 2) * 2 : 20 - i * 2, 10, i);
        t.contour();
    } else if (n == "touche") {
        // knocked back: arms flung out, a foot off the ground, dizzy stars
        v.yeux = 3;
        v.bouche = 2;
        v.dx = (i & 1) ? 2 : -2;
        v.oreilles = 2;
        v.brasG = {32, 32, 40, 20.0 + (i & 1) * 2};
        v.brasD = {32, 32, 40, 22.0 - (i & 1) * 2};
        v.jambeD = {20, 74, 26, 80};
        v.buste = (i & 1) ? -3 : 3;
        portrait(t, v, i, e.images);
        for (int k = 0; k < 3; ++k) {
            const double a = (k / 3.0 + i / 4.0) * 6.2832;
            const int sx = int(46 + std::cos(a) * 30), sy = int(12 + std::sin(a) * 6);
            t.px(sx, sy, P::or_); t.px(sx - 1, sy, P::or_); t.px(sx + 1, sy, P::or_);
            t.px(sx, sy - 1, P::or_); t.px(sx, sy + 1, P::or_);
        }
    } else if (n == "continue") {
        // kneeling, paws clasped under the chin, eyes shining
        v.yeux = 5;
        v.bouche = 2;
        v.pattesDevant = true;
        v.brasG = v.brasD = {22, 44, 5, 28};
        v.jambeG = v.jambeD = {16, 80, 6, 84};
        v.dy = std::lround(o);
        v.echarpe = 0.6;
        portrait(t, v, i, e.images);
    } else if (n == "defaite") {
        // slumped sitting, shoulders dropped, paws limp in the lap
        v.yeux = 2;
        v.bouche = 3;
        v.oreilles = 3;
        v.dy = 3;
        v.brasG = v.brasD = {21, 54, 12, 64};
        v.jambeG = v.jambeD = {20, 76, 24, 82};
        v.echarpe = 0.3;
        portrait(t, v, i, e.images);
        for (int cote = -1; cote <= 1; cote += 2) {
            const int x = 46 + cote * 15, larme = 49 + ((i + (cote > 0 ? 2 : 0)) % 4) * 4;
            t.rect(x, larme, 2, 3, P::jadePale);
            t.px(x, larme - 1, P::blanc);
        }
    } else if (n == "victoire") {
        // jumping for joy, both fists high, a leg kicked out
        v.yeux = 1;
        v.bouche = 1;
        v.brasG = {31, 10, 33 + o, -14};
        v.brasD = {31, 10, 33 - o, -14};
        v.jambeG = {20, 74, 24, 80};
        v.jambeD = {12, 80, 14, 86};
        v.dy = -std::lround(std::abs(o) * 3);
        v.echarpe = 1.2;
        portrait(t, v, i, e.images);
        for (int k = 0; k < 10; ++k) {
            const int cx = int(hasard(k, 1) * 92), cy = (int(hasard(k, 2) * 128) + i * 6) % 128;
            const QRgb c = k % 3 == 0 ? P::or_ : k % 3 == 1 ? P::rouge : P::jadeClair;
            t.rect(cx, cy, 2, 2, c);
        }
    } else {
        return false;
    }
    return true;
}

}

bool dessinerKavio(Toile &t, const Entree &e, int i)
{
    const QString &n = e.nom;
    if (n.startsWith("kavio_"))
        return portraits(t, e, i);
    if (!n.startsWith("joueur"))
        return false;
    Vol v;
    if (n == "joueur_bombe") {
        v.cy = 70;
        v.image = i % 8;
        v.bras = std::min(1.0, i / 3.0);
        kavioVol(t, v);
        if (i < 5) {
            grosPetard(t, 28 + v.penche, 70 - 9 - 14 - 14 * v.bras, 14, i);
        } else {
            const double y = 30 - (i - 5) * 9;
            grosPetard(t, 28, y, 14 - (i - 5), i);
            for (int k = 0; k < 6; ++k)
                t.px(27 + int(hasard(k, i) * 3), int(y + 16 + k * 4), k & 1 ? P::or_ : P::ambre);
        }
        t.contour();
        return true;
    }
    if (n == "joueur_chute") {
        Toile k(64, 64);
        v.cx = 32; v.cy = 32; v.etourdi = true; v.image = i % 8; v.bras = 0.6;
        kavioVol(k, v);
        rotation(k, i * 38.0, 0, 0);
        k.contour();
        if (i >= 8) dissoudre(k, i - 7);
        t.coller(k, 0, int(i * i * 0.25) - 2);
        // dizzy stars above him early in the fall
        if (i < 6)
            for (int s = 0; s < 3; ++s) {
                const double a = (s / 3.0 + i / 6.0) * 6.2832;
                const int x = int(32 + std::cos(a) * 10), y = int(8 + std::sin(a) * 3 + i * i * 0.25);
                t.px(x, y, P::or_); t.px(x - 1, y, P::or_); t.px(x + 1, y, P::or_); t.px(x, y - 1, P::or_); t.px(x, y + 1, P::or_);
            }
        return true;
    }
    if (n == "joueur_retour") {
        Toile k(56, 80);
        v.cy = 46 + (9 - i) * 3.2;
        v.image = i % 8;
        kavioVol(k, v);
        if (i < 4) dissoudre(k, 3 - i);
        t.coller(k, 0, 0);
        for (int s = 0; s < 6; ++s) {
            const int y = int(v.cy + 24 + s * 3 + (i & 1));
            if (y < 80) t.px(24 + int(hasard(s, i) * 9), y, s & 1 ? P::or_ : P::jadePale);
        }
        return true;
    }
    if (n.startsWith("joueur_victoire")) {
        const bool debut = n == "joueur_victoire_debut";
        v.cy = 38 + (debut ? 0 : std::lround(onde(i, 8) * 1.5));
        v.image = i;
        v.bras = debut ? (i + 1) / 4.0 : 1.0;
        kavioVol(t, v);
        if (!debut)
            for (int s = 0; s < 5; ++s) {
                const double a = (s / 5.0 + i / 8.0) * 6.2832;
                const int x = int(28 + std::cos(a) * 24), y = int(12 + std::sin(a) * 6);
                t.px(x, y, s & 1 ? P::or_ : P::jadePale);
                if ((i + s) & 1) { t.px(x - 1, y, P::creme); t.px(x + 1, y, P::creme); }
            }
        return true;
    }
    // flight: joueur[_lent][_tir][_d1|_d2|_g1|_g2]
    v.lent = n.contains("_lent");
    const bool tir = n.contains("_tir");
    if (n.endsWith("_d1")) v.penche = 1;
    else if (n.endsWith("_d2")) v.penche = 2;
    else if (n.endsWith("_g1")) v.penche = -1;
    else if (n.endsWith("_g2")) v.penche = -2;
    v.image = tir ? i / 3 : i;
    v.tir = tir ? i % 3 : -1;
    v.bras = tir ? 0.45 : 0;
    v.cy = 30 + std::lround(onde(v.image, 8) * 0.6);
    kavioVol(t, v);
    return true;
}

}
