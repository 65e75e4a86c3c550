// The replay commands of the real program: `--verifier` on the golden replay
// kept in the tests (any change of the engine's behaviour shows here as a
// desync) and on damaged, foreign, unsupported and unreadable files;
// `--exporter` from a save it leaves untouched.
#include "demarrage.h"
#include "scene.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Runs the built program as a separate process and judges it from outside, by exit code, standard
// output and standard error. The tests expect 0 for success, 1 for a desync or an export that
// failed, and 2 for an unusable file or wrong arguments.
class TestVerification : public QObject
{
    Q_OBJECT

    fanalis::ReglagesTemporaires m_reglages;
    QTemporaryDir m_dossier;
    // Bytes of the golden replay, read once in initTestCase(); the altered files and the kept
    // replays are all made from them.
    QByteArray m_doree;

    struct Fin
    {
        // Stays at -1 when the program did not start, crashed or ran out of time, a value that no
        // test expects.
        int code = -1;
        QByteArray sortie, erreurs;
    };

    // Blocks until the program ends, for at most 60 seconds, and reports a failure through the
    // code instead of stopping the test itself.
    static Fin lancer(const QStringList &arguments)
    {
        QProcess p;
        p.start(QStringLiteral(FANALIS_PROGRAMME), arguments);
        Fin f;
        // waitForFinished() also returns true after a crash, hence the second condition.
        if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit)
            f.code = p.exitCode();
        else
            p.kill();
        f.sortie = p.readAllStandardOutput();
        f.erreurs = p.readAllStandardError();
        return f;
    }

    QString chemin(const QString &nom) const { return m_dossier.filePath(nom); }

    // Replaces a file of the same name, so the rows of verifier() can share one. The file is
    // closed on return, which puts its content on disk before the program opens it.
    QString ecrire(const QString &nom, const QByteArray &contenu) const
    {
        QFile f(chemin(nom));
        if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size())
            qFatal("cannot write %s", qPrintable(f.fileName()));
        return f.fileName();
    }

    // The golden replay with one of its fields changed.
    QByteArray changee(const QString &champ, const QJsonValue &valeur) const
    {
        QJsonObject o = QJsonDocument::fromJson(m_doree).object();
        // Here `valeur` is ignored: the fourth fingerprint (index 3) is raised by one and the
        // others stay right, so the replay must be followed up to that point, reported as "desync
        // 1200".
        if (champ == QLatin1String("empreintes")) {
            QJsonArray e = o.value(champ).toArray();
            e[3] = e.at(3).toDouble() + 1;
            o.insert(champ, e);
        } else {
            o.insert(champ, valeur);
        }
        // The text is written anew, so its spacing and key order may differ from the golden file;
        // only the changed field should matter to the program.
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    }

private slots:
    // Runs before verifier_data(), which needs m_doree to build its rows.
    void initTestCase()
    {
        fanalis::nommerProcessus();
        QFile f(QStringLiteral(FANALIS_DOREE));
        QVERIFY(f.open(QIODevice::ReadOnly));
        m_doree = f.readAll();
        QVERIFY(m_dossier.isValid());
    }

    void verifier_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<int>("code");
        QTest::newRow("the golden replay") << m_doree << QByteArray("ok 73000 15000") << 0;
        QTest::newRow("a fingerprint changed") << changee(QStringLiteral("empreintes"), {})
                                               << QByteArray("desync 1200") << 1;
        // A wrong seed is noticed at 300, well before the 1200 of the single altered fingerprint.
        QTest::newRow("another seed") << changee(QStringLiteral("graine"), 7921) << QByteArray("desync 300") << 1;
        QTest::newRow("an older format") << changee(QStringLiteral("format"), 0)
                                         << QByteArray("invalid unsupported format 0") << 2;
        QTest::newRow("cut short") << m_doree.left(m_doree.size() / 2) << QByteArray("invalid truncated") << 2;
        QTest::newRow("another game's file") << QByteArray("{\"format\":1,\"jeu\":\"autre\"}")
                                             << QByteArray("invalid not a Fanalis replay") << 2;
        QTest::newRow("empty") << QByteArray() << QByteArray("invalid empty file") << 2;
        // The length is given because the bytes contain zeros: taken as a C string, the array
        // would stop after the first 8 of its 16.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                   << QByteArray("invalid not a JSON text") << 2;
        // Spaces after the closing brace are valid JSON, so the content is still good and only the
        // size, 1,048,576 bytes more than the golden replay, can have it refused.
        QTest::newRow("a megabyte") << m_doree + QByteArray(1 << 20, ' ')
                                    << QByteArray("invalid longer than 256 KB") << 2;
    }

    // One line on standard output, nothing else.
    void verifier()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QByteArray, ligne);
        QFETCH(int, code);
        const Fin f = lancer({QStringLiteral("--verifier"), ecrire(QStringLiteral("rediffusion.json"), contenu)});
        // Comparing the whole output, newline included, makes a second line or a stray message
        // fail the row.
        QCOMPARE(f.sortie, ligne + '\n');
        QCOMPARE(f.erreurs, QByteArray());
        QCOMPARE(f.code, code);
    }

    // A missing file, a folder, and a pipe that would never end.
    void illisibles()
    {
        const QString tube = chemin(QStringLiteral("tube"));
        // Nobody ever writes to this pipe, so a program that simply opened and read it would wait
        // until lancer() gives up, and the code would be -1.
        QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
        for (const QString &c : {chemin(QStringLiteral("absent.json")), m_dossier.path(), tube}) {
            const Fin f = lancer({QStringLiteral("--verifier"), c});
            QCOMPARE(f.sortie, QByteArray("invalid cannot read the file\n"));
            QCOMPARE(f.code, 2);
        }
    }

    // Arguments that must be refused before any work. 'survie' is rejected here as a name, whereas
    // exporter() expects code 1 for 'caravane', a name that is accepted but has nothing kept.
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file") << QStringList{QStringLiteral("--verifier")};
        QTest::newRow("no file to write") << QStringList{QStringLiteral("--exporter"), QStringLiteral("arcade")};
        QTest::newRow("no such replay") << QStringList{QStringLiteral("--exporter"), QStringLiteral("survie"),
                                                       chemin(QStringLiteral("x.json"))};
        QTest::newRow("both") << QStringList{QStringLiteral("--verifier"), QStringLiteral("a"),
                                             QStringLiteral("--exporter"), QStringLiteral("arcade"), QStringLiteral("b")};
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        const Fin f = lancer(arguments);
        QCOMPARE(f.code, 2);
        QCOMPARE(f.sortie, QByteArray());
        // One newline in all: the message is a single line, with no usage text after it.
        QVERIFY2(f.erreurs.startsWith("fanalis: ") && f.erreurs.count('\n') == 1, f.erreurs.constData());
    }

    // The kept replays as the save holds them, one of them damaged; the
    // save's file is the same before and after.
    void exporter()
    {
        // Each replay is held as a string inside the object, not as nested JSON, which lets the
        // export give back the very same bytes. 'lune' gets only the first 200, and 'caravane' is
        // left out.
        const QJsonObject gardees{{QStringLiteral("derniere"), QString::fromUtf8(m_doree)},
                                  {QStringLiteral("arcade"), QString::fromUtf8(m_doree)},
                                  {QStringLiteral("lune"), QString::fromUtf8(m_doree.left(200))}};
        {
            // The braces matter: QSettings writes its file at the latest when destroyed, and the
            // file is read just below.
            QSettings s;
            s.setValue(QStringLiteral("fanalis/rediffusions"),
                       QString::fromUtf8(QJsonDocument(gardees).toJson(QJsonDocument::Compact)));
        }
        const QString conf = m_reglages.dossier() + QStringLiteral("/MORVANTE/Fanalis.conf");
        QFile f(conf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray avant = f.readAll();
        f.close();
        // Kept along with the content, because rewriting the same bytes would change only this
        // time.
        const QDateTime quand = QFileInfo(conf).lastModified();

        struct Cas { QString place; int code; QByteArray erreur; };
        const QList<Cas> cas = {
            {QStringLiteral("arcade"), 0, {}},
            {QStringLiteral("derniere"), 0, {}},
            {QStringLiteral("lune"), 1, "fanalis: no replay kept for lune\n"},
            {QStringLiteral("caravane"), 1, "fanalis: no replay kept for caravane\n"},
        };
        // A damaged replay and an absent one must give the same message and code, and neither may
        // leave an output file behind.
        for (const Cas &c : cas) {
            const QString sortie = chemin(c.place + QStringLiteral(".json"));
            const Fin e = lancer({QStringLiteral("--exporter"), c.place, sortie});
            QCOMPARE(e.code, c.code);
            QCOMPARE(e.erreurs, c.erreur);
            QFile x(sortie);
            QCOMPARE(x.exists(), c.code == 0);
            if (c.code == 0) {
                QVERIFY(x.open(QIODevice::ReadOnly));
                QCOMPARE(x.readAll(), m_doree);
                // The exported file goes back through the program, which ties the two commands
                // together.
                QCOMPARE(lancer({QStringLiteral("--verifier"), sortie}).sortie, QByteArray("ok 73000 15000\n"));
            }
        }
        // The replay is good but the folder 'absent' does not exist, so the failure can only come
        // from the writing.
        const Fin e = lancer({QStringLiteral("--exporter"), QStringLiteral("arcade"),
                              chemin(QStringLiteral("absent/x.json"))});
        QCOMPARE(e.code, 1);
        QVERIFY2(e.erreurs.startsWith("fanalis: cannot write "), e.erreurs.constData());

        // Checked after all the exports, failed ones included: neither the content nor the
        // modification time of the save may have moved.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), avant);
        QCOMPARE(QFileInfo(conf).lastModified(), quand);
    }
};

QTEST_MAIN(TestVerification)
#include "tst_verification.moc"
