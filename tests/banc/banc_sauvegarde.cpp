// banc_sauvegarde: what keeping the save costs on the real settings store.
// A game that beats its best score keeps the achievements tracking after
// every step with events, and each keep is synced to disk before it returns;
// this plays such steps and prints the cost of the processing and of the keep.
//
//   banc_sauvegarde [--pas N] [--dossier D]
//
// The store goes to a fresh folder under D (default: the current folder, so
// that it lands on the disk the build is on rather than on a memory file system).
#include "demarrage.h"
#include "sauvegarde.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

QString valeur(const QStringList &args, const QString &nom, const QString &defaut)
{
    const int i = args.indexOf(nom);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : defaut;
}

struct Mesure {
    double somme = 0;
    double max = 0;
    void ajouter(double ms) { somme += ms; max = std::max(max, ms); }
};

}

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const int nombre = std::max(1, valeur(args, QStringLiteral("--pas"), QStringLiteral("300")).toInt());
    QTemporaryDir dossier(valeur(args, QStringLiteral("--dossier"), QDir::currentPath())
                          + QStringLiteral("/banc_sauvegarde-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", dossier.path().toLocal8Bit());
    fanalis::nommerProcessus();
    QGuiApplication application(argc, argv);

    fanalis::SauvegardeEssai sauvegarde;
    if (!sauvegarde.lire())
        return 2;
    sauvegarde.evaluer(QStringLiteral("Succes.debutPartie(succes, 'arcade', 1)"));

    Mesure traiter, garder, reglages;
    QElapsedTimer t;
    for (int i = 0; i < nombre; ++i) {
        t.start();
        // Each step catches a lantern, destroys a spirit and raises the score.
        const bool aGarder = sauvegarde.evaluer(QStringLiteral(
            "Succes.traiter(succes, [{ sorte: 'lanterne', chaine: %1 }, { sorte: 'detruit', ennemi: 'esprit_jade' }],"
            " { mode: 'arcade', score: %1 * 1000, chaine: %1, lanternes: %1 }, '20260101', 2).garder").arg(i + 1)).toBool();
        traiter.ajouter(t.nsecsElapsed() / 1e6);
        t.start();
        if (aGarder)
            sauvegarde.evaluer(QStringLiteral("garderSucces()"));
        garder.ajouter(t.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < 20; ++i) {
        t.start();
        sauvegarde.evaluer(QStringLiteral("garderReglages()"));
        reglages.ajouter(t.nsecsElapsed() / 1e6);
    }
    std::printf("traiter %d steps: mean %.3f ms, max %.3f ms\n", nombre, traiter.somme / nombre, traiter.max);
    std::printf("garderSucces %d keeps: mean %.3f ms, max %.3f ms\n", nombre, garder.somme / nombre, garder.max);
    std::printf("garderReglages 20 keeps: mean %.3f ms, max %.3f ms\n", reglages.somme / 20, reglages.max);
    return 0;
}
