/*
 * Turns controller buttons and the left stick into key events for the focused window or, in
 * capture mode, into signals that name the button. The library's events arrive in `appui`,
 * `relache`, `axe` and `debranche`; stick moves go on through `suivreStick` and `directionsStick`,
 * and keys leave by `envoyer`. `m_tenus` and the `touches` of each stick keep the key chosen at
 * the press, so that the release sends that same key even if the mapping has changed meanwhile.
 */
#include "manettes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <cmath>

namespace fanalis {

namespace {

// The order of the rows counts: `penchants` in `directionsStick` and `touches` in `Stick` use the
// same indices, so all three must change together.
const struct {
    Manettes::Direction direction;
    const char *nom;
    const char *croix;
} DIRECTIONS[] = {
    {Manettes::Haut, "haut", "croix_haut"},
    {Manettes::Bas, "bas", "croix_bas"},
    {Manettes::Gauche, "gauche", "croix_gauche"},
    {Manettes::Droite, "droite", "croix_droite"},
};

}

Manettes::Manettes(QObject *parent)
    : QObject(parent)
{
    QGamepadManager *gestion = QGamepadManager::instance();
    connect(gestion, &QGamepadManager::gamepadButtonPressEvent, this,
            [this](int manette, QGamepadManager::GamepadButton b, double) { appui(manette, b); });
    connect(gestion, &QGamepadManager::gamepadButtonReleaseEvent, this, &Manettes::relache);
    connect(gestion, &QGamepadManager::gamepadAxisEvent, this, &Manettes::axe);
    connect(gestion, &QGamepadManager::gamepadDisconnected, this, &Manettes::debranche);
}

// Gives the directions as a set of bits; `avant` is the set held so far. Two neighbours may be
// held at once: x = 0.6, y = -0.6 gives r = 0.85 and a lean of 0.71 both up and right, hence both
// bits if SECTEUR is below that.
int Manettes::directionsStick(int avant, double x, double y, double zone)
{
    const double r = std::hypot(x, y);
    // Out past the edge, back in only a little inside it: a stick resting on
    // the edge does not chatter.
    if (r <= (avant != 0 ? zone - HYSTERESE : zone))
        return 0;
    // Dividing by r leaves only the angle, so how far the stick is pushed does not affect which
    // direction is chosen.
    const double penchants[] = {-y / r, y / r, -x / r, x / r};
    int d = 0;
    for (int i = 0; i < 4; ++i) {
        const int direction = DIRECTIONS[i].direction;
        // A direction already held is kept at a slightly smaller lean than it took to enter it, as
        // with the zone above.
        if (penchants[i] > ((avant & direction) != 0 ? SECTEUR - HYSTERESE : SECTEUR))
            d |= direction;
    }
    return d;
}

// A button without a name gives a null text, which `appui` takes as a button to ignore.
QString Manettes::nomBouton(QGamepadManager::GamepadButton bouton)
{
    switch (bouton) {
    case QGamepadManager::ButtonUp: return QStringLiteral("croix_haut");
    case QGamepadManager::ButtonDown: return QStringLiteral("croix_bas");
    case QGamepadManager::ButtonLeft: return QStringLiteral("croix_gauche");
    case QGamepadManager::ButtonRight: return QStringLiteral("croix_droite");
    case QGamepadManager::ButtonA: return QStringLiteral("sud");
    case QGamepadManager::ButtonB: return QStringLiteral("est");
    case QGamepadManager::ButtonX: return QStringLiteral("ouest");
    case QGamepadManager::ButtonY: return QStringLiteral("nord");
    case QGamepadManager::ButtonL1: return QStringLiteral("l1");
    case QGamepadManager::ButtonR1: return QStringLiteral("r1");
    case QGamepadManager::ButtonL2: return QStringLiteral("l2");
    case QGamepadManager::ButtonR2: return QStringLiteral("r2");
    case QGamepadManager::ButtonSelect: return QStringLiteral("select");
    case QGamepadManager::ButtonStart: return QStringLiteral("start");
    default: return QString();
    }
}

// A new mapping counts from the next press on; buttons already held release the key they pressed.
void Manettes::setBoutons(const QVariantMap &boutons)
{
    if (boutons == m_boutons)
        return;
    m_boutons = boutons;
    emit boutonsChanged();
}

void Manettes::setDirections(const QVariantMap &directions)
{
    if (directions == m_directions)
        return;
    m_directions = directions;
    emit directionsChanged();
}

void Manettes::setZoneMorte(double zone)
{
    if (zone == m_zoneMorte)
        return;
    m_zoneMorte = zone;
    emit zoneMorteChanged();
}

// Keys that are down stay down when capture starts: `relache` and the release loop of
// `suivreStick` do not look at `m_capture`, so they still come up normally.
void Manettes::setCapture(bool capture)
{
    if (capture == m_capture)
        return;
    m_capture = capture;
    emit captureChanged();
}

void Manettes::appui(int manette, QGamepadManager::GamepadButton bouton)
{
    const QString nom = nomBouton(bouton);
    const QPair<int, int> cle(manette, int(bouton));
    // The triggers repeat their press while their value changes.
    if (nom.isEmpty() || m_tenus.contains(cle))
        return;
    if (m_capture) {
        // Key 0 sends nothing on release, yet the entry is needed to stop repeated presses from
        // emitting the signal again.
        m_tenus.insert(cle, 0);
        emit this->bouton(nom);
        return;
    }
    // A button missing from the map gives 0, which `envoyer` drops.
    const int touche = m_boutons.value(nom).toInt();
    m_tenus.insert(cle, touche);
    envoyer(touche, true);
}

void Manettes::relache(int manette, QGamepadManager::GamepadButton bouton)
{
    const auto tenu = m_tenus.find(qMakePair(manette, int(bouton)));
    if (tenu == m_tenus.end())
        return;
    // Copied out first, as erasing the entry invalidates the iterator.
    const int touche = tenu.value();
    m_tenus.erase(tenu);
    envoyer(touche, false);
}

void Manettes::axe(int manette, QGamepadManager::GamepadAxis axe, double valeur)
{
    if (axe != QGamepadManager::AxisLeftX && axe != QGamepadManager::AxisLeftY)
        return;
    // Created centred at the controller's first event; the axis that is not reported keeps its
    // last value.
    Stick &stick = m_sticks[manette];
    (axe == QGamepadManager::AxisLeftX ? stick.x : stick.y) = valeur;
    suivreStick(stick);
}

void Manettes::suivreStick(Stick &stick)
{
    const int avant = stick.directions;
    stick.directions = directionsStick(avant, stick.x, stick.y, m_zoneMorte);
    // Releases first, so that a key passed from one direction to the other
    // ends pressed.
    for (int i = 0; i < 4; ++i) {
        const int d = DIRECTIONS[i].direction;
        if ((avant & d) != 0 && (stick.directions & d) == 0) {
            envoyer(stick.touches[i], false);
            // Back to 0, so that a direction next entered during capture has no old key to
            // release.
            stick.touches[i] = 0;
        }
    }
    for (int i = 0; i < 4; ++i) {
        const int d = DIRECTIONS[i].direction;
        // Only directions entered by this move go further; one that is still held sends no second
        // press.
        if ((avant & d) != 0 || (stick.directions & d) == 0)
            continue;
        if (m_capture) {
            emit bouton(QLatin1String(DIRECTIONS[i].croix));
        } else {
            stick.touches[i] = m_directions.value(QLatin1String(DIRECTIONS[i].nom)).toInt();
            envoyer(stick.touches[i], true);
        }
    }
}

void Manettes::debranche(int manette)
{
    for (auto tenu = m_tenus.begin(); tenu != m_tenus.end();) {
        if (tenu.key().first == manette) {
            envoyer(tenu.value(), false);
            tenu = m_tenus.erase(tenu);
        } else {
            ++tenu;
        }
    }
    // A centred stick has no direction, so `suivreStick` releases the keys it still held before
    // the entry is forgotten.
    Stick &stick = m_sticks[manette];
    stick.x = 0;
    stick.y = 0;
    suivreStick(stick);
    m_sticks.remove(manette);
}

void Manettes::envoyer(int touche, bool appui)
{
    // Without a focused window the event is dropped, not kept for later.
    QWindow *fenetre = QGuiApplication::focusWindow();
    if (touche == 0 || !fenetre)
        return;
    QKeyEvent evenement(appui ? QEvent::KeyPress : QEvent::KeyRelease, touche, Qt::NoModifier);
    QGuiApplication::sendEvent(fenetre, &evenement);
}

}
