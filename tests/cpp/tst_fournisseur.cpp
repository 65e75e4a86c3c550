// The host's providers: controller families, the provider choice and the
// fake provider's log lines and cloud folder.
#include "fauxfournisseur.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using fanalis::FauxFournisseur;
using fanalis::Fournisseur;

namespace {

// Everything written on standard output while `action` runs.
QByteArray sortie(const std::function<void()> &action)
{
    // Text already waiting in stdio's buffer must leave now, or it would be flushed into the
    // temporary file and counted as output of the action.
    std::fflush(stdout);
    QTemporaryFile fichier;
    fichier.open();
    // Keeps a second descriptor on the real standard output, since the next call makes
    // STDOUT_FILENO point at the temporary file.
    const int ancien = dup(STDOUT_FILENO);
    dup2(fichier.handle(), STDOUT_FILENO);
    action();
    // Output to a file is normally held in stdio's buffer, so it has to be pushed out before the
    // descriptor is switched back; otherwise the captured text would end up on the real output.
    std::fflush(stdout);
    dup2(ancien, STDOUT_FILENO);
    close(ancien);
    // The duplicated descriptor shares its offset with the file's own handle, so after the
    // action's writes the position stands at their end and reading needs a rewind.
    fichier.seek(0);
    return fichier.readAll();
}

// Goes through the property system, so a base pointer is enough whichever provider was chosen. A
// missing property would give an empty string and fail the comparison.
QString nomDe(Fournisseur *f)
{
    return f->property("nom").toString();
}

}

// Each slot with a `_data` twin runs once per row of that table. Slots that set environment
// variables clear them before their first check, because a failing QCOMPARE or QVERIFY returns at
// once and would leave the variables set for the following rows.
class TestFournisseur : public QObject
{
    Q_OBJECT
private slots:
    void famille_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("famille");
        QTest::newRow("dualsense") << "DualSense Wireless Controller" << "playstation";
        QTest::newRow("switch pro") << "Nintendo Switch Pro Controller" << "nintendo";
        QTest::newRow("upper case") << "NINTENDO SWITCH PRO CONTROLLER" << "nintendo";
        QTest::newRow("deck") << "Steam Deck Controller" << "deck";
        QTest::newRow("neptune") << "Valve Neptune" << "deck";
        QTest::newRow("ps4") << "Sony PS4 pad" << "playstation";
        QTest::newRow("joy-con") << "Joy-Con (L)" << "nintendo";
        // A name that matches no known family falls back to "xbox", and so does the empty name
        // below.
        QTest::newRow("unknown") << "Logitech Gamepad F310" << "xbox";
        QTest::newRow("xbox") << "Xbox One S Controller" << "xbox";
        QTest::newRow("empty name") << "" << "xbox";
    }
    void famille()
    {
        QFETCH(QString, nom);
        QFETCH(QString, famille);
        QCOMPARE(Fournisseur::famille(nom), famille);
    }

    // A null name stands for no controller. On a deck, a pad of the fallback family is reported as
    // "deck", while a recognised one keeps its family: "Generic X-Box pad" gives "deck" there and
    // "xbox" elsewhere, but "DualShock 4" stays "playstation".
    void manette_data()
    {
        QTest::addColumn<QString>("premier");
        QTest::addColumn<bool>("deck");
        QTest::addColumn<QString>("manette");
        QTest::newRow("none") << QString() << false << "";
        QTest::newRow("none on a deck") << QString() << true << "deck";
        QTest::newRow("xbox-like pad on a deck") << "Generic X-Box pad" << true << "deck";
        QTest::newRow("playstation pad on a deck") << "DualShock 4" << true << "playstation";
        QTest::newRow("pad off a deck") << "Generic X-Box pad" << false << "xbox";
    }
    void manette()
    {
        QFETCH(QString, premier);
        QFETCH(bool, deck);
        QFETCH(QString, manette);
        QCOMPARE(Fournisseur::manettePour(premier, deck), manette);
    }

    // No controller is connected on the test machines: only the variable decides.
    void steamDeck_data()
    {
        // A null array means the variable is unset, which an empty value could not express.
        QTest::addColumn<QByteArray>("valeur");
        QTest::addColumn<bool>("deck");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("true") << QByteArray("true") << false;
        QTest::newRow("unset") << QByteArray() << false;
    }
    void steamDeck()
    {
        QFETCH(QByteArray, valeur);
        QFETCH(bool, deck);
        if (valeur.isNull())
            qunsetenv("SteamDeck");
        else
            qputenv("SteamDeck", valeur);
        // Built while the variable is set and questioned after it is cleared, so the answer has to
        // be settled at construction.
        Fournisseur f;
        qunsetenv("SteamDeck");
        QCOMPARE(f.deck(), deck);
        QCOMPARE(f.manette(), deck ? QStringLiteral("deck") : QString());
        QCOMPARE(nomDe(&f), QStringLiteral("local"));
        // The local provider has no service behind it: unlocking reports false and a cloud read
        // comes back empty.
        QVERIFY(!f.debloquer(QStringLiteral("PREMIER_ENVOL")));
        QCOMPARE(f.lireNuage(QStringLiteral("sauvegarde.json")), QString());
    }

    void choix_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("nom");
        QTest::newRow("nothing") << false << QByteArray() << "local";
        QTest::newRow("option beats the variable") << true << QByteArray("steam") << "faux";
        QTest::newRow("variable") << false << QByteArray("faux") << "faux";
        QTest::newRow("capitals do not count") << false << QByteArray("FAUX") << "local";
    }
    void choix()
    {
        QFETCH(bool, option);
        QFETCH(QByteArray, variable);
        QFETCH(QString, nom);
        QTemporaryDir dossier;
        // Points the fake's cloud at a subfolder that does not exist yet, which keeps the test
        // inside its temporary folder and lets the check at the end show that choosing the fake
        // creates it.
        qputenv("FANALIS_FAUX_NUAGE", dossier.filePath(QStringLiteral("nuage")).toUtf8());
        if (variable.isNull())
            qunsetenv("FANALIS_PLATEFORME");
        else
            qputenv("FANALIS_PLATEFORME", variable);
        QStringList arguments {QStringLiteral("fanalis")};
        if (option)
            arguments << QStringLiteral("--plateforme-faux");
        // Owns the chosen provider and deletes it on leaving the slot. Being declared after
        // `dossier`, it is destroyed first, so the folder outlives the provider.
        QObject parent;
        Fournisseur *f = fanalis::choisirFournisseur(arguments, &parent);
        qunsetenv("FANALIS_PLATEFORME");
        qunsetenv("FANALIS_FAUX_NUAGE");
        QCOMPARE(f->parent(), &parent);
        QCOMPARE(nomDe(f), nom);
        // The name has just been compared, so the cast below is reached only when the provider
        // says it is the fake.
        if (nom == QLatin1String("faux")) {
            QCOMPARE(static_cast<FauxFournisseur *>(f)->dossier(), dossier.filePath(QStringLiteral("nuage")));
            QVERIFY(QFileInfo(dossier.filePath(QStringLiteral("nuage"))).isDir());
        }
    }

    void journalDuFaux()
    {
        QTemporaryDir dossier;
        FauxFournisseur f(dossier.path());
        // A failed QVERIFY in here returns from the lambda alone: `sortie` still restores standard
        // output, and the lines not printed then fail the comparison below.
        QByteArray lignes = sortie([&] {
            QVERIFY(f.debloquer(QStringLiteral("PREMIER_ENVOL")));
            QVERIFY(f.progresser(QStringLiteral("CENT_ESPRITS"), 42, 100));
            QVERIFY(f.statistique(QStringLiteral("esprits"), 7));
            QVERIFY(f.envoyerScore(QStringLiteral("SCORE_ARCADE"), 123450, QStringLiteral("20261218")));
            f.presence(QStringLiteral("titre"), QString(), QString());
        });
        // The two empty arguments of `presence` still get their separators, hence the two spaces
        // before the last line end.
        QCOMPARE(lignes, QByteArray("FANALIS_PLATEFORME debloquer PREMIER_ENVOL\n"
                                    "FANALIS_PLATEFORME progresser CENT_ESPRITS 42/100\n"
                                    "FANALIS_PLATEFORME statistique esprits 7\n"
                                    "FANALIS_PLATEFORME score SCORE_ARCADE 123450 20261218\n"
                                    "FANALIS_PLATEFORME presence titre  \n"));
    }

    void nuageDuFaux()
    {
        QTemporaryDir dossier;
        FauxFournisseur f(dossier.path());
        QString lu;
        // A file that is not there yet reads empty, silently.
        QCOMPARE(sortie([&] { lu = f.lireNuage(QStringLiteral("sauvegarde.json")); }), QByteArray());
        QCOMPARE(lu, QString());

        // 27 characters, 28 bytes: the count is of UTF-8 bytes.
        const QString texte = QStringLiteral("{\"jeu\":\"fanalis\",\"nom\":\"é\"}");
        bool ok = false;
        // The folders in the requested name are dropped, so "../../ailleurs/sauvegarde.json" is
        // written as "sauvegarde.json" inside the cloud folder.
        QCOMPARE(sortie([&] { ok = f.ecrireNuage(QStringLiteral("../../ailleurs/sauvegarde.json"), texte); }),
                 QByteArray("FANALIS_PLATEFORME ecrire sauvegarde.json 28\n"));
        QVERIFY(ok);
        QVERIFY(QFile::exists(dossier.filePath(QStringLiteral("sauvegarde.json"))));
        // A single entry also shows that writing leaves no visible side file behind.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList {QStringLiteral("sauvegarde.json")});

        QCOMPARE(sortie([&] { lu = f.lireNuage(QStringLiteral("x/y/sauvegarde.json")); }),
                 QByteArray("FANALIS_PLATEFORME lire sauvegarde.json\n"));
        QCOMPARE(lu, texte);

        // Reads stop at a zero byte.
        QFile brut(dossier.filePath(QStringLiteral("brut.json")));
        QVERIFY(brut.open(QIODevice::WriteOnly));
        // The explicit length, 3 + 1 + 3 = 7, is needed because the constructor would otherwise
        // stop at the zero byte.
        brut.write(QByteArray("abc\0def", 7));
        brut.close();
        sortie([&] { lu = f.lireNuage(QStringLiteral("brut.json")); });
        QCOMPARE(lu, QStringLiteral("abc"));
    }

    // The fake reads and writes only regular files of its own folder: what
    // else stands at the cloud file's place is left alone, and nothing
    // outside the folder is read, replaced or created.
    void nuageHorsDuDossier_data()
    {
        QTest::addColumn<QString>("place");
        // Whether the write must succeed. The oversized file is the one case that is refused for
        // reading yet may be replaced, being a regular file of the folder.
        QTest::addColumn<bool>("ecrit");
        QTest::newRow("a link to a file outside") << "lien" << false;
        QTest::newRow("a link to nothing outside") << "lien mort" << false;
        QTest::newRow("a FIFO") << "fifo" << false;
        QTest::newRow("a folder") << "dossier" << false;
        QTest::newRow("a file of more than a megabyte") << "gros" << true;
    }
    void nuageHorsDuDossier()
    {
        QFETCH(QString, place);
        QFETCH(bool, ecrit);
        QTemporaryDir racine;
        QDir(racine.path()).mkpath(QStringLiteral("ailleurs"));
        const QString dehors = racine.filePath(QStringLiteral("ailleurs/dehors.json"));
        QFile d(dehors);
        QVERIFY(d.open(QIODevice::WriteOnly) && d.write("{\"jeu\":\"fanalis\",\"format\":1}") > 0);
        d.close();
        // Constructing the fake creates "nuage", so it must come before the links, FIFO and folder
        // are placed there.
        FauxFournisseur f(racine.filePath(QStringLiteral("nuage")));
        const QByteArray fichier = QFile::encodeName(racine.filePath(QStringLiteral("nuage/sauvegarde.json")));
        // A relative target is resolved from the folder holding the link, so "../ailleurs" leads
        // from "nuage" to its sibling.
        if (place == QLatin1String("lien"))
            QCOMPARE(::symlink("../ailleurs/dehors.json", fichier.constData()), 0);
        else if (place == QLatin1String("lien mort"))
            QCOMPARE(::symlink("../ailleurs/nouveau.json", fichier.constData()), 0);
        else if (place == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(fichier.constData(), 0600), 0);
        else if (place == QLatin1String("dossier"))
            QVERIFY(QDir().mkpath(QString::fromLocal8Bit(fichier)));
        else {
            QFile gros(QString::fromLocal8Bit(fichier));
            // (1 << 20) + 1 is 1048577 bytes, one past the limit. Leaving this block closes the
            // file, so its content is on disk before the fake reads it.
            QVERIFY(gros.open(QIODevice::WriteOnly) && gros.write(QByteArray((1 << 20) + 1, ' ')) > 0);
        }

        // Both results start at values the checks below reject, so an assignment that did not
        // happen cannot pass.
        QString lu = QStringLiteral("?");
        bool ok = !ecrit;
        // Opening a FIFO for reading normally blocks until a writer comes, so a provider that
        // simply opened it would hang here.
        sortie([&] {
            lu = f.lireNuage(QStringLiteral("sauvegarde.json"));
            ok = f.ecrireNuage(QStringLiteral("sauvegarde.json"), QStringLiteral("{}"));
        });
        QCOMPARE(lu, QString());
        QCOMPARE(ok, ecrit);
        // A write that followed the dead link would have created "nouveau.json" here.
        QCOMPARE(QDir(racine.filePath(QStringLiteral("ailleurs"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList {QStringLiteral("dehors.json")});
        QVERIFY(d.open(QIODevice::ReadOnly));
        QCOMPARE(d.readAll(), QByteArray("{\"jeu\":\"fanalis\",\"format\":1}"));
        const QFileInfo apres(QString::fromLocal8Bit(fichier));
        // The links must survive as links: replacing one with a regular file would spare the
        // outside file but still fail here.
        QCOMPARE(apres.isSymLink(), place.startsWith(QLatin1String("lien")));
        QCOMPARE(apres.isDir(), place == QLatin1String("dossier"));
    }
};

QTEST_GUILESS_MAIN(TestFournisseur)
#include "tst_fournisseur.moc"
