// The game scene drawn at 1:1 in a 480 x 270 window, stepped by hand: what the
// grabbed picture shows is what the session holds.
#include "scene.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class TestJeu : public QObject
{
    Q_OBJECT

    fanalis::ReglagesTemporaires m_reglages;
    std::unique_ptr<fanalis::SceneEssai> m_scene;

    QVariant appeler(const char *f, const QVariantList &a = QVariantList())
    {
        return m_scene->appeler(QStringLiteral("essai"), f, a);
    }

    QJsonValue executer(const QString &code)
    {
        const QString r = appeler("executer", {code}).toString();
        return r.isEmpty() ? QJsonValue() : QJsonDocument::fromJson("[" + r.toUtf8() + "]").array().at(0);
    }

    void demarrer(const QVariantMap &o, bool demo)
    {
        appeler("demarrer", {o, demo});
    }

    void avancer(int n) { appeler("avancer", {n}); }

    QJsonObject dessines(const QString &nom)
    {
        return QJsonDocument::fromJson(appeler("dessines", {nom}).toString().toUtf8()).object();
    }

    // The window once every picture has been decoded.
    QImage saisir()
    {
        QTest::qWait(50);
        return m_scene->saisir();
    }

    void capturer(const QString &nom)
    {
        const QByteArray dossier = qgetenv("FANALIS_CAPTURES");
        if (!dossier.isEmpty())
            saisir().save(QDir(QString::fromLocal8Bit(dossier)).filePath(nom + ".png"));
    }

private slots:
    void init()
    {
        m_scene.reset(new fanalis::SceneEssai(QUrl::fromLocalFile(QFINDTESTDATA("../harnais/jeu_essai.qml")), QSize(480, 270)));
        QVERIFY(m_scene->prete());
    }

    void cleanup() { m_scene.reset(); }

    void captures()
    {
        for (int n = 1; n <= 6; ++n) {
            demarrer({{"graine", 7}, {"niveau", n}}, true);
            avancer(1500);
            capturer(QStringLiteral("etape%1").arg(n));
        }
    }
};

QTEST_MAIN(TestJeu)
#include "tst_jeu.moc"
