// The sprite atlas and the pictures agree: every entry has the values of
// its family, and every picture is exactly the grid its entry describes.
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The values of each family, first match wins:
// largeur, hauteur, images, ancre x, ancre y, duree, boucle, colonnes.
struct Famille
{
    // A regular expression for the whole sprite name. The test wraps it as "^(...)$", so an
    // alternative such as "fond_ecran|titre_fond" is anchored at both ends on each side.
    const char *motif;
    // Same order as the eight fields of an atlas entry. They are doubles because some durations
    // are fractions, such as 1.5 and 7.5.
    double v[8];
};

// Adding a sprite means finding it a row here or adding one, and a row that no sprite reaches
// makes the test fail. Width and height are those of one frame, not of the whole picture:
// boss1_mort has 16 frames of 196 by 258 in 10 columns, so its picture is 1960 by 516.
const Famille FAMILLES[] = {
    {"esprit[012](_abime)?(_flash)?", {46, 36, 8, 23, 13, 5, 1, 8}},
    {"esprit[012]_charge(_flash)?", {46, 36, 3, 23, 13, 4, 0, 3}},
    {"esprit[01]_mort", {94, 84, 10, 47, 37, 3, 0, 10}},
    {"esprit2_mort", {98, 88, 10, 49, 39, 3, 0, 10}},
    {"jonque(_abime)?(_flash)?", {56, 88, 8, 28, 48, 5, 1, 8}},
    {"jonque_charge(_flash)?", {56, 88, 3, 28, 48, 4, 0, 3}},
    {"jonque_mort", {128, 160, 10, 64, 84, 3, 0, 10}},
    {"satellite(_abime)?(_flash)?", {46, 40, 8, 23, 17, 5, 1, 8}},
    {"satellite_charge(_flash)?", {46, 40, 3, 23, 17, 4, 0, 3}},
    {"satellite_mort", {98, 92, 10, 49, 43, 3, 0, 10}},
    {"dragon_tete(_abime)?(_flash)?", {40, 30, 4, 20, 16, 8, 1, 4}},
    {"dragon_tete_charge(_flash)?", {40, 30, 3, 20, 16, 4, 0, 3}},
    {"dragon_tete_mort", {96, 86, 10, 48, 44, 3, 0, 10}},
    {"dragon_anneau(_abime)?(_flash)?", {18, 18, 8, 9, 9, 4, 1, 8}},
    {"dragon_anneau_mort", {50, 50, 10, 25, 25, 3, 0, 10}},
    {"boss3_anneau(_abime)?(_flash)?", {22, 22, 8, 11, 11, 3, 1, 8}},
    {"boss3_anneau_mort", {58, 58, 10, 29, 29, 3, 0, 10}},
    {"boss1(_p[1-3])?(_flash)?", {116, 148, 12, 58, 70, 5, 1, 12}},
    {"boss1(_p[1-3])?_charge", {116, 148, 8, 58, 70, 1.5, 0, 8}},
    {"boss1_mort", {196, 258, 16, 98, 100, 7.5, 0, 10}},
    {"boss2(_p[12])?(_flash)?", {132, 116, 12, 66, 56, 5, 1, 12}},
    {"boss2(_p[12])?_charge", {132, 116, 8, 66, 56, 1.5, 0, 8}},
    {"boss2_mort", {212, 226, 16, 106, 86, 7.5, 0, 9}},
    {"boss3(_p[12])?(_flash)?", {100, 92, 12, 50, 44, 4, 1, 12}},
    {"boss3(_p[12])?_charge", {100, 92, 8, 50, 44, 1.5, 0, 8}},
    {"boss3_mort", {180, 202, 16, 90, 74, 7.5, 0, 11}},
    {"boss4(_p[1-3])?(_flash)?", {132, 144, 12, 66, 66, 5, 1, 12}},
    {"boss4(_p[1-3])?_charge", {132, 144, 8, 66, 66, 1.5, 0, 8}},
    {"boss4_mort", {212, 254, 16, 106, 96, 7.5, 0, 9}},
    {"boss5(_p[12])?(_flash)?", {132, 132, 12, 66, 62, 6, 1, 12}},
    {"boss5(_p[12])?_charge", {132, 132, 8, 66, 62, 1.5, 0, 8}},
    {"boss5_mort", {212, 242, 16, 106, 92, 7.5, 0, 9}},
    {"boss6(_p[1-3])?(_flash)?", {124, 124, 12, 62, 64, 5, 1, 12}},
    {"boss6(_p[1-3])?_charge", {124, 124, 8, 62, 64, 1.5, 0, 8}},
    {"boss6_mort", {204, 234, 16, 102, 94, 7.5, 0, 10}},
    {"joueur(_lent)?(_[dg][12])?", {56, 64, 8, 28, 27, 5, 1, 8}},
    {"joueur(_lent)?_tir(_[dg][12])?", {56, 64, 24, 28, 27, 2, 0, 24}},
    {"joueur_bombe", {56, 104, 10, 28, 67, 3, 0, 10}},
    {"joueur_chute", {64, 96, 12, 32, 30, 4, 0, 12}},
    {"joueur_retour", {56, 80, 10, 28, 43, 3, 0, 10}},
    {"joueur_victoire", {56, 72, 8, 28, 35, 6, 1, 8}},
    {"joueur_victoire_debut", {56, 72, 4, 28, 35, 4, 0, 4}},
    {"kavio_continue", {92, 128, 4, 46, 42, 12, 1, 4}},
    {"kavio_defaite", {92, 128, 4, 46, 42, 16, 1, 4}},
    {"kavio_salut", {92, 128, 4, 46, 42, 10, 1, 4}},
    {"kavio_tir", {92, 128, 4, 46, 42, 7, 1, 4}},
    {"kavio_touche", {92, 128, 4, 46, 42, 5, 1, 4}},
    {"kavio_victoire", {92, 128, 8, 46, 42, 6, 1, 8}},
    {"kavio_vol", {92, 128, 6, 46, 42, 10, 1, 6}},
    {"balle[01]", {11, 11, 6, 5, 5, 4, 1, 6}},
    {"balle[01]_[0-5]", {11, 11, 1, 5, 5, 8, 1, 1}},
    {"balle_papier", {13, 13, 4, 6, 6, 3, 0, 4}},
    {"bonus_(or|jade)", {20, 32, 8, 10, 12, 6, 1, 8}},
    {"bonus_petard", {12, 26, 6, 6, 12, 4, 1, 6}},
    {"bonus_petite", {9, 13, 8, 4, 6, 6, 1, 8}},
    {"explosion", {40, 40, 10, 20, 20, 3, 0, 10}},
    {"explosion_grande", {64, 64, 12, 32, 32, 3, 0, 12}},
    {"explosion_boss", {112, 112, 16, 56, 56, 3, 0, 16}},
    {"impact", {15, 15, 6, 7, 7, 2, 0, 6}},
    {"prise", {25, 25, 6, 12, 12, 3, 0, 6}},
    {"etincelle", {9, 9, 6, 4, 4, 2, 1, 6}},
    {"paillettes", {9, 5, 3, 4, 2, 4, 1, 3}},
    {"flamme", {9, 11, 4, 4, 9, 3, 1, 4}},
    {"fumee", {7, 12, 4, 3, 11, 8, 1, 4}},
    {"bouquet_(or|jade|lotus|rouge)", {96, 96, 12, 48, 48, 4, 0, 12}},
    {"bombe_eclair", {240, 270, 5, 0, 0, 6, 0, 5}},
    {"charge_boss", {31, 31, 3, 15, 15, 4, 0, 3}},
    {"bouclier", {48, 48, 8, 24, 24, 4, 1, 8}},
    {"astre_lune", {63, 63, 1, 31, 31, 8, 1, 1}},
    {"fond_(lune|marche|pagode|pont|port|quais)_loin", {480, 270, 4, 0, 0, 16, 1, 4}},
    {"fond_(lune|marche|pagode|pont|port|quais)_(milieu|pres)", {480, 270, 4, 0, 0, 12, 1, 4}},
    {"fond_ecran|titre_fond", {480, 270, 4, 0, 0, 14, 1, 4}},
    {"titre_reflet", {480, 40, 4, 0, 0, 10, 1, 4}},
    {"titre_logo", {480, 60, 1, 0, 0, 8, 1, 1}},
    {"voile(_fort)?", {480, 270, 1, 0, 0, 8, 1, 1}},
    {"hud_petard", {8, 21, 4, 2, 6, 5, 1, 4}},
    {"vie_lanterne", {11, 19, 8, 5, 10, 6, 1, 8}},
    {"vie_panda", {20, 20, 4, 0, 0, 24, 1, 4}},
    {"coeur", {9, 9, 4, 4, 4, 6, 1, 4}},
    {"perle(_vide)?", {7, 7, 1, 3, 3, 8, 1, 1}},
    {"petard", {5, 17, 4, 2, 3, 2, 1, 4}},
    {"curseur", {9, 19, 4, 4, 4, 4, 1, 4}},
    {"marque_rediffusion", {9, 9, 2, 4, 4, 20, 1, 2}},
    {"menu_lanterne", {11, 16, 2, 5, 0, 9, 1, 2}},
    {"menu_lanterne_eteinte", {11, 16, 1, 5, 0, 8, 1, 1}},
    {"rang(_bronze|_or|_papier)?", {13, 18, 2, 6, 0, 20, 1, 2}},
    {"saisie_lanterne", {28, 34, 2, 14, 17, 12, 1, 2}},
    {"meche", {120, 26, 11, 0, 13, 1, 0, 11}},
    {"encens", {56, 11, 11, 0, 6, 1, 0, 11}},
    {"glyphe_croix|glyphe_(deck|nintendo|playstation|xbox)_(sud|est|ouest|nord|select|start)",
     {13, 13, 1, 0, 3, 8, 1, 1}},
    {"glyphe_(deck|nintendo|playstation|xbox)_(l1|r1)", {17, 11, 1, 0, 2, 8, 1, 1}},
};

}

// The atlas is read once through the QML engine, then compared in two directions: its values
// against FAMILLES, and its names and sizes against the pictures in the resources. The last two
// tests look at the pixels themselves.
class TestAtlas : public QObject
{
    Q_OBJECT

    QQmlEngine m_moteur;
    // Filled by initTestCase(), which the test runner calls before the other tests; if it fails,
    // they are not run.
    QVariantMap m_table;

    // Sprite name to its list of eight values. A missing "img" key gives an empty map, which the
    // count of 264 then catches.
    QVariantMap img() const { return m_table.value("img").toMap(); }

private slots:
    void initTestCase()
    {
        // The atlas is a script, so a small component imports it and exposes its table as a
        // property. The URL given with the text places the component in the folder of sprites.js,
        // which is what makes the relative import resolve.
        QQmlComponent c(&m_moteur);
        c.setData("import QtQuick 2.4\nimport \"sprites.js\" as Sprites\n"
                  "QtObject { property var table: Sprites.table }",
                  QUrl("qrc:/app/ecran/essai_atlas.qml"));
        QScopedPointer<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        // The table is copied into a C++ map here, because the object holding the property is
        // destroyed when this method returns.
        m_table = o->property("table").toMap();
    }

    // Gives each entry the first family whose pattern fits its name, then compares the eight
    // values one by one. "boss1_p2_flash", for instance, fits "boss1(_p[1-3])?(_flash)?" and must
    // be 116 by 148 with 12 frames.
    void chaqueEntreeALesValeursDeSaFamille()
    {
        const QVariantMap entrees = img();
        // An exact count, so a sprite added to or lost from the atlas shows up even if its family
        // still has other members. It has to change together with the count of pictures further
        // down.
        QCOMPARE(entrees.size(), 264);
        // The families that matched at least one entry, by their index in FAMILLES.
        QSet<int> servies;
        for (auto it = entrees.constBegin(); it != entrees.constEnd(); ++it) {
            const QVariantList e = it.value().toList();
            QCOMPARE(e.size(), 8);
            int f = 0;
            const int n = int(sizeof FAMILLES / sizeof FAMILLES[0]);
            // Stops at the first match; f reaching n means that no family fits.
            while (f < n && !QRegularExpression(QString("^(%1)$").arg(FAMILLES[f].motif)).match(it.key()).hasMatch())
                ++f;
            QVERIFY2(f < n, qPrintable("no family for " + it.key()));
            servies.insert(f);
            // An exact comparison of doubles is sound here, since whole numbers and halves have
            // exact binary forms.
            for (int k = 0; k < 8; ++k)
                QVERIFY2(e[k].toDouble() == FAMILLES[f].v[k],
                         qPrintable(QString("%1 field %2: %3").arg(it.key()).arg(k).arg(e[k].toDouble())));
        }
        // Each family must have served. This catches a row left behind after its sprites were
        // removed or renamed, and a row that can never match because earlier ones take all its
        // names.
        QCOMPARE(servies.size(), int(sizeof FAMILLES / sizeof FAMILLES[0]));
    }

    // Checks both ways: each entry has a picture of the right size, and each picture has an entry.
    void chaqueImageEstLaGrilleDeSonEntree()
    {
        const QVariantMap entrees = img();
        for (auto it = entrees.constBegin(); it != entrees.constEnd(); ++it) {
            const QVariantList e = it.value().toList();
            const int l = e[0].toInt(), h = e[1].toInt(), n = e[2].toInt(), c = e[7].toInt();
            const QImage image(":/app/images/" + it.key() + ".png");
            QVERIFY2(!image.isNull(), qPrintable("no picture for " + it.key()));
            // The number of rows is the frame count divided by the columns, rounded up. For
            // boss5_mort, 16 frames in 9 columns give (16 + 8) / 9 = 2 rows, so the picture is 9 *
            // 212 = 1908 wide and 2 * 242 = 484 high, the last row being partly unused.
            QCOMPARE(image.size(), QSize(c * l, (n + c - 1) / c * h));
            QVERIFY(image.hasAlphaChannel());
        }
        // and no picture without its entry
        const QStringList fichiers = QDir(":/app/images").entryList(QDir::Files);
        QCOMPARE(fichiers.size(), 264);
        for (const QString &f : fichiers)
            QVERIFY2(entrees.contains(QString(f).remove(".png")), qPrintable(f));
    }

    void chaqueImageDessineQuelqueChose()
    {
        // frame 0 of every sprite shows something: no name fell through
        // the drawings unpainted
        const QVariantMap entrees = img();
        for (auto it = entrees.constBegin(); it != entrees.constEnd(); ++it) {
            const QVariantList e = it.value().toList();
            // Frame 0 is the top left cell of the grid, so a copy from (0, 0) of one frame's size
            // is enough. A picture that failed to load gives an empty cell, where nothing is
            // found, and so fails too.
            const QImage cellule = QImage(":/app/images/" + it.key() + ".png")
                                       .copy(0, 0, e[0].toInt(), e[1].toInt());
            bool trouve = false;
            // One pixel that is not fully transparent is enough, and both loops stop there.
            for (int y = 0; y < cellule.height() && !trouve; ++y)
                for (int x = 0; x < cellule.width() && !trouve; ++x)
                    trouve = qAlpha(cellule.pixel(x, y)) > 0;
            QVERIFY2(trouve, qPrintable(it.key() + ": frame 0 is empty"));
        }
    }

    void lesBallesFixesSontLesImagesDeLaBalleAnimee()
    {
        // the still bullets drawn in one batch must look like the animated ones
        for (const char *c : {"balle0", "balle1"}) {
            // The animated bullet is a strip of six frames of 11 by 11 in a single row, so frame k
            // starts at x = 11 * k: frame 3 covers columns 33 to 43.
            const QImage bande(QString(":/app/images/%1.png").arg(c));
            for (int k = 0; k < 6; ++k) {
                const QImage fixe(QString(":/app/images/%1_%2.png").arg(c).arg(k));
                // Both sides are brought to the same pixel format first, because images of
                // different formats can compare as unequal even when they look the same.
                QCOMPARE(fixe.convertToFormat(QImage::Format_ARGB32),
                         bande.copy(k * 11, 0, 11, 11).convertToFormat(QImage::Format_ARGB32));
            }
        }
    }
};

QTEST_MAIN(TestAtlas)
#include "tst_atlas.moc"
