// The variants every enemy and boss shares, drawn over its bare body: the
// white hit flash, the torn damaged body, the glow of a charging attack, and
// the destruction, where the body tears along cracks and bursts.
#include "dessins.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace sprites {

namespace {

struct Variante
{
    QString famille;
    int phase = 0;
    bool abime = false, charge = false, mort = false, flash = false;
};

bool retirer(QString &nom, const char *suffixe)
{
    if (!nom.endsWith(QLatin1String(suffixe)))
        return false;
    nom.chop(int(qstrlen(suffixe)));
    return true;
}

Variante lire(QString nom)
{
    Variante v;
    v.flash = retirer(nom, "_flash");
    v.mort = retirer(nom, "_mort");
    v.charge = retirer(nom, "_charge");
    v.abime = retirer(nom, "_abime");
    static const QRegularExpression phase("_p([1-3])$");
    const QRegularExpressionMatch m = phase.match(nom);
    if (m.hasMatch()) {
        v.phase = m.captured(1).toInt();
        nom.chop(3);
    }
    v.famille = nom;
    return v;
}

// Tears: bites out of the edge, scorched rims and a few dark cracks, always
// in the same places for one family so that the damage does not flicker.
void dechirer(Toile &t, uint32_t g, int force)
{
    const double taille = std::max(1.0, std::min(t.l(), t.h()) / 36.0);
    const int n = 2 + force + int(taille * force);
    for (int k = 0; k < n; ++k) {
        // a point on the body, walking from a seeded spot to the nearest edge
        int x = int(hasard(g, k, 1) * t.l()), y = int(hasard(g, k, 2) * t.h());
        const double a = hasard(g, k, 3) * 6.2832;
        const double dx = std::cos(a), dy = std::sin(a);
        double px = t.l() / 2.0, py = t.h() / 2.0;
        for (int s = 0; s < t.l() + t.h(); ++s) {
            const int ix = int(px + dx * s), iy = int(py + dy * s);
            if (!t.dedans(ix, iy))
                break;
            if (t.plein(ix, iy)) { x = ix; y = iy; }
        }
        const double r = (0.8 + hasard(g, k, 4) * (0.6 + force * 0.7)) * taille;
        // a notched bite: a disc with a jagged rim
        const int portee = int(r) + 3;
        for (int j = -portee; j <= portee; ++j)
            for (int i = -portee; i <= portee; ++i) {
                const double d = std::hypot(i, j) - bruitLisse(x + i, y + j, 2.2, g) * 1.8;
                if (d < r)
                    t.px(x + i, y + j, P::vide);
                else if (d < r + 1.2 && t.plein(x + i, y + j))
                    t.px(x + i, y + j, (k & 1) ? P::brunNoir : P::bronze);
            }
        // a crack running inwards
        int cx = x, cy = y;
        for (int s = 0; s < int((2 + force * 2) * taille); ++s) {
            cx += int(std::lround(-dx + (hasard(g, k, 10 + s) - 0.5) * 1.6));
            cy += int(std::lround(-dy + (hasard(g, k, 30 + s) - 0.5) * 1.6));
            if (t.plein(cx, cy))
                t.px(cx, cy, P::contour);
        }
    }
}

// Scorch: patches of the body charred by the fire, a glowing rim round each
// and, on a wooden hull, the planks burnt through and a flame licking up.
void bruler(Toile &t, uint32_t g, Sorte s)
{
    const Toile avant = t;
    const double echelle = std::max(3.0, std::min(t.l(), t.h()) / 7.0);
    QVector<QPoint> feux;
    for (int y = 0; y < t.h(); ++y)
        for (int x = 0; x < t.l(); ++x) {
            const QRgb v = avant.at(x, y);
            if (!qAlpha(v) || v == P::contour)
                continue;
            // a wooden hull takes the fire deeper than paper or cloth
            const double b = bruitLisse(x, y, echelle, g + 5) - (s == Sorte::bois ? 0 : 0.06);
            if (b > 0.74 && s == Sorte::bois)
                t.px(x, y, P::contour); // burnt through
            else if (b > 0.7)
                t.px(x, y, P::brunNoir);
            else if (b > 0.66)
                t.px(x, y, s == Sorte::bois ? P::brun : P::bronze);
            if (b > 0.8 && (x + y * 7) % 23 == 0)
                feux.append(QPoint(x, y));
        }
    if (s != Sorte::bois)
        return;
    for (int k = 0; k < std::min(3, int(feux.size())); ++k) {
        const QPoint p = feux[int(hasard(g, k, 60) * feux.size())];
        t.poly({{p.x() - 2.5, p.y() + 1.0}, {p.x() + 2.5, p.y() + 1.0}, {p.x() + 0.5, p.y() - 5.0}}, P::ambre);
        t.poly({{p.x() - 1.0, p.y() + 1.0}, {p.x() + 1.5, p.y() + 1.0}, {p.x() + 0.5, p.y() - 2.0}}, P::or_);
    }
}

// The glow of a charging attack at (cx, cy): it grows over the frames, in
// solid lilac steps; its heart stays lilac, since a white heart is what
// marks a bullet.
void lueur(Toile &t, double cx, double cy, int k, int n, double rayonMax)
{
    const double u = double(k + 1) / n;
    const double r = 1.5 + u * rayonMax;
    for (int j = int(cy - r - 2); j <= int(cy + r + 2); ++j)
        for (int i = int(cx - r - 2); i <= int(cx + r + 2); ++i) {
            const double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
            if (d <= r * 0.45)
                t.px(i, j, P::lilasClair);
            else if (d <= r * 0.8)
                t.px(i, j, P::lilas);
            else if (d <= r + 0.5)
                t.px(i, j, P::lilasFonce);
        }
    // rays gathering inwards
    for (int a = 0; a < 8; ++a) {
        const double ang = a * 0.7854 + k * 0.39;
        const double d = r + 3 + (n - k) * 1.5;
        t.px(int(cx + std::cos(ang) * d), int(cy + std::sin(ang) * d), P::lilasClair);
        t.px(int(cx + std::cos(ang) * (d + 1)), int(cy + std::sin(ang) * (d + 1)), P::lilas);
    }
}

// What each family is made of.
Sorte matiereDe(const QString &famille)
{
    static const QMap<QString, Sorte> m = {
        {"jonque", Sorte::bois}, {"boss1", Sorte::bois},
        {"dragon_tete", Sorte::tissu}, {"dragon_anneau", Sorte::tissu},
        {"boss3", Sorte::tissu}, {"boss3_anneau", Sorte::tissu},
        {"boss5", Sorte::metal}, {"boss6", Sorte::jade}};
    return m.value(famille, Sorte::papier);
}

// Destruction: the body cracks into pieces along glowing tears, then the
// pieces fly apart around a burst of fire of radius boule (a share of the
// canvas), each material its own way: paper and cloth burn from their torn
// edges to nothing, wood flies far and chars, metal and jade glint and drop
// out piece by piece.
void detruire(Toile &t, const Toile &corps, int ox, int oy, int k, int n, uint32_t g, double boule, const Matiere &mat)
{
    const double u = double(k) / (n - 1);
    const double rupture = 0.36;
    const int morceaux = corps.l() > 80 ? 14 : 7;
    QVector<QPointF> graines;
    for (int m = 0; m < morceaux; ++m)
        graines.append(QPointF(hasard(g, m, 1) * corps.l(), hasard(g, m, 2) * corps.h()));
    const double cx = corps.l() / 2.0, cy = corps.h() / 2.0;
    const double portee = std::max(t.l() - corps.l(), t.h() - corps.h()) / 2.0 + corps.l() * 0.25;
    const double use = u < rupture ? 0 : (u - rupture) / (1 - rupture);
    const bool brule = mat.sorte == Sorte::papier || mat.sorte == Sorte::tissu;
    const bool lourd = mat.sorte == Sorte::bois || mat.sorte == Sorte::metal || mat.sorte == Sorte::jade;
    const double ecart = u < rupture ? 2.5 * (u / rupture) * (u / rupture)
                                     : 2.5 + portee * (lourd ? 1.0 : 0.7) * std::pow(use, 0.7);
    const int tremble = u < rupture ? int(bruit(g, k) % 3) - 1 : 0;
    // the glow of the tears: fire in paper, cloth and wood, heat in metal,
    // light through jade
    const QRgb fente[2] = {
        mat.sorte == Sorte::metal ? P::creme : mat.sorte == Sorte::jade ? P::jadePale : P::or_,
        mat.sorte == Sorte::metal ? P::or_ : mat.sorte == Sorte::jade ? P::jadeClair : P::ambre};

    // the burst behind the pieces
    if (u >= rupture - 0.01)
        explosionFeu(t, ox + cx, oy + cy, std::min(t.l(), t.h()) * boule, use, g, mat);

    // the pieces
    for (int y = 0; y < corps.h(); ++y)
        for (int x = 0; x < corps.l(); ++x) {
            const QRgb v = corps.at(x, y);
            if (qAlpha(v) == 0)
                continue;
            int proche = 0;
            double d1 = 1e9, d2 = 1e9;
            for (int m = 0; m < morceaux; ++m) {
                const double d = std::hypot(x - graines[m].x(), y - graines[m].y());
                if (d < d1) { d2 = d1; d1 = d; proche = m; }
                else if (d < d2) d2 = d;
            }
            const double bord = d2 - d1; // how deep inside its piece
            QRgb c = v;
            if (bord < 1.2)
                c = u < rupture ? fente[k & 1] : (brule ? fente[1] : P::brunNoir);
            if (use > 0) {
                if (brule) {
                    // the fire eats in from the torn edge; a glowing line
                    // runs ahead of it and the char just behind
                    const double front = use * (3 + corps.l() * 0.14) - bruitLisse(x, y, 3, g) * 3;
                    if (bord < front - 1.5)
                        continue;
                    if (bord < front)
                        c = bord < front - 0.7 ? P::brunNoir : fente[(k + int(bord)) & 1];
                } else {
                    // heavy pieces last, each dropping out at its own moment
                    if (use > 0.55 + 0.4 * hasard(g, proche, 9))
                        continue;
                    if (mat.sorte == Sorte::bois && bruitLisse(x, y, 3, g + proche) < use * 0.9)
                        c = use > 0.5 ? P::brunNoir : P::brun;
                }
            }
            const QPointF p = graines[proche];
            double dx = p.x() - cx, dy = p.y() - cy;
            const double l = std::max(1.0, std::hypot(dx, dy));
            dx /= l; dy /= l;
            const double vitesse = 0.6 + hasard(g, proche, 7);
            // paper and cloth flutter as they go, heavy pieces fall
            const double flotte = brule ? std::sin(use * 8 + proche + y * 0.3) * use * 2 : 0;
            const double chute = lourd ? use * use * 14 : use * use * 4;
            const int nx = ox + x + int(std::lround(dx * ecart * vitesse + flotte)) + tremble;
            const int ny = oy + y + int(std::lround(dy * ecart * vitesse + chute));
            t.px(nx, ny, c);
        }
}


// The three commonest colours of a body (outline and char left out), most
// frequent first: a boss's last fireworks burst in its own colours.
QVector<QRgb> couleursPropres(const Toile &corps)
{
    QMap<QRgb, int> compte;
    for (int y = 0; y < corps.h(); ++y)
        for (int x = 0; x < corps.l(); ++x) {
            const QRgb v = corps.at(x, y);
            if (qAlpha(v) && v != P::contour && v != P::brunNoir)
                ++compte[v];
        }
    QVector<QPair<int, QRgb>> rang;
    for (auto it = compte.constBegin(); it != compte.constEnd(); ++it)
        rang.append({-it.value(), it.key()});
    std::sort(rang.begin(), rang.end());
    QVector<QRgb> c;
    for (int k = 0; k < rang.size() && c.size() < 3; ++k)
        c.append(rang[k].second);
    while (c.size() < 3)
        c.append(P::or_);
    return c;
}

// A boss's festive end, over its destruction: scraps of its paper flutter
// out and fall, and fireworks in its own colours burst one after another
// around it, each a ring of sparks with trails that droop and fade.
void feteFinale(Toile &t, const Toile &corps, int ox, int oy, int k, int n, uint32_t g)
{
    const double u = double(k) / (n - 1);
    const double cx = ox + corps.l() / 2.0, cy = oy + corps.h() / 2.0;
    const double portee = std::min(t.l(), t.h()) / 2.0;
    const QVector<QRgb> c = couleursPropres(corps);
    // paper scraps, each a piece of the body's own colour, turning as it falls
    const double use = std::max(0.0, (u - 0.3) / 0.7);
    if (use > 0)
        for (int m = 0; m < 46; ++m) {
            int sx = 0, sy = 0;
            for (int essai = 0; essai < 8; ++essai) {
                sx = int(hasard(g, m, 100 + essai) * corps.l());
                sy = int(hasard(g, m, 200 + essai) * corps.h());
                if (corps.plein(sx, sy) && corps.at(sx, sy) != P::contour) break;
            }
            const QRgb v = corps.at(sx, sy);
            if (!qAlpha(v) || v == P::contour || hasard(g, m, 300) < use * use * 0.9 - 0.1)
                continue;
            const double dx = sx - corps.l() / 2.0, dy = sy - corps.h() / 2.0;
            const double l = std::max(1.0, std::hypot(dx, dy));
            const double vit = (0.5 + hasard(g, m, 301)) * portee * 0.9;
            const double x = cx + dx + dx / l * vit * std::sqrt(use) + std::sin(use * 9 + m) * 3;
            const double y = cy + dy + dy / l * vit * std::sqrt(use) + use * use * 26;
            switch ((k + m) % 3) {
            case 0: t.rect(int(x) - 1, int(y), 3, 1, v); break;
            case 1: t.rect(int(x), int(y), 2, 2, v); t.px(int(x) + 1, int(y) + 1, P::fonce(v)); break;
            default: t.rect(int(x), int(y) - 1, 1, 3, P::fonce(v)); break;
            }
        }
    // the fireworks: seven bursts, the first as the body tears, the last
    // just before the end, each spark a bright head with a fading trail
    for (int m = 0; m < 7; ++m) {
        const double debut = 0.2 + m * 0.08;
        const double age = (u - debut) / 0.4;
        if (age < 0 || age > 1)
            continue;
        const double a0 = hasard(g, m, 400) * 6.2832, d0 = (0.3 + 0.4 * hasard(g, m, 401)) * portee;
        const double bx = cx + std::cos(a0) * d0, by = cy + std::sin(a0) * d0 * 0.8;
        const double r = std::pow(age, 0.5) * (0.4 + 0.25 * hasard(g, m, 402)) * portee;
        const QRgb base = c[m % 3], vive = P::clair(base);
        const QRgb tete = age < 0.25 ? P::creme : age < 0.7 ? vive : base;
        const int rayons = 16 + (m & 1) * 4;
        for (int s = 0; s < rayons; ++s) {
            const double a = s * 6.2832 / rayons + m;
            for (int q = 0; q < 5; ++q) {
                const double d = r - q * 2.5 * (0.4 + age);
                if (d <= 1) continue;
                const int x = int(bx + std::cos(a) * d), y = int(by + std::sin(a) * d + age * age * 12);
                if (age > 0.75 && (s + q) % 3 == 0) continue; // whole rays go out, never a checker
                if (q > 2 && ((s + q) & 1)) continue;
                t.px(x, y, q == 0 ? tete : q < 3 ? base : P::fonce(base));
                if (q == 0) t.px(x + 1, y, age < 0.6 ? tete : base);
                if (q == 0 && age < 0.6) t.px(x, y + 1, vive);
            }
        }
        if (age < 0.2) {
            t.disque(bx, by, 4, vive);
            t.disque(bx, by, 2, P::creme);
        }
    }
}
}

bool dessinerEnnemi(Toile &t, const Entree &e, int i, const Table &table)
{
    const Variante v = lire(e.nom);
    const Corps corps = corpsEnnemi(v.famille);
    if (!corps || !table.contains(v.famille))
        return false;
    const Entree base = table.value(v.famille);
    const uint32_t g = graine(v.famille);
    if (v.mort) {
        Toile c(base.largeur, base.hauteur);
        // a boss body goes down in its cracked late-phase look
        const int phase = v.famille.startsWith("boss") && v.famille.size() == 5 ? 2 : 0;
        corps(c, 0, phase);
        dechirer(c, g, 2);
        c.contour();
        // a boss's fire is smaller, to leave the sky to its fireworks
        detruire(t, c, e.ancreX - base.ancreX, e.ancreY - base.ancreY, i, e.images, g, phase ? 0.3 : 0.4,
                 matiere(matiereDe(v.famille)));
        if (phase)
            feteFinale(t, c, e.ancreX - base.ancreX, e.ancreY - base.ancreY, i, e.images, g);
        return true;
    }
    corps(t, v.charge ? i % base.images : i, v.phase);
    if (v.abime) {
        bruler(t, g, matiereDe(v.famille));
        dechirer(t, g, 1);
    }
    t.contour();
    if (v.charge)
        lueur(t, e.ancreX, e.ancreY, i, e.images, std::min(e.largeur, e.hauteur) * 0.18 + 1);
    if (v.flash)
        t.silhouette();
    return true;
}

bool dessiner(Toile &t, const Entree &e, int i, const Table &table)
{
    return dessinerKavio(t, e, i) || dessinerObjet(t, e, i) || dessinerDecor(t, e, i)
        || dessinerInterface(t, e, i) || dessinerEnnemi(t, e, i, table);
}

}
