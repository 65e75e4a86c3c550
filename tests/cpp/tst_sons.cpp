// The sound player's request logic, run as the game runs it with `--muet
// --journal-sons`: an injected clock, nothing audible, every request checked
// through the "FANALIS_SON " lines it logs.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

// One entry per request the player logged, without the prefix: "FANALIS_SON 170 tir" is kept as
// "170 tir". init() empties it, so a test can compare the whole list and catch an extra request as
// well as a missing one.
QStringList journal;
// The handler that was in place before capter; whatever lacks the prefix is passed on to it, so
// QtTest still reports ordinary warnings and failures.
QtMessageHandler precedent = nullptr;

// Sorts messages by their first characters only: text that has the prefix further in goes to the
// earlier handler.
void capter(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    // The space at the end belongs to the prefix; without it each stored entry would begin with a
    // blank and match no expected list.
    const QString entete = QStringLiteral("FANALIS_SON ");
    if (message.startsWith(entete))
        journal << message.mid(entete.size());
    else
        precedent(type, contexte, message);
}

} // namespace

// Drives a fresh player for each test through small scripts, then looks at the captured journal,
// at the player's own properties and, with sound on, at its channel objects.
class TestSons : public QObject
{
    Q_OBJECT
    QQmlEngine moteur;
    // Declared after the engine, so it is destroyed before it: a QML object must not outlive the
    // engine that runs it.
    std::unique_ptr<QObject> sons;

    // Runs the steps of a script, separated by ';': "~ms" lets the event loop
    // run that long (the silent jingle timer), anything else is evaluated in
    // the player's scope, where `t` is the injected clock.
    QVariant executer(const QString &script)
    {
        // Value of the last expression evaluated. A wait leaves it alone, so a script ending in
        // "~120" returns what the step before it gave.
        QVariant dernier;
        // The cut is made at every ';', even inside quotes or braces, so a step must be one plain
        // expression: "t = 100; jouer('tir')" gives two.
        for (const QString &pas : script.split(QLatin1Char(';'))) {
            const QString p = pas.trimmed();
            if (p.startsWith(QLatin1Char('~'))) {
                // Real time passes here but `t` does not move. In "t = 4241; ~120" the player's
                // timer gets 120 ms to fire, and reads 4241 when it does.
                QTest::qWait(p.mid(1).toInt());
                continue;
            }
            // With the player as scope object, bare names such as `t`, `jouer` or `musique`
            // resolve to its own members, for assignments as well as calls.
            QQmlExpression e(qmlContext(sons.get()), sons.get(), p);
            dernier = e.evaluate();
            if (e.hasError())
                qFatal("%s: %s", qPrintable(p), qPrintable(e.error().toString()));
        }
        return dernier;
    }

    // Finds a channel by its objectName and gives its file as text, empty when nothing is loaded.
    // The channels exist only while `actif` is true, so a script must turn the sound on first.
    QString source(const char *canal) const
    {
        return sons->findChild<QObject *>(QLatin1String(canal))->property("source").toUrl().toString();
    }

private slots:
    // After QtTest's own handler, which the capture hands the rest to.
    void initTestCase() { precedent = qInstallMessageHandler(capter); }

    // QtTest calls this before each test function and each data row, so every script starts with
    // `t` at 0, a new player and an empty journal.
    void init()
    {
        QQmlComponent c(&moteur);
        // The wrapper replaces the player's `horloge` by a function that reads `t` at each call;
        // assigning `t` in a script is therefore enough to move the player's time.
        c.setData("import QtQuick 2.4\nimport \"qrc:/app/son\"\n"
                  "Sons { property real t: 0; horloge: function () { return t; } }",
                  QUrl(QStringLiteral("qrc:/tests/sons.qml")));
        // create() returns null when the QML does not compile, and the component then holds the
        // reason.
        sons.reset(c.create());
        QVERIFY2(sons, qPrintable(c.errorString()));
        // Emptied after the creation, so that anything logged while the player is being built is
        // not counted as a request.
        journal.clear();
    }

    // Without this the old player would still exist while init() builds the next one, as reset()
    // deletes it only after create() has returned.
    void cleanup() { sons.reset(); }

    // Checks that the two options added in main() reach the player, and that an option must match
    // whole: '--mue' is not taken for '--muet'.
    void arguments()
    {
        QCOMPARE(executer(QStringLiteral("actif")).toBool(), false);
        QCOMPARE(executer(QStringLiteral("journal")).toBool(), true);
        QCOMPARE(executer(QStringLiteral("argument('--muet')")).toBool(), true);
        QCOMPARE(executer(QStringLiteral("argument('--mue')")).toBool(), false);
        QCOMPARE(executer(QStringLiteral("volumeMusique")).toDouble(), 0.8);
        QCOMPARE(executer(QStringLiteral("volumeBruitages")).toDouble(), 1.0);
    }

    // Silent, the player holds no audio object at all: the multimedia
    // library would still reach for the sound server at every request.
    void lecteursSeulementAvecLeSon()
    {
        // Every object of the multimedia library, players and what they hold.
        const auto lecteurs = [this] {
            // Classes are recognised by part of their name, which needs no multimedia header. The
            // || gives 0 or 1, so an object matching both words counts once.
            int n = 0;
            for (QObject *o : sons->findChildren<QObject *>()) {
                const QString classe = QString::fromLatin1(o->metaObject()->className());
                n += classe.contains(QLatin1String("Audio")) || classe.contains(QLatin1String("SoundEffect"));
            }
            return n;
        };
        // An effect, a music and both directions of pause: none of them may create a player while
        // the sound is off.
        executer(QStringLiteral("jouer('credit'); jouerMusique('titre'); pause(true); pause(false)"));
        QCOMPARE(lecteurs(), 0);
        executer(QStringLiteral("actif = true"));
        for (const char *canal : {"musique", "boucle", "voix", "effet0", "effet1", "effet2", "effet3"})
            QVERIFY2(sons->findChild<QObject *>(QLatin1String(canal)), canal);
        executer(QStringLiteral("actif = false"));
        // An object released with deleteLater() remains a child until this event is delivered;
        // delivering it now lets the count fall to 0 without a wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(lecteurs(), 0);
    }

    // Each row gives a script, the exact journal it must leave ("time id", with "-" for silence)
    // and a condition evaluated in the player afterwards.
    void requetes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("attendu");
        QTest::addColumn<QString>("etat");
        const QString vrai = QStringLiteral("true");

        QTest::newRow("fond of the music in course logs nothing")
            << "jouerMusique('titre'); t = 50; fond('titre'); assurer('titre')" << QStringList{"0 titre"}
            << "musique === 'titre' && !jingle";
        // The journal gains no second entry, so the restart shows only in debutJingle, which has
        // moved to 500.
        QTest::newRow("jouerMusique of the paused music restarts it")
            << "jouerMusique('titre'); t = 500; pause(true); jouerMusique('titre')" << QStringList{"0 titre"}
            << "musique === 'titre' && debutJingle === 500";
        // The wait at 8900 comes too early and logs nothing; the one at 8941 finds the jingle
        // over. The 'titre' asked for at 1000 is passed over.
        QTest::newRow("victoire leads to generique whatever was asked")
            << "jouerMusique('victoire'); t = 1000; fond('titre'); t = 8900; ~120; t = 8941; ~120"
            << QStringList{"0 victoire", "8941 generique"} << "musique === 'generique' && !jingle";
        QTest::newRow("etape then the last background request")
            << "jouerMusique('etape'); fond(''); fond('niveau3'); t = 4241; ~120"
            << QStringList{"0 etape", "4241 niveau3"} << "musique === 'niveau3' && !jingle";
        QTest::newRow("etape then silence")
            << "jouerMusique('etape'); fond(''); t = 4241; ~120" << QStringList{"0 etape", "4241 -"}
            << "musique === '' && !jingle";
        // One millisecond before the 4241 of the rows above: together they fix the instant at
        // which the jingle ends.
        QTest::newRow("a jingle plays until its time is up")
            << "jouerMusique('etape'); fond('niveau1'); t = 4240; ~120" << QStringList{"0 etape"}
            << "jingle && fondAttendu === 'niveau1'";
        // The wait at 6000 lies past the 5300 at which 'defaite' would have ended, and shows that
        // the stopped jingle neither logs again nor brings 'titre' back.
        QTest::newRow("assurer of silence stops a jingle at once")
            << "jouerMusique('defaite'); fond('titre'); t = 10; assurer(''); t = 6000; ~120"
            << QStringList{"0 defaite", "10 -"} << "musique === '' && !jingle && fondAttendu === undefined";
        QTest::newRow("defaite and then nothing")
            << "jouer('defaite'); t = 5300; ~120" << QStringList{"0 defaite", "5300 -"} << "musique === ''";
        QTest::newRow("nouveau_record leads to record 3.4 s later")
            << "jouer('nouveau_record'); t = 3300; ~120; t = 3398; ~120"
            << QStringList{"0 nouveau_record", "3398 record"} << "musique === 'record' && !jingle";
        QTest::newRow("tir: 100 ms dropped, 170 ms played")
            << "jouer('tir'); t = 100; jouer('tir'); t = 170; jouer('tir')" << QStringList{"0 tir", "170 tir"}
            << "derniers.tir === 170";
        // Had the dropped request at 69 counted as a start, the one at 70 would come 1 ms after it
        // and be dropped too.
        QTest::newRow("a dropped request keeps the last start")
            << "jouer('impact'); t = 69; jouer('impact'); t = 70; jouer('impact')"
            << QStringList{"0 impact", "70 impact"} << vrai;
        QTest::newRow("effects without interval are never dropped")
            << "jouer('credit'); jouer('credit'); jouer('voix_pret')"
            << QStringList{"0 credit", "0 credit", "0 voix_pret"} << "prochaine === 0";
        QTest::newRow("unknown ids")
            << "jouer('inconnu'); jouerMusique('titre'); jouerMusique('inconnu'); t = 5; assurer('')"
            << QStringList{"0 titre", "0 inconnu", "5 -"} << "musique === ''";
        QTest::newRow("jouer sends music and jingles to the music channel")
            << "jouer('niveau2'); jouer('reprise')" << QStringList{"0 niveau2", "0 reprise"}
            << "musique === 'reprise' && jingle";
        QTest::newRow("musiqueNiveau")
            << "musiqueNiveau(9)" << QStringList{"0 niveau6"} << "musique === 'niveau6'";
        QTest::newRow("arreterMusique of silence logs nothing")
            << "arreterMusique(); pause(false)" << QStringList{} << "musique === ''";
        // At 9000 the jingle's time is past but no 'generique' follows, since the sound is off.
        // Turned on at 9100, it plays again from its beginning.
        QTest::newRow("sound off during a jingle, then on again")
            << "actif = true; jouerMusique('victoire'); t = 100; actif = false; t = 9000; ~120; t = 9100; actif = true"
            << QStringList{"0 victoire", "9100 victoire"} << "musique === 'victoire' && jingle && debutJingle === 9100";
        QTest::newRow("sound off keeps the music to come back")
            << "actif = true; jouerMusique('boss'); actif = false; t = 40; actif = true; actif = false"
            << QStringList{"0 boss", "40 boss"} << "musique === 'boss' && !jingle";
    }

    void requetes()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, attendu);
        QFETCH(QString, etat);
        executer(script);
        QCOMPARE(journal, attendu);
        QVERIFY2(executer(etat).toBool(), qPrintable(etat));
    }

    // While a voice speaks, the music and the effects give way to it by half
    // their gain (the voice itself keeps its own), and come back gradually
    // once its time is up.
    void retrait_data()
    {
        // Negative values mark the row that expects a volume strictly between lowered and full.
        QTest::addColumn<QString>("script");
        QTest::addColumn<double>("musique");
        QTest::addColumn<double>("effets");
        // The 250 ms let the volumes come down while `t` stays at 0, so the voice is not over.
        // From the default settings, 0.8 and 1.0 become 0.4 and 0.5.
        const QString voix = QStringLiteral("actif = true; jouerMusique('niveau1'); jouer('voix_pret'); ~250");
        QTest::newRow("a voice lowers music and effects") << voix << 0.4 << 0.5;
        QTest::newRow("still down just before its end") << voix + "; t = 1000; ~900" << 0.4 << 0.5;
        QTest::newRow("back after its end") << voix + "; t = 1083; ~900" << 0.8 << 1.0;
        QTest::newRow("on the way back, neither down nor up") << voix + "; t = 1083; ~300" << -1.0 << -1.0;
        // 1100 is past the end of the first voice (see 1083 above), so only the second can still
        // hold the volumes down.
        QTest::newRow("a second voice holds them down")
            << voix + "; t = 1000; jouer('voix_partez'); t = 1100; ~900" << 0.4 << 0.5;
        QTest::newRow("the volume settings still apply")
            << "volumeMusique = 0.5; volumeBruitages = 0.6; " + voix << 0.25 << 0.3;
        QTest::newRow("an effect lowers nothing")
            << QStringLiteral("actif = true; jouerMusique('niveau1'); jouer('credit'); ~250") << 0.8 << 1.0;
        QTest::newRow("sound off silences the voice and lifts the others")
            << voix + "; actif = false; ~900; actif = true" << 0.8 << 1.0;
        // Read once sound is on: silent, there are no players to read.
        QTest::newRow("no voice while silent") << QStringLiteral("jouer('voix_pret'); ~250; actif = true") << 0.8 << 1.0;
    }

    void retrait()
    {
        QFETCH(QString, script);
        QFETCH(double, musique);
        QFETCH(double, effets);
        executer(script);
        const auto volume = [this](const char *canal) {
            return sons->findChild<QObject *>(QLatin1String(canal))->property("volume").toDouble();
        };
        // The voice channel must be at the full effects setting in every row, for example 0.6
        // where the others are at 0.3.
        const double voix = executer(QStringLiteral("volumeBruitages")).toDouble();
        QCOMPARE(volume("voix"), voix);
        // One music player and one effect channel stand for the rest here; the return skips the
        // exact comparisons, which a negative value could not pass.
        if (musique < 0.0) {
            QVERIFY2(volume("boucle") > 0.4 && volume("boucle") < 0.8, qPrintable(QString::number(volume("boucle"))));
            QVERIFY2(volume("effet2") > 0.5 && volume("effet2") < 1.0, qPrintable(QString::number(volume("effet2"))));
            return;
        }
        for (const char *canal : {"boucle", "musique"})
            QVERIFY2(qFuzzyCompare(volume(canal), musique), canal);
        for (const char *canal : {"effet0", "effet1", "effet2", "effet3"})
            QVERIFY2(qFuzzyCompare(volume(canal), effets), canal);
    }

    // With sound on, effects take the four channels in strict rotation (the
    // fifth cuts the first) and voices their own; the files lie beside the
    // catalogue. No audio device here: it must stay silent and calm.
    void canaux()
    {
        // 'credit', 'curseur', 'valide' and 'refus' fill effet0 to effet3, the voice takes none of
        // them, and 'code' comes back to effet0, leaving `prochaine` at 1.
        executer(QStringLiteral("actif = true; jouer('credit'); jouer('curseur'); jouer('valide'); jouer('refus');"
                                "jouer('voix_bravo'); jouer('code')"));
        QCOMPARE(journal.size(), 6);
        QCOMPARE(executer(QStringLiteral("prochaine")).toInt(), 1);
        QCOMPARE(source("effet0"), QStringLiteral("qrc:/app/sons/code.ogg"));
        QCOMPARE(source("effet1"), QStringLiteral("qrc:/app/sons/curseur.ogg"));
        QCOMPARE(source("effet3"), QStringLiteral("qrc:/app/sons/refus.ogg"));
        QCOMPARE(source("voix"), QStringLiteral("qrc:/app/sons/voix_bravo.ogg"));
        // Loops are WAV on the loop player, jingles Ogg on the other one.
        executer(QStringLiteral("jouerMusique('titre'); ~300"));
        QCOMPARE(source("boucle"), QStringLiteral("qrc:/app/sons/titre.wav"));
        executer(QStringLiteral("pause(true); pause(false); jouerMusique('reprise'); ~300"));
        QCOMPARE(source("musique"), QStringLiteral("qrc:/app/sons/reprise.ogg"));
        // Starting the jingle must also empty the loop player, or both would sound together.
        QCOMPARE(source("boucle"), QString());
        executer(QStringLiteral("arreterMusique()"));
        QCOMPARE(executer(QStringLiteral("musique")).toString(), QString());
    }
};

// QGuiApplication keeps references to the count and the array, so both are locals declared before
// it. QtTest gets the untouched argc and argv, because it would refuse the two added options as
// unknown.
int main(int argc, char **argv)
{
    // The player reads its options from the application's command line.
    std::vector<char *> options(argv, argv + argc);
    char muet[] = "--muet", journalSons[] = "--journal-sons";
    options.push_back(muet);
    options.push_back(journalSons);
    int n = static_cast<int>(options.size());
    QGuiApplication app(n, options.data());
    TestSons t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_sons.moc"
