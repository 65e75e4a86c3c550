// Every recording in the resources, decoded and measured against the track
// catalogue: one file per track, its length within 20 ms of the catalogue's,
// peaks under full scale, a level that sits with the others, loops that join
// without a jump (the seam figures are printed) and one-shot sounds that end
// in silence.
#include "catalogue.h"

#include <QDirIterator>
#include <QFile>
#include <QJSValue>
#include <QtTest>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace {

struct Flux {
    QByteArray octets;
    qint64 pos = 0;
};

size_t lire(void *dest, size_t taille, size_t n, void *source)
{
    Flux *f = static_cast<Flux *>(source);
    const qint64 k = std::min<qint64>(static_cast<qint64>(taille * n), f->octets.size() - f->pos);
    memcpy(dest, f->octets.constData() + f->pos, static_cast<size_t>(k));
    f->pos += k;
    return static_cast<size_t>(k / static_cast<qint64>(taille));
}

int chercher(void *source, ogg_int64_t decalage, int origine)
{
    Flux *f = static_cast<Flux *>(source);
    const qint64 base = origine == SEEK_SET ? 0 : origine == SEEK_CUR ? f->pos : f->octets.size();
    if (base + decalage < 0 || base + decalage > f->octets.size())
        return -1;
    f->pos = base + decalage;
    return 0;
}

long position(void *source) { return static_cast<long>(static_cast<Flux *>(source)->pos); }

// Decodes a whole Ogg Vorbis file (first channel); false when it does not decode.
bool decoder(const QString &chemin, std::vector<float> &s, int &taux)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    Flux f{fichier.readAll()};
    OggVorbis_File vf;
    const ov_callbacks rappels{lire, chercher, nullptr, position};
    if (ov_open_callbacks(&f, &vf, nullptr, 0, rappels) != 0)
        return false;
    taux = static_cast<int>(ov_info(&vf, -1)->rate);
    int section = 0;
    float **pcm = nullptr;
    long n;
    while ((n = ov_read_float(&vf, &pcm, 4096, &section)) > 0)
        s.insert(s.end(), pcm[0], pcm[0] + n);
    ov_clear(&vf);
    return n == 0;
}

// Reads a 16-bit PCM mono WAV.
bool lireWav(const QString &chemin, std::vector<float> &s, int &taux)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const QByteArray o = fichier.readAll();
    auto mot = [&o](int i, int n) {
        quint32 v = 0;
        for (int k = n - 1; k >= 0; k--)
            v = (v << 8) | static_cast<unsigned char>(o[i + k]);
        return v;
    };
    if (o.size() < 44 || !o.startsWith("RIFF") || o.mid(8, 4) != "WAVE" || mot(20, 2) != 1 || mot(22, 2) != 1
        || mot(34, 2) != 16 || o.mid(36, 4) != "data" || static_cast<int>(mot(40, 4)) != o.size() - 44)
        return false;
    taux = static_cast<int>(mot(24, 4));
    for (int i = 44; i + 1 < o.size(); i += 2)
        s.push_back(static_cast<qint16>(mot(i, 2)) / 32768.0f);
    return true;
}

double db(double x) { return 20.0 * std::log10(std::max(x, 1e-9)); }

} // namespace

class TestEnregistrements : public QObject
{
    Q_OBJECT
    QJSValue pistes;

private slots:
    void initTestCase()
    {
        pistes = fanalis::pistesDuCatalogue();
        QCOMPARE(pistes.property(QStringLiteral("length")).toInt(), 54);
    }

    // The resources hold exactly one file per track: WAV for the loops (they
    // play through the gapless loop player), Ogg Vorbis for the rest.
    void unFichierParPiste()
    {
        QStringList fichiers, attendus;
        QDirIterator it(QStringLiteral(":/app/sons"), QDir::Files);
        while (it.hasNext())
            fichiers << it.next().section(QLatin1Char('/'), -1);
        for (int i = 0; i < 54; i++)
            attendus << pistes.property(i).property(QStringLiteral("id")).toString()
                    + QLatin1String(pistes.property(i).property(QStringLiteral("boucle")).toBool() ? ".wav" : ".ogg");
        fichiers.sort();
        attendus.sort();
        QCOMPARE(fichiers, attendus);
    }

    void mesures_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("duree");
        QTest::addColumn<bool>("boucle");
        for (int i = 0; i < 54; i++) {
            const QJSValue p = pistes.property(i);
            QTest::newRow(qPrintable(p.property(QStringLiteral("id")).toString()))
                << p.property(QStringLiteral("type")).toString() << p.property(QStringLiteral("duree")).toNumber()
                << p.property(QStringLiteral("boucle")).toBool();
        }
    }

    void mesures()
    {
        QFETCH(QString, type);
        QFETCH(double, duree);
        QFETCH(bool, boucle);
        std::vector<float> s;
        int taux = 0;
        const QString id = QString::fromLatin1(QTest::currentDataTag());
        if (boucle)
            QVERIFY(lireWav(QStringLiteral(":/app/sons/%1.wav").arg(id), s, taux));
        else
            QVERIFY(decoder(QStringLiteral(":/app/sons/%1.ogg").arg(id), s, taux));
        QVERIFY(s.size() > 1000);

        const double secondes = static_cast<double>(s.size()) / taux;
        QVERIFY2(std::fabs(secondes - duree) <= 0.020, qPrintable(QString::number(secondes)));

        double crete = 0.0, somme = 0.0;
        std::vector<float> sauts;
        for (size_t i = 0; i < s.size(); i++) {
            crete = std::max(crete, static_cast<double>(std::fabs(s[i])));
            somme += static_cast<double>(s[i]) * s[i];
            if (i > 0)
                sauts.push_back(std::fabs(s[i] - s[i - 1]));
        }
        QVERIFY2(crete < 1.0, qPrintable(QString::number(db(crete))));

        // Ranges of RMS level (dBFS) by kind: music and jingles sit a little
        // under the voices; effects range wider, from clicks to explosions.
        const double rms = db(std::sqrt(somme / s.size()));
        const double bas = type == QLatin1String("bruitage") ? -26.0 : -20.0;
        const double haut = type == QLatin1String("voix") ? -13.0 : type == QLatin1String("bruitage") ? -14.0 : -15.0;
        QVERIFY2(rms >= bas && rms <= haut, qPrintable(QString::number(rms)));

        if (boucle) {
            // The seam is one more step between neighbours: no larger than
            // the steps on either side of it (a cut would stand out), nor than
            // what the music itself does 999 times in 1000.
            const size_t n = s.size();
            double voisins = 0.0;
            for (size_t k = 1; k <= 4; k++)
                voisins = std::max({voisins, static_cast<double>(std::fabs(s[k] - s[k - 1])),
                                    static_cast<double>(std::fabs(s[n - k] - s[n - k - 1]))});
            std::nth_element(sauts.begin(), sauts.begin() + sauts.size() * 999 / 1000, sauts.end());
            const double ordinaire = sauts[sauts.size() * 999 / 1000];
            const double seam = std::fabs(s.front() - s.back());
            qInfo("seam %.4f, steps beside it %.4f, 99.9%% of steps under %.4f", seam, voisins, ordinaire);
            QVERIFY(seam <= 2.0 * voisins + 0.002);
            QVERIFY(seam <= ordinaire);
        } else {
            QVERIFY2(std::fabs(s.back()) < 0.01, qPrintable(QString::number(s.back())));
        }
    }
};

QTEST_MAIN(TestEnregistrements)
#include "tst_enregistrements.moc"
