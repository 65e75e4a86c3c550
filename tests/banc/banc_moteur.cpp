// banc_moteur: plays one game session headless, with the engine loaded from
// the resource blob exactly as the scene loads it, and prints its speed and
// its fingerprint.
//
//   banc_moteur [--pas N] [--graine S] [--mode M] [--niveau K]
//               [--difficulte D] [--entrees N:BITS,N:BITS,...]
//
// --entrees is the input script: segments of N steps holding the input bits
// BITS (1 left, 2 right, 4 up, 8 down, 16 fire, 32 firecracker, 64 slow),
// played in order and repeated until the session has made its steps.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>
#include <cstdio>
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

    QQmlEngine moteur;
    QQmlComponent composant(&moteur);
    composant.setData("import QtQml 2.2\n"
                      "import \"qrc:/app/moteur/partie.js\" as Partie\n"
                      "QtObject {\n"
                      "  function creer(o) { return Partie.creer(o); }\n"
                      "  function pas(p, e) { Partie.pas(p, e); }\n"
                      "  function empreinte(p) { return Partie.empreinte(p); }\n"
                      "  function etat(p) { return p.etat + ' niveau ' + p.niveau + ' score ' + p.score; }\n"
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

    qint64 total = 0, pire = 0;
    size_t segment = 0;
    int resteSegment = segments[0].pas;
    for (int i = 0; i < nombre; ++i) {
        QElapsedTimer t;
        t.start();
        pas.call({partie, entrees[segment]});
        const qint64 ns = t.nsecsElapsed();
        total += ns;
        pire = std::max(pire, ns);
        if (--resteSegment == 0) {
            segment = (segment + 1) % segments.size();
            resteSegment = segments[segment].pas;
        }
    }

    const double moyenMs = nombre > 0 ? double(total) / nombre / 1e6 : 0.0;
    std::printf("session %s graine %s niveau %d difficulte %d pas %d\n", qPrintable(mode),
                qPrintable(graine), niveau, difficulte, nombre);
    std::printf("fin %s\n", qPrintable(banc.property(QStringLiteral("etat")).call({partie}).toString()));
    std::printf("pas/s %.0f\n", total > 0 ? nombre / (double(total) / 1e9) : 0.0);
    std::printf("ms/pas moyen %.4f pire %.3f\n", moyenMs, double(pire) / 1e6);
    std::printf("empreinte %u\n",
                banc.property(QStringLiteral("empreinte")).call({partie}).toUInt());
    delete objet;
    return 0;
}
