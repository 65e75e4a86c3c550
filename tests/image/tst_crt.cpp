// The screen's picture, grabbed from the window and compared with the same
// per-pixel formulas computed here in double precision: sharp native pixels,
// the mirrored darkened backdrop, and the CRT look's softening, scanlines,
// phosphor mask, glow with its edge fade, curvature and vignette.
#include "scene.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

struct Couleur
{
    double r = 0, g = 0, b = 0;
    Couleur operator+(const Couleur &o) const { return {r + o.r, g + o.g, b + o.b}; }
    Couleur operator*(double k) const { return {r * k, g * k, b * k}; }
};

// A texture holds premultiplied colours: a see-through texel reads darker.
Couleur texel(const QImage &image, int x, int y)
{
    const QRgb c = qPremultiply(image.pixel(std::clamp(x, 0, image.width() - 1),
                                            std::clamp(y, 0, image.height() - 1)));
    return {qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0};
}

// Linear filtering at a position in texels; beyond an edge, the edge texel.
Couleur lineaire(const QImage &image, double tx, double ty)
{
    const double u = tx - 0.5, v = ty - 0.5;
    const int x = int(std::floor(u)), y = int(std::floor(v));
    const double a = u - x, b = v - y;
    return (texel(image, x, y) * (1 - a) + texel(image, x + 1, y) * a) * (1 - b)
         + (texel(image, x, y + 1) * (1 - a) + texel(image, x + 1, y + 1) * a) * b;
}

double net(double p, double k)
{
    const double f = p - std::floor(p) - 0.5;
    const double m = 0.5 - 0.5 / k;
    return std::floor(p) + 0.5 + (f - std::clamp(f, -m, m)) * k;
}

struct Reglages
{
    bool actif = false;
    double balayage = 0, lueur = 0, courbure = 0, masque = 0, vignette = 0;
    QVariantMap carte() const
    {
        return {{"actif", actif}, {"balayage", balayage}, {"lueur", lueur},
                {"courbure", courbure}, {"masque", masque}, {"vignette", vignette}};
    }
};

// The window's expected picture, pixel by pixel.
struct Modele
{
    QImage natif, marge, halo;
    int l = 0, h = 0;
    double sx = 1, sy = 1, ox = 0, oy = 0;
    Reglages r;

    // The glow texture: eight reads around each native pixel, stored in 8 bits.
    void calculerHalo()
    {
        halo = QImage(480, 270, QImage::Format_RGB32);
        const double o[8][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2},
                                {1.4, 1.4}, {-1.4, -1.4}, {1.4, -1.4}, {-1.4, 1.4}};
        for (int y = 0; y < 270; ++y)
            for (int x = 0; x < 480; ++x) {
                Couleur s;
                for (const auto &d : o)
                    s = s + lineaire(natif, x + 0.5 + d[0], y + 0.5 + d[1]);
                s = s * 0.125;
                halo.setPixel(x, y, qRgb(qRound(s.r * 255), qRound(s.g * 255), qRound(s.b * 255)));
            }
    }

    Couleur lire(double px, double py) const
    {
        const double kx = std::max(sx, 1.0), ky = std::max(sy, 1.0);
        if (px >= 0 && py >= 0 && px < 480 && py < 270)
            return lineaire(natif, net(px, kx), net(py, ky));
        double qx = std::fmod(px, 960.0);
        if (qx < 0)
            qx += 960;
        if (qx >= 480)
            qx = 960 - qx;
        double qy = py < 0 ? -py : (py >= 270 ? 540 - py : py);
        qx = std::clamp(qx, 0.0, 479.999);
        qy = std::clamp(qy, 0.0, 269.999);
        return lineaire(marge, net(qx, kx), net(qy, ky)) * 0.6;
    }

    Couleur pixel(int i, int j) const
    {
        const double nx = (i + 0.5) / l * 2 - 1, ny = (j + 0.5) / h * 2 - 1;
        const double s = r.actif ? r.courbure : 0;
        const double dx = nx * (1 + 0.07 * s * ny * ny) * (1 + 0.024 * s);
        const double dy = ny * (1 + 0.11 * s * nx * nx) * (1 + 0.024 * s);
        const double px = ((dx + 1) * 0.5 * l - ox) / sx, py = ((dy + 1) * 0.5 * h - oy) / sy;
        Couleur c = lire(px, py);
        if (!r.actif)
            return c;
        c = c * 0.7 + (lire(px - 0.25, py) + lire(px + 0.25, py)) * 0.15;
        const double fy = py - std::floor(py) - 0.5;
        c = c * (1 - r.balayage * 0.7 * 4 * fy * fy);
        const double w = 1 - 0.4 * r.masque;
        const int colonne = i % 3;
        c = Couleur{colonne == 0 ? c.r : c.r * w, colonne == 1 ? c.g : c.g * w,
                    colonne == 2 ? c.b : c.b * w}
            * (1 + 0.3 * std::max(r.balayage, r.masque));
        const double ex = std::clamp(std::min(px, 480 - px) * 0.5 + 1, 0.0, 1.0);
        const double ey = std::clamp(std::min(py, 270 - py) * 0.5 + 1, 0.0, 1.0);
        const Couleur g = lineaire(halo, px, py) * (r.lueur * 0.95 * ex * ey);
        c = Couleur{std::min(c.r + g.r, 1.0), std::min(c.g + g.g, 1.0), std::min(c.b + g.b, 1.0)};
        return c * (1 - 0.44 * r.vignette * std::pow(nx * nx + ny * ny, 1.6));
    }

    QRgb rgb(int i, int j) const
    {
        const Couleur c = pixel(i, j);
        auto octet = [](double v) { return qRound(std::clamp(v, 0.0, 1.0) * 255); };
        return qRgb(octet(c.r), octet(c.g), octet(c.b));
    }
};

int ecart(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QString texte(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// One window holding the test screen, its picture and its expected picture.
class Banc
{
public:
    Banc(const QSize &taille, const QImage &motif, const Reglages &r,
         const QString &affichage = QString())
        : m_scene(QUrl::fromLocalFile(QFINDTESTDATA("../harnais/ecran_essai.qml")), taille)
    {
        QVERIFY(m_scene.prete());
        const QString fichier = m_dossier.filePath(QStringLiteral("motif.png"));
        QVERIFY(motif.save(fichier));
        m_scene.vue().rootObject()->setProperty("motif", QUrl::fromLocalFile(fichier));
        m_ecran = m_scene.objet(QStringLiteral("ecran"));
        QVERIFY(m_ecran);
        m_ecran->setProperty("reglages", r.carte());
        m_ecran->setProperty("affichage", affichage);

        modele.natif = motif.convertToFormat(QImage::Format_RGB32);
        modele.marge = bande();
        QVERIFY(modele.marge.size() == QSize(480, 270));
        modele.l = taille.width();
        modele.h = taille.height();
        const QVariantMap geo = m_ecran->property("geo").toMap();
        modele.sx = geo.value("sx").toDouble();
        modele.sy = geo.value("sy").toDouble();
        modele.ox = geo.value("x").toDouble();
        modele.oy = geo.value("y").toDouble();
        modele.r = r;
        modele.calculerHalo();

        QTest::qWait(50);
        image = m_scene.saisir().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), taille);
    }

    QString mode() const { return m_ecran->property("mode").toString(); }

    // Pixels further than `tolerance` from the expected picture, and the worst.
    int fautes(int tolerance, QString *pire = nullptr) const
    {
        int n = 0, max = -1;
        for (int j = 0; j < image.height(); ++j)
            for (int i = 0; i < image.width(); ++i) {
                const QRgb attendu = modele.rgb(i, j);
                const int e = ecart(image.pixel(i, j), attendu);
                if (e > tolerance)
                    ++n;
                if (e > max && pire) {
                    max = e;
                    *pire = QStringLiteral("(%1, %2): %3 instead of %4")
                                .arg(i).arg(j).arg(texte(image.pixel(i, j)), texte(attendu));
                }
            }
        return n;
    }

    Modele modele;
    QImage image;

private:
    // The first frame of the picture the band shows.
    QImage bande() const
    {
        QQuickItem *marge = nullptr;
        for (QQuickItem *enfant : qobject_cast<QQuickItem *>(m_ecran)->childItems())
            if (QString::fromLatin1(enfant->metaObject()->className()).startsWith("Marge"))
                marge = enfant;
        if (!marge || marge->childItems().isEmpty())
            return QImage();
        const QUrl source = marge->childItems().first()->property("source").toUrl();
        return QImage(QLatin1Char(':') + source.path()).copy(0, 0, 480, 270)
            .convertToFormat(QImage::Format_ARGB32);
    }

    QTemporaryDir m_dossier;
    fanalis::SceneEssai m_scene;
    QObject *m_ecran = nullptr;
};

// Every native pixel a colour of its own.
QImage unique()
{
    QImage image(480, 270, QImage::Format_RGB32);
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 11) & 255, (x / 37 + y / 23 * 13) & 255));
    return image;
}

QImage uni(int gris)
{
    QImage image(480, 270, QImage::Format_RGB32);
    image.fill(qRgb(gris, gris, gris));
    return image;
}

Reglages allume(double balayage, double lueur, double courbure, double masque, double vignette)
{
    Reglages r;
    r.actif = true;
    r.balayage = balayage;
    r.lueur = lueur;
    r.courbure = courbure;
    r.masque = masque;
    r.vignette = vignette;
    return r;
}

}

class TestCrt : public QObject
{
    Q_OBJECT
private slots:
    // With the look off at factor 3 each window pixel is one texel's exact colour.
    void eteintFacteurTrois()
    {
        const QImage motif = unique();
        Banc banc(QSize(1440, 810), motif, Reglages());
        QCOMPARE(banc.mode(), QStringLiteral("entier"));
        QCOMPARE(banc.image.pixel(300, 150), motif.pixel(100, 50));
        int fautes = 0;
        for (int j = 0; j < 810; ++j)
            for (int i = 0; i < 1440; ++i)
                if (banc.image.pixel(i, j) != motif.pixel(i / 3, j / 3))
                    ++fautes;
        QCOMPARE(fautes, 0);
    }

    // At scale 3 the middle row of a native line keeps its brightness, the two
    // others lose 0.7 * 0.6 * 4/9, all then times 1 + 0.3 * 0.6.
    void balayage()
    {
        Banc banc(QSize(1440, 810), uni(200), allume(0.6, 0, 0, 0, 0));
        const int milieu = qRound(200 * 1.18);
        const int bord = qRound(200 * (1 - 0.42 * 4 / 9.0) * 1.18);
        // Away from the image's side edges, where the softening reads the backdrop.
        for (int j = 0; j < 810; j += 7)
            for (int i = 1; i < 1439; i += 97) {
                const int v = qGreen(banc.image.pixel(i, j));
                QVERIFY2(std::abs(v - (j % 3 == 1 ? milieu : bord)) <= 1,
                         qPrintable(QStringLiteral("row %1: %2").arg(j).arg(v)));
            }
        QString pire;
        QCOMPARE(banc.fautes(1, &pire), 0);
    }

    // With masque 1 one channel per window column keeps its strength, the
    // others fall to 0.6, all three then times 1.3.
    void masque()
    {
        Banc banc(QSize(1440, 810), uni(150), allume(0, 0, 0, 1, 0));
        const int fort = qRound(150 * 1.3), faible = qRound(150 * 0.6 * 1.3);
        for (int i = 0; i < 12; ++i) {
            const QRgb c = banc.image.pixel(600 + i, 400);
            const int attendu[3] = {i % 3 == 0 ? fort : faible, i % 3 == 1 ? fort : faible,
                                    i % 3 == 2 ? fort : faible};
            QVERIFY2(std::abs(qRed(c) - attendu[0]) <= 1 && std::abs(qGreen(c) - attendu[1]) <= 1
                         && std::abs(qBlue(c) - attendu[2]) <= 1,
                     qPrintable(QStringLiteral("column %1: %2").arg(600 + i).arg(texte(c))));
        }
        QCOMPARE(banc.fautes(1), 0);
    }

    // Stretched over the window with curvature 1, the tube's corners read the
    // backdrop beyond the window, never bare black.
    void coinsCourbes()
    {
        Banc banc(QSize(1280, 720), uni(90), allume(0, 0, 1, 0, 0));
        QCOMPARE(banc.mode(), QStringLiteral("etirer"));
        const QPoint coins[] = {{0, 0}, {1279, 0}, {0, 719}, {1279, 719}, {3, 5}, {1275, 714}};
        for (const QPoint &c : coins) {
            const QRgb vu = banc.image.pixel(c);
            QVERIFY2(qRed(vu) + qGreen(vu) + qBlue(vu) > 0, qPrintable(texte(vu)));
            QVERIFY2(ecart(vu, banc.modele.rgb(c.x(), c.y())) <= 2,
                     qPrintable(texte(vu) + " instead of " + texte(banc.modele.rgb(c.x(), c.y()))));
        }
        QString pire;
        QVERIFY2(banc.fautes(2, &pire) <= 1280 * 720 / 1000, qPrintable(pire));
    }

    // A lone white native pixel on black, with only the glow: its neighbours
    // light up, nothing four native pixels away does; a dim pixel gets no glow
    // of its own at its centre; at the image's edge the glow fades within two
    // native pixels and the backdrop beyond gets none.
    void lueur()
    {
        QImage motif = uni(0);
        motif.setPixel(200, 100, qRgb(255, 255, 255));
        motif.setPixel(479, 150, qRgb(255, 255, 255));
        motif.setPixel(100, 200, qRgb(100, 100, 100));
        Banc banc(QSize(1600, 900), motif, allume(0, 1, 0, 0, 0), QStringLiteral("entier"));
        // Factor 3, image at (80, 45): native (x, y) has its centre at window
        // (80 + 3x + 1, 45 + 3y + 1).
        auto centre = [&](int x, int y) { return banc.image.pixel(81 + 3 * x, 46 + 3 * y); };
        auto allume = [&](int x, int y) {
            int plus = 0;
            for (int k = 0; k < 9; ++k)
                plus = std::max(plus, qRed(banc.image.pixel(80 + 3 * x + k % 3, 45 + 3 * y + k / 3)));
            return plus > 0;
        };
        for (int d = 1; d <= 3; ++d) {
            QVERIFY2(allume(200 + d, 100) && allume(200 - d, 100) && allume(200, 100 + d)
                         && allume(200 - d, 100 - d) && allume(200 + d, 100 + d),
                     qPrintable(QString::number(d)));
        }
        QCOMPARE(qRed(centre(100, 200)), 100);
        for (int y = 90; y <= 110; ++y)
            for (int x = 190; x <= 210; ++x)
                if (std::max(std::abs(x - 200), std::abs(y - 100)) >= 4)
                    for (int k = 0; k < 9; ++k)
                        QCOMPARE(banc.image.pixel(80 + 3 * x + k % 3, 45 + 3 * y + k / 3),
                                 qRgb(0, 0, 0));
        // Right of the image, from native x 482 on: the backdrop as it is.
        Modele sansLueur = banc.modele;
        sansLueur.r.lueur = 0;
        for (int j = 45 + 3 * 146; j < 45 + 3 * 155; ++j)
            for (int i = 80 + 3 * 482; i < 1600; ++i)
                QVERIFY2(ecart(banc.image.pixel(i, j), sansLueur.rgb(i, j)) <= 1,
                         qPrintable(QStringLiteral("(%1, %2)").arg(i).arg(j)));
        QString pire;
        QVERIFY2(banc.fautes(3, &pire) == 0, qPrintable(pire));
    }

    // The backdrop around the image: mirrored at every edge of the image,
    // alternating straight and mirrored copies sideways, the band's edge rows
    // beyond one band height, darkened to 60 %.
    void margeMiroir_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QString>("affichage");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("entier 1600x900") << QSize(1600, 900) << QStringLiteral("entier") << 1;
        QTest::newRow("wide, copies sideways") << QSize(1900, 200) << QString() << 2;
        QTest::newRow("tall, edge rows") << QSize(300, 1000) << QString() << 2;
    }

    void margeMiroir()
    {
        QFETCH(QSize, taille);
        QFETCH(QString, affichage);
        QFETCH(int, tolerance);
        Banc banc(taille, unique(), Reglages(), affichage);
        QString pire;
        const int fautes = banc.fautes(tolerance, &pire);
        QVERIFY2(fautes <= taille.width() * taille.height() / 1000,
                 qPrintable(QString::number(fautes) + " pixels, worst " + pire));
        if (taille != QSize(1600, 900))
            return;
        QCOMPARE(banc.mode(), QStringLiteral("entier"));
        // Factor 3, image at (80, 45); window rows 45 + 3y + 1 are native row y.
        const QImage &b = banc.modele.marge;
        auto sombre = [](QRgb c) {
            return qRgb(qRound(qRed(c) * 0.6), qRound(qGreen(c) * 0.6), qRound(qBlue(c) * 0.6));
        };
        for (int y = 0; y < 270; y += 13) {
            QVERIFY(ecart(banc.image.pixel(79, 46 + 3 * y), sombre(b.pixel(0, y))) <= 1);
            QVERIFY(ecart(banc.image.pixel(76, 46 + 3 * y), sombre(b.pixel(1, y))) <= 1);
            QVERIFY(ecart(banc.image.pixel(1520, 46 + 3 * y), sombre(b.pixel(479, y))) <= 1);
        }
        for (int x = 0; x < 480; x += 17) {
            QVERIFY(ecart(banc.image.pixel(81 + 3 * x, 44), sombre(b.pixel(x, 0))) <= 1);
            QVERIFY(ecart(banc.image.pixel(81 + 3 * x, 41), sombre(b.pixel(x, 1))) <= 1);
            QVERIFY(ecart(banc.image.pixel(81 + 3 * x, 855), sombre(b.pixel(x, 269))) <= 1);
        }
    }

    // Every strength at once, at a fractional scale with curvature.
    void toutEnsemble()
    {
        Banc banc(QSize(1280, 800), unique(), allume(0.55, 0.3, 0.5, 0.25, 0.25));
        QCOMPARE(banc.mode(), QStringLiteral("remplir"));
        QString pire;
        QVERIFY2(banc.fautes(3, &pire) <= 1280 * 800 / 1000, qPrintable(pire));
    }
};

QTEST_MAIN(TestCrt)
#include "tst_crt.moc"
