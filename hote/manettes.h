#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace fanalis {

// The game controllers, through the system's controller library: Qt Gamepad
// (manettes_gamepad.cpp), or XInput on Windows (manettes_xinput.cpp), which is
// also what Qt Gamepad reads there.
namespace manettes {

enum class Bouton { Haut, Bas, Gauche, Droite, A, B, X, Y, L1, R1, L2, R2, Select, Start };
constexpr Bouton BOUTONS[] = {Bouton::Haut, Bouton::Bas, Bouton::Gauche, Bouton::Droite, Bouton::A,
                              Bouton::B,    Bouton::X,   Bouton::Y,      Bouton::L1,     Bouton::R1,
                              Bouton::L2,   Bouton::R2,  Bouton::Select, Bouton::Start};

// What the controllers do, as the library reports it: one of the buttons
// above went down or up (the other buttons are not reported), the left stick
// moved (x and y from -1 to 1, left and up negative), a controller went away.
struct Evenements {
    std::function<void(int manette, Bouton bouton, bool appui)> bouton;
    std::function<void(int manette, double x, double y)> stick;
    std::function<void(int manette)> debranche;
};

// The name of the first connected controller in the library's order ("" for
// a controller without a name); a null text when none is connected.
QString premier();

// Calls `rappel` whenever the connected controllers change, for as long as
// `contexte` lives.
void suivre(QObject *contexte, std::function<void()> rappel);

// Reports every connected controller to `evenements` for as long as
// `contexte` lives.
void ecouter(QObject *contexte, Evenements evenements);

}

}
