// The drawings of every sprite, by family. Each draws one frame of one entry
// of the table on a canvas of the entry's frame size.
#pragma once

#include "toile.h"

#include <QMap>
#include <QString>

namespace sprites {

struct Entree
{
    QString nom;
    int largeur = 1, hauteur = 1, images = 1, ancreX = 0, ancreY = 0;
    double duree = 8;
    int boucle = 1, colonnes = 1;
};

using Table = QMap<QString, Entree>;

// Draws frame i of the entry e; `table` gives the other entries (a variant
// reads its base sprite's size and anchor). False for a name no drawing knows.
bool dessiner(Toile &t, const Entree &e, int i, const Table &table);

// Families, each in its own file.
// Enemies and bosses: the bare body of frame i at phase p (0 = none), drawn
// on a canvas of the base sprite's size; the variants come on top of it.
using Corps = void (*)(Toile &t, int i, int phase);
Corps corpsEnnemi(const QString &famille);
bool dessinerEnnemi(Toile &t, const Entree &e, int i, const Table &table);

bool dessinerKavio(Toile &t, const Entree &e, int i);
bool dessinerObjet(Toile &t, const Entree &e, int i);
bool dessinerDecor(Toile &t, const Entree &e, int i);
bool dessinerInterface(Toile &t, const Entree &e, int i);

// What a thing is made of decides how it blows up: the size of its fire,
// its smoke, its sparks and the debris it throws.
enum class Sorte { feu, papier, bois, tissu, metal, jade };
struct Matiere
{
    Sorte sorte;
    QRgb fumee[3];   // smoke: lit, mid, shadow
    QRgb debris[3];  // debris: lit, mid, dark
    double feu, fumees, etincelles;  // fire size, smoke amount, sparks, as shares
    int eclats;      // pieces of debris
};
const Matiere &matiere(Sorte s);
// A burst of fire of radius rayon centred on (cx, cy), at stage u (0 the
// flash, 1 the last wisp of smoke); onde adds the shock ring of a great blast.
void explosionFeu(Toile &t, double cx, double cy, double rayon, double u, uint32_t g,
                  const Matiere &m, bool onde = false);
// Smooth seeded noise in [0, 1), varying over about `echelle` pixels: holes
// and burns cut with it come in clusters, never as single pixels.
double bruitLisse(double x, double y, double echelle, uint32_t g);

// A firecracker's red paper tube, lit on its left, with two gold bands.
void tubePetard(Toile &t, int x, int y, int largeur, int hauteur);

// Tiny 3 x 5 capitals and digits for controller glyphs and contact sheets.
void texteMinuscule(Toile &t, int x, int y, const QString &texte, QRgb c);
int largeurMinuscule(const QString &texte);

}
