#include "manettes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <windows.h>
#include <xinput.h>

#include <array>
#include <vector>

namespace fanalis::manettes {

namespace {

// XInput has no notice of plugging: the four slots are read every 16 ms while
// a controller sits in them, an empty slot once a second (reading an empty
// slot is slow).
constexpr int PERIODE_MS = 16;
constexpr int PERIODES_SLOT_VIDE = 60;

WORD masque(Bouton b)
{
    switch (b) {
    case Bouton::Haut: return XINPUT_GAMEPAD_DPAD_UP;
    case Bouton::Bas: return XINPUT_GAMEPAD_DPAD_DOWN;
    case Bouton::Gauche: return XINPUT_GAMEPAD_DPAD_LEFT;
    case Bouton::Droite: return XINPUT_GAMEPAD_DPAD_RIGHT;
    case Bouton::A: return XINPUT_GAMEPAD_A;
    case Bouton::B: return XINPUT_GAMEPAD_B;
    case Bouton::X: return XINPUT_GAMEPAD_X;
    case Bouton::Y: return XINPUT_GAMEPAD_Y;
    case Bouton::L1: return XINPUT_GAMEPAD_LEFT_SHOULDER;
    case Bouton::R1: return XINPUT_GAMEPAD_RIGHT_SHOULDER;
    case Bouton::Select: return XINPUT_GAMEPAD_BACK;
    case Bouton::Start: return XINPUT_GAMEPAD_START;
    case Bouton::L2:
    case Bouton::R2: break;
    }
    return 0;
}

bool enfonce(Bouton b, const XINPUT_GAMEPAD &g)
{
    if (b == Bouton::L2)
        return g.bLeftTrigger > XINPUT_GAMEPAD_TRIGGER_THRESHOLD;
    if (b == Bouton::R2)
        return g.bRightTrigger > XINPUT_GAMEPAD_TRIGGER_THRESHOLD;
    return (g.wButtons & masque(b)) != 0;
}

class Sondeur : public QObject
{
public:
    explicit Sondeur(QObject *parent)
        : QObject(parent)
    {
        QObject::connect(&m_minuterie, &QTimer::timeout, this, [this] { sonder(); });
        m_minuterie.start(PERIODE_MS);
        sonder();
    }

    struct Emplacement {
        bool connecte = false;
        XINPUT_GAMEPAD etat{};
    };
    std::array<Emplacement, XUSER_MAX_COUNT> emplacements{};
    std::vector<std::function<void()>> rappels;
    QPointer<QObject> navigation;

private:
    void sonder()
    {
        bool change = false;
        const bool tous = m_tour++ % PERIODES_SLOT_VIDE == 0;
        for (DWORD i = 0; i < XUSER_MAX_COUNT; i++) {
            Emplacement &s = emplacements[i];
            if (!s.connecte && !tous)
                continue;
            XINPUT_STATE etat{};
            const bool connecte = XInputGetState(i, &etat) == ERROR_SUCCESS;
            if (connecte != s.connecte)
                change = true;
            if (navigation)
                envoyer(s.connecte ? s.etat : XINPUT_GAMEPAD{}, connecte ? etat.Gamepad : XINPUT_GAMEPAD{});
            s.connecte = connecte;
            s.etat = connecte ? etat.Gamepad : XINPUT_GAMEPAD{};
        }
        if (change) {
            for (const auto &r : rappels)
                r();
        }
    }

    // Each button that went down or up since the last reading, as the press
    // or release of its key.
    static void envoyer(const XINPUT_GAMEPAD &avant, const XINPUT_GAMEPAD &apres)
    {
        QWindow *fenetre = QGuiApplication::focusWindow();
        if (!fenetre)
            return;
        for (const Touche &t : TOUCHES) {
            const bool a = enfonce(t.bouton, avant), b = enfonce(t.bouton, apres);
            if (a == b)
                continue;
            QKeyEvent e(b ? QEvent::KeyPress : QEvent::KeyRelease, t.touche, Qt::NoModifier);
            QGuiApplication::sendEvent(fenetre, &e);
        }
    }

    QTimer m_minuterie;
    unsigned m_tour = 0;
};

// One reader for the process, owned by the application object.
Sondeur *sondeur()
{
    static QPointer<Sondeur> s;
    if (!s)
        s = new Sondeur(QCoreApplication::instance());
    return s;
}

}

QString premier()
{
    // XInput gives controllers no name.
    for (const auto &s : sondeur()->emplacements) {
        if (s.connecte)
            return QStringLiteral("");
    }
    return QString();
}

void suivre(QObject *contexte, std::function<void()> rappel)
{
    Sondeur *s = sondeur();
    const size_t i = s->rappels.size();
    s->rappels.push_back(std::move(rappel));
    QObject::connect(contexte, &QObject::destroyed, s, [s, i] { s->rappels[i] = [] {}; });
}

QObject *creerNavigation()
{
    auto *navigation = new QObject;
    sondeur()->navigation = navigation;
    return navigation;
}

}
