// The game scene drawn at 1:1 in a 480 x 270 window and stepped by hand: the
// grabbed picture shows what the session holds, where it holds it.
#include "scene.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>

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

    void demarrer(const QVariantMap &o, bool demo = false) { appeler("demarrer", {o, demo}); }
    void avancer(int n) { appeler("avancer", {n}); }

    // A game in play with nothing on screen and no wave to come.
    void calme(const QVariantMap &o = QVariantMap())
    {
        demarrer(o);
        avancer(121);
        appeler("calme");
    }

    QJsonArray dessines(const QString &nom, QJsonObject *parent = nullptr)
    {
        const QJsonObject o = QJsonDocument::fromJson(appeler("dessines", {nom}).toString().toUtf8()).object();
        if (parent)
            *parent = o;
        return o.value("objets").toArray();
    }

    static QJsonArray nommes(const QJsonArray &l, const QString &debut)
    {
        QJsonArray r;
        for (const QJsonValue &v : l)
            if (v.toObject().value("nom").toString().startsWith(debut))
                r.append(v);
        return r;
    }

    QImage saisir()
    {
        QTest::qWait(30);
        return m_scene->saisir().convertToFormat(QImage::Format_ARGB32);
    }

    void capturer(const QString &nom)
    {
        const QByteArray dossier = qgetenv("FANALIS_CAPTURES");
        if (!dossier.isEmpty())
            saisir().save(QDir(QString::fromLocal8Bit(dossier)).filePath(nom + ".png"));
    }

    // Every opaque pixel of frame `image` of a sprite (entry d) drawn with its
    // top-left corner at (x, y) of the window is in the grab.
    static void verifierSprite(const QImage &grab, const QString &nom, int image, const QJsonArray &d, int x, int y)
    {
        const QImage planche = QImage(":/app/images/" + nom + ".png").convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!planche.isNull(), qPrintable(nom));
        const int l = d[0].toInt(), h = d[1].toInt(), colonnes = d[7].toInt();
        const int sx = (image % colonnes) * l, sy = (image / colonnes) * h;
        int opaques = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < l; ++i) {
                const QRgb p = planche.pixel(sx + i, sy + j);
                if (qAlpha(p) < 255)
                    continue;
                ++opaques;
                QCOMPARE(grab.pixel(x + i, y + j) | 0xff000000u, p);
            }
        QVERIFY2(opaques > 0, qPrintable(nom));
    }

private slots:
    void init()
    {
        m_scene.reset(new fanalis::SceneEssai(QUrl::fromLocalFile(QFINDTESTDATA("../harnais/jeu_essai.qml")),
                                              QSize(480, 270)));
        QVERIFY(m_scene->prete());
    }

    void cleanup() { m_scene.reset(); }

    // An enemy by its anchor at its whole pixel, a bullet's 11 x 11 picture
    // at (x - 5, y - 5), a shot and Kavio, in the zone at x 120.
    void positions()
    {
        calme();
        appeler("ajouterEnnemi", {"esprit_ambre", 100.7, 80.4});
        appeler("ajouterBalle", {50.6, 200.2, 1});
        appeler("ajouterTir", {180.5, 150.9});
        executer("p.joueur.invul = 0; p.joueur.x = 60 * 256 + 77; p.joueur.y = 120 * 256;");
        avancer(0);
        const QImage grab = saisir();
        const QJsonArray zone = dessines("zone");

        const QJsonObject esprit = nommes(zone, "esprit0").at(0).toObject();
        QCOMPARE(esprit.value("x").toInt(), 100 - 23);
        QCOMPARE(esprit.value("y").toInt(), 80 - 13);
        verifierSprite(grab, esprit.value("nom").toString(), esprit.value("image").toInt(),
                       esprit.value("d").toArray(), 120 + 77, 67);

        const QJsonObject kavio = nommes(zone, "joueur").at(0).toObject();
        QCOMPARE(kavio.value("nom").toString(), QStringLiteral("joueur"));
        QCOMPARE(kavio.value("x").toInt(), 60 - 28);
        verifierSprite(grab, "joueur", kavio.value("image").toInt(), kavio.value("d").toArray(), 120 + 32, 120 - 27);

        const QJsonObject tir = nommes(zone, "petard").at(0).toObject();
        verifierSprite(grab, "petard", tir.value("image").toInt(), tir.value("d").toArray(),
                       120 + tir.value("x").toInt(), tir.value("y").toInt());
        QCOMPARE(tir.value("x").toInt(), 180 - 2);

        QJsonObject balle;
        for (const QJsonValue &v : zone)
            if (v.toObject().contains("source"))
                balle = v.toObject();
        QVERIFY(balle.value("source").toString().endsWith("/images/balle1_0.png"));
        QCOMPARE(balle.value("x").toInt(), 45);
        QCOMPARE(balle.value("y").toInt(), 195);
        verifierSprite(grab, "balle1_0", 0, QJsonArray{11, 11, 1, 5, 5, 8, 1, 1}, 120 + 45, 195);
    }

    // The numbers of the session at their places: score on 7 digits, five
    // lives as three lanterns and "+2", the boss gauge and its name.
    void hud()
    {
        calme({{"vies", 5}});
        executer("p.score = 1234; p.joueur.bombes = 4; p.lanternes = 37; p.joueur.puissance = 3;"
                 "Partie.lancerBoss(p);");
        avancer(300);
        QCOMPARE(executer("return p.bossEtat;").toString(), QStringLiteral("combat"));
        executer("p.boss.pv = Math.floor(p.boss.pvMax * 9 / 20);");
        avancer(0);
        capturer("hud");
        // Left texts by their top-left corner, right ones by their right
        // edge on x 468, the boss name centred on x 240.
        QStringList textes;
        int lanternes = 0, petards = 0, perles = 0, vides = 0;
        for (const QJsonValue &v : dessines("hud")) {
            const QJsonObject o = v.toObject();
            const QString nom = o.value("nom").toString();
            const int x = o.value("x").toInt(), l = o.value("largeur").toInt();
            const QString place = x < 120 ? QString::number(x)
                                : x >= 240 ? QStringLiteral("%1]").arg(x + l)
                                : QStringLiteral("[%1]").arg(x + l / 2);
            if (o.contains("texte"))
                textes << QStringLiteral("%1,%2 %3 %4").arg(place).arg(o.value("y").toInt())
                              .arg(o.value("texte").toString(), o.value("style").toString());
            lanternes += nom == "vie_lanterne";
            petards += nom == "hud_petard";
            if (o.value("y").toInt() == 3) {
                perles += nom == "perle";
                vides += nom == "perle_vide";
            }
        }
        const QStringList attendus = {
            "12,10 1P rouge", "12,21 0001234 blanc", "12,38 HI jade", "12,49 0001234 blanc",
            "12,160 LIVES ambre", "34,250 +2 ambre", "468],10 STAGE 1 ambre", "468],21 THE DOCKS blanc",
            "468],168 BOMBS ambre", "468],206 LANTERNS ambre", "468],217 x037 blanc", "468],236 SHOT ambre",
            "[240],13 LAMPION JUNK blanc"
        };
        QCOMPARE(textes, attendus);
        QCOMPARE(lanternes, 3);
        QCOMPARE(petards, 4);
        QCOMPARE(perles, 9);
        QCOMPARE(vides, 11);
    }

    // The shake moves the world by the vibration table, not the head-up
    // display: the same frame drawn with shakes off, then on.
    void secousse()
    {
        calme();
        executer("jeu.touches = Partie.B_BOMBE;");
        avancer(1);
        executer("jeu.touches = 0;");
        avancer(30);                       // past the firecracker's white flash
        executer("jeu.secousse = false;");
        avancer(0);
        const QImage avant = saisir();
        executer("jeu.secousse = true;");
        avancer(0);
        const QImage apres = saisir();
        QJsonObject monde, hud;
        dessines("monde", &monde);
        dessines("hud", &hud);
        const int t = executer("return p.pas;").toInt();
        static const int VIBRATION[8][2] = {{1, 0}, {-1, 1}, {0, -1}, {1, 1}, {-1, 0}, {1, -1}, {0, 1}, {-1, -1}};
        const int amplitude = 1;           // 3 for 40 steps, 10 left: ceil(3 x 10 / 40)
        const int dx = VIBRATION[t % 8][0] * amplitude, dy = VIBRATION[t % 8][1] * amplitude;
        QVERIFY(dx != 0 || dy != 0);
        QCOMPARE(monde.value("x").toInt(), dx);
        QCOMPARE(monde.value("y").toInt(), dy);
        QCOMPARE(hud.value("x").toInt() + hud.value("y").toInt(), 0);
        for (int y = 20; y < 250; ++y)
            for (int x = 140; x < 340; ++x)
                QCOMPARE(apres.pixel(x + dx, y + dy), avant.pixel(x, y));
        int chiffres = 0;
        for (int y = 21; y < 28; ++y)
            for (int x = 12; x < 67; ++x)
                if (avant.pixel(x, y) == qRgb(0xff, 0xf6, 0xd6)) {
                    ++chiffres;
                    QCOMPARE(apres.pixel(x, y), avant.pixel(x, y));
                }
        QVERIFY(chiffres > 20);
    }

    // A boss fight with fire held under it: its shared hit flash shows at
    // most twice in any 20 steps; beaten, it explodes and its last large
    // burst starts 41 steps after the defeat.
    void boss()
    {
        calme();
        executer("Partie.lancerBoss(p); jeu.touches = Partie.B_TIR;");
        avancer(300);
        QVector<bool> flash;
        for (int i = 0; i < 120; ++i) {
            executer("p.joueur.x = p.boss.x; p.joueur.y = p.boss.y + 60 * 256;");
            avancer(1);
            const QJsonArray corps = nommes(dessines("zone"), "boss1");
            flash << (!corps.isEmpty() && corps.at(0).toObject().value("nom").toString().endsWith("_flash"));
        }
        capturer("boss");
        int total = 0;
        for (int i = 0; i + 20 <= flash.size(); ++i)
            QVERIFY(std::count(flash.begin() + i, flash.begin() + i + 20, true) <= 2);
        total = std::count(flash.begin(), flash.end(), true);
        QVERIFY2(total >= 8, qPrintable(QString::number(total)));

        executer("p.boss.pv = 1; p.boss.touche = 0;");
        int defaite = -1;
        for (int i = 0; i < 30 && defaite < 0; ++i) {
            executer("p.joueur.x = p.boss.x;");
            avancer(1);
            if (executer("return p.bossEtat;").toString() == "explosion")
                defaite = executer("return p.pas;").toInt();
        }
        QVERIFY(defaite > 0);
        auto grandes = [&]() { return nommes(dessines("effets"), "explosion_grande").size(); };
        avancer(40);
        QCOMPARE(nommes(dessines("zone"), "boss1_mort").size(), 1);
        capturer("boss_explose");
        QCOMPARE(grandes(), 5);
        avancer(1);
        QCOMPARE(grandes(), 6);
        executer("jeu.touches = 0;");
        avancer(120 - 40 + 60);
        QCOMPARE(executer("return p.etat;").toString(), QStringLiteral("bilan"));
        capturer("bilan");
        QStringList panneau;
        for (const QJsonValue &v : dessines("zone")) {
            const QJsonObject o = v.toObject();
            if (o.contains("texte") && o.value("y").toInt() >= 120)
                panneau << o.value("texte").toString() + " " + o.value("style").toString();
        }
        QCOMPARE(panneau.first(), QStringLiteral("BRAVO blanc"));
        QVERIFY2(panneau.contains("TOTAL jaune"), qPrintable(panneau.join(" | ")));
        QCOMPARE(panneau.size(), 1 + 2 * 4);
    }

    // Beyond 72 enemies or 96 shots, the extra ones are not drawn but play.
    void plafonds()
    {
        calme();
        for (int i = 0; i < 80; ++i)
            appeler("ajouterEnnemi", {"esprit_ambre", 20 + 2 * i, 100});
        for (int i = 0; i < 100; ++i)
            appeler("ajouterTir", {10 + 2 * i, 200});
        avancer(0);
        const QJsonArray zone = dessines("zone");
        QCOMPARE(nommes(zone, "esprit0").size(), 72);
        QCOMPARE(nommes(zone, "petard").size(), 96);
        QCOMPARE(executer("return p.ennemis.length;").toInt(), 80);
        executer("Partie.lacher(p, 'or', 30 * 256, 30 * 256);");
        avancer(1);
        QCOMPARE(nommes(dessines("zone"), "bonus_or").size(), 1);
    }

    // A fall: Kavio is hidden, his fall and three explosions play, the zone
    // flashes white; a firecracker shows the shield and its first flash.
    void chuteEtPetard()
    {
        calme();
        executer("p.joueur.invul = 0;");
        appeler("ajouterBalle", {120, 240, 0});
        avancer(1);
        QCOMPARE(executer("return p.joueur.mort;").toInt(), 60);
        // the zone holds the effects too: Kavio's fall is one of them
        QCOMPARE(nommes(dessines("zone"), "joueur").size(), nommes(dessines("effets"), "joueur").size());
        QCOMPARE(nommes(dessines("zone"), "bombe_eclair").size(), 1);
        avancer(10);
        QCOMPARE(nommes(dessines("effets"), "joueur_chute").size(), 1);
        QCOMPARE(nommes(dessines("effets"), "explosion").size(), 3);
        capturer("chute");

        calme();
        executer("p.joueur.invul = 0; jeu.touches = Partie.B_BOMBE;");
        avancer(1);
        executer("jeu.touches = 0;");
        avancer(5);
        const QJsonArray zone = dessines("zone");
        QCOMPARE(nommes(zone, "bouclier").size(), 1);
        QCOMPARE(nommes(zone, "joueur_bombe").size(), 1);
        QCOMPARE(nommes(zone, "bombe_eclair").size(), 1);
        capturer("petard");
        avancer(30);
        QVERIFY(nommes(dessines("zone"), "bombe_eclair").isEmpty());
        capturer("bouquets");
    }

    // The demo of every stage, for review (FANALIS_CAPTURES=<folder>).
    void etapes()
    {
        for (int n = 1; n <= 6; ++n) {
            demarrer({{"graine", 7}, {"niveau", n}}, true);
            avancer(60);
            QJsonArray zone = dessines("zone");
            QString message;
            for (const QJsonValue &v : zone)
                if (v.toObject().value("y").toInt() == 120)
                    message = v.toObject().value("texte").toString() + " " + v.toObject().value("style").toString();
            QVERIFY2(message.startsWith(QStringLiteral("STAGE %1  THE ").arg(n)) && message.endsWith(" ambre"),
                     qPrintable(message));
            avancer(1440);
            capturer(QStringLiteral("etape%1").arg(n));
        }
    }

    // Decoded ahead and kept: every sprite but backdrops and bosses, the
    // current stage's boss sprites, and the next stage's backdrop (stage 1's
    // after stage 6).
    void prechargement()
    {
        demarrer({{"niveau", 6}});
        avancer(0);
        QStringList noms;
        QVERIFY(QTest::qWaitFor([&]() {
            const QJsonArray l = QJsonDocument::fromJson(appeler("precharges").toString().toUtf8()).array();
            noms.clear();
            bool prets = true;
            for (const QJsonValue &v : l) {
                noms << v.toObject().value("source").toString().section('/', -1);
                prets = prets && v.toObject().value("pret").toBool();
            }
            return prets;
        }));
        QVERIFY(noms.contains("balle0_3.png"));
        QVERIFY(noms.contains("joueur_lent_tir_g2.png"));
        QVERIFY(noms.contains("boss6_p3_flash.png"));
        QVERIFY(noms.contains("boss6_mort.png"));
        QVERIFY(!noms.contains("boss5.png"));
        QVERIFY(noms.contains("fond_quais_loin.png"));
        QVERIFY(noms.contains("fond_quais_pres.png"));
        QVERIFY(!noms.contains("fond_lune_loin.png"));
        QVERIFY(!noms.contains("titre_fond.png"));
    }

    // The caravan clock: white, then red from 0:30 and hidden one notch out of
    // four; absent in the other modes; DEMO blinks every 30 frames.
    void chronoEtDemo()
    {
        auto chrono = [&]() {
            for (const QJsonValue &v : dessines("hud"))
                if (v.toObject().value("y").toInt() == 77)
                    return v.toObject().value("texte").toString() + " " + v.toObject().value("style").toString();
            return QString();
        };
        demarrer({{"mode", "caravane"}});
        avancer(0);
        QCOMPARE(chrono(), QStringLiteral("5:00 blanc"));
        executer("p.tempsCaravane = 18000 - 30 * 60; p.pas = 8;");
        avancer(0);
        QCOMPARE(chrono(), QStringLiteral("0:30 rouge"));
        executer("p.pas = 12;");           // notch 3 of 4
        avancer(0);
        QCOMPARE(chrono(), QString());
        demarrer({});
        avancer(0);
        QCOMPARE(chrono(), QString());

        demarrer({}, true);
        QStringList demo;
        for (int i = 0; i < 4; ++i) {
            bool vu = false;
            for (const QJsonValue &v : dessines("zone"))
                vu = vu || v.toObject().value("texte").toString() == "DEMO";
            demo << (vu ? "DEMO" : "-");
            for (int k = 0; k < 30; ++k)   // 30 drawn frames
                avancer(1);
        }
        QCOMPARE(demo.join(" "), QStringLiteral("DEMO - DEMO -"));
    }

    // An aided practice game is marked PRACTICE where DEMO shows, with the
    // hits taken when invincible; its heart may show all game long.
    void marqueDePratique()
    {
        auto textes = [&]() {
            QStringList l;
            for (const QJsonValue &v : dessines("zone"))
                if (v.toObject().contains("texte") && v.toObject().value("y").toInt() <= 41)
                    l << v.toObject().value("texte").toString();
            return l.join(" / ");
        };
        auto coeur = [&]() { return nommes(dessines("zone"), "coeur").size(); };
        demarrer({{"mode", "entrainement"}, {"aides", QVariantMap{{"invincible", true}}}});
        executer("jeu.pratique = true; jeu.coeurToujours = true;");
        avancer(121);
        appeler("calme");
        executer("p.joueur.invul = 0; Partie.poserBalle(p, p.joueur.x, p.joueur.y, 0, 0, 0, 0, 0);");
        avancer(1);
        QCOMPARE(textes(), QStringLiteral("PRACTICE / HITS 1"));
        QCOMPARE(coeur(), 1);
        capturer("pratique");
        executer("jeu.coeurToujours = false;");
        avancer(1);
        QCOMPARE(coeur(), 0);
        demarrer({{"mode", "entrainement"}, {"aides", QVariantMap{{"depart", "boss"}}}});
        executer("jeu.pratique = true;");
        avancer(1);
        QCOMPARE(textes(), QStringLiteral("PRACTICE"));
        executer("jeu.pratique = false;");
        avancer(1);
        QCOMPARE(textes(), QString());
    }

    // A caught lantern's value rises from it, kept inside the zone.
    void texteDansLaZone()
    {
        calme();
        executer("p.joueur.x = 232 * 256; Partie.lacher(p, 'or', 232 * 256, 240 * 256);");
        avancer(1);
        QJsonObject texte;
        for (const QJsonValue &v : dessines("effets"))
            if (v.toObject().contains("texte"))
                texte = v.toObject();
        QCOMPARE(texte.value("texte").toString(), QStringLiteral("100"));
        QCOMPARE(texte.value("x").toInt() + texte.value("largeur").toInt(), 238);
        // dropped at 240 px, it falls 317 units in its step before it is caught
        QCOMPARE(texte.value("y").toInt(), 241 - 12);
        QCOMPARE(nommes(dessines("effets"), "prise").size(), 1);
    }
};

QTEST_MAIN(TestJeu)
#include "tst_jeu.moc"
