// The host: the --ips report line and a root scene that does not load.
#include "demarrage.h"
#include "statistiques.h"

#include <QtTest>

using fanalis::Statistiques;

// Formats chosen frame counts and times into the report line and compares the bytes, then starts
// the host on a scene address that leads nowhere and expects exit code 1. The tests run without an
// application object of their own, so the last check can tell whether lancer left one behind.
class TestHote : public QObject
{
    Q_OBJECT
private slots:
    void ligneIps_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<qint64>("ns");
        QTest::addColumn<int>("retards");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("a second without frames") << 0 << qint64(0) << 0 << QByteArray("FANALIS_IPS 0 0.0 0\n");
        QTest::newRow("just below the half") << 60 << qint64(16649999) << 0 << QByteArray("FANALIS_IPS 60 16.6 0\n");
        // 16650000 ns is 16.65 ms and gives 16.7, while one nanosecond less gives 16.6 in the row
        // above.
        QTest::newRow("the half rounds up") << 60 << qint64(16650000) << 0 << QByteArray("FANALIS_IPS 60 16.7 0\n");
        QTest::newRow("a long stall") << 12 << qint64(1234567890) << 3 << QByteArray("FANALIS_IPS 12 1234.6 3\n");
        QTest::newRow("rounds into the next millisecond") << 59 << qint64(33960000) << 1 << QByteArray("FANALIS_IPS 59 34.0 1\n");
    }
    void ligneIps()
    {
        QFETCH(int, images);
        QFETCH(qint64, ns);
        QFETCH(int, retards);
        QFETCH(QByteArray, attendu);
        QCOMPARE(Statistiques::ligne(images, ns, retards), attendu);
    }

    // The frame slot's own counting: 16.7 ms exactly is not late.
    void retardAuSeuil()
    {
        QVERIFY(!(Statistiques::RETARD_NS > 16700000));
        QCOMPARE(Statistiques::RETARD_NS, qint64(16700000));
    }

    void sceneQuiNeChargePas()
    {
        QByteArray nom("fanalis");
        char *argv[] = {nom.data(), nullptr};
        int argc = 1;
        // Any one warning will do, but one must come: QtTest fails the test when an expected
        // message stays away.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        QCOMPARE(fanalis::lancer(argc, argv, QUrl(QStringLiteral("qrc:/nulle/part.qml"))), 1);
        QVERIFY(!QCoreApplication::instance());
    }
};

QTEST_APPLESS_MAIN(TestHote)
#include "tst_hote.moc"
