// Every recording in the resources, decoded and measured against the track
// catalogue and the mix: one file per track, its length within 20 ms of the
// catalogue's, its loudness in the range of its role, true peak and DC under
// their limits, loops that join without a jump (the seam figures are printed),
// one-shot sounds that end in silence; the order the ear expects between
// sounds heard together; and a busy fight mixed as the player mixes it, which
// must leave headroom.
#include <QDirIterator>
#include <QFile>
#include <QJSValue>
#include <QtTest>
#include <vorbis/vorbisfile.h>

#include "catalogue.h"
#include "sonie.h"

#include <algorithm>
#include <cmath>
#include <map>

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

// Roles and the loudness each may have (LUFS, one channel): music by its
// whole length, voices and effects by their loudest 400 ms.
struct Role {
    bool integree;
    double bas, haut;
};
const std::map<QString, Role> ROLES = {
    {QStringLiteral("musique"), {true, -18.5, -17.5}},
    {QStringLiteral("jingle"), {true, -17.8, -16.2}},
    {QStringLiteral("voix"), {false, -13.5, -11.5}},
    {QStringLiteral("interface"), {false, -26.0, -18.0}},
    {QStringLiteral("feu"), {false, -36.0, -27.0}},
    {QStringLiteral("destruction"), {false, -27.0, -15.0}},
    {QStringLiteral("collecte"), {false, -27.0, -17.0}},
    {QStringLiteral("evenement"), {false, -24.0, -16.0}},
};
QString roleDe(const QString &id, const QString &type)
{
    static const std::map<QString, QString> effets = {
        {"credit", "interface"}, {"depart", "interface"}, {"curseur", "interface"}, {"valide", "interface"},
        {"refus", "interface"}, {"code", "interface"}, {"decompte", "interface"}, {"tir", "feu"},
        {"impact", "feu"}, {"esprit", "destruction"}, {"dragon", "destruction"},
        {"petard_geant", "destruction"}, {"boss_detruit", "destruction"}, {"petite", "collecte"},
        {"perle", "collecte"}, {"petard_gagne", "collecte"}, {"vie", "collecte"}, {"touche", "evenement"},
        {"reapparition", "evenement"}, {"chaine_perdue", "evenement"}, {"alerte", "evenement"},
        {"phase", "evenement"}, {"boss_fuite", "evenement"}};
    if (type != QLatin1String("bruitage"))
        return type;
    if (id.startsWith(QLatin1String("lanterne_")))
        return QStringLiteral("collecte");
    const auto it = effets.find(id);
    return it == effets.end() ? QString() : it->second;
}

// The player's default volumes (linear) and what it leaves the music and the
// effects while a voice speaks.
constexpr double VOLUME_MUSIQUE = 0.8, VOLUME_EFFETS = 1.0, RETRAIT = 0.5;

struct Son {
    std::vector<float> s;
    int taux = 0;
    bool boucle = false;
};

} // namespace

class TestEnregistrements : public QObject
{
    Q_OBJECT
    QJSValue pistes;
    std::map<QString, Son> sons;

    // A track of the resources, decoded once.
    const Son &son(const QString &id)
    {
        auto it = sons.find(id);
        if (it != sons.end())
            return it->second;
        Son r;
        for (int i = 0; i < 54; i++)
            if (pistes.property(i).property(QStringLiteral("id")).toString() == id)
                r.boucle = pistes.property(i).property(QStringLiteral("boucle")).toBool();
        const bool lu = r.boucle ? lireWav(QStringLiteral(":/app/sons/%1.wav").arg(id), r.s, r.taux)
                                 : decoder(QStringLiteral(":/app/sons/%1.ogg").arg(id), r.s, r.taux);
        if (!lu)
            r.s.clear();
        return sons.emplace(id, r).first->second;
    }

    sonie::Mesures mesures(const QString &id)
    {
        const Son &s = son(id);
        return sonie::mesurer(s.s, s.taux, s.boucle);
    }

private slots:
    void initTestCase()
    {
        pistes = fanalis::pistesDuCatalogue();
        QCOMPARE(pistes.property(QStringLiteral("length")).toInt(), 54);
    }

    // The meter itself, on loops of tones whose figures are known: a 997 Hz
    // tone reads its mean square less 3 dB, the weighting lowers 100 Hz and
    // lifts 10 kHz, the relative gate leaves a quiet stretch out, and a tone at
    // a quarter of the rate whose samples fall beside its crests has a true
    // peak 3 dB over its samples. Each tone makes whole cycles round its loop.
    void sonometre_data()
    {
        QTest::addColumn<double>("frequence");
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<double>("calme"); // seconds of the tone at 1/100 of its amplitude after 2 s
        QTest::addColumn<double>("integree");
        QTest::addColumn<double>("crete");
        QTest::newRow("997 Hz at -6 dB") << 997.0 << 0.5 << 0.0 << -9.03 << -6.02;
        QTest::newRow("100 Hz") << 100.0 << 0.1 << 0.0 << -24.83 << -20.0;
        QTest::newRow("10 kHz") << 10000.0 << 0.1 << 0.0 << -19.66 << -20.0;
        // 17 loud blocks and the six across the two steps (worth three loud
        // ones) are kept, the quiet ones not.
        QTest::newRow("quiet stretch gated out")
            << 997.0 << 0.1 << 2.0 << -23.01 + 10.0 * std::log10(20.0 / 23.0) << -20.0;
        // The weighting lifts 11 kHz by 4.05 dB over 1 kHz.
        QTest::newRow("crests between the samples") << 11025.0 << 1.0 << 0.0 << -3.01 + 4.05 - 0.69 << 0.0;
    }

    void sonometre()
    {
        QFETCH(double, frequence);
        QFETCH(double, amplitude);
        QFETCH(double, calme);
        QFETCH(double, integree);
        QFETCH(double, crete);
        const int taux = 44100;
        std::vector<float> s(static_cast<size_t>((2.0 + calme) * taux));
        const double phase = frequence == taux / 4.0 ? M_PI / 4.0 : 0.0;
        for (size_t i = 0; i < s.size(); i++)
            s[i] = static_cast<float>((i < 2u * taux ? amplitude : amplitude / 100.0)
                                      * std::sin(2.0 * M_PI * frequence * i / taux + phase));
        const sonie::Mesures m = sonie::mesurer(s, taux, true);
        QVERIFY2(std::fabs(m.integree - integree) < 0.05, qPrintable(QString::number(m.integree)));
        QVERIFY2(std::fabs(m.creteVraie - crete) < 0.05, qPrintable(QString::number(m.creteVraie)));
        // A high-pass takes a DC offset out.
        for (float &v : s)
            v = v * 0.5f + 0.25f;
        sonie::passeHaut(s, taux, 25.0, true);
        QVERIFY2(std::fabs(sonie::mesurer(s, taux, true).continu) < 1e-4, "DC left");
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
        const QString id = QString::fromLatin1(QTest::currentDataTag());
        const Son &piste = son(id);
        const std::vector<float> &s = piste.s;
        QVERIFY(s.size() > 1000);
        const double secondes = static_cast<double>(s.size()) / piste.taux;
        QVERIFY2(std::fabs(secondes - duree) <= 0.020, qPrintable(QString::number(secondes)));

        const QString role = roleDe(id, type);
        QVERIFY2(ROLES.count(role), "no role");
        const Role &r = ROLES.at(role);
        const sonie::Mesures m = mesures(id);
        qInfo("%s: integrated %.1f LUFS, momentary %.1f, short-term %.1f, true peak %.1f dBTP, DC %.5f",
              qPrintable(role), m.integree, m.momentanee, m.courtTerme, m.creteVraie, m.continu);
        const double sonie = r.integree ? m.integree : m.momentanee;
        QVERIFY2(sonie >= r.bas && sonie <= r.haut, qPrintable(QString::number(sonie)));
        QVERIFY2(m.creteVraie <= -1.0, qPrintable(QString::number(m.creteVraie)));
        QVERIFY2(std::fabs(m.continu) <= 0.001, qPrintable(QString::number(m.continu)));

        if (boucle) {
            // The seam is one more step between neighbours: no larger than
            // the steps on either side of it (a cut would stand out), nor than
            // what the music itself does 999 times in 1000.
            std::vector<float> sauts;
            for (size_t i = 1; i < s.size(); i++)
                sauts.push_back(std::fabs(s[i] - s[i - 1]));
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

    // Sounds heard together, in the order the ear expects: each louder one
    // at least `ecart` LU over the other, both at the player's volumes. 'M'
    // is the loudest 400 ms, 'S' the loudest 3 s, 'I' the whole track.
    void rapports_data()
    {
        QTest::addColumn<QString>("fort");
        QTest::addColumn<QString>("faible");
        QTest::addColumn<double>("volumeFaible");
        QTest::addColumn<double>("ecart");
        QTest::newRow("a dragon bursts louder than a spirit") << "dragon M" << "esprit M" << 1.0 << 2.0;
        QTest::newRow("a boss louder than a dragon") << "boss_detruit M" << "dragon M" << 1.0 << 2.0;
        QTest::newRow("READY over the takeoff") << "voix_pret M" << "depart M" << 1.0 << 4.0;
        QTest::newRow("WARNING over the alert") << "voix_attention M" << "alerte M" << 1.0 << 4.0;
        QTest::newRow("BRAVO over the stage clear") << "voix_bravo M" << "etape M" << VOLUME_MUSIQUE << 4.0;
        // Over the music they start on: its level, and its loudest 3 s as the
        // player leaves them under a voice.
        const char *musiques[] = {"niveau1", "niveau2", "niveau3", "niveau4", "niveau5", "niveau6", "boss", "urgence"};
        for (const char *m : musiques)
            for (const char *v : {"voix_pret", "voix_partez", "voix_attention"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1 over %2").arg(v, m)))
                    << QStringLiteral("%1 M").arg(v) << QStringLiteral("%1 I").arg(m) << VOLUME_MUSIQUE << 4.0;
                QTest::newRow(qPrintable(QStringLiteral("%1 over the loudest of %2").arg(v, m)))
                    << QStringLiteral("%1 M").arg(v) << QStringLiteral("%1 S").arg(m) << VOLUME_MUSIQUE * RETRAIT << 4.0;
            }
    }

    void rapports()
    {
        QFETCH(QString, fort);
        QFETCH(QString, faible);
        QFETCH(double, volumeFaible);
        QFETCH(double, ecart);
        auto lire = [this](const QString &quoi) {
            const sonie::Mesures m = mesures(quoi.section(QLatin1Char(' '), 0, 0));
            return quoi.endsWith(QLatin1Char('M')) ? m.momentanee : quoi.endsWith(QLatin1Char('S')) ? m.courtTerme : m.integree;
        };
        const double a = lire(fort), b = lire(faible) + sonie::versDb(volumeFaible);
        qInfo("%.1f over %.1f", a, b);
        QVERIFY2(a - b >= ecart, qPrintable(QString::number(a - b)));
    }

    // Held fire is a texture: one shot every 160 ms, each heard to its end
    // (the four effect channels hold three at once), stays at most -27 LUFS
    // at its loudest and under the stage music.
    void tirTenu()
    {
        const Son &tir = son(QStringLiteral("tir"));
        std::vector<float> salve(static_cast<size_t>(3 * tir.taux), 0.f);
        for (size_t debut = 0; debut < salve.size(); debut += static_cast<size_t>(0.16 * tir.taux))
            for (size_t i = 0; i < tir.s.size() && debut + i < salve.size(); i++)
                salve[debut + i] += tir.s[i];
        const sonie::Mesures m = sonie::mesurer(salve, tir.taux, false);
        const double musique = mesures(QStringLiteral("niveau1")).integree + sonie::versDb(VOLUME_MUSIQUE);
        qInfo("held fire: momentary %.1f LUFS, integrated %.1f, stage music %.1f", m.momentanee, m.integree, musique);
        QVERIFY2(m.momentanee <= -27.0, qPrintable(QString::number(m.momentanee)));
        QVERIFY(m.integree < musique);
    }

    // A busy boss fight, mixed as the player mixes it: the music at its
    // default volume, the voice channel, and four effect channels taken in
    // turn (a fifth sound cuts the oldest), each effect held back by its
    // interval, music and effects lowered while the voice speaks. The sum
    // must not clip, with room to spare.
    void combat()
    {
        const int taux = 44100;
        const double duree = 9.0;
        std::vector<std::pair<double, QString>> demandes = {{0.0, "alerte"}, {0.0, "voix_attention"}};
        for (double t = 0.4; t < duree; t += 0.16)
            demandes.push_back({t, "tir"});
        for (double t = 1.0; t < 7.5; t += 0.035)
            demandes.push_back({t, "impact"});
        for (double t : {1.2, 1.25, 1.3, 2.5, 2.55, 4.1, 6.6, 6.65})
            demandes.push_back({t, "esprit"});
        for (double t : {2.0, 3.6, 5.2})
            demandes.push_back({t, "dragon"});
        for (int k = 1; k <= 6; k++)
            demandes.push_back({2.8 + 0.3 * k, QStringLiteral("lanterne_%1").arg(k)});
        demandes.push_back({4.5, "petard_geant"});
        demandes.push_back({5.8, "touche"});
        demandes.push_back({6.2, "phase"});
        demandes.push_back({7.4, "boss_detruit"});
        demandes.push_back({7.6, "voix_bravo"});
        std::stable_sort(demandes.begin(), demandes.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });

        // What each channel plays: start (samples) and track, the last one wins.
        struct Lecture {
            long debut, fin;
            const Son *son;
        };
        std::vector<Lecture> effets[4], voix;
        std::map<QString, double> derniers;
        int prochaine = 0;
        for (const auto &[t, id] : demandes) {
            int intervalle = 0;
            for (int i = 0; i < 54; i++)
                if (pistes.property(i).property(QStringLiteral("id")).toString() == id)
                    intervalle = pistes.property(i).property(QStringLiteral("intervalle")).toInt();
            if (intervalle > 0 && derniers.count(id) && (t - derniers[id]) * 1000.0 < intervalle)
                continue;
            derniers[id] = t;
            const Son &s = son(id);
            QVERIFY2(!s.s.empty(), qPrintable(id));
            const long debut = std::lround(t * taux);
            std::vector<Lecture> &canal = id.startsWith(QLatin1String("voix_")) ? voix : effets[prochaine];
            if (!id.startsWith(QLatin1String("voix_")))
                prochaine = (prochaine + 1) % 4;
            if (!canal.empty())
                canal.back().fin = std::min(canal.back().fin, debut);
            canal.push_back({debut, debut + static_cast<long>(s.s.size()), &s});
        }
        const size_t n = static_cast<size_t>(duree * taux);
        auto jouer = [n](const std::vector<Lecture> &canal, std::vector<float> &sortie) {
            for (const Lecture &l : canal)
                for (long i = l.debut; i < l.fin && static_cast<size_t>(i) < n; i++)
                    sortie[static_cast<size_t>(i)] += l.son->s[static_cast<size_t>(i - l.debut)];
        };
        std::vector<float> parVoix(n, 0.f), parEffets(n, 0.f), parMusique(n, 0.f);
        jouer(voix, parVoix);
        for (const auto &canal : effets)
            jouer(canal, parEffets);
        const Son &musique = son(QStringLiteral("boss"));
        for (size_t i = 0; i < n; i++) {
            const double x = static_cast<double>(i) * musique.taux / taux;
            const size_t k = static_cast<size_t>(x) % musique.s.size();
            const double f = x - std::floor(x);
            parMusique[i] = static_cast<float>(musique.s[k] * (1.0 - f) + musique.s[(k + 1) % musique.s.size()] * f);
        }
        // The player's give-way: down in 40 ms while a voice speaks, back in 600 ms.
        std::vector<double> retrait(n, 1.0);
        double g = 1.0;
        for (size_t i = 0; i < n; i++) {
            bool parle = false;
            for (const Lecture &l : voix)
                parle = parle || (static_cast<long>(i) >= l.debut && static_cast<long>(i) < l.fin);
            g = parle ? std::max(RETRAIT, g - (1.0 - RETRAIT) / (0.04 * taux)) : std::min(1.0, g + (1.0 - RETRAIT) / (0.6 * taux));
            retrait[i] = g;
        }
        std::vector<float> sansRetrait(n), mix(n);
        for (size_t i = 0; i < n; i++) {
            const double fond = VOLUME_MUSIQUE * parMusique[i] + VOLUME_EFFETS * parEffets[i];
            sansRetrait[i] = static_cast<float>(fond + VOLUME_EFFETS * parVoix[i]);
            mix[i] = static_cast<float>(retrait[i] * fond + VOLUME_EFFETS * parVoix[i]);
            parMusique[i] *= static_cast<float>(VOLUME_MUSIQUE);
        }
        const sonie::Mesures m = sonie::mesurer(mix, taux, false), brut = sonie::mesurer(sansRetrait, taux, false);
        const sonie::Mesures fond = sonie::mesurer(parMusique, taux, false), bruits = sonie::mesurer(parEffets, taux, false);
        qInfo("busy fight: true peak %.1f dBTP (%.1f without the give-way), integrated %.1f LUFS, loudest 400 ms %.1f",
              m.creteVraie, brut.creteVraie, m.integree, m.momentanee);
        qInfo("music alone %.1f LUFS, effects alone %.1f LUFS", fond.integree, bruits.integree);
        QVERIFY2(m.creteVraie <= -1.0, qPrintable(QString::number(m.creteVraie)));
    }
};

QTEST_MAIN(TestEnregistrements)
#include "tst_enregistrements.moc"
