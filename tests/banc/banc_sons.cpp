// What a player hears: plays through the real audio path (a PulseAudio server
// with a null sink, started by lecture_sons.sh) and records the sink's monitor
// with parec, then prints the delay from jouer() to sound for effects, a
// voice and a jingle, and the gap at the seam of a music loop.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int TAUX = 44100;

struct Enregistrement {
    QProcess parec;
    QElapsedTimer horloge;
    std::vector<float> s;
    std::vector<std::pair<size_t, double>> arrivees; // samples so far, ms at arrival
    QByteArray reste;

    void demarrer()
    {
        QObject::connect(&parec, &QProcess::readyReadStandardOutput, [this]() {
            reste += parec.readAllStandardOutput();
            const int n = reste.size() / 4;
            const float *f = reinterpret_cast<const float *>(reste.constData());
            s.insert(s.end(), f, f + n);
            reste.remove(0, n * 4);
            arrivees.push_back({s.size(), static_cast<double>(horloge.nsecsElapsed()) / 1e6});
        });
        parec.start(QStringLiteral("parec"), {QStringLiteral("--device=nul.monitor"), QStringLiteral("--format=float32le"),
                                              QStringLiteral("--channels=1"), QStringLiteral("--rate=44100"),
                                              QStringLiteral("--latency-msec=5"), QStringLiteral("--raw")});
        horloge.start();
    }
    // Wall time (ms) at which sample i was heard.
    double instant(size_t i) const
    {
        for (const auto &a : arrivees)
            if (a.first > i)
                return a.second - (a.first - 1 - i) * 1000.0 / TAUX;
        return -1.0;
    }
    // First sample after wall time t above the threshold, or npos.
    size_t apres(double t, float seuil) const
    {
        for (size_t i = 0; i < s.size(); i++)
            if (std::fabs(s[i]) > seuil && instant(i) >= t)
                return i;
        return static_cast<size_t>(-1);
    }
};

void attendre(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlEngine moteur;
    QQmlComponent c(&moteur);
    c.setData("import QtQuick 2.4\nimport \"qrc:/app/son\"\nSons {}", QUrl(QStringLiteral("qrc:/banc/sons.qml")));
    QObject *sons = c.create();
    if (!sons) {
        std::fprintf(stderr, "%s\n", qPrintable(c.errorString()));
        return 1;
    }
    Enregistrement e;
    e.demarrer();
    for (int k = 0; k < 50 && e.s.size() < TAUX; k++)
        attendre(100);
    if (e.s.empty()) {
        std::fprintf(stderr, "nothing recorded: is the PulseAudio server up?\n");
        return 1;
    }

    // Delay of each effect and voice from the request to its first sound.
    // The last one is a jingle, on the music channel.
    for (const char *id : {"curseur", "curseur", "tir", "valide", "impact", "credit", "voix_partez", "curseur", "reprise"}) {
        const double t = static_cast<double>(e.horloge.nsecsElapsed()) / 1e6;
        QMetaObject::invokeMethod(sons, "jouer", Q_ARG(QVariant, QString::fromLatin1(id)));
        attendre(2600);
        const size_t i = e.apres(t, 0.003f);
        if (i == static_cast<size_t>(-1))
            std::printf("effect %-12s no sound\n", id);
        else
            std::printf("effect %-12s heard %.1f ms after jouer\n", id, e.instant(i) - t);
    }

    // The seam of a loop: the opening of the loop, found again one length
    // later, by the best match of its envelope.
    const char *boucle = "compte";
    const double duree = 10.0;
    const double t = static_cast<double>(e.horloge.nsecsElapsed()) / 1e6;
    QMetaObject::invokeMethod(sons, "jouer", Q_ARG(QVariant, QString::fromLatin1(boucle)));
    attendre(static_cast<int>(duree * 1000) + 2500);
    QMetaObject::invokeMethod(sons, "arreterMusique");
    const size_t debut = e.apres(t, 0.003f);
    if (debut == static_cast<size_t>(-1)) {
        std::printf("music %s: no sound\n", boucle);
        return 1;
    }
    std::printf("music %-12s heard %.1f ms after jouer\n", boucle, e.instant(debut) - t);
    const size_t fenetre = TAUX / 2, attendu = debut + static_cast<size_t>(duree * TAUX);
    double meilleur = -1e30;
    long decalage = 0;
    for (long d = -TAUX / 10; d <= TAUX; d += 4) {
        const size_t j = attendu + d;
        if (j + fenetre > e.s.size())
            break;
        double produit = 0.0;
        for (size_t k = 0; k < fenetre; k += 2)
            produit += e.s[debut + k] * e.s[j + k];
        if (produit > meilleur) {
            meilleur = produit;
            decalage = d;
        }
    }
    std::printf("music %-12s loop seam: the second pass starts %.1f ms late (0 = seamless)\n", boucle,
                decalage * 1000.0 / TAUX);
    // Longest run of near silence around the seam: a gap the ear hears.
    size_t silence = 0, run = 0;
    const size_t seam = attendu + decalage;
    for (size_t i = seam - TAUX / 20; i < seam + TAUX / 20 && i < e.s.size(); i++) {
        run = std::fabs(e.s[i]) < 0.0005f ? run + 1 : 0;
        silence = std::max(silence, run);
    }
    std::printf("music %-12s longest silence at the seam: %.1f ms\n", boucle, silence * 1000.0 / TAUX);
    e.parec.kill();
    e.parec.waitForFinished();
    delete sons;
    return 0;
}
