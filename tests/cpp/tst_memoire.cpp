// The durable save on the host's real settings store (organisation MORVANTE,
// application Fanalis, group "fanalis") in a temporary folder: what one scene
// keeps, a fresh scene finds; every keep is on disk before it returns.
#include "demarrage.h"
#include "sauvegarde.h"
#include "scene.h"

#include <QDateTime>
#include <QFile>
#include <QJsonObject>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using Sauvegarde = fanalis::SauvegardeEssai;

// Drives the save through script snippets run by evaluer, and looks at the results both through a
// second Sauvegarde and in the raw settings file. A restart is played by letting one Sauvegarde go
// out of scope and having a new one call lire. The tests share one temporary store, so those that
// write bad values into it clear the group at their end. Two signals are counted along the way:
// changement, which tells of a keep, and lu.
class TestMemoire : public QObject
{
    Q_OBJECT

    fanalis::ReglagesTemporaires m_reglages;

    // Reads the file itself and not through QSettings, which could answer from values it still
    // holds in memory. A missing file reads as empty.
    QByteArray fichier() const
    {
        QFile f(m_reglages.dossier() + QStringLiteral("/MORVANTE/Fanalis.conf"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Has to come before any test, since a QSettings built without arguments finds its file from
    // the organisation and application names of the process.
    void initTestCase()
    {
        fanalis::nommerProcessus();
    }

    // Damaged keys in the store read as defaults.
    void clesAbimees()
    {
        {
            // The block ends the life of s, and its destructor writes out what is pending before
            // the store is read.
            QSettings s;
            s.beginGroup(QStringLiteral("fanalis"));
            // Four kinds of damage: JSON cut short, an array where the settings are an object,
            // bytes that are no JSON at all, and a negative time.
            s.setValue(QStringLiteral("scores"), QStringLiteral("{\"arcade\":[{\"nom\":1"));
            s.setValue(QStringLiteral("reglages"), QStringLiteral("[]"));
            s.setValue(QStringLiteral("succes"), QStringLiteral("\x01\x02"));
            s.setValue(QStringLiteral("horodatage"), QStringLiteral("-7"));
        }
        Sauvegarde defauts;
        Sauvegarde abimee;
        // Damage is no failure: lire still answers true, and the texts must equal those of
        // defauts, which never read the store.
        QVERIFY(abimee.lire());
        QCOMPARE(abimee.textes(), defauts.textes());
        QCOMPARE(abimee.evaluer(QStringLiteral("horodatage")).toInt(), 0);
        // Takes the bad values away so that the next test starts from an empty group.
        QSettings().remove(QStringLiteral("fanalis"));
    }

    void toutSurvitAuRedemarrage()
    {
        QString gardes;
        {
            Sauvegarde avant;
            QVERIFY(avant.lire());
            QSignalSpy changements(avant.memoire(), SIGNAL(changement()));
            // Each step ends in a single keep, which lets the loop below match it with one trace
            // in the file and one signal.
            const QStringList etapes = {
                QStringLiteral("Stockage.inserer(scores, 'arcade', { nom: 'ZZZ', score: 500000, niveau: 4 });"
                               " Stockage.tableDefi(scores, '20260101');"
                               " Stockage.inserer(scores, 'defi', { nom: 'DAY', score: 300, niveau: 2 }); garderScores()"),
                QStringLiteral("var r = Stockage.lireReglages(Stockage.ecrireReglages(reglages));"
                               " r.crt.actif = false; r.jeu.langue = 'pt-BR'; r.jeu.initiales = 'K.9';"
                               " reglages = r; garderReglages()"),
                QStringLiteral("Stockage.niveauFini(progression, 6, 0, true); Stockage.ennemiVu(progression, 'jonque');"
                               " garderProgression()"),
                QStringLiteral("Succes.debutPartie(succes, 'lune', 1767225600); garderSucces()"),
            };
            // What each step leaves in the file.
            const QList<QByteArray> traces = {"ZZZ", "pt-BR", "jonque", "SOUS_LA_LUNE_ROUGE"};
            for (int i = 0; i < etapes.size(); ++i) {
                avant.evaluer(etapes.at(i));
                // No event loop has run since: the key is on disk only if the
                // keep wrote it at once.
                QVERIFY2(fichier().contains(traces.at(i)), traces.at(i).constData());
                // Every keep announces itself exactly once: the count is 1 after the scores and 4
                // after the achievements.
                QCOMPARE(changements.count(), i + 1);
            }
            QVERIFY(fichier().contains("horodatage="));
            gardes = avant.textes();
        }
        // Guards the comparison below: two sets of plain defaults would also be equal, so the
        // changed values must be seen in the text first.
        QVERIFY(gardes.contains(QStringLiteral("pt-BR")));
        QVERIFY(gardes.contains(QStringLiteral("SOUS_LA_LUNE_ROUGE")));
        Sauvegarde apres;
        QVERIFY(apres.lire());
        QCOMPARE(apres.textes(), gardes);
        // Looks at the live state as well as the text, so a value that is stored but not taken
        // back into use would show.
        QCOMPARE(apres.evaluer(QStringLiteral("progression.extras.lune")).toBool(), true);
    }

    // The kept replays: written at once, unannounced (they stay out of the
    // cloud copy), read back after a restart place by place, a damaged place
    // dropped and the others kept.
    void rediffusions()
    {
        // The same options start the game and its recording. The input switches between 17 and 18
        // every 45 steps, so 700 steps hold 16 stretches, the last one 25 steps long.
        const QString partie = QStringLiteral(
            "var o = { mode: 'arcade', niveau: 1, difficulte: 1, vies: 3, graine: 7920 };"
            " var p = Partie.creer(o), r = Rediffusion.enregistrer(o, 'essai', false), e = { touches: 17 };"
            " for (var i = 0; i < 700; i++) { e.touches = i % 90 < 45 ? 17 : 18; Partie.pas(p, e); Rediffusion.noter(r, p, e); }"
            " var d = Rediffusion.terminer(r, p, 'quitte');");
        QString derniere;
        {
            Sauvegarde avant;
            QVERIFY(avant.lire());
            QSignalSpy changements(avant.memoire(), SIGNAL(changement()));
            // The game is kept as the latest and then also under arcade, and the snippet returns
            // the stored text for comparison after the restart.
            derniere = avant.evaluer(partie + QStringLiteral(
                " Rediffusion.garderPartie(rediffusions, d, true); Rediffusion.garderPremiere(rediffusions, 'arcade');"
                " garderRediffusions(); rediffusions.derniere.texte")).toString();
            QVERIFY(derniere.startsWith(QStringLiteral("{\"format\":1,")));
            QVERIFY(fichier().contains("rediffusions="));
            QCOMPARE(changements.count(), 0);
        }
        {
            Sauvegarde apres;
            QVERIFY(apres.lire());
            QCOMPARE(apres.evaluer(QStringLiteral("rediffusions.derniere.texte")).toString(), derniere);
            QCOMPARE(apres.evaluer(QStringLiteral("rediffusions.arcade.texte")).toString(), derniere);
            // Nothing was kept in this place, and a missing value converts to an empty string.
            QCOMPARE(apres.evaluer(QStringLiteral("rediffusions.lune")).toString(), QString());
        }
        // One good place beside one cut short and one of the wrong type: only the good one may
        // survive.
        const QJsonObject abimee{{QStringLiteral("derniere"), derniere},
                                 {QStringLiteral("arcade"), QStringLiteral("{\"format\":1")},
                                 {QStringLiteral("lune"), 5}};
        // The first case is damaged place by place; the other two cannot be read as a whole, so
        // there even the latest replay is lost.
        const QStringList cas = {QString::fromUtf8(QJsonDocument(abimee).toJson(QJsonDocument::Compact)), QStringLiteral("{\"derniere\":"), QStringLiteral("\x01\x02")};
        for (int i = 0; i < cas.size(); ++i) {
            // Writes straight into the store, past the save's own code, as a damaged file would
            // present it.
            QSettings().setValue(QStringLiteral("fanalis/rediffusions"), cas.at(i));
            Sauvegarde lue;
            QVERIFY(lue.lire());
            QCOMPARE(lue.evaluer(QStringLiteral("rediffusions.derniere ? rediffusions.derniere.texte : ''")).toString(),
                     i == 0 ? derniere : QString());
            // join turns null and undefined into empty strings, so two absent places give a lone
            // comma, while a leftover 5 would give ",5".
            QCOMPARE(lue.evaluer(QStringLiteral("[rediffusions.arcade, rediffusions.lune].join()")).toString(),
                     QStringLiteral(","));
        }
        QSettings().remove(QStringLiteral("fanalis"));
    }

    void horodatageEtRemplacement()
    {
        Sauvegarde m;
        QVERIFY(m.lire());
        // Attached after the first lire, so that only a later reading would be counted.
        QSignalSpy lu(m.memoire(), SIGNAL(lu()));
        QSignalSpy changements(m.memoire(), SIGNAL(changement()));
        // Two keeps in a row must carry the same stamp. Otherwise the script answers -1, which the
        // range check below refuses.
        const double t = m.evaluer(QStringLiteral("garderReglages(); var t = horodatage; garderReglages();"
                                                  " t === horodatage ? t : -1")).toDouble();
        const double maintenant = QDateTime::currentSecsSinceEpoch();
        // The present time is taken after the keeps, so the stamp cannot lie beyond it; two
        // seconds are allowed for a slow run.
        QVERIFY2(t >= maintenant - 2 && t <= maintenant, qPrintable(QString::number(t, 'f', 0)));
        QCOMPARE(changements.count(), 2);

        m.evaluer(QStringLiteral(
            "remplacer({ horodatage: 1234.9, scores: Stockage.lireScores('{\"lune\":[{\"nom\":\"NEW\",\"score\":1}]}'),"
            " reglages: Stockage.lireReglages('{\"jeu\":{\"vies\":2}}'), progression: Stockage.lireProgression('{\"niveauMax\":3}'),"
            " succes: Succes.lire('{\"stats\":{\"parties\":77}}') })"));
        // Still the two from before: replacing the whole state is not announced as a change.
        QCOMPARE(changements.count(), 2);
        const QString remplace = m.textes();
        // The stamp is the last line of the texts, and its fraction is dropped, not rounded:
        // 1234.9 becomes 1234.
        QVERIFY(remplace.endsWith(QStringLiteral("\n1234")));
        // Lets the event loop run, so that a signal sent late would still arrive before the count
        // is checked.
        QTest::qWait(50);
        QCOMPARE(lu.count(), 0);

        Sauvegarde apres;
        QVERIFY(apres.lire());
        // The replacement was written to the store too, not just held in memory.
        QCOMPARE(apres.textes(), remplace);
    }
};

QTEST_MAIN(TestMemoire)
#include "tst_memoire.moc"
