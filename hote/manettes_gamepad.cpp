/*
 * Reports controllers through Qt Gamepad: signals of the one QGamepadManager are translated and
 * handed to the caller's functions. Each connection has `contexte` as its receiver, so Qt cuts it
 * when that object is destroyed. The only state kept here is the last position of each stick,
 * shared by the axis and disconnection handlers of one `ecouter` call.
 */
#include "manettes.h"

#include <QGamepad>
#include <QGamepadManager>
#include <QHash>
#include <QPointF>

#include <memory>

namespace fanalis::manettes {

QString premier()
{
    const QList<int> connectees = QGamepadManager::instance()->connectedGamepads();
    if (connectees.isEmpty())
        return QString();
    // A short-lived object, made only to ask for the name.
    QGamepad manette(connectees.first());
    // A null name becomes an empty one, because null is the answer for no controller at all.
    return manette.name().isNull() ? QStringLiteral("") : manette.name();
}

void suivre(QObject *contexte, std::function<void()> rappel)
{
    QObject::connect(QGamepadManager::instance(), &QGamepadManager::connectedGamepadsChanged, contexte,
                     std::move(rappel));
}

namespace {

// Gives false for a button outside the interface and leaves `r` unset, so callers may read `r`
// only after true.
bool bouton(QGamepadManager::GamepadButton b, Bouton &r)
{
    switch (b) {
    case QGamepadManager::ButtonUp: r = Bouton::Haut; return true;
    case QGamepadManager::ButtonDown: r = Bouton::Bas; return true;
    case QGamepadManager::ButtonLeft: r = Bouton::Gauche; return true;
    case QGamepadManager::ButtonRight: r = Bouton::Droite; return true;
    case QGamepadManager::ButtonA: r = Bouton::A; return true;
    case QGamepadManager::ButtonB: r = Bouton::B; return true;
    case QGamepadManager::ButtonX: r = Bouton::X; return true;
    case QGamepadManager::ButtonY: r = Bouton::Y; return true;
    case QGamepadManager::ButtonL1: r = Bouton::L1; return true;
    case QGamepadManager::ButtonR1: r = Bouton::R1; return true;
    case QGamepadManager::ButtonL2: r = Bouton::L2; return true;
    case QGamepadManager::ButtonR2: r = Bouton::R2; return true;
    case QGamepadManager::ButtonSelect: r = Bouton::Select; return true;
    case QGamepadManager::ButtonStart: r = Bouton::Start; return true;
    default: return false;
    }
}

}

void ecouter(QObject *contexte, Evenements e)
{
    QGamepadManager *gestion = QGamepadManager::instance();
    // The library reports each axis alone; the stick is both.
    auto sticks = std::make_shared<QHash<int, QPointF>>();
    // The analogue value is dropped, and presses are passed on as they come: a trigger that
    // repeats its press is reported again.
    QObject::connect(gestion, &QGamepadManager::gamepadButtonPressEvent, contexte,
                     [e](int manette, QGamepadManager::GamepadButton b, double) {
                         Bouton r;
                         if (bouton(b, r))
                             e.bouton(manette, r, true);
                     });
    QObject::connect(gestion, &QGamepadManager::gamepadButtonReleaseEvent, contexte,
                     [e](int manette, QGamepadManager::GamepadButton b) {
                         Bouton r;
                         if (bouton(b, r))
                             e.bouton(manette, r, false);
                     });
    QObject::connect(gestion, &QGamepadManager::gamepadAxisEvent, contexte,
                     [e, sticks](int manette, QGamepadManager::GamepadAxis axe, double valeur) {
                         if (axe != QGamepadManager::AxisLeftX && axe != QGamepadManager::AxisLeftY)
                             return;
                         // A new entry starts at (0, 0): if x = 0.4 is the first event of a
                         // controller, the stick is reported at (0.4, 0) until y arrives.
                         QPointF &p = (*sticks)[manette];
                         (axe == QGamepadManager::AxisLeftX ? p.rx() : p.ry()) = valeur;
                         e.stick(manette, p.x(), p.y());
                     });
    QObject::connect(gestion, &QGamepadManager::gamepadDisconnected, contexte, [e, sticks](int manette) {
        // Forgotten so that a later controller with the same number starts from a centred stick.
        sticks->remove(manette);
        e.debranche(manette);
    });
}

}
