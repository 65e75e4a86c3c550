// Bullets, pickups and effects: the brightest things on screen.
#include "dessins.h"

#include <cmath>

namespace sprites {

namespace {

struct Teinte { QRgb clair, base, fonce; };

// An enemy bullet: a glowing orb with a white core and a dark rim, whose
// sparkle turns over the six frames.
void balle(Toile &t, int k, const Teinte &c)
{
    t.disque(5.5, 5.5, 5.5, P::contour);
    t.disque(5.5, 5.5, 4.6, c.base);
    t.disque(5.5, 5.5, 3.4, c.clair);
    t.disque(5.5, 5.5, k % 3 == 0 ? 2.3 : 1.9, P::blanc);
    const double a = k * 1.0472;
    const int x = int(std::lround(5 + std::cos(a) * 3.4)), y = int(std::lround(5 + std::sin(a) * 3.4));
    t.px(x, y, P::blanc);
    const int x2 = int(std::lround(5 - std::cos(a) * 3.6)), y2 = int(std::lround(5 - std::sin(a) * 3.6));
    t.px(x2, y2, c.fonce);
}

// A paper lantern to pick up: caps, ribs, a shine sliding round, a tassel.
void lanterne(Toile &t, int k, int n, double cx, double cy, double rx, double ry, const Teinte &c)
{
    const double b = std::lround(onde(k, n) * 1.0);
    const double sw = onde(k, n, 0.25) * 1.5;
    t.ligne(int(cx), int(cy + b + ry + 1), int(cx + sw), int(cy + b + ry + 6), P::ambre);
    t.rect(int(cx + sw - 1), int(cy + b + ry + 5), 3, 4, P::rouge);
    t.ovale(cx, cy + b, rx, ry, c.base);
    for (int x = int(cx - rx / 2); x <= int(cx + rx / 2); x += std::max(2, int(rx / 2)))
        for (int y = int(cy + b - ry); y <= int(cy + b + ry); ++y)
            if (t.at(x, y) == c.base && x != int(cx)) t.px(x, y, c.fonce);
    t.rect(int(cx - rx * 0.6), int(cy + b - ry - 1), int(rx * 1.2) + 1, 2, P::rouge);
    t.rect(int(cx - rx * 0.6), int(cy + b + ry - 1), int(rx * 1.2) + 1, 2, P::rouge);
    t.relief();
    const double s = onde(k, n) * rx * 0.4;
    t.ovale(cx - rx * 0.3 + s, cy + b - ry * 0.3, 1.2, ry * 0.35, c.clair);
    t.contour();
}

// A firework bouquet: sparks thrown out from the centre, drooping, fading.
void bouquet(Toile &t, int k, int n, uint32_t g, const Teinte &c, bool lotus)
{
    const double u = double(k + 1) / n;
    const double centre = 48;
    const int branches = lotus ? 20 : 28;
    const double portee = 44 * (1 - (1 - u) * (1 - u));
    if (k == 0) {
        t.disque(centre, centre, 3, P::blanc);
        return;
    }
    for (int b = 0; b < branches; ++b) {
        const double a = b * 6.2832 / branches + hasard(g, b) * 0.2;
        const double loin = portee * (lotus ? (b & 1 ? 0.65 : 1.0) : 0.85 + 0.15 * hasard(g, b, 1));
        for (int s = 0; s < 4; ++s) {
            const double d = loin - s * 2.5;
            if (d < 0) break;
            const double x = centre + std::cos(a) * d, y = centre + std::sin(a) * d + u * u * 9;
            QRgb col = s == 0 ? (u < 0.6 ? P::blanc : c.clair) : s == 1 ? c.clair : c.base;
            if (u > 0.75) col = s == 0 ? c.base : c.fonce;
            if (u > 0.9 && ((b + s + k) & 1)) continue;
            t.px(int(x), int(y), col);
            if (s == 0 && u < 0.75) {
                t.px(int(x) + 1, int(y), col);
                t.px(int(x), int(y) + 1, c.clair);
            }
        }
        if (u < 0.85 && ((b + k) % 3 == 0)) {
            const double x = centre + std::cos(a) * loin, y = centre + std::sin(a) * loin + u * u * 9;
            t.px(int(x) + 1, int(y), P::creme);
            t.px(int(x), int(y) + 1, P::creme);
        }
    }
    if (u < 0.35)
        t.disque(centre, centre, 4 - u * 8, c.clair);
}

// The giant firecracker's shockwave, centred on the picture (the scene puts
// that middle on Kavio): a hot cream flash, then a ring racing out with a
// cream front and an amber wake, clear inside, its edge wavering and
// breaking into arcs as it weakens. Solid tones only: over the whole zone a
// dither would read as graph paper.
void onde_de_choc(Toile &t, int k, uint32_t g)
{
    const double cx = t.l() / 2.0, cy = t.h() / 2.0;
    // radius, the widths of its three bands (rim inwards), how much of
    // the ring is left, and their tones
    struct Etape { double r, l[3], reste; QRgb c[3]; };
    const Etape etapes[] = {
        {42, {5, 8, 30}, 1.0, {P::ambre, P::or_, P::creme}},
        {72, {7, 6, 7}, 1.0, {P::creme, P::or_, P::ambre}},
        {100, {5, 5, 6}, 0.9, {P::creme, P::or_, P::ambre}},
        {124, {0, 4, 5}, 0.65, {P::creme, P::or_, P::ambre}},
        {146, {0, 0, 4}, 0.4, {P::creme, P::ambre, P::cuivre}},
    };
    const Etape &e = etapes[k];
    const double ph[3] = {hasard(g, 1) * 6.2832, hasard(g, 2) * 6.2832, hasard(g, 3) * 6.2832};
    for (int y = 0; y < t.h(); ++y)
        for (int x = 0; x < t.l(); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy), a = std::atan2(dy, dx);
            // a slow waver around the ring, never a per-pixel grain
            const double bord = std::sin(3 * a + ph[0]) * 1.6 + std::sin(5 * a + ph[1] + k) * 1.1;
            const double r = e.r + bord * (0.5 + k * 0.3);
            if (d > r)
                continue;
            // the ring breaks into arcs where this slow wave dips
            const double arc = 0.5 + 0.5 * std::sin(4 * a + ph[2] + k * 0.7) * std::cos(2 * a - ph[0]);
            if (arc > e.reste)
                continue;
            const double mince = 0.6 + 0.4 * (e.reste - arc) / e.reste;
            double bande = r - d;
            for (int b = 0; b < 3; ++b) {
                const double l = e.l[b] * (k == 0 ? 1 : mince);
                if (bande < l) {
                    t.px(x, y, e.c[b]);
                    break;
                }
                bande -= l;
            }
        }
}

void etoile(Toile &t, double cx, double cy, double r, QRgb bout, QRgb coeur)
{
    for (int d = 1; d <= int(r); ++d) {
        t.px(int(cx + d), int(cy), bout); t.px(int(cx - d), int(cy), bout);
        t.px(int(cx), int(cy + d), bout); t.px(int(cx), int(cy - d), bout);
    }
    t.px(int(cx), int(cy), coeur);
}

}

void tubePetard(Toile &t, int x, int y, int largeur, int hauteur)
{
    t.rect(x, y, largeur, hauteur, P::rouge);
    t.rect(x, y, 1, hauteur, P::corail);
    t.rect(x, y + 2 + hauteur / 8, largeur, std::max(1, largeur / 3), P::or_);
    t.rect(x, y + hauteur - 3 - hauteur / 8, largeur, std::max(1, largeur / 3), P::or_);
}

bool dessinerObjet(Toile &t, const Entree &e, int i)
{
    const QString &n = e.nom;
    const Teinte lilas{P::lilasClair, P::lilas, P::lilasFonce};
    const Teinte jade{P::jadePale, P::jadeClair, P::jade};
    if (n.startsWith("balle0") || n.startsWith("balle1")) {
        const int k = n.size() > 6 ? n.mid(7).toInt() : i;
        balle(t, k, n[5] == '0' ? lilas : jade);
    } else if (n == "balle_papier") {
        // a bullet turning into a folded paper lantern
        if (i < 2) {
            t.disque(6.5, 6.5, 4.5 - i * 1.5, P::contour);
            t.disque(6.5, 6.5, 3.5 - i * 1.5, P::lilasClair);
            t.px(6, 6, P::blanc);
        }
        if (i >= 1) {
            const double s = 1 + (i - 1) * 1.4;
            t.poly({{6.5, 6.5 - s}, {6.5 + s, 6.5}, {6.5, 6.5 + s}, {6.5 - s, 6.5}}, P::creme);
            if (i >= 2) t.ovale(6.5, 6.5, s * 0.6, s * 0.7, P::or_);
            t.contour();
        }
        for (int k = 0; k < 4; ++k) {
            const double a = k * 1.5708 + 0.78;
            t.px(int(6.5 + std::cos(a) * (3 + i * 1.3)), int(6.5 + std::sin(a) * (3 + i * 1.3)), P::creme);
        }
    } else if (n == "bonus_or" || n == "bonus_jade") {
        lanterne(t, i, 8, 10, 12, 7.5, 9, n == "bonus_or" ? Teinte{P::creme, P::or_, P::ambre} : Teinte{P::jadePale, P::jadeClair, P::jade});
        if (i % 4 == 0) etoile(t, 15, 4, 2, P::creme, P::blanc);
    } else if (n == "bonus_petard") {
        const int b = int(std::lround(onde(i, 6)));
        tubePetard(t, 3, 6 + b, 6, 16);
        t.rect(5, 12 + b, 2, 3, P::creme);
        t.ligne(6, 5 + b, 7, 2 + b, P::ambre);
        t.contour();
        etoile(t, 7 + (i & 1), 1 + b, i % 3 == 0 ? 1.0 : 0, P::or_, P::blanc);
    } else if (n == "bonus_petite") {
        lanterne(t, i, 8, 4.5, 5.5, 3, 3.5, {P::creme, P::or_, P::ambre});
    } else if (n == "explosion" || n == "explosion_grande" || n == "explosion_boss") {
        // a great blast of the boss throws a shock ring ahead of its fire
        explosionFeu(t, e.largeur / 2.0, e.hauteur / 2.0 + e.hauteur * 0.08, e.largeur * 0.46, double(i) / (e.images - 1),
                     graine(n), matiere(Sorte::feu), n == "explosion_boss");
    } else if (n == "impact") {
        const double r = i < 3 ? 2 + i * 2 : 7 - i;
        etoile(t, 7, 7, r, i < 2 ? P::creme : P::or_, P::blanc);
        if (i < 4) {
            const double d = 1.5 + i * 1.4;
            for (int s = -1; s <= 1; s += 2) {
                t.px(int(7 + s * d), int(7 + d), P::ambre);
                t.px(int(7 + s * d), int(7 - d), P::ambre);
            }
        }
        if (i == 0) t.disque(7.5, 7.5, 2.2, P::blanc);
    } else if (n == "prise") {
        const double r = 3 + i * 1.8;
        for (int k = 0; k < 8; ++k) {
            const double a = k * 0.7854 + i * 0.2;
            const int x = int(12.5 + std::cos(a) * r), y = int(12.5 + std::sin(a) * r);
            if (i < 5 || (k & 1)) etoile(t, x, y, i < 3 ? 1 : 0, P::or_, P::creme);
        }
        if (i < 2) t.disque(12.5, 12.5, 3 - i, P::blanc);
        if (i >= 1 && i < 4) t.anneau(12.5, 12.5, r - 1, 1, i < 3 ? P::or_ : P::ambre);
    } else if (n == "etincelle") {
        // Kavio's spark shot
        t.disque(4.5, 4.5, 2.6, P::ambre);
        const bool diag = i & 1;
        for (int d = 1; d <= 4 - (i % 3 == 2); ++d) {
            if (diag) {
                t.px(4 + d, 4 + d, P::or_); t.px(4 - d, 4 - d, P::or_);
                t.px(4 + d, 4 - d, P::or_); t.px(4 - d, 4 + d, P::or_);
            } else {
                t.px(4 + d, 4, P::or_); t.px(4 - d, 4, P::or_);
                t.px(4, 4 + d, P::or_); t.px(4, 4 - d, P::or_);
            }
        }
        t.disque(4.5, 4.5, 1.6, P::creme);
        t.px(4, 4, P::blanc);
    } else if (n == "paillettes") {
        for (int k = 0; k < 3; ++k) {
            const int x = 1 + k * 3 + ((k + i) % 2), y = (k * 2 + i) % 4;
            t.px(x, y, (k + i) % 3 == 0 ? P::blanc : P::or_);
            if ((k + i) % 3 == 0) { t.px(x + 1, y, P::ambre); t.px(x, y + 1, P::ambre); }
        }
    } else if (n == "flamme") {
        const double hh = 7 + (i % 2) * 1.5 - (i == 3);
        const double sway = (i == 1) - (i == 3);
        t.poly({{1.5, 9}, {7.5, 9}, {4.5 + sway, 9 - hh}}, P::rouge);
        t.ovale(4.5, 8, 3, 2.5, P::rouge);
        t.poly({{2.5, 9}, {6.5, 9}, {4.5 + sway * 0.5, 10 - hh}}, P::ambre);
        t.ovale(4.5, 8.3, 1.8, 1.6, P::or_);
        t.px(4, 8, P::blanc);
        t.contour();
    } else if (n == "fumee") {
        for (int k = 0; k < 3; ++k) {
            const double y = 10 - k * 3.5 - (i % 4) * 0.9;
            const double x = 3.5 + onde(i + k, 4) * 1.2;
            if (y < 1) continue;
            t.disque(x, y, 1.8 - k * 0.3, k == 0 ? P::gris : P::ardoise);
        }
    } else if (n.startsWith("bouquet_")) {
        const QString c = n.mid(8);
        const Teinte te = c == "or" ? Teinte{P::creme, P::or_, P::ambre}
            : c == "jade" ? Teinte{P::jadePale, P::jadeClair, P::jade}
            : c == "lotus" ? Teinte{P::rose, P::corail, P::lilas}
                           : Teinte{P::corail, P::rouge, P::bordeaux};
        bouquet(t, i, e.images, graine(n), te, c == "lotus");
    } else if (n == "bombe_eclair") {
        onde_de_choc(t, i, graine(n));
    } else if (n == "charge_boss") {
        const double r = 14 - i * 4;
        for (int k = 0; k < 12; ++k) {
            const double a = k * 0.5236 + i * 0.26;
            t.px(int(15.5 + std::cos(a) * r), int(15.5 + std::sin(a) * r), P::lilasClair);
            t.px(int(15.5 + std::cos(a) * (r + 1.5)), int(15.5 + std::sin(a) * (r + 1.5)), P::lilas);
        }
        t.disque(15.5, 15.5, 2 + i * 1.5, P::lilas);
        t.disque(15.5, 15.5, 1 + i * 1.1, P::blanc);
    } else if (n == "bouclier") {
        for (int j = 0; j < 48; ++j)
            for (int x = 0; x < 48; ++x) {
                const double d = std::hypot(x + 0.5 - 24, j + 0.5 - 24);
                const double a = std::atan2(j + 0.5 - 24, x + 0.5 - 24);
                if (d <= 22.5 && d > 21.2) {
                    const double lueur = std::cos(a * 3 - i * 0.785);
                    if (lueur > 0.3) t.px(x, j, P::jadePale);
                    else if (((x + j) & 1) == 0) t.px(x, j, P::jadeClair);
                } else if (d <= 21.2 && d > 19.6 && ((x + j + i) % 4 == 0)) {
                    t.px(x, j, P::jade);
                }
            }
        for (int k = 0; k < 3; ++k) {
            const double a = k * 2.094 + i * 0.785;
            etoile(t, 24 + std::cos(a) * 22, 24 + std::sin(a) * 22, 1, P::jadePale, P::blanc);
        }
    } else if (n == "astre_lune") {
        t.disque(31.5, 31.5, 30, P::creme);
        t.disque(33.5, 33.5, 28, P::or_);
        t.disque(31.5, 31.5, 27.5, P::creme);
        const double cr[][3] = {{20, 22, 4}, {40, 16, 3}, {44, 40, 5}, {24, 44, 3}, {34, 30, 2}};
        for (const auto &c : cr) t.sur(c[0], c[1], c[2], P::grisClair);
        // the hare of the moon, pounding its mortar
        t.sur(30, 34, 6, P::grisClair);
        t.sur(28, 26, 3.5, P::grisClair);
        t.sur(26, 19, 1.5, P::grisClair);
        t.sur(27, 16, 1.5, P::grisClair);
        t.sur(38, 41, 3.5, P::grisClair);
        t.anneau(31.5, 31.5, 31, 1, P::grisClair);
    } else {
        return false;
    }
    return true;
}

}
