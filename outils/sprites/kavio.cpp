// Kavio, the panda on his kite: the flight frames and their leaning, slow
// and firing variants, the one-piece poses, and the large portraits.
#include "dessins.h"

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

// Fades a canvas out by a dither: what is left when k of 4 is gone.
void dissoudre(Toile &t, int k)
{
    static const int bayer[4] = {0, 2, 3, 1};
    for (int y = 0; y < t.h(); ++y)
        for (int x = 0; x < t.l(); ++x)
            if (bayer[(x & 1) + 2 * (y & 1)] < k) t.px(x, y, P::vide);
}

// Kavio's fall when he is hit, drawn frame by frame: the kite jolts, its
// right wing folds and the paper tears, then panda and kite tumble away
// below, turning and shrinking as they drop towards the water, while
// scraps of red paper flutter off. Every frame is drawn anew from its
// shapes turned and scaled, never by turning pixels.
struct Chute
{
    double cx, cy, angle, echelle;   // centre, turn (radians), size
    int image;
};

// An ellipse turned by angle a, centred on (cx, cy).
void ovaleTourne(Toile &t, double cx, double cy, double rx, double ry, double a, QRgb c)
{
    const double r = std::max(rx, ry) + 1, ca = std::cos(a), sa = std::sin(a);
    for (int j = int(cy - r); j <= int(cy + r) + 1; ++j)
        for (int i = int(cx - r); i <= int(cx + r) + 1; ++i) {
            const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
            const double u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
            if (u * u + v * v <= 1) t.px(i, j, c);
        }
}

void chute(Toile &t, const Chute &c)
{
    const double ca = std::cos(c.angle), sa = std::sin(c.angle), s = c.echelle;
    // a point of the kite's own frame (its centre at the origin, up towards -v)
    auto point = [&](double u, double v) { return QPointF(c.cx + s * (u * ca - v * sa), c.cy + s * (u * sa + v * ca)); };
    auto r = [&](double rayon) { return std::max(0.6, rayon * s); };
    const int i = c.image;
    const double pli = std::min(1.0, i / 2.0);   // how far the right wing has folded
    // the tail whipping behind, a bow on every third knot
    QPointF prec = point(0, 20);
    for (int k = 1; k <= 8; ++k) {
        const QPointF q = point(std::sin(k * 0.9 + i) * 3 * k / 8.0, 20 + k * 2.4);
        t.ligne(int(prec.x()), int(prec.y()), int(q.x()), int(q.y()), P::ambre);
        if (k % 3 == 0) {
            const QRgb b = k % 2 ? P::jadeClair : P::or_;
            t.rect(int(q.x()) - 1, int(q.y()), std::max(1, int(2 * s)), std::max(1, int(2 * s)), b);
        }
        prec = q;
    }
    // the kite: its left half whole, its right wing folding back on itself
    const QPointF haut = point(0, -22), bas = point(0, 20), gauche = point(-19, -2), centre = point(0, -2);
    const QPointF droite = point(19 - 11 * pli, -2 + 6 * pli);
    t.poly({haut, droite, bas, gauche}, P::rouge);
    t.poly({haut, centre, gauche}, P::corail);
    t.poly({bas, centre, droite}, P::bordeaux);
    if (pli > 0)   // the folded flap, its back in shadow
        t.poly({haut, droite, point(8 + 4 * pli, -6 - 6 * pli)}, P::sang);
    if (i >= 3)    // a rip through the lower paper
        t.poly({point(-4, 6), point(-11, 3), point(-6, 12)}, P::vide);
    // the spars: the long one whole, the cross one snapped at the middle
    t.ligne(int(haut.x()), int(haut.y()), int(bas.x()), int(bas.y()), P::or_);
    t.ligne(int(gauche.x()), int(gauche.y()), int(centre.x()), int(centre.y()), P::or_);
    const QPointF brise = point(9, -8 - 4 * pli);
    t.ligne(int(centre.x()), int(centre.y()), int(brise.x()), int(brise.y()), P::ambre);
    // the panda clinging to the kite: legs, body, scarf, arms, head, face
    for (int cote = -1; cote <= 1; cote += 2) {
        const QPointF p = point(cote * 6, 7 + (i & 1) * cote);
        t.disque(p.x(), p.y(), r(2.8), P::encre);
    }
    const QPointF corps = point(0, 2);
    t.disque(corps.x(), corps.y(), r(6.5), P::creme);
    const QPointF col = point(0, -3);
    ovaleTourne(t, col.x(), col.y(), r(5.5), r(1.6), c.angle, P::jade);
    for (int cote = -1; cote <= 1; cote += 2) {
        // flailing: each paw swings out and back by turns
        const double agite = std::sin(i * 1.7 + cote) * 4;
        const QPointF a = point(cote * 5, -2), b = point(cote * (10 + agite * 0.3), -7 + agite);
        t.ligneEpaisse(a.x(), a.y(), b.x(), b.y(), r(1.5), P::encre);
        t.disque(b.x(), b.y(), r(2), P::encre);
    }
    const QPointF tete = point(0, -9);
    for (int cote = -1; cote <= 1; cote += 2) {
        const QPointF o = point(cote * 5.5, -14.5);
        t.disque(o.x(), o.y(), r(2.6), P::encre);
    }
    t.disque(tete.x(), tete.y(), r(6.8), P::creme);
    t.relief();
    if (s > 0.45) {
        for (int cote = -1; cote <= 1; cote += 2) {
            const QPointF e = point(cote * 2.8, -8.5);
            ovaleTourne(t, e.x(), e.y(), r(1.9), r(2.3), c.angle + cote * 0.4, P::encre);
            // the eyes squeezed shut in a cross
            if (s > 0.7) {
                t.px(int(e.x()), int(e.y()), P::creme);
                t.px(int(e.x()) - 1, int(e.y()) - 1, P::creme);
                t.px(int(e.x()) + 1, int(e.y()) + 1, P::creme);
            }
        }
        const QPointF bouche = point(0, -5);
        t.rect(int(bouche.x()), int(bouche.y()), 2, 2, P::contour);
    } else {
        const QPointF e = point(0, -8.5);
        t.rect(int(e.x()) - 1, int(e.y()), 3, 1, P::encre);
    }
    t.contour();
}

bool dessinerChute(Toile &t, int i)
{
    static const double angles[12] = {12, 30, 62, 100, 145, 195, 245, 295, 340, 385, 425, 460};
    static const double echelles[12] = {1, 1, 0.96, 0.92, 0.86, 0.8, 0.73, 0.66, 0.58, 0.5, 0.42, 0.34};
    static const double chutes[12] = {0, 2, 4, 7, 11, 16, 21, 27, 33, 39, 45, 50};
    Toile k(t.l(), t.h());
    chute(k, {32 + std::sin(i * 0.7) * 2, 30 + chutes[i], angles[i] * 0.017453292519943295, echelles[i], i});
    // scraps of paper torn off, fluttering out and down, turning over
    for (int p = 0; p < 6 && i >= 2; ++p) {
        const double age = i - 2 + hasard(p, 3);
        const double a = hasard(p, 1) * 6.2832;
        const double x = 32 + std::cos(a) * (8 + age * 3.2) + std::sin(age + p) * 2;
        const double y = 30 + chutes[i] * 0.5 + std::sin(a) * (6 + age * 2) + age * age * 0.35;
        // a flat, skewed shred: it shows its face, then its edge
        const QRgb c = p % 3 == 0 ? P::corail : p % 3 == 1 ? P::rouge : P::bordeaux;
        const int xi = int(x), yi = int(y);
        if ((int(age) + p) % 3 == 2) {
            k.rect(xi, yi, 3, 1, P::fonce(c));
        } else {
            k.rect(xi, yi, 2, 1, c);
            k.rect(xi + 1, yi + 1, 2, 1, P::fonce(c));
        }
    }
    // dizzy stars over his head as the blow lands
    for (int s = 0; s < 3 && i < 5; ++s) {
        const double a = (s / 3.0 + i / 5.0) * 6.2832;
        const int x = int(32 + std::cos(a) * 11), y = int(6 + chutes[i] + std::sin(a) * 3);
        k.rect(x - 1, y, 3, 1, P::or_);
        k.rect(x, y - 1, 1, 3, P::or_);
    }
    k.contour();
    t.coller(k, 0, 0);
    return true;
}

// The large portraits: the whole panda, one expression and one pose, built
// part by part like a cel: each limb, the body, the scarf, the ears and the
// head on a layer of its own, shaded as a volume lit from the top-left,
// outlined, and laid over the parts behind it with a drop shadow, so that
// a paw in front of the chest stands apart from it.

// A material: the tone a part is drawn in (its key), and the tones the
// shading gives it, from the rim turned away from the light to the rim
// facing it, with the widths of the two shadow bands and of the lit band.
struct Matiere
{
    QRgb cle, creux, ombre, base, lumiere, reflet;
    int largeurCreux, largeurOmbre, largeurLumiere;
};
const Matiere MATIERES[] = {
    {P::creme, P::grisClair, P::neige, P::creme, P::creme, P::creme, 2, 7, 0},           // white fur
    {P::encre, P::contour, P::encre, P::encre, P::ardoise, P::gris, 1, 3, 3},            // black fur
    {P::jade, P::jadeNoir, P::jadeFonce, P::jade, P::jadeClair, P::jadeClair, 1, 3, 2},  // silk scarf
    {P::rouge, P::sang, P::bordeaux, P::rouge, P::corail, P::corail, 1, 3, 2},           // kite paper
};

// Gives every pixel of the layer drawn in a material's key its tone, from
// how far it lies from the layer's edge towards the light and away from it.
void modeler(Toile &c)
{
    const QImage avant = c.img();
    auto dedans = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < c.l() && y < c.h() && qAlpha(avant.pixel(x, y)) > 0;
    };
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.l(); ++x) {
            const QRgb v = avant.pixel(x, y);
            const Matiere *m = nullptr;
            for (const Matiere &k : MATIERES)
                if (k.cle == v) m = &k;
            if (!m) continue;
            int bas = 1, haut = 1;
            while (bas <= 8 && dedans(x + bas, y + bas)) ++bas;
            while (haut <= 8 && dedans(x - haut, y - haut)) ++haut;
            QRgb t = m->base;
            if (bas <= m->largeurCreux) t = m->creux;
            else if (haut <= 1) t = m->reflet;
            else if (bas <= m->largeurOmbre) t = m->ombre;
            else if (haut <= m->largeurLumiere) t = m->lumiere;
            c.px(x, y, t);
        }
}

// Shades, outlines and lays a part over the portrait; what it overlaps gets
// its shadow a pixel or two down and to the right.
void poserPartie(Toile &t, Toile &partie, bool ombre = true)
{
    modeler(partie);
    partie.contour();
    if (ombre)
        for (int y = 0; y < t.h(); ++y)
            for (int x = 0; x < t.l(); ++x)
                if (t.plein(x, y) && !partie.plein(x, y) && partie.plein(x - 2, y - 2))
                    t.px(x, y, P::fonce(t.at(x, y)));
    t.coller(partie, 0, 0);
}

// A tapering limb from (x0, y0), radius r0, to (x1, y1), radius r1.
void fuseau(Toile &c, double x0, double y0, double r0, double x1, double y1, double r1, QRgb cle)
{
    const int n = int(std::ceil(std::hypot(x1 - x0, y1 - y0) * 2)) + 1;
    for (int k = 0; k <= n; ++k) {
        const double u = double(k) / n;
        c.disque(x0 + (x1 - x0) * u, y0 + (y1 - y0) * u, r0 + (r1 - r0) * u, cle);
    }
}

// A limb's two joints and its end (paw or foot), relative to the head's
// centre, x outwards (mirrored for the left side).
struct Membre { double coudeX = 20, coudeY = 42, boutX = 18, boutY = 54; };

struct Visage
{
    int yeux = 0;      // 0 open, 1 happy arcs, 2 sad and closed, 3 dizzy, 4 determined, 5 shining
    int bouche = 0;    // 0 smile, 1 open grin, 2 o, 3 frown, 4 tight
    int sourcils = 0;  // 0 easy, 1 raised, 2 sad (inner ends up), 3 furrowed (inner ends down)
    Membre brasG, brasD;           // elbow and paw
    Membre jambeG, jambeD;         // knee and foot
    bool pattesDevant = false;     // paws in front of the head (clasped under the chin)
    double dx = 0, dy = 0;         // the whole panda's shift
    double buste = 0;              // the body's lean under the head, px
    double oreilles = 0;           // droop, px
    double echarpe = 1;            // how far the scarf's end streams out
    double penche = 0;             // the head's tilt, px of shift of its top
    bool plantes = false;          // sitting: the soles of the feet towards us
};

void visage(Toile &t, const Visage &v, double hx, double hy)
{
    // eye patches, drooping outwards, as black fur lit from the top-left
    Toile taches(t.l(), t.h());
    for (int cote = -1; cote <= 1; cote += 2) {
        const double ex = hx + cote * 11.5, ey = hy + 1;
        taches.ovale(ex, ey, 6.5, 7.5, P::encre);
        taches.ovale(ex + cote * 2.5, ey + 4, 5.5, 5.5, P::encre);
    }
    modeler(taches);
    t.coller(taches, 0, 0);
    for (int cote = -1; cote <= 1; cote += 2) {
        const double ex = hx + cote * 11.5, ey = hy + 1;
        switch (v.yeux) {
        case 0:
        case 4:
        case 5: {
            const double ouvert = v.yeux == 4 ? 0.55 : 1;
            t.ovale(ex, ey + 0.5, 4, 4.5 * ouvert, P::creme);
            t.ovale(ex + cote * 0.7, ey + 1, 3, 3.5 * ouvert, P::contour);
            t.rect(int(ex) - 2, int(ey - 2 * ouvert), 2, 2, P::blanc);
            if (v.yeux == 5) {
                t.rect(int(ex) + 1, int(ey) + 2, 2, 1, P::creme);
                t.px(int(ex) - cote * 3, int(ey) + 6, P::jadePale);   // a tear welling
            }
            if (v.yeux == 4)   // the upper lid, a straight line of resolve
                t.rect(int(ex) - 4, int(ey - 3), 9, 2, P::encre);
            break;
        }
        case 1:   // happy: closed upward arcs
            t.ligne(int(ex - 4), int(ey + 2), int(ex - 1), int(ey - 1), P::creme);
            t.ligne(int(ex - 1), int(ey - 1), int(ex + 1), int(ey - 1), P::creme);
            t.ligne(int(ex + 1), int(ey - 1), int(ex + 4), int(ey + 2), P::creme);
            break;
        case 2:   // sad: closed, sagging outwards
            t.ligne(int(ex - cote * 4), int(ey), int(ex), int(ey + 2), P::neige);
            t.ligne(int(ex), int(ey + 2), int(ex + cote * 4), int(ey + 3), P::neige);
            break;
        case 3:   // dizzy: crosses
            t.ligne(int(ex) - 2, int(ey) - 2, int(ex) + 2, int(ey) + 2, P::creme);
            t.ligne(int(ex) + 2, int(ey) - 2, int(ex) - 2, int(ey) + 2, P::creme);
            t.ligne(int(ex) - 1, int(ey) - 2, int(ex) + 2, int(ey) + 1, P::creme);
            break;
        }
        // eyebrows: short strokes of black fur above the patches
        double dedans = 0, dehors = 0;   // rise of each end, px
        switch (v.sourcils) {
        case 0: dedans = 0; dehors = 1; break;
        case 1: dedans = 2; dehors = 2; break;
        case 2: dedans = 3; dehors = -1; break;
        case 3: dedans = -2; dehors = 2; break;
        }
        const double by = ey - 10;
        const double x0 = ex - cote * 2.5, x1 = ex + cote * 3.5;
        t.ligneEpaisse(x0, by - dedans, (x0 + x1) / 2, by - (dedans + dehors) / 2, 0.9, P::encre);
        t.ligne(int(std::lround((x0 + x1) / 2)), int(std::lround(by - (dedans + dehors) / 2)),
                int(std::lround(x1)), int(std::lround(by - dehors)), P::encre);
    }
    // nose: a rounded triangle with its glint
    t.rect(int(hx) - 3, int(hy) + 9, 7, 2, P::contour);
    t.rect(int(hx) - 2, int(hy) + 11, 5, 1, P::contour);
    t.px(int(hx), int(hy) + 12, P::contour);
    t.rect(int(hx) - 2, int(hy) + 9, 2, 1, P::gris);
    // cheeks
    for (int cote = -1; cote <= 1; cote += 2) {
        t.rect(int(hx + cote * 18) - 2, int(hy) + 11, 4, 2, P::rose);
        t.px(int(hx + cote * 18) - 1, int(hy) + 10, P::rose);
    }
    const int mx = int(hx), my = int(hy) + 13;
    switch (v.bouche) {
    case 0:   // the panda's small w
        t.px(mx, my, P::contour);
        t.ligne(mx, my + 1, mx - 2, my + 3, P::contour);
        t.ligne(mx - 3, my + 3, mx - 5, my + 1, P::contour);
        t.ligne(mx, my + 1, mx + 2, my + 3, P::contour);
        t.ligne(mx + 3, my + 3, mx + 5, my + 1, P::contour);
        break;
    case 1:   // open grin, tongue showing
        t.px(mx, my, P::contour);
        t.ovale(mx + 0.5, my + 4, 5.5, 4, P::contour);
        t.ovale(mx + 0.5, my + 5.5, 3.5, 2, P::corail);
        t.rect(mx - 1, my + 5, 3, 1, P::rouge);
        break;
    case 2:   // o
        t.px(mx, my, P::contour);
        t.ovale(mx + 0.5, my + 4, 2.5, 3, P::contour);
        t.ovale(mx + 0.5, my + 4.5, 1.2, 1.5, P::bordeaux);
        break;
    case 3:   // frown
        t.px(mx, my, P::contour);
        t.ligne(mx - 5, my + 5, mx - 2, my + 3, P::contour);
        t.ligne(mx - 2, my + 3, mx + 2, my + 3, P::contour);
        t.ligne(mx + 2, my + 3, mx + 5, my + 5, P::contour);
        break;
    case 4:   // tight, one corner pulled
        t.px(mx, my, P::contour);
        t.rect(mx - 3, my + 3, 6, 1, P::contour);
        t.px(mx + 3, my + 2, P::contour);
        break;
    }
}

void portrait(Toile &t, const Visage &v, int image, int n)
{
    const double hx = 46 + v.dx, hy = 40 + v.dy;
    const double bx = hx + v.buste, by = hy;
    const double fl = onde(image, n) * 3;
    // a limb: upper part, lower part, and a round paw or foot
    auto membre = [&](Toile &c, int cote, double ax, double ay, const Membre &m, double r) {
        const double kx = hx + cote * m.coudeX, ky = hy + m.coudeY;
        const double px = hx + cote * m.boutX, py = hy + m.boutY;
        fuseau(c, ax, ay, r, kx, ky, r - 0.5, P::encre);
        fuseau(c, kx, ky, r - 0.5, px, py, r - 1, P::encre);
        c.ovale(px, py, r + 0.8, r + 0.3, P::encre);
    };
    // the legs, behind the body
    for (int cote = -1; cote <= 1; cote += 2) {
        Toile jambe(t.l(), t.h());
        const Membre &m = cote < 0 ? v.jambeG : v.jambeD;
        membre(jambe, cote, bx + cote * 9, by + 57, m, 7.5);
        poserPartie(t, jambe, false);
        if (v.plantes) {
            // the sole's pad and its three toes, in the light grey of worn fur
            const double px = hx + cote * m.boutX, py = hy + m.boutY;
            t.ovale(px + 0.5, py + 1.5, 3.5, 3, P::ardoise);
            for (int d = -1; d <= 1; ++d)
                t.rect(int(px + d * 3), int(py - 3 - (d == 0)), 2, 2, P::ardoise);
            t.px(int(px) - 1, int(py), P::gris);
        }
    }
    // the body: a white belly under the black band that joins the shoulders
    Toile corps(t.l(), t.h());
    corps.ovale(bx, by + 36, 17, 13, P::creme);
    corps.ovale(bx, by + 49, 19.5, 16, P::creme);
    for (int y = 0; y < t.h(); ++y)
        for (int x = 0; x < t.l(); ++x)
            if (corps.plein(x, y) && std::hypot((x + 0.5 - (hx + bx) / 2) / 24, (y + 0.5 - by - 31) / 8.5) < 1)
                corps.px(x, y, P::encre);
    poserPartie(t, corps);
    auto bras = [&](int cote) {
        Toile b(t.l(), t.h());
        const Membre &m = cote < 0 ? v.brasG : v.brasD;
        membre(b, cote, (hx + bx) / 2 + cote * 15, by + 31, m, 5.5);
        poserPartie(t, b);
        if (v.pattesDevant) {
            // paws pressed together: their pads turned towards us
            const double px = hx + cote * m.boutX, py = hy + m.boutY;
            t.ovale(px + cote * 1.5, py + 1, 2, 2.5, P::ardoise);
            t.px(int(px + cote * 1.5) - (cote > 0), int(py), P::gris);
        }
    };
    // an arm raised beside the head shows over it, as do clasped paws
    auto devant = [&](const Membre &m) { return v.pattesDevant || m.boutY < 16; };
    if (!devant(v.brasG)) bras(-1);
    if (!devant(v.brasD)) bras(1);
    // the scarf round the neck, its end streaming out in the wind
    Toile echarpe(t.l(), t.h());
    echarpe.ovale(hx, hy + 24, 20, 6, P::jade);
    const double e = v.echarpe;
    echarpe.poly({{hx + 8, hy + 25}, {hx + 16, hy + 29}, {hx + 16 + 20 * e, hy + 31 + 3 * e + fl},
                  {hx + 19 + 22 * e, hy + 25 + 3 * e + fl}, {hx + 14 + 10 * e, hy + 24 + fl * 0.5}}, P::jade);
    poserPartie(t, echarpe);
    // ears, then the head: wider at the cheeks than at the crown
    Toile oreilles(t.l(), t.h());
    for (int cote = -1; cote <= 1; cote += 2)
        oreilles.disque(hx + cote * (21 + v.oreilles) + v.penche * 0.5, hy - 19 + v.oreilles * 1.5, 8.5, P::encre);
    poserPartie(t, oreilles, false);
    Toile tete(t.l(), t.h());
    tete.ovale(hx + v.penche * 0.4, hy - 3, 26.5, 20.5, P::creme);
    tete.ovale(hx, hy + 5, 29, 16.5, P::creme);
    poserPartie(t, tete);
    visage(t, v, hx, hy);
    if (devant(v.brasG)) bras(-1);
    if (devant(v.brasD)) bras(1);
}

bool portraits(Toile &t, const Entree &e, int i)
{
    const QString n = e.nom.mid(6);
    Visage v;
    const double o = onde(i, e.images);
    const Membre debout{11, 66, 12, 73};
    v.jambeG = v.jambeD = debout;
    v.brasG = v.brasD = {24, 42, 21, 52};
    if (n == "salut") {
        // one paw on the hip, the other waving high beside the head
        v.sourcils = 1;
        v.brasG = {27, 42, 20, 51};
        v.brasD = {28, 16, 33 + o * 3, -2};
        v.dy = std::lround(o * 0.6);
        v.buste = -1;
        v.penche = 1;
        portrait(t, v, i, e.images);
        const int wx = int(82 + o * 3);
        t.ligne(wx, 28, wx + 4, 24, P::creme);
        t.ligne(wx + 2, 34, wx + 6, 32, P::creme);
    } else if (n == "vol") {
        // carried off by his kite: one paw high on its line, the other
        // thrown out for balance, legs kicking, the kite tugging above
        const double kx = 80 + o, ky = 11 + onde(i, e.images, 0.25) * 1.5;
        v.sourcils = 1;
        v.bouche = 1;
        v.brasD = {27, 14, 27, -6};
        v.brasG = {30, 30, 40, 24 + o * 2};
        v.jambeG = {13, 66, 9 + o * 3, 72};
        v.jambeD = {15, 64, 21 - o * 3, 70};
        v.dy = std::lround(o * 1.5);
        v.buste = 3;
        v.penche = 2;
        v.echarpe = 1.3;
        // the tail of bows, streaming down and away from the kite
        for (int k = 0; k < 5; ++k) {
            const int bx = int(kx - 2 - k * 3 + onde(i + k, e.images) * 2), by = int(ky + 13 + k * 5);
            t.ligne(bx + 2, by - 2, bx + 4, by - 4, P::ambre);
            t.rect(bx - 2, by, 2, 2, k & 1 ? P::jadeClair : P::or_);
            t.rect(bx + 1, by, 2, 2, k & 1 ? P::jadeClair : P::or_);
        }
        Toile cerf(t.l(), t.h());
        cerf.poly({{kx, ky - 11}, {kx + 10, ky - 1}, {kx + 1, ky + 12}, {kx - 10, ky + 1}}, P::rouge);
        poserPartie(t, cerf);
        t.poly({{kx, ky - 9}, {kx + 8, ky - 1}, {kx, ky - 1}}, P::corail);
        t.ligne(int(kx), int(ky - 10), int(kx + 1), int(ky + 11), P::or_);
        t.ligne(int(kx - 9), int(ky + 1), int(kx + 9), int(ky - 1), P::or_);
        // the line from the kite's foot to the raised paw
        t.ligne(int(kx + 1), int(ky + 14), int(46 + v.dx + 27), int(40 + v.dy - 6), P::creme);
        portrait(t, v, i, e.images);
    } else if (n == "tir") {
        // winding up a firecracker behind the head, then flinging it
        v.yeux = 4;
        v.bouche = 4;
        v.sourcils = 3;
        const bool lance = i >= 2;
        v.brasD = lance ? Membre{28, 24, 38, 10} : Membre{29, 12, 24, -4};
        v.brasG = {25, 38, 28, 46};
        v.jambeG = {15, 65, 19, 72};
        v.buste = lance ? 3 : -2;
        v.penche = lance ? 2 : -2;
        portrait(t, v, i, e.images);
        grosPetard(t, lance ? 80 + (i - 2) * 4 : 71, lance ? 2 - (i - 2) * 2 : 18 - i * 2, 10, i);
        t.contour();
    } else if (n == "touche") {
        // knocked back: arms flung out, a foot off the ground, dizzy stars
        v.yeux = 3;
        v.bouche = 2;
        v.sourcils = 1;
        v.dx = (i & 1) ? 2 : -2;
        v.oreilles = 2;
        v.brasG = {30, 30, 38, 20.0 + (i & 1) * 2};
        v.brasD = {30, 30, 38, 22.0 - (i & 1) * 2};
        v.jambeD = {18, 63, 25, 68};
        v.buste = (i & 1) ? -3 : 3;
        v.penche = (i & 1) ? 2 : -2;
        portrait(t, v, i, e.images);
        for (int k = 0; k < 3; ++k) {
            const double a = (k / 3.0 + i / 4.0) * 6.2832;
            const int sx = int(46 + std::cos(a) * 30), sy = int(10 + std::sin(a) * 5);
            t.rect(sx - 1, sy, 3, 1, P::or_);
            t.rect(sx, sy - 1, 1, 3, P::or_);
            t.px(sx, sy, P::creme);
        }
    } else if (n == "continue") {
        // kneeling, paws clasped under the chin, eyes shining
        v.yeux = 5;
        v.bouche = 2;
        v.sourcils = 2;
        v.pattesDevant = true;
        v.brasG = {17, 42, 4, 27};
        v.brasD = {17, 43, 4, 29};
        v.jambeG = v.jambeD = {15, 67, 7, 72};
        v.dy = std::lround(o);
        v.echarpe = 0.6;
        portrait(t, v, i, e.images);
    } else if (n == "defaite") {
        // slumped sitting, shoulders dropped, paws limp in the lap
        v.yeux = 2;
        v.bouche = 3;
        v.sourcils = 2;
        v.oreilles = 3;
        v.dy = 3;
        v.brasG = v.brasD = {19, 46, 9, 56};
        v.jambeG = v.jambeD = {17, 64, 20, 68};
        v.plantes = true;
        v.echarpe = 0.3;
        v.penche = -1;
        portrait(t, v, i, e.images);
        for (int cote = -1; cote <= 1; cote += 2) {
            const int x = 46 + cote * 15, larme = 50 + ((i + (cote > 0 ? 2 : 0)) % 4) * 4;
            t.rect(x, larme, 2, 3, P::jadePale);
            t.px(x, larme - 1, P::jadeClair);
        }
    } else if (n == "victoire") {
        // jumping for joy, both fists high, a leg kicked out
        v.yeux = 1;
        v.bouche = 1;
        v.sourcils = 1;
        v.brasG = {30, 8, 36 + o, -10};
        v.brasD = {30, 8, 36 - o, -10};
        v.jambeG = {19, 62, 25, 67};
        v.jambeD = {11, 66, 13, 74};
        v.dy = -std::lround(std::abs(o) * 3);
        v.echarpe = 1.2;
        portrait(t, v, i, e.images);
        for (int k = 0; k < 10; ++k) {
            const int cx = int(hasard(k, 1) * 90), cy = (int(hasard(k, 2) * 128) + i * 6) % 128;
            const QRgb c = k % 3 == 0 ? P::or_ : k % 3 == 1 ? P::rouge : P::jadeClair;
            t.rect(cx, cy, 2, 2, c);
            t.px(cx + 1, cy + 1, P::fonce(c));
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
    if (n == "joueur_chute")
        return dessinerChute(t, i);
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
