// The letters and digits a player could take for one another stay at least
// six pixels apart in every style of the font, however the two are laid over
// each other sideways.
#include <QDir>
#include <QImage>
#include <climits>
#include <QSet>
#include <QtTest>

namespace {

const QRgb CONTOUR = qRgb(0x08, 0x06, 0x12);

// The filled pixels of one glyph picture, in the pixels of its design: the
// lantern letters draw each design pixel as 2 x 2, from an even corner.
QSet<QPair<int, int>> encre(const QImage &image, int pas)
{
    QSet<QPair<int, int>> r;
    for (int y = 0; y < image.height(); y += pas)
        for (int x = 0; x < image.width(); x += pas) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255 && (p | 0xff000000u) != CONTOUR)
                r.insert({x / pas, y / pas});
        }
    return r;
}

// The fewest pixels by which two glyphs differ, the second moved sideways.
int ecart(const QSet<QPair<int, int>> &a, const QSet<QPair<int, int>> &b)
{
    int moins = INT_MAX;
    for (int d = -3; d <= 3; ++d) {
        QSet<QPair<int, int>> decale;
        for (const auto &p : b)
            decale.insert({p.first + d, p.second});
        moins = std::min(moins, int((a - decale).size() + (decale - a).size()));
    }
    return moins;
}

}

class TestPolice : public QObject
{
    Q_OBJECT

private slots:
    void lesSosiesRestentDistincts()
    {
        // every style the resources hold, from the glyph file names
        QSet<QString> styles;
        for (const QString &f : QDir(":/app/images/police").entryList(QDir::Files))
            styles.insert(f.section('_', 0, 0));
        QCOMPARE(styles.size(), 7);
        const char *const paires[] = {"B8", "DO", "D0", "O0", "S5", "Z2", "I1"};
        QStringList trop;
        for (const QString &style : styles) {
            const int pas = style == "grand" ? 2 : 1;
            for (const char *p : paires) {
                QSet<QPair<int, int>> glyphes[2];
                for (int k = 0; k < 2; ++k) {
                    const QImage image = QImage(QString(":/app/images/police/%1_%2.png").arg(style).arg(int(p[k])))
                                             .convertToFormat(QImage::Format_ARGB32);
                    QVERIFY2(!image.isNull(), qPrintable(style + " " + p[k]));
                    glyphes[k] = encre(image, pas);
                }
                const int n = ecart(glyphes[0], glyphes[1]);
                if (n < 6)
                    trop << QString("%1 %2: %3").arg(style, p).arg(n);
            }
        }
        QVERIFY2(trop.isEmpty(), qPrintable("too alike: " + trop.join(", ")));
    }

    void leCompteVoitUneDifferenceDeTroisPixels()
    {
        // the measure itself, on the designs that made BOMBS read 8OM8S
        auto dessin = [](const QStringList &lignes) {
            QSet<QPair<int, int>> r;
            for (int y = 0; y < lignes.size(); ++y)
                for (int x = 0; x < lignes[y].size(); ++x)
                    if (lignes[y][x] == '#')
                        r.insert({x, y});
            return r;
        };
        const auto b = dessin({"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."});
        const auto huit = dessin({".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."});
        QCOMPARE(ecart(b, huit), 3);
        QCOMPARE(ecart(huit, huit), 0);
        // a glyph moved sideways is the same glyph
        QSet<QPair<int, int>> decale;
        for (const auto &p : b)
            decale.insert({p.first + 2, p.second});
        QCOMPARE(ecart(b, decale), 0);
    }
};

QTEST_MAIN(TestPolice)
#include "tst_police.moc"
