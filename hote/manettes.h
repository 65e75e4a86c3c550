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

// Pad buttons as the cabinet's keys: the d-pad moves, A and R2 fire, B, Y and
// R1 set off a firecracker, X, L1 and L2 slow down, Select inserts a coin and
// Start starts. The other buttons send nothing.
struct Touche {
    Bouton bouton;
    Qt::Key touche;
};
constexpr Touche TOUCHES[] = {
    {Bouton::Haut, Qt::Key_Up},      {Bouton::Bas, Qt::Key_Down}, {Bouton::Gauche, Qt::Key_Left},
    {Bouton::Droite, Qt::Key_Right}, {Bouton::A, Qt::Key_Space},  {Bouton::B, Qt::Key_X},
    {Bouton::X, Qt::Key_V},          {Bouton::Y, Qt::Key_X},      {Bouton::L1, Qt::Key_V},
    {Bouton::R1, Qt::Key_X},         {Bouton::L2, Qt::Key_V},     {Bouton::R2, Qt::Key_Space},
    {Bouton::Select, Qt::Key_5},     {Bouton::Start, Qt::Key_F1},
};

// The name of the first connected controller in the library's order ("" for
// a controller without a name); a null text when none is connected.
QString premier();

// Calls `rappel` whenever the connected controllers change, for as long as
// `contexte` lives.
void suivre(QObject *contexte, std::function<void()> rappel);

// Starts the map from every connected controller's buttons to the keys of
// TOUCHES, sent to the focused window; it ends when the object returned, the
// caller's, is deleted.
QObject *creerNavigation();

}

}
