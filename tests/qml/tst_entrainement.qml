import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/partie.js" as Partie
import "qrc:/app/moteur/niveaux.js" as Niveaux
import "seances.js" as S

// The practice aids of training: a start at the boss or one of its phases,
// and invincibility that only counts the hits.
TestCase {
    name: "Entrainement"

    readonly property int u: Partie.U

    function entrainement(aides, niveau) {
        return Partie.creer({ mode: "entrainement", niveau: niveau || 1, graine: 77, aides: aides });
    }

    // Each boss, begun in each phase: its life where that phase begins (as
    // the earlier phases would have left it), the last phase for a phase
    // beyond it.
    function test_departAuBoss_data() {
        var vies = [[1800, 1350, 900, 450], [2200, 1540, 880], [2400, 1560, 720],
                    [2800, 2100, 1400, 700], [3200, 2240, 1280], [3600, 2880, 2160, 1080]];
        var l = [];
        for (var n = 1; n <= 6; n++) {
            var pv = vies[n - 1];
            for (var phase = 0; phase <= pv.length; phase++) {
                var attendue = Math.min(phase, pv.length - 1);
                l.push({ tag: "stage " + n + " phase " + phase, niveau: n, phase: phase, attendue: attendue,
                         pv: pv[attendue] });
            }
        }
        return l;
    }
    function test_departAuBoss(d) {
        var p = entrainement({ depart: "boss", phase: d.phase }, d.niveau);
        compare(p.entrees, [], "no wave is due");
        var ev = S.jouer(p, Partie.REGLES.depart + 1);
        compare(S.sortes(ev, "boss").length, 1, "the boss comes on the first step of play");
        compare(p.boss.pv, d.pv, "its life during the entry already");
        ev = ev.concat(S.jouer(p, Partie.REGLES.entreeBoss));
        compare([p.bossEtat, p.phase, p.boss.pv], ["combat", d.attendue, d.pv]);
        compare(p.boss.motifs, Niveaux.BOSS[d.niveau - 1].phases[d.attendue].motifs);
        compare(S.sortes(ev, "phase").map(function (e) { return e.phase; }), d.attendue > 0 ? [d.attendue] : []);
        compare(p.ennemis.filter(function (e) { return !e.boss; }).length, 0, "nothing but the boss and its parts");
    }

    function test_phaseSuivanteDepuisUnDepartEnPhase() {
        // Begun in phase 2 at 900 life points, the Lampion Junk closes it at 450.
        var p = entrainement({ depart: "boss", phase: 2 });
        S.jouer(p, Partie.REGLES.depart + 1 + Partie.REGLES.entreeBoss);
        Partie.blesserBoss(p, 449);
        compare(p.phase, 2);
        Partie.blesserBoss(p, 1);
        compare([p.phase, p.boss.pv], [3, 450]);
    }

    // A training session in play with nothing on screen and Kavio exposed.
    function expose(aides) {
        var p = entrainement(aides);
        S.jouer(p, Partie.REGLES.depart);
        p.entrees = [];
        p.joueur.invul = 0;
        return p;
    }

    function test_invincible_data() {
        return [
            { tag: "a bullet", corps: false },
            { tag: "a body", corps: true }
        ];
    }
    function test_invincible(d) {
        var p = expose({ invincible: true });
        var j = p.joueur;
        var menace = function () {
            if (d.corps)
                Partie.nouvelEnnemi(p, "esprit_rouge", j.x, j.y, null);
            else
                Partie.poserBalle(p, j.x, j.y, 0, 0, 0, 0, 0);
        };
        p.chaine = 7;
        p.bombe = 50;
        j.puissance = 3;
        j.bombes = 1;
        menace();
        p.evenements = [];
        Partie.collisions(p);
        var e = p.evenements.filter(function (x) { return x.sorte === "effleure"; });
        compare(e.length, 1);
        compare([e[0].x, e[0].y, e[0].coups], [120, 240, 1]);
        compare(p.evenements.filter(function (x) { return x.sorte === "touche"; }).length, 0);
        compare([p.coups, j.vies, j.mort, j.puissance, j.bombes, p.chaine, p.bombe, p.viesPerdues],
                [1, 9, 0, 3, 1, 7, 50, 0], "no life, no fall, no firecracker, the chain kept");
        compare(p.balles.length, d.corps ? 0 : 1, "the bullets stay");
        // The same threat does not count again at once; after the grace it does.
        Partie.collisions(p);
        compare(p.coups, 1);
        p.balles.length = 0;
        p.ennemis.length = 0;
        S.jouer(p, Partie.REGLES.effleure);
        compare(j.invul, 0);
        menace();
        Partie.collisions(p);
        compare([p.coups, j.vies], [2, 9]);
    }

    function test_aidesIgnoreesHorsEntrainement_data() {
        return ["arcade", "caravane", "lune", "defi"].map(function (m) { return { tag: m, mode: m }; });
    }
    function test_aidesIgnoreesHorsEntrainement(d) {
        var aides = { depart: "boss", phase: 2, invincible: true };
        var p = Partie.creer({ mode: d.mode, niveau: 2, aides: aides });
        var q = Partie.creer({ mode: d.mode, niveau: 2 });
        compare(p.aides, { depart: "niveau", phase: 0, invincible: false });
        compare(p.entrees.length, q.entrees.length);
        S.jouer(p, Partie.REGLES.depart);
        p.joueur.invul = 0;
        Partie.poserBalle(p, p.joueur.x, p.joueur.y, 0, 0, 0, 0, 0);
        Partie.collisions(p);
        compare([p.joueur.mort, p.coups], [Partie.REGLES.mort, 0]);
    }

    // Kavio holds fire and sways; the stage's waves reach him sooner or later.
    function entreeDuPas(k) {
        return { touches: Partie.B_TIR | (Math.floor(k / 90) % 2 === 0 ? Partie.B_GAUCHE : Partie.B_DROITE) };
    }

    function test_memeJeuJusquAuPremierCoup_data() {
        return [1, 3, 5].map(function (n) { return { tag: "stage " + n, niveau: n }; });
    }
    function test_memeJeuJusquAuPremierCoup(d) {
        var avec = entrainement({ invincible: true }, d.niveau);
        var sans = entrainement({}, d.niveau);
        var sortes = function (l) { return l.map(function (e) { return e.sorte; }).join(" "); };
        for (var k = 0; k < 20000; k++) {
            var a = sortes(Partie.pas(avec, entreeDuPas(k)));
            var s = sortes(Partie.pas(sans, entreeDuPas(k)));
            if (s.indexOf("touche") >= 0) {
                compare(a, s.replace("touche", "effleure"), "the first hit, step " + k);
                verify(avec.joueur.mort === 0 && sans.joueur.mort > 0);
                verify(k > Partie.REGLES.depart, "a hit after the start countdown");
                return;
            }
            compare(a, s, "events of step " + k);
            compare(Partie.empreinte(avec), Partie.empreinte(sans), "step " + k);
        }
        fail("no hit in 20000 steps");
    }
}
