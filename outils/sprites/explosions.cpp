// Fire, smoke, sparks and debris: the explosions of the effects and the
// bursts of every destruction, each in the material of what blows up.
//
// A burst is a handful of lobes. Each starts white hot at the centre, is
// thrown out and cools down a ramp of fire tones, turns to smoke that rises,
// drifts and thins away in clustered holes; sparks and debris fly off it.
// Every lobe is shaded as a ball lit from the top left, three tones at a
// time, so the fire reads as volume and not as bands.
#include "dessins.h"

#include <algorithm>
#include <cmath>

namespace sprites {

double bruitLisse(double x, double y, double echelle, uint32_t g)
{
    const double fx = x / echelle, fy = y / echelle;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double ax = fx - ix, ay = fy - iy;
    const double sx = ax * ax * (3 - 2 * ax), sy = ay * ay * (3 - 2 * ay);
    auto v = [&](int i, int j) { return hasard(g, uint32_t(i + 4096), uint32_t(j + 4096)); };
    return (v(ix, iy) * (1 - sx) + v(ix + 1, iy) * sx) * (1 - sy)
        + (v(ix, iy + 1) * (1 - sx) + v(ix + 1, iy + 1) * sx) * sy;
}

const Matiere &matiere(Sorte s)
{
    // smoke (lit, mid, shadow), debris (lit, mid, dark), fire size, smoke
    // amount, sparks, debris count
    static const Matiere m[] = {
        {Sorte::feu, {P::gris, P::ardoise, P::encre}, {P::or_, P::ambre, P::rouge}, 1.0, 1.0, 1.0, 0},
        {Sorte::papier, {P::gris, P::ardoise, P::encre}, {P::creme, P::or_, P::ambre}, 0.8, 0.8, 0.6, 10},
        {Sorte::bois, {P::ardoise, P::encre, P::contour}, {P::cuivre, P::bois, P::brun}, 1.0, 1.2, 0.8, 12},
        {Sorte::tissu, {P::gris, P::ardoise, P::encre}, {P::corail, P::rouge, P::bordeaux}, 0.85, 0.9, 1.3, 9},
        {Sorte::metal, {P::grisClair, P::gris, P::ardoise}, {P::creme, P::cuivre, P::bronze}, 0.75, 0.5, 2.0, 10},
        {Sorte::jade, {P::gris, P::ardoise, P::nuit3}, {P::jadePale, P::jadeClair, P::jade}, 0.75, 0.6, 1.2, 10},
    };
    return m[int(s)];
}

namespace {

// The fire ramps, hottest first: lit, mid, shadow.
const QRgb FEU[][3] = {
    {P::creme, P::creme, P::or_},
    {P::creme, P::or_, P::ambre},
    {P::or_, P::ambre, P::rouge},
    {P::ambre, P::rouge, P::bordeaux},
    {P::rouge, P::bordeaux, P::sang},
    {P::bordeaux, P::sang, P::ardoise},
};
const int ETAPES_FEU = 6;

struct Lobe
{
    double x, y, r, chaleur, mince;
    uint32_t g;
};

// A lumpy ball lit from the top left: three tones, its edge wavering with
// the angle, holes eaten into it in clusters as it thins.
void boule(Toile &t, const Lobe &b, const QRgb ton[3])
{
    const double ph = hasard(b.g, 7) * 6.2832;
    const int r = int(b.r * 1.3) + 2;
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) {
            const double x = b.x + i, y = b.y + j;
            const double dx = int(x) + 0.5 - b.x, dy = int(y) + 0.5 - b.y;
            const double a = std::atan2(dy, dx);
            const double bord = b.r * (1 + 0.13 * std::sin(3 * a + ph) + 0.08 * std::sin(5 * a - ph));
            const double d = std::hypot(dx, dy);
            if (d > bord)
                continue;
            if (b.mince > 0 && bruitLisse(x, y, 2.6, b.g) < b.mince + (d / bord) * 0.35)
                continue;
            const double dl = std::hypot(dx + b.r * 0.38, dy + b.r * 0.38) / b.r;
            t.px(int(x), int(y), dl < 0.6 ? ton[0] : dl < 1.1 ? ton[1] : ton[2]);
        }
}

// A spark: a bright head with a short tail pointing back along its flight.
void etincelle(Toile &t, double x, double y, double dx, double dy, int longueur, QRgb tete, QRgb queue)
{
    const double l = std::max(0.01, std::hypot(dx, dy));
    for (int s = longueur; s >= 0; --s)
        t.px(int(std::floor(x - dx / l * s)), int(std::floor(y - dy / l * s)), s <= longueur / 3 ? tete : queue);
}

// One piece of debris of the material at (x, y), turned by angle a, at
// stage u of its flight (it darkens as it cools).
void debris(Toile &t, const Matiere &m, double x, double y, double a, double u, int sorte)
{
    const QRgb clair = m.debris[0], base = m.debris[1], fonce = m.debris[2];
    const double ca = std::cos(a), sa = std::sin(a);
    auto trait = [&](int n, QRgb tete, QRgb corps) {
        for (int s = 0; s < n; ++s)
            t.px(int(std::floor(x + ca * s)), int(std::floor(y + sa * s)), s == 0 ? tete : corps);
    };
    switch (m.sorte) {
    case Sorte::bois:
        // a splinter, lit end first, charring as it flies
        trait(3 + sorte % 3, u < 0.5 ? clair : base, u < 0.7 ? base : fonce);
        if (sorte % 3 == 0) t.rect(int(x) + 1, int(y) + 1, 2, 2, fonce);
        break;
    case Sorte::papier:
        // a scrap turning over as it flutters: a flat 3 x 2 or an edge-on 1 x 3
        if ((int(a * 2) & 1) == 0) {
            t.rect(int(x), int(y), 3, 2, base);
            t.px(int(x), int(y), u < 0.5 ? clair : base);
            t.px(int(x) + 2, int(y) + 1, fonce);
        } else {
            t.rect(int(x), int(y), 1, 3, fonce);
        }
        break;
    case Sorte::tissu:
        // a ribbon of cloth rippling, its fringe gold
        for (int s = 0; s < 5; ++s)
            t.px(int(x + ca * s), int(y + sa * s + std::sin(s * 1.4 + a * 3)), s == 4 ? P::or_ : s < 2 ? clair : base);
        break;
    case Sorte::metal:
        // a sharp shard with a glint on its edge
        t.poly({{x, y}, {x + ca * 4, y + sa * 4}, {x - sa * 2 + ca, y + ca * 2 + sa}}, base);
        t.px(int(x), int(y), u < 0.6 ? clair : base);
        t.px(int(x + ca * 3), int(y + sa * 3), fonce);
        break;
    case Sorte::jade:
        // a translucent shard: pale inner edge, deep outer one
        t.poly({{x, y}, {x + ca * 4, y + sa * 4}, {x - sa * 2, y + ca * 2}}, base);
        t.px(int(x + ca), int(y + sa), clair);
        t.px(int(x + ca * 3), int(y + sa * 3), fonce);
        break;
    case Sorte::feu:
        break;
    }
}

}

void Toile::nettoyer()
{
    const QImage avant = m_img;
    auto v = [&](int x, int y) { return dedans(x, y) ? avant.pixel(x, y) : P::vide; };
    for (int y = 0; y < h(); ++y)
        for (int x = 0; x < l(); ++x) {
            const QRgb c = v(x, y);
            const QRgb n[4] = {v(x - 1, y), v(x + 1, y), v(x, y - 1), v(x, y + 1)};
            if (c == n[0] || c == n[1] || c == n[2] || c == n[3])
                continue;
            // alone: take the tone most of its neighbours share
            for (int a = 0; a < 4; ++a) {
                int meme = 0;
                for (int b = 0; b < 4; ++b)
                    meme += n[b] == n[a];
                if (meme >= 2) {
                    m_img.setPixel(x, y, n[a]);
                    break;
                }
            }
        }
}

void explosionFeu(Toile &t, double cx, double cy, double rayon, double u, uint32_t g, const Matiere &m, bool onde)
{
    const double R = rayon * m.feu;
    // the flash: a small hot star before anything else
    if (u <= 0.001) {
        t.disque(cx, cy, R * 0.34, P::or_);
        for (int k = 0; k < 4; ++k) {
            const double a = k * 1.5708 + 0.4 + hasard(g, k) * 0.3;
            t.ligneEpaisse(cx, cy, cx + std::cos(a) * R * 0.62, cy + std::sin(a) * R * 0.62, 0.9, P::creme);
        }
        t.disque(cx, cy, R * 0.22, P::creme);
        return;
    }
    // the shock ring of a great blast, racing ahead of the fire
    if (onde && u < 0.3) {
        const double v = u / 0.3;
        const double r = rayon * (0.5 + 0.5 * v);
        for (int j = int(cy - r - 2); j <= int(cy + r + 2); ++j)
            for (int i = int(cx - r - 2); i <= int(cx + r + 2); ++i) {
                const double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
                const double a = std::atan2(j + 0.5 - cy, i + 0.5 - cx);
                if (d > r || d < r - 3 + v * 1.5 || std::sin(5 * a + hasard(g, 9) * 6) > 0.6 - v)
                    continue;
                t.px(i, j, v < 0.5 ? P::creme : P::or_);
            }
    }
    Toile feu(t.l(), t.h());
    const int n = 5 + int(rayon / 9);
    QVector<Lobe> lobes;
    const double ouvre = 1 - std::pow(1 - std::min(1.0, u / 0.45), 2);
    for (int k = 0; k < n; ++k) {
        const uint32_t gk = bruit(g, k, 11);
        const double a = 6.2832 * (k + 0.6 * hasard(gk, 1)) / n;
        const double loin = k == 0 ? 0.05 : 0.25 + 0.45 * hasard(gk, 2);
        const double taille = k == 0 ? 1.15 : 0.7 + 0.45 * hasard(gk, 3);
        Lobe b;
        b.g = gk;
        // thrown out fast, then rising as smoke and drifting with the wind
        const double monte = std::pow(std::max(0.0, u - 0.3), 1.3) * R * (0.5 + 0.6 * hasard(gk, 4)) * m.fumees;
        b.x = cx + std::cos(a) * R * loin * ouvre + (hasard(gk, 5) - 0.3) * R * 0.25 * u;
        b.y = cy + std::sin(a) * R * loin * ouvre * 0.85 - monte;
        b.chaleur = 1.1 - u * 1.65 + (hasard(gk, 6) - 0.5) * 0.3 - loin * 0.45;
        const double fane = u > 0.5 ? 1 - (u - 0.5) * 0.9 : 1;
        b.r = R * taille * (0.2 + 0.22 * ouvre) * fane * (b.chaleur < -0.2 ? std::sqrt(m.fumees) : 1);
        b.mince = std::max(0.0, (-b.chaleur - 0.45) * 0.9);
        if (b.r >= 1 && b.mince < 0.95)
            lobes.append(b);
    }
    // the coolest behind, the hottest in front
    std::sort(lobes.begin(), lobes.end(), [](const Lobe &a, const Lobe &b) {
        return a.chaleur < b.chaleur || (a.chaleur == b.chaleur && a.g < b.g);
    });
    for (const Lobe &b : lobes) {
        if (b.chaleur > 0) {
            const int e = std::min(ETAPES_FEU - 2, int((1 - b.chaleur) * (ETAPES_FEU - 1)));
            boule(feu, b, FEU[std::max(0, e)]);
        } else if (b.chaleur > -0.25) {
            // still glowing from within: smoke lit by the embers below it
            const QRgb braise[3] = {m.fumee[1], FEU[ETAPES_FEU - 1][0], m.fumee[2]};
            boule(feu, b, braise);
        } else {
            boule(feu, b, m.fumee);
        }
    }
    // the white-hot heart, shrinking as the fire opens
    if (u < 0.3)
        feu.disque(cx - R * 0.04, cy - R * 0.04, R * (0.3 - u) * 0.9, P::creme);
    feu.nettoyer();
    t.coller(feu, 0, 0);

    // sparks
    const int ns = int((5 + rayon / 5) * m.etincelles);
    for (int k = 0; k < ns; ++k) {
        const uint32_t gk = bruit(g, k, 23);
        const double fin = 0.35 + 0.5 * hasard(gk, 1);
        if (u > fin)
            continue;
        const double a = hasard(gk, 2) * 6.2832, v = 0.7 + 0.7 * hasard(gk, 3);
        const double d = R * v * (0.3 + 1.1 * std::pow(u, 0.7));
        const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d + R * 0.5 * u * u;
        const double w = u / fin;
        etincelle(t, x, y, std::cos(a), std::sin(a) + u, w < 0.6 ? 3 : 2,
                  w < 0.35 ? P::creme : w < 0.7 ? P::or_ : P::ambre, w < 0.5 ? P::ambre : P::rouge);
    }
    // debris of the material, flying in arcs
    for (int k = 0; k < m.eclats; ++k) {
        const uint32_t gk = bruit(g, k, 31);
        const double fin = 0.6 + 0.4 * hasard(gk, 1);
        if (u > fin)
            continue;
        const double a = hasard(gk, 2) * 6.2832, v = 0.6 + 0.8 * hasard(gk, 3);
        const double d = rayon * v * (0.2 + 1.0 * std::pow(u, 0.8));
        double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 0.9;
        if (m.sorte == Sorte::papier || m.sorte == Sorte::tissu) {
            // light stuff floats: it flutters and sinks slowly
            x += std::sin(u * 14 + k) * 2.5;
            y += rayon * 0.25 * u * u;
        } else {
            y += rayon * 0.8 * u * u;
        }
        debris(t, m, x, y, hasard(gk, 4) * 6.2832 + u * (4 + 6 * hasard(gk, 5)), u / fin, k);
    }
    // embers of cloth and paper drift up after the fire
    if (m.sorte == Sorte::tissu || m.sorte == Sorte::papier)
        for (int k = 0; k < 6 + int(rayon / 6); ++k) {
            const uint32_t gk = bruit(g, k, 41);
            const double debut = 0.25 + 0.3 * hasard(gk, 1);
            const double v = (u - debut) / 0.55;
            if (v < 0 || v > 1)
                continue;
            const double x = cx + (hasard(gk, 2) - 0.5) * rayon * 1.3 + std::sin(v * 9 + k) * 2;
            const double y = cy + (hasard(gk, 3) - 0.3) * rayon * 0.6 - v * rayon * 0.9;
            const QRgb c = m.sorte == Sorte::papier ? (v < 0.5 ? P::ardoise : P::gris) : (v < 0.5 ? P::or_ : P::ambre);
            t.px(int(x), int(y), c);
            if (v < 0.7) t.px(int(x) + 1, int(y), m.sorte == Sorte::papier ? P::gris : P::rouge);
        }
}

}
