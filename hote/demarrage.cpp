#include "demarrage.h"

#include "clavier_manettes.h"
#include "fauxfournisseur.h"
#include "rediffusion.h"
#include "statistiques.h"
#include "vue.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>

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
    const int commande = commandeRediffusion(argc, argv);
    if (commande >= 0)
        return commande;
    // The catalogues are read from the program's own files by the scene's
    // XMLHttpRequest, which refuses local reads unless this is set.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    nommerProcessus();
    // Only the SDL2 back end of Qt Gamepad names the controllers, which the
    // on-screen help needs to pick its glyphs; the user's choice wins.
    if (!qEnvironmentVariableIsSet("QT_GAMEPAD"))
        qputenv("QT_GAMEPAD", "sdl2");

    auto *application = new QGuiApplication(argc, argv);
    const QStringList arguments = application->arguments();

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
    delete application;
    return resultat;
}

}
