#pragma once

#include "manettes.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QVariantMap>

namespace fanalis {

// Every connected controller as keys sent to the window that has the focus:
// each of the fourteen buttons sends the key the scene gives it, the left
// stick the four direction keys, pressed when it leaves the dead zone and
// released when it comes back inside it; a diagonal presses two. While
// `capture` is on, the pad sends no key and announces its buttons instead
// (the stick as the d-pad). A key is always released as it was pressed,
// whatever the map has become meanwhile.
class ClavierManettes : public QObject
{
    Q_OBJECT
    // Button name ("sud", "croix_haut", ...) -> Qt key code; 0 sends nothing.
    Q_PROPERTY(QVariantMap boutons READ boutons WRITE setBoutons NOTIFY boutonsChanged)
    // "haut", "bas", "gauche", "droite" -> Qt key code of the stick.
    Q_PROPERTY(QVariantMap directions READ directions WRITE setDirections NOTIFY directionsChanged)
    // Radius of the stick's dead zone, from 0 to 1.
    Q_PROPERTY(double zoneMorte READ zoneMorte WRITE setZoneMorte NOTIFY zoneMorteChanged)
    Q_PROPERTY(bool capture READ capture WRITE setCapture NOTIFY captureChanged)

public:
    enum Direction { Haut = 1, Bas = 2, Gauche = 4, Droite = 8 };
    // How far a held direction lets go past the line that pressed it.
    static constexpr double HYSTERESE = 0.05;
    // A stick leaning more than 22.5 degrees towards an axis presses that
    // axis too: eight sectors of 45 degrees.
    static constexpr double SECTEUR = 0.38268343236508978;

    // Hears the controllers through the controller library.
    explicit ClavierManettes(QObject *parent = nullptr);

    // The directions a stick at (x, y) (-1 up and left to 1 down and right)
    // presses, given those it pressed before.
    static int directionsStick(int avant, double x, double y, double zone);
    // The scene's name of a controller button; empty for those the game
    // leaves alone (stick clicks, guide).
    static QString nomBouton(manettes::Bouton bouton);

    QVariantMap boutons() const { return m_boutons; }
    void setBoutons(const QVariantMap &boutons);
    QVariantMap directions() const { return m_directions; }
    void setDirections(const QVariantMap &directions);
    double zoneMorte() const { return m_zoneMorte; }
    void setZoneMorte(double zone);
    bool capture() const { return m_capture; }
    void setCapture(bool capture);

public slots:
    void appui(int manette, manettes::Bouton bouton);
    void relache(int manette, manettes::Bouton bouton);
    void stick(int manette, double x, double y);
    // A controller unplugged lets go of everything it held.
    void debranche(int manette);

signals:
    void bouton(const QString &nom);
    void boutonsChanged();
    void directionsChanged();
    void zoneMorteChanged();
    void captureChanged();

private:
    struct Stick
    {
        int directions = 0;
        // The key each direction pressed, 0 when it pressed none.
        int touches[4] = {0, 0, 0, 0};
    };

    void suivreStick(Stick &stick, double x, double y);
    static void envoyer(int touche, bool appui);

    QVariantMap m_boutons;
    QVariantMap m_directions;
    double m_zoneMorte = 0.3;
    bool m_capture = false;
    // (controller, button) held -> the key its press sent, 0 for none.
    QHash<QPair<int, int>, int> m_tenus;
    QHash<int, Stick> m_sticks;
};

}
