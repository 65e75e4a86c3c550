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

// A firecracker's red paper tube, lit on its left, with two gold bands.
void tubePetard(Toile &t, int x, int y, int largeur, int hauteur);

// Tiny 3 x 5 capitals and digits for controller glyphs and contact sheets.
void texteMinuscule(Toile &t, int x, int y, const QString &texte, QRgb c);
int largeurMinuscule(const QString &texte);

}
