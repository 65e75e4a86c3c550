/*
 * Turns controller buttons and the stick into synthetic Qt key events. Button events go through
 * appui and relache, which share m_tenus; stick positions go through suivreStick, which compares
 * the direction bits from directionsStick with those kept in the Stick. Both paths remember the
 * key code at press time and give that same code to envoyer at release, so the maps and the
 * capture flag may change while something is held. Unplugging drains both records.
 */
#include "clavier_manettes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <cmath>

namespace fanalis {

namespace {

// The row order is shared: penchants in directionsStick and Stick::touches use the same index, so
// a row moved here must move in penchants too. The croix names are those nomBouton gives the
// d-pad.
const struct {
    ClavierManettes::Direction direction;
    const char *nom;
    const char *croix;
} DIRECTIONS[] = {
    {ClavierManettes::Haut, "haut", "croix_haut"},
    {ClavierManettes::Bas, "bas", "croix_bas"},
    {ClavierManettes::Gauche, "gauche", "croix_gauche"},
    {ClavierManettes::Droite, "droite", "croix_droite"},
};

}

ClavierManettes::ClavierManettes(QObject *parent)
    : QObject(parent)
{
    manettes::ecouter(this, {[this](int manette, manettes::Bouton b, bool oui) {
                                 oui ? appui(manette, b) : relache(manette, b);
                             },
                             [this](int manette, double x, double y) { stick(manette, x, y); },
                             [this](int manette) { debranche(manette); }});
}

int ClavierManettes::directionsStick(int avant, double x, double y, double zone)
{
    const double r = std::hypot(x, y);
    // Out past the edge, back in only a little inside it: a stick resting on
    // the edge does not chatter.
    if (r <= (avant != 0 ? zone - HYSTERESE : zone))
        return 0;
    // Dividing by the radius leaves only the angle, in the row order of DIRECTIONS, with y growing
    // downwards. At (0.6, 0.3), r is about 0.67, right gives 0.89 and down 0.45, both above
    // SECTEUR, so the result is Droite | Bas, 10.
    const double penchants[] = {-y / r, y / r, -x / r, x / r};
    int d = 0;
    for (int i = 0; i < 4; ++i) {
        const int direction = DIRECTIONS[i].direction;
        // A direction already held stays until its share falls to about 0.33, some 19 degrees from
        // the other axis, instead of 22.5.
        if (penchants[i] > ((avant & direction) != 0 ? SECTEUR - HYSTERESE : SECTEUR))
            d |= direction;
    }
    return d;
}

QString ClavierManettes::nomBouton(manettes::Bouton bouton)
{
    using manettes::Bouton;
    switch (bouton) {
    case Bouton::Haut: return QStringLiteral("croix_haut");
    case Bouton::Bas: return QStringLiteral("croix_bas");
    case Bouton::Gauche: return QStringLiteral("croix_gauche");
    case Bouton::Droite: return QStringLiteral("croix_droite");
    case Bouton::A: return QStringLiteral("sud");
    case Bouton::B: return QStringLiteral("est");
    case Bouton::X: return QStringLiteral("ouest");
    case Bouton::Y: return QStringLiteral("nord");
    case Bouton::L1: return QStringLiteral("l1");
    case Bouton::R1: return QStringLiteral("r1");
    case Bouton::L2: return QStringLiteral("l2");
    case Bouton::R2: return QStringLiteral("r2");
    case Bouton::Select: return QStringLiteral("select");
    case Bouton::Start: return QStringLiteral("start");
    }
    return QString();
}

void ClavierManettes::setBoutons(const QVariantMap &boutons)
{
    if (boutons == m_boutons)
        return;
    m_boutons = boutons;
    emit boutonsChanged();
}

void ClavierManettes::setDirections(const QVariantMap &directions)
{
    if (directions == m_directions)
        return;
    m_directions = directions;
    emit directionsChanged();
}

void ClavierManettes::setZoneMorte(double zone)
{
    if (zone == m_zoneMorte)
        return;
    m_zoneMorte = zone;
    emit zoneMorteChanged();
}

void ClavierManettes::setCapture(bool capture)
{
    if (capture == m_capture)
        return;
    // Keys already down are not released here; their stored codes go out when the button or
    // direction is let go.
    m_capture = capture;
    emit captureChanged();
}

void ClavierManettes::appui(int manette, manettes::Bouton bouton)
{
    const QString nom = nomBouton(bouton);
    const QPair<int, int> cle(manette, int(bouton));
    // The triggers may repeat their press while their value changes.
    if (m_tenus.contains(cle))
        return;
    if (m_capture) {
        // The zero marks the button as held without a key: repeats are still ignored, and its
        // release sends nothing even if capture has ended by then.
        m_tenus.insert(cle, 0);
        emit this->bouton(nom);
        return;
    }
    // A name the map lacks gives 0, which is recorded all the same but sends nothing.
    const int touche = m_boutons.value(nom).toInt();
    m_tenus.insert(cle, touche);
    envoyer(touche, true);
}

void ClavierManettes::relache(int manette, manettes::Bouton bouton)
{
    const auto tenu = m_tenus.find(qMakePair(manette, int(bouton)));
    if (tenu == m_tenus.end())
        return;
    const int touche = tenu.value();
    m_tenus.erase(tenu);
    envoyer(touche, false);
}

void ClavierManettes::stick(int manette, double x, double y)
{
    suivreStick(m_sticks[manette], x, y);
}

void ClavierManettes::suivreStick(Stick &stick, double x, double y)
{
    const int avant = stick.directions;
    stick.directions = directionsStick(avant, x, y, m_zoneMorte);
    // Releases first, so that a key passed from one direction to the other
    // ends pressed.
    for (int i = 0; i < 4; ++i) {
        const int d = DIRECTIONS[i].direction;
        if ((avant & d) != 0 && (stick.directions & d) == 0) {
            // The stored key is 0 for a direction that went down during capture, so nothing is
            // sent.
            envoyer(stick.touches[i], false);
            stick.touches[i] = 0;
        }
    }
    for (int i = 0; i < 4; ++i) {
        const int d = DIRECTIONS[i].direction;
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

void ClavierManettes::debranche(int manette)
{
    for (auto tenu = m_tenus.begin(); tenu != m_tenus.end();) {
        if (tenu.key().first == manette) {
            envoyer(tenu.value(), false);
            tenu = m_tenus.erase(tenu);
        } else {
            ++tenu;
        }
    }
    // A centred position makes directionsStick return 0, so suivreStick releases the directions
    // still held before the entry is dropped.
    suivreStick(m_sticks[manette], 0, 0);
    m_sticks.remove(manette);
}

void ClavierManettes::envoyer(int touche, bool appui)
{
    QWindow *fenetre = QGuiApplication::focusWindow();
    if (touche == 0 || !fenetre)
        return;
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QKeyEvent evenement(appui ? QEvent::KeyPress : QEvent::KeyRelease, touche, Qt::NoModifier);
    QGuiApplication::sendEvent(fenetre, &evenement);
}

}
