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

#include <atomic>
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
};

void demarrer()
{
    new Pilote(QCoreApplication::instance());
}

}

Q_COREAPP_STARTUP_FUNCTION(demarrer)
