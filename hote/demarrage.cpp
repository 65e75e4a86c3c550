#include "demarrage.h"

#include "fauxfournisseur.h"
#include "journal.h"
#include "magasin.h"
#include "options.h"
#include "signaux.h"
#include "statistiques.h"
#include "vue.h"

#include <QGamepadKeyNavigation>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>

#include <memory>

namespace fanalis {

namespace {

bool option(const QStringList &arguments, const char *nom)
{
    return arguments.contains(QLatin1String(nom));
}

// Pad buttons as the cabinet's keys: the d-pad moves, A and R2 fire, B, Y and
// R1 set off a firecracker, X, L1 and L2 slow down, Select inserts a coin and
// Start starts.
void reglerManettes(QGamepadKeyNavigation &navigation)
{
    navigation.setUpKey(Qt::Key_Up);
    navigation.setDownKey(Qt::Key_Down);
    navigation.setLeftKey(Qt::Key_Left);
    navigation.setRightKey(Qt::Key_Right);
    navigation.setButtonAKey(Qt::Key_Space);
    navigation.setButtonBKey(Qt::Key_X);
    navigation.setButtonXKey(Qt::Key_V);
    navigation.setButtonYKey(Qt::Key_X);
    navigation.setButtonL1Key(Qt::Key_V);
    navigation.setButtonR1Key(Qt::Key_X);
    navigation.setButtonL2Key(Qt::Key_V);
    navigation.setButtonR2Key(Qt::Key_Space);
    navigation.setButtonSelectKey(Qt::Key_5);
    navigation.setButtonStartKey(Qt::Key_F1);
    navigation.setActive(true);
}

}

void nommerProcessus()
{
    QCoreApplication::setOrganizationName(QStringLiteral("MORVANTE"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("morvante.fr"));
    QCoreApplication::setApplicationName(QStringLiteral("Fanalis"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.6.0"));
}

int lancer(int argc, char **argv, const QUrl &scene)
{
    nommerProcessus();
    const int fin = lireOptions(argc, argv);
    if (fin >= 0)
        return fin;
    // The catalogues are read from the program's own files by the scene's
    // XMLHttpRequest, which refuses local reads unless this is set.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    // Only the SDL2 back end of Qt Gamepad names the controllers, which the
    // on-screen help needs to pick its glyphs; the user's choice wins.
    if (!qEnvironmentVariableIsSet("QT_GAMEPAD"))
        qputenv("QT_GAMEPAD", "sdl2");
    // SDL would take SIGINT and SIGTERM for itself and do nothing with them.
    qputenv("SDL_NO_SIGNAL_HANDLERS", "1");

    Journal journal;
    auto *application = new QGuiApplication(argc, argv);
    journal.ouvert();
    auto signaux = std::make_unique<Signaux>();
    const QStringList arguments = application->arguments();
    const QString magasin = fichierMagasin();
    if (!magasin.isEmpty())
        verifierMagasin(magasin);

    auto *vue = new Vue;
    vue->engine()->addImportPath(QStringLiteral("qrc:/hote/qml"));
    vue->setResizeMode(QQuickView::SizeRootObjectToView);
    vue->setTitle(QStringLiteral("Fanalis"));
    vue->setColor(Qt::black);
    QObject::connect(vue->engine(), &QQmlEngine::quit, application, &QCoreApplication::quit);

    Fournisseur *fournisseur = choisirFournisseur(arguments, application);
    vue->rootContext()->setContextProperty(QStringLiteral("plateformeHote"), fournisseur);

    vue->setSource(scene);
    if (vue->status() != QQuickView::Ready) {
        delete vue;
        signaux.reset();
        delete application;
        return 1;
    }

    auto *rapport = new QTimer;
    Statistiques statistiques;
    if (option(arguments, "--ips")) {
        QObject::connect(vue, &QQuickWindow::frameSwapped, vue,
                         [&statistiques] { statistiques.image(); }, Qt::DirectConnection);
        QObject::connect(rapport, &QTimer::timeout, rapport,
                         [&statistiques] { statistiques.rapport(); });
        rapport->start(1000);
    }

    auto *navigation = new QGamepadKeyNavigation;
    reglerManettes(*navigation);

    if (option(arguments, "--plein-ecran")) {
        vue->showFullScreen();
    } else {
        vue->resize(1440, 810);
        vue->show();
    }

    const int resultat = application->exec();
    delete navigation;
    delete rapport;
    delete vue;
    signaux.reset();
    delete application;
    return resultat;
}

}
