// The game scene's own cost per clock tick: one step of the session and one
// drawing, timed around the scene's calls, in the window of the program's
// default size with the CRT look on, every frame rendered.
//
//   banc_jeu [--ticks N] [--balles] [--sans-rendu] [--capture FILE] [--regarder]
//
// By default the demo plays stage 1 from its start; --balles plays the
// caravan's last boss in its last phase with the bullets topped up to 420
// before each tick (outside the timing) and Kavio untouchable. Every 1,000
// ticks it prints the resident memory after a garbage collection and the
// count of scene items. --sans-rendu leaves the frames unrendered (the
// scene's cost without the renderer's threads beside it). --capture saves the
// window at the end. --regarder shows the demo running on its own clock
// until the window is closed.
#include "residente.h"
#include "scene.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int elements(QQuickItem *item)
{
    int n = 1;
    for (QQuickItem *e : item->childItems())
        n += elements(e);
    return n;
}

void resumer(const char *quoi, const char *partie, std::vector<double> ms)
{
    double somme = 0;
    for (double v : ms)
        somme += v;
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    std::printf("%s, %s: %zu ticks, mean %.3f ms, median %.3f ms, 99%% %.3f ms, 99.9%% %.3f ms, worst %.3f ms\n",
                quoi, partie, n, somme / n, ms[n / 2], ms[n * 99 / 100], ms[n * 999 / 1000], ms.back());
}

// Runs the event loop until the window has shown one more frame.
void rendre(QQuickWindow &fenetre)
{
    bool fait = false;
    QMetaObject::Connection c = QObject::connect(&fenetre, &QQuickWindow::frameSwapped, [&]() { fait = true; });
    fenetre.update();
    QElapsedTimer t;
    t.start();
    while (!fait && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(c);
}

}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int i = args.indexOf(QStringLiteral("--ticks"));
    const int ticks = i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : 3000;
    const bool balles = args.contains(QStringLiteral("--balles"));
    const bool sansRendu = args.contains(QStringLiteral("--sans-rendu"));

    fanalis::ReglagesTemporaires reglages;
    fanalis::SceneEssai scene(QUrl::fromLocalFile(QStringLiteral(FANALIS_SCENE_JEU)), QSize(1440, 810));
    if (!scene.prete()) {
        std::fprintf(stderr, "banc_jeu: the scene did not load\n");
        return 1;
    }
    QObject *essai = scene.objet(QStringLiteral("essai"));
    essai->setProperty("crt", true);
    QVariantMap o;
    if (balles) {
        o.insert(QStringLiteral("mode"), QStringLiteral("caravane"));
        o.insert(QStringLiteral("niveau"), 6);
    }
    scene.appeler(QStringLiteral("essai"), "demarrer", {o, !balles});
    if (args.contains(QStringLiteral("--regarder"))) {
        essai->setProperty("horloge", true);
        return app.exec();
    }
    if (balles) {
        // to the boss's last phase
        scene.appeler(QStringLiteral("essai"), "avancer", {120 + 300});
        scene.appeler(QStringLiteral("essai"), "executer",
                      {QStringLiteral("Partie.commencerPhase(p, 3); p.joueur.invul = 1000;")});
    }

    QQuickWindow &fenetre = scene.vue();
    QQuickItem *racine = scene.vue().contentItem();
    std::vector<double> ms, msPas, msDessin;
    ms.reserve(ticks);
    msPas.reserve(ticks);
    msDessin.reserve(ticks);
    for (int k = 0; k < 120; ++k) {
        scene.appeler(QStringLiteral("essai"), "avancer", {1});
        rendre(fenetre);
    }
    int nBalles = 0;
    for (int k = 0; k < ticks; ++k) {
        if (balles)
            scene.appeler(QStringLiteral("essai"), "remplir");
        QElapsedTimer t;
        t.start();
        scene.appeler(QStringLiteral("jeu"), "pas");
        const qint64 pas = t.nsecsElapsed();
        scene.appeler(QStringLiteral("jeu"), "dessiner");
        const qint64 tout = t.nsecsElapsed();
        msPas.push_back(pas / 1e6);
        msDessin.push_back((tout - pas) / 1e6);
        ms.push_back(tout / 1e6);
        if (!sansRendu)
            rendre(fenetre);
        if (k % 1000 == 0 || k == ticks - 1) {
            scene.vue().engine()->collectGarbage();
            nBalles = scene.appeler(QStringLiteral("essai"), "executer",
                                    {QStringLiteral("return p.balles.length;")}).toString().toInt();
            std::printf("tick %d: memory %ld KiB, items %d, bullets %d\n", k, residente(), elements(racine),
                        nBalles);
        }
    }
    const int c = args.indexOf(QStringLiteral("--capture"));
    if (c >= 0 && c + 1 < args.size())
        scene.saisir().save(args.at(c + 1));
    const char *quoi = balles ? "420 bullets" : "demo";
    resumer(quoi, "steps + drawing", ms);
    resumer(quoi, "step", msPas);
    resumer(quoi, "drawing", msDessin);
    return 0;
}
