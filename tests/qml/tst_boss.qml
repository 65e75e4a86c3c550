import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/partie.js" as Partie
import "qrc:/app/moteur/niveaux.js" as Niveaux
import "seances.js" as S

TestCase {
    name: "Boss"

    readonly property int u: Partie.U

    function test_arriveeDuBoss() {
        var p = S.calme({});
        Partie.lancerBoss(p);
        var ev = S.jouer(p, 150);
        var boss = S.sortes(ev, "boss");
        compare(boss.length, 1);
        compare([boss[0].nom, boss[0].x, boss[0].y], ["LAMPION JUNK", 120, -40]);
        compare(S.sortes(ev, "vu").length, 0);
        var b = p.boss;
        compare([p.bossEtat, b.pv, b.pvMax, b.r, b.points, b.img], ["entree", 1800, 1800, 22 * u, 50000, "boss1"]);
        verify(p.ennemis.indexOf(b) >= 0);
        Partie.poserBalle(p, 0, 100 * u, 0, 0, 0, 0, 0);
        S.jouer(p, 150);
        // Phase 0 begins without turning the bullets into lanterns.
        compare([p.bossEtat, b.y, b.t, p.phase, p.bossMinuteur, p.balles.length], ["combat", 64 * u, 0, 0, 5400, 1]);
        compare([b.motifs, b.salves, b.feux], [["b1_anneau"], [0], [40]]);
    }

    function test_seuilsDesPhases() {
        var p = S.bossEnCombat({});
        for (var i = 0; i < 3; i++)
            Partie.poserBalle(p, 0, 100 * u, 0, 0, 0, 0, 0);
        // A heavy hit crossing two thresholds advances one phase; the next hit the other.
        var coups = [[449, 0, 3], [1, 1, 0], [900, 2, 0], [1, 3, 0]];
        for (i = 0; i < coups.length; i++) {
            p.evenements = [];
            Partie.blesserBoss(p, coups[i][0]);
            compare(p.phase, coups[i][1], "hit " + i);
            compare(p.balles.length, coups[i][2], "hit " + i);
        }
        compare(p.boss.pv, 449);
        compare(p.bonus.filter(function (o) { return o.sorte === "petite"; }).length, 3);
        compare(p.boss.motifs, ["b1_spirale", "b1_rideau"]);
        compare(p.boss.feux, [40, 57]);
        compare(Partie.perles(p), 5);
    }

    function test_defaite() {
        var p = S.bossEnCombat({});
        p.lanternesNiveau = 3;
        p.joueur.bombes = 2;
        var score = p.score;
        p.evenements = [];
        Partie.blesserBoss(p, 5000);
        compare([p.bossEtat, p.boss.pv, p.score - score, p.bossMinuteur], ["explosion", 0, 50000, 120]);
        compare(p.evenements.map(function (e) { return e.sorte; }), ["boss_detruit"]);
        compare(p.evenements[0].points, 50000);
        // Shots pass through the exploding body and Kavio salutes.
        var ev = S.jouer(p, 119, { touches: Partie.B_TIR });
        compare(S.sortes(ev, "tir").length, 0);
        verify(p.ennemis.indexOf(p.boss) >= 0);
        ev = S.jouer(p, 1);
        compare([p.etat, p.minuteur, p.boss, p.bossEtat, p.vaincus], ["bilan", 240, null, "", [1]]);
        compare(p.bilan, { vaincu: true, lanternes: 1500, petards: 10000, sansPerte: 100000, temps: 0,
                           caravane: false, total: 111500 });
        compare(S.sortes(ev, "bilan")[0].total, 111500);
        compare(p.score - score, 50000 + 111500);
        ev = S.jouer(p, 240);
        compare([p.niveau, p.etat, S.sortes(ev, "niveau")[0].nom], [2, "depart", "THE MARKET"]);
    }

    function test_fuite() {
        var p = S.bossEnCombat({ niveau: 4 });
        S.jouer(p, 1);
        compare(p.ennemis.filter(function (e) { return e.sorte === "satellite"; }).map(function (e) {
            return [e.rang, e.x - p.boss.x, e.y - p.boss.y, e.boss, e.motif];
        }), [[-1, -62 * u, 24 * u, true, "b4_satellite"], [1, 62 * u, 24 * u, true, "b4_satellite"]]);
        var score = p.score;
        p.bossMinuteur = 1;
        var ev = S.jouer(p, 1);
        compare([p.bossEtat, S.sortes(ev, "boss_fuite").length], ["fuite", 1]);
        ev = S.jouer(p, 200);
        compare([p.etat, p.vaincus.length, p.ennemis.length], ["bilan", 0, 0]);
        compare([p.bilan.vaincu, p.bilan.sansPerte, p.bilan.petards, p.bilan.total], [false, 0, 15000, 15000]);
        compare(p.score - score, 15000);
        S.jouer(p, 240);
        compare([p.niveau, p.etat], [5, "depart"]);
    }

    function test_bonusDeTempsDeLaCaravane_data() {
        return [
            { tag: "last caravan boss", mode: "caravane", niveau: 6, temps: 7500 },
            { tag: "caravan stage 5", mode: "caravane", niveau: 5, temps: 0 },
            { tag: "arcade stage 6", mode: "arcade", niveau: 6, temps: 0 }
        ];
    }
    function test_bonusDeTempsDeLaCaravane(d) {
        var p = Partie.creer({ mode: d.mode, niveau: d.niveau });
        S.jouer(p, 120);
        p.entrees = [];
        p.joueur.invul = 1000000;
        if (d.mode !== "caravane")
            Partie.lancerBoss(p);
        S.jouer(p, 300);
        compare(p.bossEtat, "combat");
        Partie.blesserBoss(p, 10000);
        // 75 s left when the explosion ends, 120 steps from now.
        p.tempsCaravane = 18000 - 75 * 60 - 120;
        S.jouer(p, 120);
        compare(p.etat, "bilan");
        compare([p.bilan.temps, p.bilan.caravane], [d.temps, d.mode === "caravane"]);
    }

    function test_lesBondsDuTigre() {
        var p = S.bossEnCombat({ niveau: 2 });
        var b = p.boss, y0 = b.y0;
        compare([b.x, y0], [120 * u, 60 * u]);
        S.jouer(p, 19);
        compare([b.x, b.y], [120 * u - 19 * 768, y0 - 6 * u]);
        S.jouer(p, 1);
        compare([b.x, b.y], [60 * u, y0]);
        S.jouer(p, 90);
        compare(b.t, 110);
        compare([b.x, b.y], [60 * u + 768, y0 - 6 * u]);
        S.jouer(p, 39);
        compare([b.x, b.y], [180 * u, y0]);
    }

    function test_motifsAttendentLaChute() {
        var p = S.bossEnCombat({});
        Partie.blesserBoss(p, 450);
        compare(p.boss.motifs, ["b1_vise", "b1_anneau"]);
        p.joueur.mort = 50;
        p.boss.feux = [3, 0];
        S.jouer(p, 49);
        compare([p.balles.length, p.boss.feux[0], p.boss.feux[1]], [0, 0, 0]);
        S.jouer(p, 1);
        compare(p.joueur.mort, 0);
        compare(p.balles.length, 5 + 14);
        compare(p.boss.salves, [1, 1]);
    }

    function test_grandDragon() {
        var p = S.bossEnCombat({ niveau: 3 });
        var anneaux = p.ennemis.filter(function (e) { return e.sorte === "anneau_boss"; });
        compare(anneaux.length, 14);
        verify(anneaux.every(function (e) { return e.parent === p.boss && e.boss; }));
        // A ring broken during combat answers with a jade bullet aimed at Kavio.
        p.balles.length = 0;
        Partie.blesser(p, anneaux[13], 100, false);
        compare(p.balles.length, 1);
        compare(p.balles[0].c, 1);
        // The boss beaten, its rings go with it, counted in their own events.
        p.evenements = [];
        Partie.blesserBoss(p, 5000);
        var detruits = p.evenements.filter(function (e) { return e.sorte === "detruit"; });
        compare(detruits.length, 13);
        compare(p.balles.length, 0);
        S.jouer(p, 120);
        compare(p.ennemis.length, 0);
    }

    function test_finDuMode_data() {
        return [
            { tag: "training ends after its stage", mode: "entrainement", niveau: 3, etat: "gagne" },
            { tag: "daily challenge too", mode: "defi", niveau: 2, etat: "gagne" },
            { tag: "arcade after stage 6", mode: "arcade", niveau: 6, etat: "gagne" },
            { tag: "red moon after stage 6", mode: "lune", niveau: 6, etat: "gagne" },
            { tag: "arcade goes on", mode: "arcade", niveau: 5, etat: "depart" },
            { tag: "caravan goes on", mode: "caravane", niveau: 1, etat: "depart" }
        ];
    }
    function test_finDuMode(d) {
        var p = Partie.creer({ mode: d.mode, niveau: d.niveau });
        S.jouer(p, 120);
        p.entrees = [];
        p.joueur.invul = 1000000;
        if (d.mode !== "caravane")
            Partie.lancerBoss(p);
        S.jouer(p, 300);
        Partie.blesserBoss(p, 10000);
        p.bonus.push({ sorte: "or", x: 0, y: 100 * u, vx: 0, vy: 0, t: 0 });
        var ev = S.jouer(p, 120 + 240);
        compare(p.etat, d.etat);
        var gagne = S.sortes(ev, "gagne");
        if (d.etat === "gagne") {
            compare([gagne.length, gagne[0].niveau, gagne[0].mode, gagne[0].vaincus], [1, d.niveau, d.mode, 1]);
            compare(p.bonus.length, 1);
        } else {
            compare([gagne.length, p.niveau, p.bonus.length], [0, d.niveau + 1, 0]);
        }
    }
}
