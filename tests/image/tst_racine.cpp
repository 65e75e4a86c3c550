// The root scene: keys reach the cabinet as actions once it has started, C
// toggles the CRT look once however long it is held, an auto-repeated
// release keeps a held action, keys without an action are left alone; C
// before the store is read leaves the player's settings alone.
#include "scene.h"

#include <QJSValue>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

QJSValue champ(QObject *o, const char *nom)
{
    return o->property(nom).value<QJSValue>();
}

}

class TestRacine : public QObject
{
    Q_OBJECT
private:
    // Sends one key event to the window; returns whether it was accepted.
    bool touche(QQuickWindow &w, QEvent::Type type, int cle, bool repetition = false)
    {
        QKeyEvent e(type, cle, Qt::NoModifier, QString(), repetition);
        QCoreApplication::sendEvent(&w, &e);
        return e.isAccepted();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("MORVANTE"));
        QCoreApplication::setApplicationName(QStringLiteral("Fanalis"));
    }

    void touchesEtCrt()
    {
        fanalis::ReglagesTemporaires reglages;
        fanalis::SceneEssai essai(QUrl(QStringLiteral("qrc:/app/main.qml")), QSize(960, 540));
        QVERIFY(essai.prete());
        QObject *borne = essai.objet(QStringLiteral("borne"));
        QVERIFY(borne);
        QTRY_VERIFY(!champ(borne, "b").isNull());
        essai.appeler(QStringLiteral("borne"), "horlogeActive", {false});
        QQuickWindow &w = essai.vue();
        w.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(borne->property("scene").toString(), QStringLiteral("mire"));

        auto crt = [&] { return champ(borne, "b").property("reglages").property("crt").property("actif").toBool(); };
        const bool avant = crt();
        QVERIFY(touche(w, QEvent::KeyPress, Qt::Key_C));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(touche(w, QEvent::KeyRelease, Qt::Key_C, true));
            QVERIFY(touche(w, QEvent::KeyPress, Qt::Key_C, true));
        }
        QVERIFY(touche(w, QEvent::KeyRelease, Qt::Key_C));
        QCOMPARE(crt(), !avant);

        QVERIFY(!touche(w, QEvent::KeyPress, Qt::Key_Yellow));
        QVERIFY(!touche(w, QEvent::KeyPress, Qt::Key_MediaStop));

        QVERIFY(touche(w, QEvent::KeyPress, Qt::Key_Space));
        QVERIFY(touche(w, QEvent::KeyRelease, Qt::Key_Space));
        QCOMPARE(borne->property("scene").toString(), QStringLiteral("titre"));

        QVERIFY(touche(w, QEvent::KeyPress, Qt::Key_Left));
        QVERIFY(touche(w, QEvent::KeyRelease, Qt::Key_Left, true));
        QVERIFY(touche(w, QEvent::KeyPress, Qt::Key_Left, true));
        QCOMPARE(borne->property("touches").toInt(), 1);
        QVERIFY(touche(w, QEvent::KeyRelease, Qt::Key_Left));
        QCOMPARE(borne->property("touches").toInt(), 0);

        essai.appeler(QStringLiteral("borne"), "dessiner");
        QTest::qWait(50);
        essai.saisir().save(QStringLiteral("capture_programme.png"));
    }

    // C pressed before the store has been read: the settings in memory are
    // still the defaults, and keeping them would overwrite the player's own.
    void crtAvantLecture()
    {
        fanalis::ReglagesTemporaires reglages;
        {
            QSettings magasin;
            magasin.setValue(QStringLiteral("fanalis/reglages"),
                             QStringLiteral("{\"son\":{\"musique\":0.2},\"crt\":{\"actif\":true}}"));
        }
        QQmlEngine moteur;
        moteur.addImportPath(QStringLiteral("qrc:/hote/qml"));
        QQmlComponent composant(&moteur, QUrl(QStringLiteral("qrc:/app/main.qml")));
        std::unique_ptr<QObject> racine(composant.create());
        QVERIFY2(racine, qPrintable(composant.errorString()));
        QObject *borne = racine->findChild<QObject *>(QStringLiteral("borne"));
        QVERIFY(borne);
        QObject *memoire = borne->property("memoire").value<QObject *>();
        QVERIFY(memoire);
        QVERIFY(!memoire->property("pret").toBool());
        QVariant accepte;
        const QVariantMap c{{QStringLiteral("key"), int(Qt::Key_C)}, {QStringLiteral("isAutoRepeat"), false}};
        QMetaObject::invokeMethod(racine.get(), "touche", Q_RETURN_ARG(QVariant, accepte),
                                  Q_ARG(QVariant, c), Q_ARG(QVariant, true));
        QVERIFY(accepte.toBool());
        QTRY_VERIFY(memoire->property("pret").toBool());
        const QJSValue lus = memoire->property("reglages").value<QJSValue>();
        QCOMPARE(lus.property("son").property("musique").toNumber(), 0.2);
    }
};

QTEST_MAIN(TestRacine)
#include "tst_racine.moc"
