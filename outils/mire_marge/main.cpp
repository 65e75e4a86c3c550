// Writes the stand-in band: frame f, pixel (x, y) has red 7x mod 256, green
// 11y mod 256 and blue 128 * (x >= 256) + 64 * (y >= 256) + 16 * f, so that
// neighbours differ clearly and no two pixels of a frame are alike.
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mire_marge <file.png>\n");
        return 2;
    }
    const int largeur = 480, hauteur = 270, images = 4;
    QImage image(largeur * images, hauteur, QImage::Format_RGB32);
    for (int f = 0; f < images; ++f)
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x)
                image.setPixel(f * largeur + x, y,
                               qRgb((x * 7) & 255, (y * 11) & 255,
                                    (x >> 8) * 128 + (y >> 8) * 64 + f * 16));
    const QString sortie = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(QFileInfo(sortie).path());
    if (!image.save(sortie, "PNG")) {
        std::fprintf(stderr, "mire_marge: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
