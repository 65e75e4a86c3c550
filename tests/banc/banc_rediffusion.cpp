// banc_rediffusion: the replays' figures. Records games played by the demo
// pilot (parties_pilotees.qml) across the modes until an hour of play,
// 216,000 steps, is recorded, then verifies every replay as `fanalis
// --verifier` does, and prints the verification speed, the replay text per
// minute of play (keys alone, and with pointer stretches) and what recording
// costs per step.
//
//   banc_rediffusion [--pas N]     N steps in all instead of 216,000
//   banc_rediffusion --doree FILE  writes the tests' golden replay to FILE
#include "demarrage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>

#include <cstdio>
#include <vector>

namespace {

// One recorded game, kept in memory between the recording loop and the verification loop. The pas
// field holds the steps really played, which can be fewer than the limit given, and pointeur picks
// the size total the game counts towards.
struct Partie {
    QString texte;
    int pas = 0;
    bool pointeur = false;
};

QJSValue options(QQmlEngine &moteur, const char *mode, int niveau, int vies, int graine)
{
    QJSValue o = moteur.newObject();
    o.setProperty(QStringLiteral("mode"), QLatin1String(mode));
    o.setProperty(QStringLiteral("niveau"), niveau);
    o.setProperty(QStringLiteral("difficulte"), 1);
    o.setProperty(QStringLiteral("vies"), vies);
    o.setProperty(QStringLiteral("graine"), graine);
    // Only this mode gets a day. It is a constant, so the options are the same whatever the date
    // of the run.
    if (qstrcmp(mode, "defi") == 0)
        o.setProperty(QStringLiteral("jour"), QStringLiteral("20261218"));
    return o;
}

// 3,600 steps make a minute, so 5,000 bytes over 7,200 steps give 2,500 per minute. Zero steps
// give 0, which happens for the pointer total when a short --pas ends within the first game.
double parMinute(double octets, double pas)
{
    return pas > 0 ? octets / (pas / 3600.0) : 0.0;
}

}

int main(int argc, char **argv)
{
    fanalis::nommerProcessus();
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    const int iPas = args.indexOf(QStringLiteral("--pas"));
    const int total = iPas >= 0 && iPas + 1 < args.size() ? args.at(iPas + 1).toInt() : 216000;
    const int iDoree = args.indexOf(QStringLiteral("--doree"));

    QQmlEngine moteur;
    QQmlComponent composant(&moteur, QUrl::fromLocalFile(QStringLiteral(FANALIS_PARTIES_PILOTEES)));
    QObject *objet = composant.create();
    if (!objet) {
        std::fprintf(stderr, "banc_rediffusion: %s\n", qPrintable(composant.errorString()));
        return 1;
    }
    QJSValue banc = moteur.newQObject(objet);
    QJSValue jouer = banc.property(QStringLiteral("jouer"));
    QJSValue verifier = banc.property(QStringLiteral("verifier"));

    if (iDoree >= 0) {
        // Arcade mode from stage 1 with two lives and two continues, the
        // pointer now and then: falls, continues, a boss and a tally.
        const QJSValue r = jouer.call({options(moteur, "arcade", 1, 2, 7920), true, 2, 15000,
                                       QCoreApplication::applicationVersion()});
        // value() gives an empty name when --doree is the last argument, so the opening fails and
        // the error below is printed.
        QFile f(args.value(iDoree + 1));
        if (!f.open(QIODevice::WriteOnly) || f.write(r.property(QStringLiteral("texte")).toString().toUtf8()) < 0) {
            std::fprintf(stderr, "banc_rediffusion: cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
        std::printf("%s\n", qPrintable(verifier.call({r.property(QStringLiteral("texte"))}).toString()));
        return 0;
    }

    // The modes in turn, each game at most 10 minutes.
    struct Choix { const char *mode; int niveau, vies, continues; bool pointeur; };
    // Rows with and without the pointer alternate, three of each, so a full round feeds both size
    // averages. The modulo in the loop below must match the number of rows.
    const Choix choix[] = {
        {"arcade", 1, 3, 3, false}, {"arcade", 1, 3, 3, true}, {"lune", 1, 3, 2, false},
        {"caravane", 1, 3, 0, true}, {"defi", 4, 3, 0, false}, {"entrainement", 5, 3, 0, true},
    };
    std::vector<Partie> parties;
    int enregistres = 0;
    QElapsedTimer horloge;
    horloge.start();
    // The loop counts steps, not games, and ends only because games add steps to the total.
    for (int k = 0; enregistres < total; ++k) {
        const Choix &c = choix[k % 6];
        // Each game gets its own seed, the same from run to run: 7920 for the first, 15839 for the
        // second.
        const int graine = 1 + (k + 1) * 7919;
        // The last game is given only the steps still missing: with 200,000 of 216,000 recorded,
        // its limit is 16,000 instead of 36,000.
        const QJSValue r = jouer.call({options(moteur, c.mode, c.niveau, c.vies, graine), c.pointeur, c.continues,
                                       std::min(36000, total - enregistres), QCoreApplication::applicationVersion()});
        // An exception thrown in the script comes back as an error value, so it has to be tested
        // before the properties are read.
        if (r.isError()) {
            std::fprintf(stderr, "banc_rediffusion: %s\n", qPrintable(r.toString()));
            return 1;
        }
        Partie p{r.property(QStringLiteral("texte")).toString(), r.property(QStringLiteral("pas")).toInt(), c.pointeur};
        enregistres += p.pas;
        // size() counts UTF-16 units, which equal bytes as long as the replay text is plain ASCII.
        std::printf("%-12s graine %6d pointeur %d pas %6d score %7d texte %6d octets %5.0f octets/min\n", c.mode,
                    graine, c.pointeur, p.pas, r.property(QStringLiteral("score")).toInt(), int(p.texte.size()),
                    parMinute(p.texte.size(), p.pas));
        parties.push_back(p);
    }
    std::printf("enregistrement de %d pas en %.1f s (le pilote compris)\n", enregistres, horloge.elapsed() / 1000.0);

    // Verification runs in a loop of its own, so the time spent playing and piloting stays out of
    // its figures.
    qint64 nsVerification = 0, nsNoter = 0;
    QJSValue relire = banc.property(QStringLiteral("relire"));
    double octetsTouches = 0, pasTouches = 0, octetsPointeur = 0, pasPointeur = 0;
    for (const Partie &p : parties) {
        QElapsedTimer t;
        t.start();
        const QString ligne = verifier.call({p.texte}).toString();
        nsVerification += t.nsecsElapsed();
        // A single replay that does not verify ends the run with status 1, before any of the
        // summary figures are printed.
        if (!ligne.startsWith(QLatin1String("ok "))) {
            std::fprintf(stderr, "banc_rediffusion: %s\n", qPrintable(ligne));
            return 1;
        }
        // The same text is read twice with only the flag changed. Adding the first time and
        // subtracting the second cancels the shared work: 520 ms then 500 ms adds 20 ms. Timing
        // noise can make one game's share negative.
        t.restart();
        relire.call({p.texte, true});
        nsNoter += t.nsecsElapsed();
        t.restart();
        relire.call({p.texte, false});
        nsNoter -= t.nsecsElapsed();
        (p.pointeur ? octetsPointeur : octetsTouches) += p.texte.size();
        (p.pointeur ? pasPointeur : pasTouches) += p.pas;
    }
    const double secondes = nsVerification / 1e9;
    // The hour is scaled from the measured speed, so a shorter run gives it too: 36,000 steps in
    // 1.5 s are 24,000 per second, hence 9 s.
    std::printf("verification: %d pas en %.2f s, %.0f pas/s; une heure (216000 pas) en %.2f s\n", enregistres,
                secondes, enregistres / secondes, 216000 / (enregistres / secondes));
    // The rates come from summed bytes and summed steps, so long games weigh more than short ones.
    std::printf("taille: touches seules %.0f octets/min, avec le pointeur %.0f octets/min\n",
                parMinute(octetsTouches, pasTouches), parMinute(octetsPointeur, pasPointeur));
    // The step's figure is the whole verifier call divided by the steps, and the percentage sets
    // the recording cost against that same time.
    std::printf("enregistrement: %.3f us/pas, le pas lui-meme %.1f us/pas (%.1f %%)\n", nsNoter / 1e3 / enregistres,
                nsVerification / 1e3 / enregistres, 100.0 * nsNoter / nsVerification);
    // create() leaves the object to its caller, and it is deleted here while the engine, a local
    // of main, still exists.
    delete objet;
    return 0;
}
