/*
 * Reports controllers by polling XInput: one `Sondeur` reads the slots on a timer, compares each
 * reading with the one before and turns the differences into calls. `premier`, `suivre` and
 * `ecouter` all go through `sondeur()`, so the first of them to be called starts the polling.
 * Listeners therefore hear changes only, never a full state.
 */
#include "manettes.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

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
// Counted in timer periods: 60 x 16 ms is 960 ms.
constexpr int PERIODES_SLOT_VIDE = 60;

// The triggers have no bit in `wButtons`; they give 0 here and `enfonce` handles them before it
// asks for a mask.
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

// Triggers are analogue, so they count as down only above XInput's threshold.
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
        // Read at once instead of after the first period, so that `premier` has an answer on its
        // very first call.
        sonder();
    }

    struct Emplacement {
        bool connecte = false;
        XINPUT_GAMEPAD etat{};
    };
    std::array<Emplacement, XUSER_MAX_COUNT> emplacements{};
    // Entries are never erased, since `suivre` keeps their indices.
    std::vector<std::function<void()>> rappels;
    // Who hears the controllers, for as long as its object lives.
    struct Ecouteur {
        QPointer<QObject> contexte;
        Evenements evenements;
    };
    std::vector<Ecouteur> ecouteurs;

private:
    void sonder()
    {
        bool change = false;
        // True on rounds 0, 60, 120 and so on; the first round thus reads every slot.
        const bool tous = m_tour++ % PERIODES_SLOT_VIDE == 0;
        for (DWORD i = 0; i < XUSER_MAX_COUNT; i++) {
            Emplacement &s = emplacements[i];
            if (!s.connecte && !tous)
                continue;
            XINPUT_STATE etat{};
            const bool connecte = XInputGetState(i, &etat) == ERROR_SUCCESS;
            if (connecte != s.connecte)
                change = true;
            // An empty slot counts as a controller at rest. Unplugging with a button down
            // therefore reports its release, and a centred stick, before `debranche`; plugging in
            // with a button down reports a press.
            signaler(i, s.connecte ? s.etat : XINPUT_GAMEPAD{}, connecte ? etat.Gamepad : XINPUT_GAMEPAD{});
            if (s.connecte && !connecte)
                pour([i](const Evenements &e) { e.debranche(int(i)); });
            s.connecte = connecte;
            s.etat = connecte ? etat.Gamepad : XINPUT_GAMEPAD{};
        }
        // Called once all slots are up to date, so that a callback asking `premier` gets the new
        // state.
        if (change) {
            for (const auto &r : rappels)
                r();
        }
    }

    void pour(const std::function<void(const Evenements &)> &f)
    {
        for (const Ecouteur &e : ecouteurs) {
            if (e.contexte)
                f(e.evenements);
        }
    }

    // A thumb's reading from -1 to 1.
    static double axe(SHORT v) { return v < -32767 ? -1.0 : v / 32767.0; }

    // Each button that went down or up since the last reading, and the left
    // stick when it moved (XInput counts up as positive).
    void signaler(DWORD manette, const XINPUT_GAMEPAD &avant, const XINPUT_GAMEPAD &apres)
    {
        const int m = int(manette);
        for (const Bouton b : BOUTONS) {
            const bool appui = enfonce(b, apres);
            if (enfonce(b, avant) != appui)
                pour([m, b, appui](const Evenements &e) { e.bouton(m, b, appui); });
        }
        if (avant.sThumbLX != apres.sThumbLX || avant.sThumbLY != apres.sThumbLY) {
            // Y is negated because the interface has up as negative: a reading of 32767 gives -1,
            // and -32768 is held to -1 by `axe`, then becomes 1.
            const double x = axe(apres.sThumbLX), y = -axe(apres.sThumbLY);
            pour([m, x, y](const Evenements &e) { e.stick(m, x, y); });
        }
    }

    QTimer m_minuterie;
    unsigned m_tour = 0;
};

// One reader for the process, owned by the application object.
Sondeur *sondeur()
{
    // Becomes null when the application object deletes the reader, so a later call makes a new one
    // instead of using a dead pointer.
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
    // The entry is replaced, not erased, which keeps the other indices right. It must stay
    // callable, as calling an empty std::function throws. With `s` as receiver, the connection
    // also ends if the reader goes first.
    QObject::connect(contexte, &QObject::destroyed, s, [s, i] { s->rappels[i] = [] {}; });
}

void ecouter(QObject *contexte, Evenements evenements)
{
    // A button already held at this point is not announced; its release will be.
    sondeur()->ecouteurs.push_back({contexte, std::move(evenements)});
}

}
