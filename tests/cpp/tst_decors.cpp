// The backdrops as the game scene lays them: the three layers of each place
// scrolled at their three speeds. The head-up display sits on the side
// strips, x 0 to 119 and 360 to 479: they stay clearly darker than the play
// zone between them, with no stretch as bright as the zone and no bright
// shapes for its texts to get lost on. (The moon of the last stage is a
// sprite of its own, placed between the stage's name and its firecrackers,
// where no text goes.)
#include <QDir>
#include <QImage>
#include <QtTest>

namespace {

constexpr int L = 480, H = 270, ZONE = 120, FIN_ZONE = 360, BANDE = 30;

// The head-up display's texts are 110 (red) to 245 (white) in luma; a strip
// pixel brighter than this is one a letter could be lost on.
constexpr double LUMA_VIVE = 90;

double luma(QRgb p)
{
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

// Frame f of a layer's picture drawn at scroll offset d the way a looping
// layer draws it: the frame moves down the screen and wraps.
void poserPlan(QImage &ecran, const QImage &planche, int f, int d)
{
    for (int y = 0; y < H; ++y) {
        const int sy = ((y - d) % H + H) % H;
        const QRgb *source = reinterpret_cast<const QRgb *>(planche.constScanLine(sy)) + f * L;
        QRgb *cible = reinterpret_cast<QRgb *>(ecran.scanLine(y));
        for (int x = 0; x < L; ++x)
            if (qAlpha(source[x]) == 255)
                cible[x] = source[x];
    }
}

struct Mesure
{
    double cotes = 0, zone = 0;   // mean luma of the strips and of the zone
    double bande = 0;             // mean luma of the strips' brightest band of rows
    double vifs = 0;              // share of strip pixels brighter than LUMA_VIVE
};

Mesure mesurer(const QImage &ecran)
{
    Mesure m;
    int vifs = 0;
    double bande = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < L; ++x) {
            const double v = luma(ecran.pixel(x, y));
            if (x >= ZONE && x < FIN_ZONE) {
                m.zone += v;
            } else {
                m.cotes += v;
                bande += v;
                vifs += v > LUMA_VIVE;
            }
        }
        if (y % BANDE == BANDE - 1) {
            m.bande = std::max(m.bande, bande / (BANDE * (L - FIN_ZONE + ZONE)));
            bande = 0;
        }
    }
    const int nZone = (FIN_ZONE - ZONE) * H, nCotes = L * H - nZone;
    m.zone /= nZone;
    m.cotes /= nCotes;
    m.vifs = double(vifs) / nCotes;
    return m;
}

}

class TestDecors : public QObject
{
    Q_OBJECT

private slots:
    void lesCotesRestentSombres_data()
    {
        QTest::addColumn<QString>("lieu");
        for (const char *lieu : {"quais", "marche", "pont", "port", "pagode", "lune"})
            QTest::newRow(lieu) << QString(lieu);
    }

    // Over every frame and a spread of scroll offsets (the near layer wraps
    // every 180 pixels of the middle one's scroll, the far every 540): the
    // strips' mean luma is at most three quarters of the zone's, no band of
    // 30 rows of the strips is brighter on average than the zone, and at
    // most 2 % of the strips' pixels are bright.
    void lesCotesRestentSombres()
    {
        QFETCH(QString, lieu);
        QImage plans[3];
        const char *couches[] = {"loin", "milieu", "pres"};
        for (int k = 0; k < 3; ++k) {
            plans[k] = QImage(QString(":/app/images/fond_%1_%2.png").arg(lieu, couches[k]))
                           .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(plans[k].size(), QSize(4 * L, H));
        }
        double rapport = 0, bande = 0, vifs = 0;
        QString pire;
        const QByteArray captures = qgetenv("FANALIS_CAPTURES");
        for (int f = 0; f < 4; ++f)
            for (int d = 0; d < 540; d += 27) {
                QImage ecran(L, H, QImage::Format_ARGB32);
                ecran.fill(0xff000000);
                poserPlan(ecran, plans[0], f, d / 2);
                poserPlan(ecran, plans[1], f, d);
                poserPlan(ecran, plans[2], f, 3 * d / 2);
                // for review, with FANALIS_CAPTURES=<folder>: two offsets of each place
                if (!captures.isEmpty() && f == 0 && (d == 0 || d == 135))
                    ecran.save(QDir(QString::fromLocal8Bit(captures)).filePath(QString("decor_%1_%2.png").arg(lieu).arg(d)));
                const Mesure m = mesurer(ecran);
                if (m.cotes / m.zone > rapport) {
                    rapport = m.cotes / m.zone;
                    pire = QString("frame %1 at offset %2: strips %3, zone %4")
                               .arg(f).arg(d).arg(m.cotes, 0, 'f', 1).arg(m.zone, 0, 'f', 1);
                }
                bande = std::max(bande, m.bande / m.zone);
                vifs = std::max(vifs, m.vifs);
            }
        qInfo("%s: strips / zone %.2f at most (%s), brightest band / zone %.2f, bright strip pixels %.1f %%",
              qPrintable(lieu), rapport, qPrintable(pire), bande, 100 * vifs);
        QVERIFY2(rapport <= 0.75, qPrintable(pire));
        QVERIFY2(bande <= 1.0, qPrintable(QString("a band of the strips at %1 of the zone").arg(bande, 0, 'f', 2)));
        QVERIFY2(vifs <= 0.02, qPrintable(QString("%1 % of the strips bright").arg(100 * vifs, 0, 'f', 1)));
    }
};

QTEST_MAIN(TestDecors)
#include "tst_decors.moc"
