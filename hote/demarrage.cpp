#include "demarrage.h"

#include "clavier_manettes.h"
#include "fauxfournisseur.h"
#include "journal.h"
#include "magasin.h"
#include "options.h"
#include "rediffusion.h"
#include "signaux.h"
#include "statistiques.h"
#include "vue.h"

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
    const int commande = commandeRediffusion(argc, argv);
    if (commande >= 0)
        return commande;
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
    // The controllers as keys, by the map the scene gives.
    vue->rootContext()->setContextProperty(QStringLiteral("manettesHote"), new ClavierManettes(application));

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

    if (option(arguments, "--plein-ecran")) {
        vue->showFullScreen();
    } else {
        vue->resize(1440, 810);
        vue->show();
    }

    const int resultat = application->exec();
    delete rapport;
    delete vue;
    signaux.reset();
    delete application;
    return resultat;
}

}
