// The pixel canvas every sprite is drawn on: the shared palette, flat shapes
// without anti-aliasing, the dark outline, and a seeded noise so that the
// same build always draws the same pixels.
#pragma once

#include <QImage>
#include <QMap>
#include <QPoint>
#include <QVector>

#include <cstdint>
#include <initializer_list>

namespace sprites {

// The palette shared by every picture of the game. Every colour a drawing
// uses comes from here; the last pass snaps anything blended onto it.
namespace P {
constexpr QRgb contour = 0xff080612;   // outline of characters, text, glyphs
// night
constexpr QRgb nuit0 = 0xff0c0a1e, nuit1 = 0xff141232, nuit2 = 0xff1e1a46,
               nuit3 = 0xff2a2458, nuit4 = 0xff3a3070, nuit5 = 0xff4c4088,
               nuit6 = 0xff6a62a8, brume = 0xff8c88c0;
// paper lanterns
constexpr QRgb sang = 0xff5a1224, bordeaux = 0xff841e2c, rouge = 0xffec3e34,
               corail = 0xffff805c, rose = 0xffffb4a0;
// ambers and gold
constexpr QRgb bronze = 0xffa85422, cuivre = 0xffd07a30, ambre = 0xffffa83a,
               or_ = 0xffffe262, creme = 0xfffff6d6, blanc = 0xffffffff;
constexpr QRgb brunNoir = 0xff2a1418, brun = 0xff5a3020, bois = 0xff7a4a2a;
// jade
constexpr QRgb jadeNoir = 0xff0e3432, jadeFonce = 0xff1e6a5a, jade = 0xff2fa77a,
               jadeClair = 0xff54dea0, jadePale = 0xffb4ffd8;
// lilac
constexpr QRgb lilasNoir = 0xff3a1e5e, lilasFonce = 0xff6a3c9a, lilas = 0xffa070e0,
               lilasClair = 0xffd8b4ff;
// greys and ink
constexpr QRgb encre = 0xff221c30, ardoise = 0xff3e3850, gris = 0xff6c6478,
               grisClair = 0xffaaa0b4, fil = 0xff3e2828;
// panda fur: the white fur turning from the light, between cream and grey
constexpr QRgb neige = 0xffd6ced6;
constexpr QRgb vide = 0x00000000;
const QVector<QRgb> &toutes();
// One shade lighter or darker along the palette's ramps.
QRgb clair(QRgb c);
QRgb fonce(QRgb c);
}

// A wave over an animation: sin(2 pi (i / n + decalage)).
double onde(int i, int n, double decalage = 0);

// Seeded noise: the same arguments always give the same number.
uint32_t bruit(uint32_t a, uint32_t b = 0, uint32_t c = 0);
uint32_t graine(const QString &texte);
// A number in [0, 1) from the noise.
double hasard(uint32_t a, uint32_t b = 0, uint32_t c = 0);

class Toile
{
public:
    Toile(int largeur, int hauteur);
    int l() const { return m_img.width(); }
    int h() const { return m_img.height(); }
    QImage &img() { return m_img; }
    const QImage &img() const { return m_img; }

    bool dedans(int x, int y) const { return x >= 0 && y >= 0 && x < l() && y < h(); }
    QRgb at(int x, int y) const { return dedans(x, y) ? m_img.pixel(x, y) : P::vide; }
    bool plein(int x, int y) const { return qAlpha(at(x, y)) > 0; }
    void px(int x, int y, QRgb c) { if (dedans(x, y)) m_img.setPixel(x, y, c); }

    void rect(int x, int y, int w, int hh, QRgb c);
    void cadre(int x, int y, int w, int hh, QRgb c);
    // Filled ellipse centred on (cx, cy) (half pixels allowed), radii rx, ry.
    void ovale(double cx, double cy, double rx, double ry, QRgb c);
    void disque(double cx, double cy, double r, QRgb c) { ovale(cx, cy, r, r, c); }
    void anneau(double cx, double cy, double r, double epaisseur, QRgb c);
    void ligne(int x0, int y0, int x1, int y1, QRgb c);
    void ligneEpaisse(double x0, double y0, double x1, double y1, double r, QRgb c);
    void poly(const QVector<QPointF> &points, QRgb c);
    // A hand-placed pixel map with its top-left at (x, y): each character of
    // a row is looked up in the legend; '.' and characters without a colour
    // leave the pixel alone.
    void carte(int x, int y, std::initializer_list<const char *> lignes, const QMap<char, QRgb> &legende);
    // Paints c where the pixel is already drawn (shading inside a shape).
    void sur(double cx, double cy, double r, QRgb c);
    // 50 % checker of c over the rectangle (dithered shade or veil).
    void trame(int x, int y, int w, int hh, QRgb c, int phase = 0);

    // Outlines every drawn pixel with c, on the four sides (and the corners
    // when diagonales): what makes characters read on any backdrop.
    void contour(QRgb c = P::contour, bool diagonales = false);
    // Every drawn pixel becomes c, the outline stays dark: the hit flash.
    void silhouette(QRgb c = P::blanc);
    // A pixel with no neighbour of its own tone takes the tone most of its
    // neighbours share: no lone specks.
    void nettoyer();
    // Draws the other canvas with its top-left at (x, y), skipping the clear.
    void coller(const Toile &t, int x, int y);
    // Volume: drawn pixels on an edge facing the top-left light turn one
    // shade lighter, those facing away one shade darker.
    void relief();
    // Snaps every colour onto the palette and every alpha onto 0 or 255.
    void palette();

private:
    QImage m_img;
};

}
