// The screen's benchmark: frames per second of the full-window pass at
// 1920 x 1080 with the CRT look off and on (default strengths), and what the
// pass reads per window pixel. Run it under tests/xvfb.sh for Mesa's software
// renderer, where the ratio of the two rates is what counts.
//   banc_crt [--secondes S] [--captures DIR]
#include "scene.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QSurfaceFormat>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A busy picture, so the pass is not reading flat colour.
QImage motif()
{
    QImage image(480, 270, QImage::Format_RGB32);
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x ^ y) * 3) & 255));
    return image;
}

double mesurer(fanalis::SceneEssai &scene, double secondes)
{
    QQuickView &vue = scene.vue();
    QObject *racine = vue.rootObject();
    int images = 0;
    auto lien = QObject::connect(&vue, &QQuickWindow::frameSwapped, &vue, [&] {
        ++images;
        racine->setProperty("tic", images);
        vue.update();
    });
    // Warm-up: shaders compiled, textures in place.
    fanalis::SceneEssai::attendre([&] { return images >= 10; }, 20000);
    images = 0;
    QElapsedTimer temps;
    temps.start();
    fanalis::SceneEssai::attendre([&] { return temps.elapsed() >= secondes * 1000; },
                                  int(secondes * 1000) + 1000);
    const double ips = images * 1000.0 / temps.elapsed();
    QObject::disconnect(lien);
    return ips;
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

    const struct { const char *nom; bool actif; } cas[] = {{"eteint", false}, {"allume", true}};
    double ips[2];
    for (int i = 0; i < 2; ++i) {
        // null settings: the screen's own strengths, with the look on or off.
        QVariantMap reglages{{"actif", cas[i].actif}, {"balayage", 0.6}, {"lueur", 0.4},
                             {"courbure", 0.5}, {"masque", 0.5}, {"vignette", 0.5}};
        ecran->setProperty("reglages", reglages);
        ips[i] = mesurer(scene, secondes);
        if (!captures.isEmpty()) {
            QDir().mkpath(captures);
            scene.saisir().save(QDir(captures).filePath(QStringLiteral("crt_%1.png")
                                                        .arg(QLatin1String(cas[i].nom))));
        }
    }

    // Reads per window pixel: the shader's own count (one with the look off;
    // three colour reads and the glow with it on), plus Halo's eight reads per
    // native pixel spread over the window while the glow shows.
    const double halo = 8.0 * 480 * 270 / (1920.0 * 1080.0);
    std::printf("FANALIS_BANC crt 1920x1080 eteint %.1f ips, allume %.1f ips, rapport %.3f\n",
                ips[0], ips[1], ips[1] / ips[0]);
    std::printf("FANALIS_BANC crt lectures par pixel: eteint 1, allume 4 + %.2f (Halo) = %.2f\n",
                halo, 4 + halo);
    return 0;
}
