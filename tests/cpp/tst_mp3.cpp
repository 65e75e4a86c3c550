// The Windows program's MP3 tracks, decoded by mpg123 and held against the
// track catalogue and against the sound tool's own samples: one file for each
// track that is not a loop, its length within 20 ms of the catalogue's, and
// its sound where the source has it (a wrong encoder delay would shift it).
#include "catalogue.h"

#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QtTest>
#include <mpg123.h>

#include <cmath>
#include <vector>

namespace {

const QString MP3 = QStringLiteral(FANALIS_SONS_MP3);
const QString PCM = QStringLiteral(FANALIS_PCM);

// Decodes a whole MP3 file into mono floats; `entete` false decodes it as a
// player that ignores the LAME header would (delay, padding and the header
// frame itself left in).
bool decoder(const QString &chemin, bool entete, std::vector<float> &s, long &taux)
{
    mpg123_handle *mh = mpg123_new(nullptr, nullptr);
    if (!mh)
        return false;
    mpg123_param(mh, MPG123_FLAGS, MPG123_QUIET | (entete ? MPG123_GAPLESS : MPG123_IGNORE_INFOFRAME), 0);
    mpg123_format_none(mh);
    for (long t : {22050L, 24000L, 44100L, 48000L})
        mpg123_format(mh, t, MPG123_MONO, MPG123_ENC_FLOAT_32);
    bool ok = mpg123_open(mh, QFile::encodeName(chemin).constData()) == MPG123_OK;
    int canaux = 0, codage = 0;
    ok = ok && mpg123_getformat(mh, &taux, &canaux, &codage) == MPG123_OK && canaux == 1;
    float tampon[4096];
    int r = MPG123_OK;
    while (ok && r == MPG123_OK) {
        size_t n = 0;
        r = mpg123_read(mh, reinterpret_cast<unsigned char *>(tampon), sizeof tampon, &n);
        s.insert(s.end(), tampon, tampon + n / sizeof(float));
    }
    mpg123_close(mh);
    mpg123_delete(mh);
    return ok && r == MPG123_DONE;
}

// Reads the sound tool's 16-bit mono WAV.
bool lireWav(const QString &chemin, std::vector<float> &s)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray o = f.readAll();
    if (o.size() < 44 || !o.startsWith("RIFF") || o.mid(36, 4) != "data")
        return false;
    for (int i = 44; i + 1 < o.size(); i += 2)
        s.push_back(static_cast<qint16>((static_cast<unsigned char>(o[i + 1]) << 8) |
                                        static_cast<unsigned char>(o[i])) / 32768.0f);
    return true;
}

// First sample at or above `seuil` in magnitude.
long debut(const std::vector<float> &s, double seuil)
{
    for (size_t i = 0; i < s.size(); i++) {
        if (std::fabs(s[i]) >= seuil)
            return static_cast<long>(i);
    }
    return -1;
}

// Normalised correlation of two signals of the same length.
double correlation(const std::vector<float> &a, const std::vector<float> &b)
{
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); i++) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

} // namespace

class TestMp3 : public QObject
{
    Q_OBJECT
    QJSValue pistes;
    double pireEcart = 0.0;

private slots:
    void initTestCase()
    {
        pistes = fanalis::pistesDuCatalogue();
        QCOMPARE(pistes.property(QStringLiteral("length")).toInt(), 54);
        QCOMPARE(mpg123_init(), int(MPG123_OK));
    }

    void cleanupTestCase()
    {
        qInfo("largest gap to a catalogue length: %.1f ms", pireEcart * 1000.0);
        mpg123_exit();
    }

    // Exactly the tracks that are not loops: the loops stay WAV on Windows.
    void unFichierParPiste()
    {
        QStringList attendus;
        for (int i = 0; i < 54; i++) {
            const QJSValue p = pistes.property(i);
            if (!p.property(QStringLiteral("boucle")).toBool())
                attendus << p.property(QStringLiteral("id")).toString() + QLatin1String(".mp3");
        }
        attendus.sort();
        QCOMPARE(QDir(MP3).entryList(QDir::Files, QDir::Name), attendus);
    }

    void mesures_data()
    {
        QTest::addColumn<double>("duree");
        for (int i = 0; i < 54; i++) {
            const QJSValue p = pistes.property(i);
            if (!p.property(QStringLiteral("boucle")).toBool())
                QTest::newRow(qPrintable(p.property(QStringLiteral("id")).toString()))
                    << p.property(QStringLiteral("duree")).toNumber();
        }
    }

    void mesures()
    {
        QFETCH(double, duree);
        const QString id = QString::fromLatin1(QTest::currentDataTag());
        std::vector<float> s, brut, source;
        long taux = 0, tauxBrut = 0;
        QVERIFY(decoder(MP3 + QLatin1Char('/') + id + QLatin1String(".mp3"), true, s, taux));
        QVERIFY(decoder(MP3 + QLatin1Char('/') + id + QLatin1String(".mp3"), false, brut, tauxBrut));
        QVERIFY(lireWav(PCM + QLatin1Char('/') + id + QLatin1String(".wav"), source));

        const double secondes = static_cast<double>(s.size()) / taux;
        pireEcart = std::max(pireEcart, std::fabs(secondes - duree));
        const double ecartBrut = static_cast<double>(brut.size()) / tauxBrut - duree;
        QVERIFY2(std::fabs(secondes - duree) <= 0.020, qPrintable(QString::number(secondes)));
        QCOMPARE(s.size(), source.size());

        // The sound starts where the source's does (a delay left in, or cut
        // twice, would move it by a granule or more) and keeps its shape.
        double crete = 0.0;
        for (float x : source)
            crete = std::max(crete, static_cast<double>(std::fabs(x)));
        const long attaque = debut(source, 0.1 * crete), attaqueMp3 = debut(s, 0.1 * crete);
        const double ressemblance = correlation(source, s);
        qInfo("%.3f s, %+.1f ms from the catalogue (%+.1f ms for a player that ignores the LAME header); "
              "onset %+ld samples from the source's, correlation %.3f",
              secondes, (secondes - duree) * 1000.0, ecartBrut * 1000.0, attaqueMp3 - attaque, ressemblance);
        QVERIFY(std::labs(attaqueMp3 - attaque) <= 64);
        QVERIFY(ressemblance > 0.8);
    }
};

QTEST_MAIN(TestMp3)
#include "tst_mp3.moc"
