// A small program around the real `Memoire` on the host's settings store.
//   garde garder <scores|reglages|progression|succes>
//       changes that record once the save is read, keeps it, and is killed by
//       SIGKILL the moment the keep announces itself: nothing after the keep
//       gets a chance to write.
//   garde lire
//       prints the four stored records and the time stamp, a line each.
#include "demarrage.h"
#include "sauvegarde.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

QString script(const QString &quoi)
{
    if (quoi == QLatin1String("scores"))
        return QStringLiteral("Stockage.inserer(scores, 'arcade', { nom: 'ZZZ', score: 500000, niveau: 4 }); garderScores()");
    if (quoi == QLatin1String("reglages"))
        return QStringLiteral("var r = Stockage.lireReglages(Stockage.ecrireReglages(reglages));"
                              " r.jeu.langue = 'pt-BR'; reglages = r; garderReglages()");
    if (quoi == QLatin1String("progression"))
        return QStringLiteral("Stockage.ennemiVu(progression, 'jonque'); garderProgression()");
    if (quoi == QLatin1String("succes"))
        return QStringLiteral("Succes.code(succes, 5); garderSucces()");
    return QString();
}

}

// Ends the process at once: no destructor, no flush, no event loop turn.
class Tueur : public QObject
{
    Q_OBJECT
public slots:
    void tuer() { ::kill(::getpid(), SIGKILL); }
};

int main(int argc, char **argv)
{
    fanalis::nommerProcessus();
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool garder = arguments.value(1) == QLatin1String("garder");
    const QString code = garder ? script(arguments.value(2)) : QString();
    if (garder && code.isEmpty())
        return 2;

    fanalis::SauvegardeEssai sauvegarde;
    if (!sauvegarde.lire())
        return 2;
    if (!garder) {
        printf("%s\n", qPrintable(sauvegarde.textes()));
        return 0;
    }
    Tueur tueur;
    QObject::connect(sauvegarde.memoire(), SIGNAL(changement()), &tueur, SLOT(tuer()));
    sauvegarde.evaluer(code);
    return 3;  // the keep never announced itself
}

#include "garde.moc"
