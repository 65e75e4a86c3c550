// The host's check of the settings file before the scene reads it: damaged
// files moved aside for a fresh store, values the game cannot take removed,
// and what Qt's own reader then makes of what is left.
#include "magasin.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using fanalis::Verification;

namespace {

// Writes settings texts, or stranger things, at a path in a temporary folder, runs verifierMagasin
// on that path and checks both its answer and what then lies on disk. Intact means nothing was
// touched, Nettoye that entries were removed and the rest kept, Ecarte that the whole was moved
// away. In the last two cases the returned copie names where the former contents lie. The scores
// and the time stamp here go into the built texts as healthy entries that a repair must leave
// alone.
const QByteArray SCORES = "scores=\"{\\\"arcade\\\":[{\\\"nom\\\":\\\"ZZZ\\\",\\\"score\\\":500000,\\\"niveau\\\":4}]}\"\n";
const QByteArray HORODATAGE = "horodatage=1767225600\n";

// The lines under test stand between two healthy entries, so a repair that cuts too much on either
// side shows. Each line passed in must bring its own newline, or the time stamp would run into it.
QByteArray groupe(const QByteArray &lignes)
{
    return "[fanalis]\n" + SCORES + lignes + HORODATAGE;
}

// A JSON array of n zeros, as a settings value.
QByteArray tableau(int n)
{
    // The quotes keep the commas from splitting the value into a list when Qt reads it. Three
    // zeros give "[0,0,0]"; n zeros make 2n+1 characters inside the quotes.
    QByteArray t = "\"[";
    for (int i = 0; i < n; ++i)
        t += i ? ",0" : "0";
    return t + "]\"";
}

// A file that cannot be opened reads as empty, the same as an empty one, so tests that need a file
// to be gone ask for that separately.
QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

// QtTest can carry the enum in a data column and fetch it back only once it is known as a
// metatype.
Q_DECLARE_METATYPE(Verification::Sorte)

class TestMagasin : public QObject
{
    Q_OBJECT
private slots:
    void fichiers_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<Verification::Sorte>("sorte");
        QTest::addColumn<int>("retires");
        // What is left, when the file is mended.
        QTest::addColumn<QByteArray>("reste");

        const QByteArray sain = groupe("reglages=\"{\\\"crt\\\":{\\\"actif\\\":false}}\"\n");
        QTest::newRow("as the game writes it") << sain << Verification::Intact << 0 << sain;
        // Here bidule stands alone on its line but inside open quotes, so it belongs to the value
        // of x. The same word outside quotes, in the last row, condemns the whole file.
        QTest::newRow("comments, blank lines, a quoted value over two lines")
            << QByteArray("; a comment\n\n[General]\nx=\"a\nbidule\"\ny=1;2\n" + groupe("")) << Verification::Intact << 0
            << QByteArray();
        QTest::newRow("a typed value") << groupe("reglages=@Variant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)\n")
                                       << Verification::Nettoye << 1 << groupe("");
        QTest::newRow("a typed value in quotes") << groupe("reglages=\"@Variant(\\0\\0\\0\\b)\"\n")
                                                 << Verification::Nettoye << 1 << groupe("");
        // \x40 is the settings format's escape for the @ sign, so a search of the raw text for
        // @Variant would miss this one.
        QTest::newRow("a typed value behind an escape") << groupe("reglages=\\x40Variant(\\0\\0\\0\\b)\n")
                                                        << Verification::Nettoye << 1 << groupe("");
        // One typed item costs the whole entry: the plain item before it goes too.
        QTest::newRow("a typed item of a list") << groupe("reglages=a, @Variant(\\0)\n")
                                                << Verification::Nettoye << 1 << groupe("");
        // Groups other than the game's are checked as well. The emptied group keeps its header
        // line.
        QTest::newRow("a typed value in another group")
            << QByteArray("[General]\nx=@ByteArray(abc)\n" + sain) << Verification::Nettoye << 1
            << QByteArray("[General]\n" + sain);
        // 600,000 zeros come to 1,200,001 characters.
        QTest::newRow("an array of 600,000 elements") << groupe("progression=" + tableau(600000) + "\n")
                                                      << Verification::Nettoye << 1 << groupe("");
        QTest::newRow("an unknown key of a megabyte") << groupe("inconnue=" + QByteArray(1 << 20, 'a') + "\n")
                                                      << Verification::Nettoye << 1 << groupe("");
        QTest::newRow("a value just within its bound") << groupe("succes=" + QByteArray(65536, 'a') + "\n")
                                                       << Verification::Intact << 0 << QByteArray();
        // The bound depends on the key: this length passes for the replays, while the unknown key
        // above is removed at the same length.
        QTest::newRow("kept replays of a megabyte") << groupe("rediffusions=" + QByteArray(1 << 20, 'a') + "\n")
                                                    << Verification::Intact << 0 << QByteArray();
        // Only the time stamp goes, and the scores before it stay. A file without a stamp is
        // therefore a valid result of the repair.
        QTest::newRow("a long time stamp")
            << QByteArray("[fanalis]\n" + SCORES + "horodatage=" + QByteArray(40, '1') + "\n")
            << Verification::Nettoye << 1 << QByteArray("[fanalis]\n" + SCORES);
        // From here on the structure itself is broken, so nothing is removed entry by entry and
        // the count stays 0.
        QTest::newRow("a group never closed") << QByteArray("[fanalis") << Verification::Ecarte << 0 << QByteArray();
        QTest::newRow("random bytes") << QByteArray("\x01\xff[fanalis\n\x01=\xfe\n", 12) << Verification::Ecarte << 0
                                      << QByteArray();
        QTest::newRow("a line without a value") << groupe("bidule\n") << Verification::Ecarte << 0 << QByteArray();
    }

    void fichiers()
    {
        QFETCH(QByteArray, texte);
        QFETCH(Verification::Sorte, sorte);
        QFETCH(int, retires);
        QFETCH(QByteArray, reste);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("Fanalis.conf"));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(texte) == texte.size());
        // Closing flushes the text to disk before the check opens the file by its path.
        f.close();

        // The warning must be announced before the call that emits it, and a missing one fails the
        // test. An intact file gets no such allowance.
        if (sorte != Verification::Intact)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^fanalis: ")));
        const Verification v = fanalis::verifierMagasin(chemin);
        QCOMPARE(v.sorte, sorte);
        QCOMPARE(v.retires, retires);
        if (sorte == Verification::Intact) {
            QVERIFY(v.copie.isEmpty());
            QCOMPARE(lire(chemin), texte);
            // A single file in the folder means that neither a dated copy nor a working file was
            // left behind.
            QCOMPARE(QDir(dossier.path()).entryList(QDir::Files).size(), 1);
            return;
        }
        // The file as it was lies beside, dated.
        QVERIFY2(QRegularExpression(QStringLiteral("/Fanalis\\.conf\\.[0-9]{8}-[0-9]{6}\\.abime$")).match(v.copie).hasMatch(),
                 qPrintable(v.copie));
        // The copy holds the original bytes even when the file was only mended, so removed values
        // can still be recovered from it.
        QCOMPARE(lire(v.copie), texte);
        if (sorte == Verification::Ecarte) {
            // Nothing may stay at the path, which leaves the place free for a fresh store.
            QVERIFY(!QFileInfo::exists(chemin));
            return;
        }
        QCOMPARE(lire(chemin), reste);
        // Qt's reader takes what is left, scores and time stamp untouched.
        QSettings magasin(chemin, QSettings::IniFormat);
        QCOMPARE(magasin.status(), QSettings::NoError);
        // A surviving typed value or an unquoted list would come out of Qt as something other than
        // a string.
        for (const QString &cle : magasin.allKeys())
            QCOMPARE(magasin.value(cle).userType(), int(QMetaType::QString));
        QVERIFY(magasin.value(QStringLiteral("fanalis/scores")).toString().contains(QLatin1String("ZZZ")));
    }

    // Anything but a regular file at the path is moved aside, never opened
    // nor followed; a link to a regular file is the player's own choice.
    void places_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<Verification::Sorte>("sorte");
        // Opening a FIFO for plain reading waits for a writer, and none comes here, so a check
        // that opened it would hang.
        QTest::newRow("a FIFO") << "fifo" << Verification::Ecarte;
        QTest::newRow("a folder") << "dossier" << Verification::Ecarte;
        // Following this link finds no file, so it looks like the last row unless the link itself
        // is examined.
        QTest::newRow("a link to nothing") << "lien mort" << Verification::Ecarte;
        QTest::newRow("a link to a settings file") << "lien" << Verification::Intact;
        QTest::newRow("no file yet") << "rien" << Verification::Intact;
    }

    void places()
    {
        QFETCH(QString, place);
        QFETCH(Verification::Sorte, sorte);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("Fanalis.conf"));
        // mkfifo and symlink take the path as bytes in the system's file name encoding, not as a
        // QString.
        const QByteArray c = QFile::encodeName(chemin);
        const QString cible = dossier.filePath(QStringLiteral("ailleurs.conf"));
        if (place == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(c.constData(), 0600), 0);
        else if (place == QLatin1String("dossier"))
            QVERIFY(QDir().mkpath(chemin));
        else if (place == QLatin1String("lien mort"))
            QCOMPARE(::symlink("nulle-part.conf", c.constData()), 0);
        else if (place == QLatin1String("lien")) {
            QFile f(cible);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(groupe("")) > 0);
            f.close();
            // The relative target is resolved from the link's own folder, where cible was just
            // written.
            QCOMPARE(::symlink("ailleurs.conf", c.constData()), 0);
        }

        if (sorte != Verification::Intact)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^fanalis: ")));
        const Verification v = fanalis::verifierMagasin(chemin);
        QCOMPARE(v.sorte, sorte);
        if (sorte == Verification::Ecarte) {
            // exists() follows links and answers false for a dead one, so isSymLink() must be
            // asked too, here and for the copy.
            QVERIFY(!QFileInfo(chemin).exists() && !QFileInfo(chemin).isSymLink());
            QVERIFY(QFileInfo(v.copie).exists() || QFileInfo(v.copie).isSymLink());
        } else if (place == QLatin1String("lien")) {
            // The link must still be a link afterwards, not replaced by a plain file, and its
            // target must be unchanged.
            QVERIFY(QFileInfo(chemin).isSymLink());
            QCOMPARE(lire(cible), groupe(""));
        }
    }

    // The file checked is the one Qt's settings of the program use.
    void cheminDuMagasin()
    {
        QTemporaryDir dossier;
        // The variable and the two names last for the rest of the process, beyond the temporary
        // folder. A test added after this one would inherit them.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("MORVANTE"));
        QCoreApplication::setApplicationName(QStringLiteral("Fanalis"));
        QCOMPARE(fanalis::fichierMagasin(), QSettings().fileName());
    }
};

QTEST_GUILESS_MAIN(TestMagasin)
#include "tst_magasin.moc"
