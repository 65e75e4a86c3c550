#pragma once
// The drawings of the house font: 5 x 7 capitals (narrower for I and the
// punctuation, 6 wide for the letters with a wide accent), their accents,
// and how the accented letters are built from them.
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace police {

// One design: rows of '#' (ink) and '.', the first row at design row `haut`
// (0 is the top row of a capital, 6 its bottom row, 7 and 8 descenders,
// negative rows the accents).
struct Dessin
{
    int haut = 0;
    QStringList lignes;
    int largeur() const { return lignes.isEmpty() ? 0 : lignes.first().size(); }
};

// The designs of every character that has a picture of its own.
std::map<char16_t, Dessin> dessins();

// The lantern letters are upright: where a small letter's design only makes
// up for the slant, their own design.
std::map<char16_t, Dessin> dessinsDroits();

// Characters drawn with the picture of another one: (character, picture).
std::vector<std::pair<char16_t, char16_t>> alias();

// The lantern repertoire: the characters the big style draws (space included).
QString repertoireGrand();

}
