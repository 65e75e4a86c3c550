// The screen's benchmark: the cost and rate of the full-window pass at
// 1920 x 1080 with the CRT look off and on (default strengths), and what the
// pass reads per window pixel. Run it under tests/xvfb.sh for Mesa's software
// renderer, where the ratio of the two rates is what counts.
//   banc_crt [--secondes S] [--captures DIR]
#include "scene.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QQuickItem>
#include <QSurfaceFormat>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>

namespace {

// Something like a game screen: a night sky, a play column, lanterns, text.
QImage motif()
{
    QImage image(480, 270, QImage::Format_RGB32);
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x)
            image.setPixel(x, y, qRgb(10 + y / 12, 12 + y / 9, 40 + y / 4));
    QPainter peintre(&image);
    peintre.fillRect(0, 0, 120, 270, QColor(30, 20, 40));
    peintre.fillRect(360, 0, 120, 270, QColor(30, 20, 40));
    for (int i = 0; i < 14; ++i) {
        const int x = 130 + (i * 53) % 220, y = 20 + (i * 37) % 230;
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(QColor(255, 80 + (i * 40) % 150, 40));
        peintre.drawEllipse(x, y, 9 + i % 4, 12 + i % 5);
        peintre.fillRect(x + 3, y - 3, 4, 3, QColor(250, 220, 90));
    }
    peintre.setPen(QColor(255, 255, 255));
    peintre.drawText(8, 20, QStringLiteral("SCORE 0012450"));
    peintre.drawText(368, 20, QStringLiteral("HI 0098000"));
    peintre.fillRect(230, 230, 20, 20, QColor(240, 240, 240));
    return image;
}

struct Mesure
{
    double ips = 0;     // frames per second of the window
    double rendu = 0;   // milliseconds of rendering per frame, finished
};

// Runs frames back to back for `secondes` and times each frame's rendering on
// the render thread, from a finished pipeline to a finished pipeline, so that
// neither the swap to the X server nor the frame pacing counts.
Mesure mesurer(fanalis::SceneEssai &scene, double secondes)
{
    QQuickView &vue = scene.vue();
    QObject *racine = vue.rootObject();
    std::atomic<qint64> ns{0};
    std::atomic<int> rendus{0};
    QElapsedTimer chrono;
    auto finir = [] { QOpenGLContext::currentContext()->functions()->glFinish(); };
    int images = 0;
    auto avant = QObject::connect(&vue, &QQuickWindow::beforeRendering, &vue, [&] {
        finir();
        chrono.start();
    }, Qt::DirectConnection);
    auto apres = QObject::connect(&vue, &QQuickWindow::afterRendering, &vue, [&] {
        finir();
        ns += chrono.nsecsElapsed();
        ++rendus;
    }, Qt::DirectConnection);
    auto lien = QObject::connect(&vue, &QQuickWindow::frameSwapped, &vue, [&] {
        ++images;
        racine->setProperty("tic", images);
        vue.update();
    });
    vue.update();
    fanalis::SceneEssai::attendre([&] { return images >= 10; }, 20000);
    images = 0;
    ns = 0;
    rendus = 0;
    QElapsedTimer temps;
    temps.start();
    fanalis::SceneEssai::attendre([&] { return temps.elapsed() >= secondes * 1000; },
                                  int(secondes * 1000) + 1000);
    Mesure m;
    m.ips = images * 1000.0 / temps.elapsed();
    QObject::disconnect(lien);
    QObject::disconnect(avant);
    QObject::disconnect(apres);
    // Let the render thread leave the slots before the counters go.
    fanalis::SceneEssai::attendre([] { return false; }, 100);
    m.rendu = rendus > 0 ? ns / 1e6 / rendus : 0;
    return m;
}

}

int main(int argc, char **argv)
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    double secondes = 5;
    QString captures;
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--secondes"))
            secondes = arguments.at(i + 1).toDouble();
        else if (arguments.at(i) == QLatin1String("--captures"))
            captures = arguments.at(i + 1);
    }

    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("motif.png"));
    motif().save(fichier);
    fanalis::SceneEssai scene(QUrl::fromLocalFile(QStringLiteral(FANALIS_SCENE_ECRAN)),
                              QSize(1920, 1080));
    if (!scene.prete())
        return 1;
    scene.vue().rootObject()->setProperty("motif", QUrl::fromLocalFile(fichier));
    QObject *ecran = scene.objet(QStringLiteral("ecran"));
    QObject *crt = scene.objet(QStringLiteral("crt"));

    // The frame without the pass (the shader item hidden, the native picture
    // and its captures still drawn) is what every frame costs besides it. The
    // cases run three times each in turn; the fastest run counts.
    const struct { const char *nom; bool passe; bool actif; } cas[] = {
        {"sans_passe", false, false}, {"eteint", true, false}, {"allume", true, true}};
    Mesure m[3];
    for (int tour = 0; tour < 3; ++tour)
        for (int i = 0; i < 3; ++i) {
            QVariantMap reglages{{"actif", cas[i].actif}, {"balayage", 0.6}, {"lueur", 0.4},
                                 {"courbure", 0.5}, {"masque", 0.5}, {"vignette", 0.5}};
            ecran->setProperty("reglages", reglages);
            crt->setProperty("visible", cas[i].passe);
            const Mesure t = mesurer(scene, secondes);
            if (tour == 0 || t.rendu < m[i].rendu)
                m[i] = t;
            if (!captures.isEmpty() && cas[i].passe && tour == 0) {
                QDir().mkpath(captures);
                const QImage image = scene.saisir();
                const QString nom = QStringLiteral("crt_%1").arg(QLatin1String(cas[i].nom));
                image.save(QDir(captures).filePath(nom + QStringLiteral(".png")));
                // A corner and the middle at 1:1, where the look can be judged.
                image.copy(0, 0, 640, 360).save(QDir(captures).filePath(nom + QStringLiteral("_coin.png")));
                image.copy(640, 360, 640, 360).save(QDir(captures).filePath(nom + QStringLiteral("_milieu.png")));
            }
        }

    for (int i = 0; i < 3; ++i)
        std::printf("FANALIS_BANC crt 1920x1080 %s: rendu %.2f ms par image, fenetre %.1f ips\n",
                    cas[i].nom, m[i].rendu, m[i].ips);
    // The pass alone: the frame's rendering net of the frame without it.
    const double eteint = m[1].rendu - m[0].rendu, allume = m[2].rendu - m[0].rendu;
    std::printf("FANALIS_BANC crt passe seule: eteint %.2f ms (%.0f ips), allume %.2f ms (%.0f ips),"
                " rapport des ips allume/eteint %.2f\n",
                eteint, 1000 / eteint, allume, 1000 / allume, eteint / allume);

    // Reads per window pixel: the shader's own count (one with the look off;
    // three colour reads and the glow with it on), plus Halo's eight reads per
    // native pixel spread over the window while the glow shows.
    const double halo = 8.0 * 480 * 270 / (1920.0 * 1080.0);
    std::printf("FANALIS_BANC crt lectures par pixel: eteint 1, allume 4 + %.2f (Halo) = %.2f\n",
                halo, 4 + halo);
    return 0;
}
