// banc_moteur: plays one game session headless, with the engine loaded from
// the resource blob exactly as the scene loads it, and prints its speed and
// its fingerprint.
//
//   banc_moteur [--pas N] [--graine S] [--mode M] [--niveau K]
//               [--difficulte D] [--entrees N:BITS,N:BITS,...]
//               [--pilote] [--jusqua-bilan] [--invulnerable] [--phase F]
//               [--remplir] [--memoire] [--rejouer]
//
// --entrees is the input script: segments of N steps holding the input bits
// BITS (1 left, 2 right, 4 up, 8 down, 16 fire, 32 firecracker, 64 slow),
// played in order and repeated until the session has made its steps.
// --pilote lets the demo pilot choose the bits instead (timed on its own);
// a game over is then followed by a continue, so that the stage plays on.
// --jusqua-bilan stops when the first stage tally begins (the boss is over).
// --invulnerable keeps Kavio untouchable; --phase F puts the boss into phase
// F as soon as it fights; --remplir tops the bullets up to 420 before each
// step with slow bullets from the top of the zone (with --invulnerable, a
// stress session that keeps the most bullets in flight).
// --memoire prints the process's resident memory after a garbage collection
// every 10,000 steps; --rejouer starts a new session with the same options
// whenever one is won, so that a long run stays in play.
#include "residente.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

struct Segment {
    int pas;
    int touches;
};

QString valeur(const QStringList &args, const QString &nom, const QString &defaut)
{
    const int i = args.indexOf(nom);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : defaut;
}

std::vector<Segment> lireEntrees(const QString &texte)
{
    std::vector<Segment> segments;
    for (const QString &morceau : texte.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList p = morceau.split(QLatin1Char(':'));
        bool ok1 = false, ok2 = false;
        const int n = p.value(0).toInt(&ok1);
        const int bits = p.value(1).toInt(&ok2);
        if (p.size() != 2 || !ok1 || !ok2 || n <= 0 || bits < 0 || bits > 127) {
            std::fprintf(stderr, "banc_moteur: bad input segment '%s'\n", qPrintable(morceau));
            std::exit(2);
        }
        segments.push_back({n, bits});
    }
    if (segments.empty())
        segments.push_back({1, 0});
    return segments;
}

struct Mesure {
    qint64 total = 0, pire = 0;
    int n = 0, pasDuPire = 0;
    // Step times by whole microseconds, so that measuring allocates nothing
    // while the session plays (the memory figure stays the session's own).
    std::vector<int> micros = std::vector<int>(10001, 0);
    void ajouter(qint64 ns)
    {
        ++n;
        ++micros[std::min<qint64>(ns / 1000, qint64(micros.size()) - 1)];
        total += ns;
        if (ns > pire) {
            pire = ns;
            pasDuPire = n;
        }
    }
    double moyenMs() const { return n > 0 ? double(total) / n / 1e6 : 0.0; }
    double pireMs() const { return double(pire) / 1e6; }
    // The time that the given share of the steps stay under, ms.
    double centileMs(double part) const
    {
        const int rang = int(part * n);
        int vus = 0;
        for (size_t us = 0; us < micros.size(); ++us) {
            vus += micros[us];
            if (vus > rang)
                return double(us + 1) / 1e3;
        }
        return pireMs();
    }
};

}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    const int nombre = valeur(args, QStringLiteral("--pas"), QStringLiteral("10000")).toInt();
    const QString graine = valeur(args, QStringLiteral("--graine"), QStringLiteral("1"));
    const QString mode = valeur(args, QStringLiteral("--mode"), QStringLiteral("arcade"));
    const int niveau = valeur(args, QStringLiteral("--niveau"), QStringLiteral("1")).toInt();
    const int difficulte = valeur(args, QStringLiteral("--difficulte"), QStringLiteral("1")).toInt();
    const std::vector<Segment> segments =
        lireEntrees(valeur(args, QStringLiteral("--entrees"), QStringLiteral("120:0,600:17,300:18,300:20,600:24")));

    const bool pilote = args.contains(QStringLiteral("--pilote"));
    const bool jusquaBilan = args.contains(QStringLiteral("--jusqua-bilan"));
    const bool invulnerable = args.contains(QStringLiteral("--invulnerable"));
    const bool memoire = args.contains(QStringLiteral("--memoire"));
    const bool remplir = args.contains(QStringLiteral("--remplir"));
    const bool rejouer = args.contains(QStringLiteral("--rejouer"));
    const int phase = valeur(args, QStringLiteral("--phase"), QStringLiteral("-1")).toInt();

    QQmlEngine moteur;
    QQmlComponent composant(&moteur);
    composant.setData("import QtQml 2.2\n"
                      "import \"qrc:/app/moteur/partie.js\" as Partie\n"
                      "import \"qrc:/app/moteur/ia.js\" as Ia\n"
                      "QtObject {\n"
                      "  property int balles: 0\n"
                      "  function creer(o) { return Partie.creer(o); }\n"
                      "  function pas(p, e) { Partie.pas(p, e); }\n"
                      "  function decider(p, e) { e.touches = Ia.decider(p); }\n"
                      "  function continuer(p) { return Partie.continuer(p); }\n"
                      "  function empreinte(p) { return Partie.empreinte(p); }\n"
                      "  function etat(p) { return p.etat + ' niveau ' + p.niveau + ' score ' + p.score\n"
                      "      + ' vaincus ' + p.vaincus.length + ' continues ' + p.continues\n"
                      "      + ' vies ' + p.joueur.vies; }\n"
                      "  function etatSeul(p) { return p.etat; }\n"
                      "  property int touches: 0\n"
                      "  property int premiereTouche: -1\n"
                      "  function compter(p) {\n"
                      "    for (var i = 0; i < p.evenements.length; i++)\n"
                      "      if (p.evenements[i].sorte === 'touche') {\n"
                      "        if (touches === 0) premiereTouche = p.pas;\n"
                      "        touches++;\n"
                      "      }\n"
                      "  }\n"
                      "  function bilan(p) { return p.etat === 'bilan' || p.etat === 'gagne'; }\n"
                      "  property int rayon: 0\n"
                      "  function ajuster(p, invulnerable, phase, remplir) {\n"
                      "    while (remplir && p.balles.length < Partie.REGLES.ballesMax) {\n"
                      "      rayon = (rayon + 37) & 255;\n"
                      "      Partie.poserBalle(p, (20 + (rayon * 200 >> 8)) * 256, 10 * 256, 40 + (rayon >> 1), 160 + (rayon & 63), rayon & 1, 0, 0);\n"
                      "    }\n"
                      "    if (invulnerable) p.joueur.invul = 1000;\n"
                      "    if (phase >= 0 && p.bossEtat === 'combat' && p.phase < phase) Partie.commencerPhase(p, phase);\n"
                      "    balles = p.balles.length;\n"
                      "  }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/banc_moteur.qml")));
    QObject *objet = composant.create();
    if (!objet) {
        std::fprintf(stderr, "banc_moteur: %s\n", qPrintable(composant.errorString()));
        return 1;
    }
    QJSValue banc = moteur.newQObject(objet);
    QJSValue creer = banc.property(QStringLiteral("creer"));
    QJSValue pas = banc.property(QStringLiteral("pas"));
    QJSValue decider = banc.property(QStringLiteral("decider"));
    QJSValue ajuster = banc.property(QStringLiteral("ajuster"));
    QJSValue etatSeul = banc.property(QStringLiteral("etatSeul"));
    QJSValue bilan = banc.property(QStringLiteral("bilan"));
    QJSValue compter = banc.property(QStringLiteral("compter"));

    QJSValue options = moteur.newObject();
    bool entiere = false;
    const int graineEntiere = graine.toInt(&entiere);
    options.setProperty(QStringLiteral("graine"), entiere ? QJSValue(graineEntiere) : QJSValue(graine));
    options.setProperty(QStringLiteral("mode"), mode);
    options.setProperty(QStringLiteral("niveau"), niveau);
    options.setProperty(QStringLiteral("difficulte"), difficulte);
    QJSValue partie = creer.call({options});

    std::vector<QJSValue> entrees;
    for (const Segment &s : segments) {
        QJSValue e = moteur.newObject();
        e.setProperty(QStringLiteral("touches"), s.touches);
        entrees.push_back(e);
    }
    QJSValue entreePilote = moteur.newObject();
    entreePilote.setProperty(QStringLiteral("touches"), 0);

    Mesure mesurePas, mesureDecider, mesureCharge;
    size_t segment = 0;
    int resteSegment = segments[0].pas;
    int joues = 0, premiereFin = -1, ballesMax = 0;
    long sommeBalles = 0;
    const bool ajustements = invulnerable || phase >= 0 || remplir;
    for (int i = 0; i < nombre; ++i) {
        if (ajustements)
            ajuster.call({partie, invulnerable, phase, remplir});
        QJSValue entree = entrees[segment];
        if (pilote) {
            QElapsedTimer t;
            t.start();
            decider.call({partie, entreePilote});
            mesureDecider.ajouter(t.nsecsElapsed());
            entree = entreePilote;
        }
        QElapsedTimer t;
        t.start();
        const QJSValue r = pas.call({partie, entree});
        const qint64 ns = t.nsecsElapsed();
        if (r.isError()) {
            std::fprintf(stderr, "banc_moteur: step %d: %s\n", i + 1, qPrintable(r.toString()));
            return 1;
        }
        mesurePas.ajouter(ns);
        ++joues;
        compter.call({partie});
        if (ajustements) {
            const int b = banc.property(QStringLiteral("balles")).toInt();
            ballesMax = std::max(ballesMax, b);
            sommeBalles += b;
            if (b >= 400)
                mesureCharge.ajouter(ns);
        }
        if (--resteSegment == 0) {
            segment = (segment + 1) % segments.size();
            resteSegment = segments[segment].pas;
        }
        if (pilote && etatSeul.call({partie}).toString() == QLatin1String("fin")) {
            if (premiereFin < 0)
                premiereFin = i + 1;
            banc.property(QStringLiteral("continuer")).call({partie});
        }
        if (jusquaBilan && bilan.call({partie}).toBool())
            break;
        if (rejouer && etatSeul.call({partie}).toString() == QLatin1String("gagne"))
            partie = creer.call({options});
        if (memoire && (i + 1) % 10000 == 0) {
            moteur.collectGarbage();
            std::printf("pas %d memoire %ld KiB\n", i + 1, residente());
        }
    }

    std::printf("session %s graine %s niveau %d difficulte %d pas %d\n", qPrintable(mode),
                qPrintable(graine), niveau, difficulte, joues);
    std::printf("fin %s\n", qPrintable(banc.property(QStringLiteral("etat")).call({partie}).toString()));
    std::printf("pas/s %.0f\n", mesurePas.total > 0 ? joues / (double(mesurePas.total) / 1e9) : 0.0);
    std::printf("ms/pas moyen %.4f pire %.3f (pas %d) 99%% %.3f 99,9%% %.3f\n", mesurePas.moyenMs(),
                mesurePas.pireMs(), mesurePas.pasDuPire, mesurePas.centileMs(0.99), mesurePas.centileMs(0.999));
    if (pilote) {
        std::printf("ms/decider moyen %.4f pire %.3f\n", mesureDecider.moyenMs(), mesureDecider.pireMs());
        std::printf("premiere fin %s\n", premiereFin < 0 ? "aucune" : qPrintable(QString::number(premiereFin)));
    }
    if (ajustements) {
        std::printf("balles max %d moyenne %.0f\n", ballesMax, joues > 0 ? double(sommeBalles) / joues : 0.0);
        std::printf("ms/pas a 400+ balles (%d pas) moyen %.4f pire %.3f 99,9%% %.3f\n", mesureCharge.n,
                    mesureCharge.moyenMs(), mesureCharge.pireMs(), mesureCharge.centileMs(0.999));
    }
    std::printf("vies perdues %d, la premiere au pas %d\n", banc.property(QStringLiteral("touches")).toInt(),
                banc.property(QStringLiteral("premiereTouche")).toInt());
    std::printf("empreinte %u\n",
                banc.property(QStringLiteral("empreinte")).call({partie}).toUInt());
    delete objet;
    return 0;
}
