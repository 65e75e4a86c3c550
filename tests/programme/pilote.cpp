// A driver loaded into the real program with LD_PRELOAD, for the scripts of
// this folder: it reads one command a line on standard input and answers
// each with one line "PILOTE <answer>" on standard output.
//   eval <expression>    evaluated in the root scene's context (the ids
//                        memoire, borne, ecran... are in scope); the answer
//                        is its value as text, or "erreur <message>"
//   capture <file.png>   saves the window's picture; answers "ok" or "erreur"
//   premiere             the wall-clock time (ms since the epoch) at which the
//                        first frame showing the opening card was swapped,
//                        or 0 while there is none
//   manette bouton <b> <1|0>   controller 0's button b (Qt Gamepad's number)
//                        pressed or released, as the controller library
//                        announces a real one; answers "ok"
//   manette axe <a> <value>    controller 0's axis a moved to value (-1 to 1)
//   latence <keysym> <expression>   presses the key with a real X event
//                        (XTest), finds the first swapped frame whose state
//                        gives the expression another value, then releases
//                        the key; answers "<frames> <ms>": frames swapped
//                        since the press, that one included, and the time
//                        from the press to its swap; "erreur ..." after 2 s
// With the cabinet's clock stopped (borne.horlogeActive(false)), a script
// steps the game by hand where waiting in real time would be long.
#include <QCoreApplication>
#include <QGamepadManager>
#include <QGuiApplication>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QSocketNotifier>

#include <QDateTime>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

class Pilote : public QObject
{
public:
    explicit Pilote(QObject *parent)
        : QObject(parent)
        , m_notifieur(STDIN_FILENO, QSocketNotifier::Read, this)
    {
        connect(&m_notifieur, &QSocketNotifier::activated, this, [this] { lire(); });
        // The window appears while the host starts: watch for it.
        auto *guet = new QTimer(this);
        connect(guet, &QTimer::timeout, this, [this, guet] {
            if (QQuickView *v = vue()) {
                guet->stop();
                suivreImages(v);
            }
        });
        guet->start(1);
    }

private:
    // The cabinet's state is read on the GUI thread after the animations of
    // a frame; the frame synchronised from a state showing the opening card
    // is the next one swapped.
    void suivreImages(QQuickView *v)
    {
        // Once armed it lets go, so that it costs the frames measured nothing.
        m_guetImages = connect(v, &QQuickWindow::afterAnimating, this, [this, v] {
            QObject *racine = v->rootObject();
            QObject *borne = racine ? racine->findChild<QObject *>(QStringLiteral("borne")) : nullptr;
            if (borne && borne->property("version").toInt() > 0
                && borne->property("scene").toString() == QLatin1String("mire")) {
                m_arme = true;
                disconnect(m_guetImages);
            }
        });
        connect(v, &QQuickWindow::frameSwapped, v, [this] {
            qint64 zero = 0;
            if (m_arme)
                m_premiere.compare_exchange_strong(zero, QDateTime::currentMSecsSinceEpoch());
        }, Qt::DirectConnection);
        suivreLatence(v);
    }

    static qint64 ns()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // The state is read after the animations of each frame (the cabinet's
    // clock steps there); the frame synchronised from the first state that
    // differs shows the effect, and is the next one swapped after that
    // synchronisation, whichever thread renders.
    void suivreLatence(QQuickView *v)
    {
        connect(v, &QQuickWindow::afterAnimating, this, [this] {
            if (m_mesure && !m_vu && m_expression->evaluate().toString() != m_avant)
                m_vu = true;
        });
        connect(v, &QQuickWindow::beforeSynchronizing, v, [this] {
            if (m_vu)
                m_synchronise = true;
        }, Qt::DirectConnection);
        connect(v, &QQuickWindow::frameSwapped, v, [this] {
            if (!m_mesure)
                return;
            const int images = ++m_images;
            if (!m_synchronise)
                return;
            m_mesure = false;
            const qint64 duree = ns() - m_t0;
            QMetaObject::invokeMethod(this, [this, images, duree] { finirLatence(QString::asprintf("%d %.1f", images, duree / 1e6)); },
                                      Qt::QueuedConnection);
        }, Qt::DirectConnection);
    }

    // Answers later, when the frame has been seen or the wait is over.
    bool latence(const QString &ligne)
    {
        QQuickView *v = vue();
        QObject *racine = v ? v->rootObject() : nullptr;
        const int blanc = ligne.indexOf(QLatin1Char(' '), 8);
        if (!racine || blanc < 0 || m_mesure || !m_x11)
            return false;
        m_touche = XKeysymToKeycode(m_x11.get(), XStringToKeysym(ligne.mid(8, blanc - 8).toLatin1().constData()));
        if (m_touche == 0)
            return false;
        m_expression.reset(new QQmlExpression(qmlContext(racine), racine, ligne.mid(blanc + 1)));
        m_avant = m_expression->evaluate().toString();
        m_vu = false;
        m_synchronise = false;
        m_images = 0;
        XTestFakeKeyEvent(m_x11.get(), m_touche, True, 0);
        XFlush(m_x11.get());
        m_t0 = ns();
        m_mesure = true;
        const int numero = ++m_numero;
        QTimer::singleShot(2000, this, [this, numero] {
            if (numero == m_numero && m_mesure.exchange(false))
                finirLatence(QStringLiteral("erreur no change within 2 s"));
        });
        return true;
    }

    void finirLatence(const QString &reponse)
    {
        if (m_touche == 0)
            return;
        XTestFakeKeyEvent(m_x11.get(), m_touche, False, 0);
        XFlush(m_x11.get());
        m_touche = 0;
        repondre(reponse);
    }

    void lire()
    {
        char tampon[4096];
        const ssize_t n = ::read(STDIN_FILENO, tampon, sizeof tampon);
        if (n <= 0) {
            m_notifieur.setEnabled(false);
            return;
        }
        m_recu.append(tampon, size_t(n));
        for (size_t fin = m_recu.find('\n'); fin != std::string::npos; fin = m_recu.find('\n')) {
            const QString ligne = QString::fromUtf8(m_recu.data(), int(fin));
            m_recu.erase(0, fin + 1);
            // A latency measurement answers later, once its frame is seen.
            if (ligne.startsWith(QLatin1String("latence ")) && latence(ligne))
                continue;
            repondre(executer(ligne));
        }
    }

    static QQuickView *vue()
    {
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if (auto *v = qobject_cast<QQuickView *>(w))
                return v;
        return nullptr;
    }

    QString executer(const QString &ligne) const
    {
        QQuickView *v = vue();
        QObject *racine = v ? v->rootObject() : nullptr;
        if (!racine)
            return QStringLiteral("erreur no scene");
        if (ligne.startsWith(QLatin1String("eval "))) {
            QQmlExpression expression(qmlContext(racine), racine, ligne.mid(5));
            const QVariant valeur = expression.evaluate();
            if (expression.hasError())
                return QStringLiteral("erreur ") + expression.error().toString();
            if (valeur.userType() == qMetaTypeId<QJSValue>())
                return valeur.value<QJSValue>().toString();
            return valeur.toString();
        }
        if (ligne == QLatin1String("premiere"))
            return QString::number(m_premiere.load());
        if (ligne.startsWith(QLatin1String("latence ")))
            return QStringLiteral("erreur latence <keysym> <expression>");
        if (ligne.startsWith(QLatin1String("manette ")))
            return manette(ligne.split(QLatin1Char(' ')));
        if (ligne.startsWith(QLatin1String("capture ")))
            return v->grabWindow().save(ligne.mid(8)) ? QStringLiteral("ok") : QStringLiteral("erreur");
        return QStringLiteral("erreur unknown command");
    }

    static QString manette(const QStringList &mots)
    {
        QGamepadManager *gestion = QGamepadManager::instance();
        if (mots.size() == 4 && mots[1] == QLatin1String("bouton")) {
            const auto bouton = QGamepadManager::GamepadButton(mots[2].toInt());
            if (mots[3] == QLatin1String("1"))
                emit gestion->gamepadButtonPressEvent(0, bouton, 1.0);
            else
                emit gestion->gamepadButtonReleaseEvent(0, bouton);
            return QStringLiteral("ok");
        }
        if (mots.size() == 4 && mots[1] == QLatin1String("axe")) {
            emit gestion->gamepadAxisEvent(0, QGamepadManager::GamepadAxis(mots[2].toInt()), mots[3].toDouble());
            return QStringLiteral("ok");
        }
        return QStringLiteral("erreur manette bouton|axe <n> <value>");
    }

    static void repondre(const QString &reponse)
    {
        std::printf("PILOTE %s\n", qPrintable(reponse));
        std::fflush(stdout);
    }

    QSocketNotifier m_notifieur;
    std::string m_recu;
    QMetaObject::Connection m_guetImages;
    std::atomic<bool> m_arme{false};
    std::atomic<qint64> m_premiere{0};

    std::unique_ptr<Display, int (*)(Display *)> m_x11{XOpenDisplay(nullptr), XCloseDisplay};
    std::unique_ptr<QQmlExpression> m_expression;
    QString m_avant;
    unsigned m_touche = 0;
    int m_numero = 0;
    qint64 m_t0 = 0;
    std::atomic<bool> m_mesure{false};
    std::atomic<bool> m_vu{false};
    std::atomic<bool> m_synchronise{false};
    std::atomic<int> m_images{0};
};

void demarrer()
{
    new Pilote(QCoreApplication::instance());
}

}

Q_COREAPP_STARTUP_FUNCTION(demarrer)
