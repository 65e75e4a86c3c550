// The window: F11 toggles full screen and the scene never sees it.
#include "vue.h"

#include <QtTest>

class TestVue : public QObject
{
    Q_OBJECT
private slots:
    void f11BasculeLePleinEcran()
    {
        fanalis::Vue vue;
        vue.resize(320, 180);
        vue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
        QCOMPARE(vue.visibility(), QWindow::Windowed);

        QTest::keyClick(&vue, Qt::Key_F11);
        QTRY_COMPARE(vue.visibility(), QWindow::FullScreen);
        QTest::keyClick(&vue, Qt::Key_F11);
        QTRY_COMPARE(vue.visibility(), QWindow::Windowed);
    }
};

QTEST_MAIN(TestVue)
#include "tst_vue.moc"
