// The box reads the manifest before anything else: it must be JSON, name
// the game, and point at an icon of 256 x 256 and at a root scene that the
// resources hold.
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class TestManifeste : public QObject
{
    Q_OBJECT
private slots:
    void manifeste()
    {
        QFile f(QStringLiteral(":/app/manifest"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QJsonParseError erreur;
        const QJsonObject m = QJsonDocument::fromJson(f.readAll(), &erreur).object();
        QCOMPARE(erreur.error, QJsonParseError::NoError);
        QCOMPARE(m.value("name").toString(), QStringLiteral("Fanalis"));
        QVERIFY(m.value("identifier").toString().count('.') >= 2);
        QVERIFY(m.value("capabilities").isObject());
        QVERIFY(m.value("capabilities").toObject().isEmpty());

        const QImage icone(QStringLiteral(":/app/") + m.value("icon").toString());
        QCOMPARE(icone.size(), QSize(256, 256));

        const QJsonObject entrees = m.value("entryPoints").toObject();
        QCOMPARE(entrees.keys(), QStringList{QStringLiteral("main")});
        const QJsonObject principale = entrees.value("main").toObject();
        QCOMPARE(principale.value("default").toBool(false), true);
        QVERIFY(QFile::exists(QStringLiteral(":/app/") + principale.value("file").toString()));
    }
};

QTEST_MAIN(TestManifeste)
#include "tst_manifeste.moc"
