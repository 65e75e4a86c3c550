// The host's pad map: the keys that buttons and the left stick send to the
// window, as the scene's map says, and the stick's dead zone.
#include "clavier_manettes.h"

#include <QGamepadManager>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using fanalis::ClavierManettes;
using fanalis::manettes::Bouton;

namespace {

// A window that writes down the keys it receives: "+32" pressed, "-32" released.
class Fenetre : public QWindow
{
public:
    QStringList touches;

protected:
    void keyPressEvent(QKeyEvent *e) override { touches << QStringLiteral("+%1").arg(e->key()); }
    void keyReleaseEvent(QKeyEvent *e) override { touches << QStringLiteral("-%1").arg(e->key()); }
};

QString appuye(int k) { return QStringLiteral("+%1").arg(k); }
QString relache(int k) { return QStringLiteral("-%1").arg(k); }

}

class TestManettes : public QObject
{
    Q_OBJECT

    Fenetre *fenetre = nullptr;
    ClavierManettes *manettes = nullptr;

    static QVariantMap carte(std::initializer_list<std::pair<const char *, int>> l)
    {
        QVariantMap m;
        for (const auto &p : l)
            m.insert(QLatin1String(p.first), p.second);
        return m;
    }

private slots:
    void initTestCase()
    {
        fenetre = new Fenetre;
        fenetre->show();
        fenetre->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
    }

    void init()
    {
        manettes = new ClavierManettes;
        manettes->setBoutons(carte({{"sud", Qt::Key_Space}, {"est", Qt::Key_X}, {"nord", Qt::Key_X},
                                    {"l2", Qt::Key_V}, {"croix_haut", Qt::Key_Up}}));
        manettes->setDirections(carte({{"haut", Qt::Key_Up}, {"bas", Qt::Key_Down},
                                       {"gauche", Qt::Key_Left}, {"droite", Qt::Key_Right}}));
        fenetre->touches.clear();
    }

    void cleanup()
    {
        delete manettes;
        manettes = nullptr;
    }

    void cleanupTestCase() { delete fenetre; }

    // Through the controller library, as a real pad reaches the host.
    void boutons()
    {
        QGamepadManager *g = QGamepadManager::instance();
        emit g->gamepadButtonPressEvent(0, QGamepadManager::ButtonA, 1.0);
        emit g->gamepadButtonReleaseEvent(0, QGamepadManager::ButtonA);
        // The triggers repeat their press as they move: one key.
        emit g->gamepadButtonPressEvent(0, QGamepadManager::ButtonL2, 0.4);
        emit g->gamepadButtonPressEvent(0, QGamepadManager::ButtonL2, 0.9);
        emit g->gamepadButtonReleaseEvent(0, QGamepadManager::ButtonL2);
        // Stick clicks and the guide button are not the game's.
        emit g->gamepadButtonPressEvent(0, QGamepadManager::ButtonL3, 1.0);
        emit g->gamepadButtonReleaseEvent(0, QGamepadManager::ButtonL3);
        QCOMPARE(fenetre->touches, QStringList({appuye(Qt::Key_Space), relache(Qt::Key_Space),
                                                appuye(Qt::Key_V), relache(Qt::Key_V)}));
    }

    // Fire bound to K and Y given to fire: A and Y send K; a button held while
    // the map changes lets go of the key it pressed.
    void carteQuiChange()
    {
        manettes->appui(0, Bouton::A);
        manettes->setBoutons(carte({{"sud", Qt::Key_K}, {"nord", Qt::Key_K}}));
        manettes->relache(0, Bouton::A);
        manettes->appui(0, Bouton::A);
        manettes->relache(0, Bouton::A);
        manettes->appui(1, Bouton::Y);
        manettes->relache(1, Bouton::Y);
        QCOMPARE(fenetre->touches, QStringList({appuye(Qt::Key_Space), relache(Qt::Key_Space),
                                                appuye(Qt::Key_K), relache(Qt::Key_K),
                                                appuye(Qt::Key_K), relache(Qt::Key_K)}));
    }

    // While captured the pad announces itself and sends nothing, the stick as
    // the d-pad; what was held before still lets go of its key.
    void capture()
    {
        QSignalSpy annonces(manettes, &ClavierManettes::bouton);
        manettes->appui(0, Bouton::B);
        manettes->setCapture(true);
        manettes->appui(0, Bouton::A);
        manettes->relache(0, Bouton::A);
        manettes->relache(0, Bouton::B);
        manettes->stick(0, 0, -0.9);
        manettes->stick(0, 0, 0);
        QCOMPARE(fenetre->touches, QStringList({appuye(Qt::Key_X), relache(Qt::Key_X)}));
        QCOMPARE(annonces.count(), 2);
        QCOMPARE(annonces.at(0).at(0).toString(), QStringLiteral("sud"));
        QCOMPARE(annonces.at(1).at(0).toString(), QStringLiteral("croix_haut"));
    }

    // Each axis alone through the controller library; a pad unplugged lets go.
    void stick()
    {
        QGamepadManager *g = QGamepadManager::instance();
        emit g->gamepadAxisEvent(0, QGamepadManager::AxisLeftX, 0.25);
        emit g->gamepadAxisEvent(0, QGamepadManager::AxisLeftX, 0.8);
        emit g->gamepadAxisEvent(0, QGamepadManager::AxisRightY, -1.0);
        emit g->gamepadAxisEvent(0, QGamepadManager::AxisLeftY, 0.8);
        emit g->gamepadAxisEvent(1, QGamepadManager::AxisLeftX, -0.9);
        emit g->gamepadAxisEvent(0, QGamepadManager::AxisLeftX, 0);
        manettes->setDirections(carte({{"haut", Qt::Key_I}, {"bas", Qt::Key_K}}));
        emit g->gamepadAxisEvent(0, QGamepadManager::AxisLeftY, -0.8);
        emit g->gamepadDisconnected(0);
        emit g->gamepadDisconnected(1);
        QCOMPARE(fenetre->touches,
                 QStringList({appuye(Qt::Key_Right), appuye(Qt::Key_Down), appuye(Qt::Key_Left),
                              relache(Qt::Key_Right), relache(Qt::Key_Down), appuye(Qt::Key_I),
                              relache(Qt::Key_I), relache(Qt::Key_Left)}));
    }

    // The directions of a stick from its axis values, the zone at 0.3 but
    // where said.
    void zoneMorte_data()
    {
        QTest::addColumn<int>("avant");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("zone");
        QTest::addColumn<int>("apres");
        const int H = ClavierManettes::Haut, B = ClavierManettes::Bas, G = ClavierManettes::Gauche, D = ClavierManettes::Droite;
        QTest::newRow("at rest") << 0 << 0.0 << 0.0 << 0.3 << 0;
        QTest::newRow("on the edge") << 0 << 0.3 << 0.0 << 0.3 << 0;
        QTest::newRow("just out") << 0 << 0.31 << 0.0 << 0.3 << D;
        QTest::newRow("back on the edge, held") << D << 0.3 << 0.0 << 0.3 << D;
        QTest::newRow("a little inside, held") << D << 0.26 << 0.0 << 0.3 << D;
        QTest::newRow("well inside") << D << 0.24 << 0.0 << 0.3 << 0;
        QTest::newRow("a wider zone") << 0 << 0.5 << 0.0 << 0.6 << 0;
        QTest::newRow("a narrow zone") << 0 << 0.0 << -0.15 << 0.1 << H;
        QTest::newRow("up") << 0 << 0.0 << -1.0 << 0.3 << H;
        QTest::newRow("diagonal") << 0 << -0.7 << 0.7 << 0.3 << (G | B);
        QTest::newRow("right drifting down 20 degrees") << 0 << 0.94 << 0.34 << 0.3 << D;
        QTest::newRow("right drifting down 25 degrees") << 0 << 0.9 << 0.42 << 0.3 << (D | B);
        QTest::newRow("diagonal held at 20 degrees") << (D | B) << 0.94 << 0.34 << 0.3 << (D | B);
        QTest::newRow("diagonal let go at 18 degrees") << (D | B) << 0.95 << 0.31 << 0.3 << D;
    }

    void zoneMorte()
    {
        QFETCH(int, avant);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, zone);
        QFETCH(int, apres);
        QCOMPARE(ClavierManettes::directionsStick(avant, x, y, zone), apres);
    }

    // The zone the scene sets is the one the stick obeys.
    void zoneReglee()
    {
        manettes->setZoneMorte(0.6);
        manettes->stick(0, 0.5, 0);
        QVERIFY(fenetre->touches.isEmpty());
        manettes->setZoneMorte(0.1);
        manettes->stick(0, 0.5, 0);
        QCOMPARE(fenetre->touches, QStringList({appuye(Qt::Key_Right)}));
    }
};

QTEST_MAIN(TestManettes)
#include "tst_manettes.moc"
