/*
 * Draws hard-edged pixel shapes into one ARGB image and derives shades, noise and finishing passes
 * from it. Most shape methods go through px(), which drops points off the canvas, so callers may
 * draw past the edges. Shapes replace what lies beneath rather than blending, and alpha above zero
 * is what counts as drawn. The finishing passes read that same image, so their order matters:
 * relief() looks for empty neighbours, which contour() fills. Colours are compared by exact value,
 * both in the ramps and when a pass recognises the outline.
 */
#include "toile.h"

#include <QHash>
#include <QPainter>

#include <cmath>

namespace sprites {

const QVector<QRgb> &P::toutes()
{
    // Order matters slightly: palette() keeps the first of two equally near colours. The
    // transparent vide is left out, so snapping never yields a clear pixel.
    static const QVector<QRgb> liste = {
        contour, nuit0, nuit1, nuit2, nuit3, nuit4, nuit5, nuit6, brume,
        sang, bordeaux, rouge, corail, rose,
        bronze, cuivre, ambre, or_, creme, blanc, brunNoir, brun, bois,
        jadeNoir, jadeFonce, jade, jadeClair, jadePale,
        lilasNoir, lilasFonce, lilas, lilasClair,
        encre, ardoise, gris, grisClair, fil, neige};
    return liste;
}

namespace {
struct Rampe { QRgb c, clair, fonce; };
// Each row gives a colour, its lighter step and its darker one. The steps are not always inverses:
// rose lightens to creme, but creme darkens to grisClair. The outline colour and fil have no row,
// so they keep their shade.
const Rampe rampes[] = {
    {P::rouge, P::corail, P::bordeaux}, {P::corail, P::rose, P::rouge},
    {P::bordeaux, P::rouge, P::sang}, {P::sang, P::bordeaux, P::brunNoir},
    {P::rose, P::creme, P::corail},
    {P::ambre, P::or_, P::cuivre}, {P::or_, P::creme, P::ambre},
    {P::cuivre, P::ambre, P::bronze}, {P::bronze, P::cuivre, P::brun},
    {P::creme, P::blanc, P::grisClair}, {P::blanc, P::blanc, P::creme},
    {P::brun, P::bois, P::brunNoir}, {P::bois, P::cuivre, P::brun},
    {P::brunNoir, P::brun, P::contour},
    {P::jade, P::jadeClair, P::jadeFonce}, {P::jadeClair, P::jadePale, P::jade},
    {P::jadeFonce, P::jade, P::jadeNoir}, {P::jadeNoir, P::jadeFonce, P::contour},
    {P::jadePale, P::blanc, P::jadeClair},
    {P::lilas, P::lilasClair, P::lilasFonce}, {P::lilasClair, P::blanc, P::lilas},
    {P::lilasFonce, P::lilas, P::lilasNoir}, {P::lilasNoir, P::lilasFonce, P::contour},
    {P::grisClair, P::creme, P::gris}, {P::gris, P::grisClair, P::ardoise},
    {P::neige, P::creme, P::grisClair},
    {P::ardoise, P::gris, P::encre}, {P::encre, P::ardoise, P::contour},
    {P::nuit0, P::nuit1, P::contour}, {P::nuit1, P::nuit2, P::nuit0},
    {P::nuit2, P::nuit3, P::nuit1}, {P::nuit3, P::nuit4, P::nuit2},
    {P::nuit4, P::nuit5, P::nuit3}, {P::nuit5, P::nuit6, P::nuit4},
    {P::nuit6, P::brume, P::nuit5}, {P::brume, P::grisClair, P::nuit6},
};
const Rampe *rampe(QRgb c)
{
    for (const Rampe &r : rampes)
        if (r.c == c)
            return &r;
    return nullptr;
}
}

QRgb P::clair(QRgb c)
{
    const Rampe *r = rampe(c);
    return r ? r->clair : c;
}

QRgb P::fonce(QRgb c)
{
    const Rampe *r = rampe(c);
    return r ? r->fonce : c;
}

double onde(int i, int n, double decalage)
{
    // The cast avoids integer division. Frame n falls back on frame 0, so a cycle of n frames
    // loops without a jump: with n = 4, frames 0 to 3 give 0, 1, 0, -1.
    return std::sin(6.283185307179586 * (double(i) / n + decalage));
}

uint32_t bruit(uint32_t a, uint32_t b, uint32_t c)
{
    // Unsigned arithmetic wraps by definition, so the result is the same on every platform. The
    // shifts then carry high bits down into the low ones, which multiplication alone cannot do.
    uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca77u ^ (c + 0x165667b1u) * 0xc2b2ae3du;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

uint32_t graine(const QString &texte)
{
    // FNV-1a, taken over UTF-16 units instead of bytes. It depends only on the text, unlike a hash
    // seeded per run, so a name keeps its noise from one build to the next.
    uint32_t h = 2166136261u;
    for (QChar c : texte)
        h = (h ^ c.unicode()) * 16777619u;
    return h;
}

double hasard(uint32_t a, uint32_t b, uint32_t c)
{
    // Keeps the top 24 bits, at most 16777215, so the quotient stays below 1 and int(hasard(...) *
    // n) is a valid index for a positive n.
    return (bruit(a, b, c) >> 8) / 16777216.0;
}

Toile::Toile(int largeur, int hauteur)
    : m_img(largeur, hauteur, QImage::Format_ARGB32)
{
    // A new QImage holds uninitialised memory, which plein() could take for drawn pixels.
    m_img.fill(0);
}

void Toile::rect(int x, int y, int w, int hh, QRgb c)
{
    for (int j = y; j < y + hh; ++j)
        for (int i = x; i < x + w; ++i)
            px(i, j, c);
}

void Toile::cadre(int x, int y, int w, int hh, QRgb c)
{
    rect(x, y, w, 1, c);
    rect(x, y + hh - 1, w, 1, c);
    rect(x, y, 1, hh, c);
    rect(x + w - 1, y, 1, hh, c);
}

void Toile::ovale(double cx, double cy, double rx, double ry, QRgb c)
{
    if (rx <= 0 || ry <= 0)
        return;
    for (int j = int(std::floor(cy - ry)); j <= int(std::ceil(cy + ry)); ++j)
        for (int i = int(std::floor(cx - rx)); i <= int(std::ceil(cx + rx)); ++i) {
            // Distances are measured from pixel centres. With centre (2, 2) and radii 2, pixel (0,
            // 0) gives 1.125 and stays out while (1, 0) gives 0.625 and is filled: a 4 by 4 block
            // without its corners.
            const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                px(i, j, c);
        }
}

void Toile::anneau(double cx, double cy, double r, double epaisseur, QRgb c)
{
    for (int j = int(std::floor(cy - r)); j <= int(std::ceil(cy + r)); ++j)
        for (int i = int(std::floor(cx - r)); i <= int(std::ceil(cx + r)); ++i) {
            const double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
            // The thickness grows inwards from r; one larger than r fills the whole disc.
            if (d <= r && d > r - epaisseur)
                px(i, j, c);
        }
}

void Toile::ligne(int x0, int y0, int x1, int y1, QRgb c)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term, with dy kept negative so that one variable serves every direction.
    // From (0, 0) to (3, 1) it visits (1, 0), (2, 1), then (3, 1). Both ends are painted.
    int e = dx + dy;
    for (;;) {
        px(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * e;
        if (e2 >= dy) { e += dy; x0 += sx; }
        if (e2 <= dx) { e += dx; y0 += sy; }
    }
}

void Toile::ligneEpaisse(double x0, double y0, double x1, double y1, double r, QRgb c)
{
    // One step more than the rounded-up length keeps the discs less than a pixel apart, and keeps
    // n above zero when both ends coincide.
    const int n = int(std::ceil(std::hypot(x1 - x0, y1 - y0))) + 1;
    for (int k = 0; k <= n; ++k) {
        const double u = double(k) / n;
        disque(x0 + (x1 - x0) * u, y0 + (y1 - y0) * u, r, c);
    }
}

void Toile::poly(const QVector<QPointF> &points, QRgb c)
{
    QPainter p(&m_img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(c));
    // Source mode overwrites as px() does, so a transparent c erases.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPolygon(points.constData(), points.size());
}

void Toile::carte(int x, int y, std::initializer_list<const char *> lignes, const QMap<char, QRgb> &legende)
{
    int j = y;
    for (const char *ligne : lignes) {
        for (int i = 0; ligne[i]; ++i) {
            const auto c = legende.constFind(ligne[i]);
            if (c != legende.constEnd())
                px(x + i, j, *c);
        }
        ++j;
    }
}

void Toile::sur(double cx, double cy, double r, QRgb c)
{
    for (int j = int(std::floor(cy - r)); j <= int(std::ceil(cy + r)); ++j)
        for (int i = int(std::floor(cx - r)); i <= int(std::ceil(cx + r)); ++i)
            if (plein(i, j) && std::hypot(i + 0.5 - cx, j + 0.5 - cy) <= r)
                px(i, j, c);
}

void Toile::trame(int x, int y, int w, int hh, QRgb c, int phase)
{
    for (int j = y; j < y + hh; ++j)
        for (int i = x; i < x + w; ++i)
            if (((i + j + phase) & 1) == 0)
                px(i, j, c);
}

void Toile::contour(QRgb c, bool diagonales)
{
    // Neighbours are read from a copy; otherwise each new outline pixel would count as drawn and
    // the outline would spread across the canvas. A second call adds another ring.
    const QImage avant = m_img;
    auto pleinAvant = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < l() && y < h() && qAlpha(avant.pixel(x, y)) > 0;
    };
    for (int y = 0; y < h(); ++y)
        for (int x = 0; x < l(); ++x) {
            if (pleinAvant(x, y))
                continue;
            bool bord = pleinAvant(x - 1, y) || pleinAvant(x + 1, y)
                || pleinAvant(x, y - 1) || pleinAvant(x, y + 1);
            if (!bord && diagonales)
                bord = pleinAvant(x - 1, y - 1) || pleinAvant(x + 1, y - 1)
                    || pleinAvant(x - 1, y + 1) || pleinAvant(x + 1, y + 1);
            if (bord)
                m_img.setPixel(x, y, c);
        }
}

void Toile::silhouette(QRgb c)
{
    for (int y = 0; y < h(); ++y)
        for (int x = 0; x < l(); ++x) {
            const QRgb v = m_img.pixel(x, y);
            if (qAlpha(v) > 0 && v != P::contour)
                m_img.setPixel(x, y, c);
        }
}

void Toile::coller(const Toile &t, int x, int y)
{
    for (int j = 0; j < t.h(); ++j)
        for (int i = 0; i < t.l(); ++i) {
            const QRgb v = t.m_img.pixel(i, j);
            if (qAlpha(v) > 0)
                px(x + i, y + j, v);
        }
}

void Toile::relief()
{
    const QImage avant = m_img;
    auto vide = [&](int x, int y) {
        return x < 0 || y < 0 || x >= l() || y >= h() || qAlpha(avant.pixel(x, y)) == 0;
    };
    for (int y = 0; y < h(); ++y)
        for (int x = 0; x < l(); ++x) {
            const QRgb v = avant.pixel(x, y);
            if (qAlpha(v) == 0 || v == P::contour)
                continue;
            // The lit side is tested first, so a line one pixel thick turns lighter, not darker.
            // Beyond the canvas counts as empty.
            if (vide(x - 1, y) || vide(x, y - 1))
                m_img.setPixel(x, y, P::clair(v));
            else if (vide(x + 1, y) || vide(x, y + 1) || vide(x + 1, y + 1))
                m_img.setPixel(x, y, P::fonce(v));
        }
}

void Toile::palette()
{
    // Remembers colours already matched, so the palette search runs once per distinct colour.
    QHash<QRgb, QRgb> deja;
    const QVector<QRgb> &pal = P::toutes();
    for (int y = 0; y < h(); ++y) {
        QRgb *ligne = reinterpret_cast<QRgb *>(m_img.scanLine(y));
        for (int x = 0; x < l(); ++x) {
            const QRgb v = ligne[x];
            if (qAlpha(v) < 128) {
                ligne[x] = 0;
                continue;
            }
            auto it = deja.constFind(v);
            if (it != deja.constEnd()) {
                ligne[x] = *it;
                continue;
            }
            QRgb meilleur = pal.first();
            int ecart = 1 << 30;
            for (QRgb p : pal) {
                const int dr = qRed(p) - qRed(v), dg = qGreen(p) - qGreen(v), db = qBlue(p) - qBlue(v);
                // Squared distance weighted towards green, then red. It cannot exceed 9 * 255 *
                // 255 = 585225, well under the starting ecart, so a match is always found.
                const int e = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (e < ecart) { ecart = e; meilleur = p; }
            }
            deja.insert(v, meilleur);
            ligne[x] = meilleur;
        }
    }
}

}
