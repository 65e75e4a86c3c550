// On screen, a Sprite shows exactly the pixels of its cell, placed by its
// anchor, nothing of the neighbouring cells, and unsmoothed when the native
// screen is scaled up.
#include "scene.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const int ECHELLE = 2;
const QRgb FOND = 0xff00ff00;

// Writes the test scene: a green ground and one sprite in a world scaled
// ECHELLE times, the way the native screen is scaled into the window.
QUrl scene(const QTemporaryDir &dossier)
{
    const QString chemin = dossier.filePath("scene.qml");
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return QUrl();
    f.write("import QtQuick 2.4\n"
            "import \"qrc:/app/ecran\"\n"
            "Rectangle {\n"
            "    color: \"#00ff00\"\n"
            "    Item {\n"
            "        scale: " + QByteArray::number(ECHELLE) + "\n"
            "        transformOrigin: Item.TopLeft\n"
            "        Sprite { objectName: \"sprite\"; visible: false }\n"
            "    }\n"
            "}\n");
    return QUrl::fromLocalFile(chemin);
}

}

class TestSprite : public QObject
{
    Q_OBJECT
private slots:
    void celluleExacte_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("image");
        QTest::newRow("boss1_mort, frame 12: column 2, row 1") << "boss1_mort" << 12;
        QTest::newRow("joueur_tir, frame 17") << "joueur_tir" << 17;
        QTest::newRow("still picture") << "astre_lune" << 0;
        QTest::newRow("bullet frame") << "balle1" << 4;
    }

    void celluleExacte()
    {
        QFETCH(QString, nom);
        QFETCH(int, image);
        QTemporaryDir dossier;
        fanalis::SceneEssai essai(scene(dossier), QSize(640, 600));
        QVERIFY(essai.prete());
        QObject *sprite = essai.objet("sprite");
        QVERIFY(sprite);

        const int px = 150, py = 140;
        QMetaObject::invokeMethod(sprite, "poser", Q_ARG(QVariant, nom), Q_ARG(QVariant, image),
                                  Q_ARG(QVariant, px), Q_ARG(QVariant, py));
        const QVariantList e = sprite->property("d").toList();
        const int l = e[0].toInt(), h = e[1].toInt(), ax = e[3].toInt(), ay = e[4].toInt(),
                  c = e[7].toInt();
        const QImage cellule = QImage(":/app/images/" + nom + ".png")
                                   .copy((image % c) * l, (image / c) * h, l, h);
        QVERIFY(!cellule.isNull());

        QImage ecran;
        auto conforme = [&]() {
            ecran = essai.saisir();
            const int x0 = px - ax, y0 = py - ay;
            // the cell and one native pixel around it, which must be ground
            for (int y = -1; y <= h; ++y)
                for (int x = -1; x <= l; ++x) {
                    const bool dedans = x >= 0 && y >= 0 && x < l && y < h;
                    const QRgb attendu = dedans && qAlpha(cellule.pixel(x, y)) > 0
                        ? (cellule.pixel(x, y) | 0xff000000) : FOND;
                    for (int k = 0; k < ECHELLE * ECHELLE; ++k) {
                        const QRgb vu = ecran.pixel((x0 + x) * ECHELLE + k % ECHELLE,
                                                    (y0 + y) * ECHELLE + k / ECHELLE) | 0xff000000;
                        if (vu != attendu)
                            return false;
                    }
                }
            return true;
        };
        QVERIFY2(fanalis::SceneEssai::attendre(conforme, 3000),
                 qPrintable("the screen differs from the cell of " + nom));
    }
};

QTEST_MAIN(TestSprite)
#include "tst_sprite.moc"
