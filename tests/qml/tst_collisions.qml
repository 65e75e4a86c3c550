import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/partie.js" as Partie
import "seances.js" as S

TestCase {
    name: "Collisions"

    readonly property int u: Partie.U

    function tir(x, y, degat) {
        return { x: x * u, y: y * u, vx: 0, vy: 0, degat: degat || 2, sorte: "petard", mort: false };
    }

    function evs(p, sorte) {
        return p.evenements.filter(function (e) { return e.sorte === sorte; });
    }

    function test_unTirTouchePremierEnnemi() {
        var p = S.calme({});
        var a = Partie.nouvelEnnemi(p, "esprit_rouge", 100 * u, 100 * u, null);
        var b = Partie.nouvelEnnemi(p, "esprit_rouge", 101 * u, 100 * u, null);
        p.tirs.push(tir(100, 100), tir(160, 100));
        p.evenements = [];
        Partie.collisions(p);
        compare([a.pv, b.pv, a.touche, p.tirs[0].mort, p.tirs[1].mort], [6, 8, 3, true, false]);
        compare(evs(p, "impact").length, 1);
        // Radius + 2 px, strictly: 9 px away misses, 8.9 hits.
        var c = S.calme({});
        var e = Partie.nouvelEnnemi(c, "esprit_ambre", 100 * u, 100 * u, null);
        c.tirs.push(tir(109, 100, 1), tir(100, 91 + 26 / 256, 1));
        Partie.collisions(c);
        compare([c.tirs[0].mort, c.tirs[1].mort, e.pv], [false, true, 2]);
    }

    function test_corpsDuBossEnEntree() {
        var p = S.calme({});
        Partie.lancerBoss(p);
        S.jouer(p, 250);
        var b = p.boss;
        compare(p.bossEtat, "entree");
        verify(b.y > -4 * u);
        p.tirs.push(tir(b.x / u, b.y / u));
        p.evenements = [];
        p.joueur.invul = 0;
        p.joueur.x = b.x + 20 * u;
        p.joueur.y = b.y;
        Partie.collisions(p);
        compare([b.pv, p.tirs[0].mort, evs(p, "impact").length], [1800, true, 1]);
        compare([evs(p, "touche").length, p.joueur.vies, p.joueur.mort], [1, 2, 60]);
    }

    function test_balleEtSensible() {
        var p = S.calme({});
        p.joueur.invul = 0;
        Partie.poserBalle(p, p.joueur.x + 3 * u, p.joueur.y, 0, 0, 0, 0, 0);
        Partie.collisions(p);
        compare(p.joueur.vies, 3);
        p.balles[0].x -= 1;
        Partie.collisions(p);
        compare([p.joueur.vies, p.balles.length, p.joueur.puissance], [2, 0, 1]);
    }

    function test_chaine() {
        var p = S.calme({});
        var valeurs = [];
        for (var i = 0; i < 11; i++) {
            p.evenements = [];
            Partie.prendre(p, { sorte: "or", x: 0, y: 0 });
            valeurs.push(evs(p, "lanterne")[0].valeur);
        }
        compare(valeurs, [100, 200, 300, 500, 800, 1000, 2000, 3000, 5000, 10000, 10000]);
        compare([p.chaine, p.lanternes, p.lanternesNiveau, evs(p, "lanterne")[0].chaine], [11, 11, 11, 11]);
        // Jade and firecracker pickups leave the chain alone.
        Partie.prendre(p, { sorte: "jade", x: 0, y: 0 });
        Partie.prendre(p, { sorte: "petard", x: 0, y: 0 });
        compare([p.chaine, p.joueur.puissance, p.joueur.bombes], [11, 2, 4]);
        // A gold lantern escaping at the top breaks it; other pickups do not.
        p.bonus.push({ sorte: "petite", x: 0, y: -12 * u - 1, vx: 0, vy: 0, t: 0 },
                     { sorte: "jade", x: 0, y: -12 * u, vx: 0, vy: -80, t: 0 });
        p.evenements = [];
        S.jouer(p, 1);
        compare([p.bonus.length, p.chaine, evs(p, "chaine_perdue").length], [0, 11, 0]);
        p.bonus.push({ sorte: "or", x: 50 * u, y: -12 * u, vx: 0, vy: -80, t: 0 });
        var ev = S.sortes(S.jouer(p, 1), "chaine_perdue");
        compare([p.chaine, ev.length, ev[0].x, ev[0].y], [0, 1, 50, 0]);
    }

    function test_prises_data() {
        return [
            { tag: "50th gold lantern", sorte: "or", lanternes: 49, bombes: 3, apres: 4, gagne: 1, points: 100 },
            { tag: "50th with a full stock", sorte: "or", lanternes: 99, bombes: 5, apres: 5, gagne: 0, points: 100 },
            { tag: "49th", sorte: "or", lanternes: 48, bombes: 3, apres: 3, gagne: 0, points: 100 },
            { tag: "firecracker pickup", sorte: "petard", bombes: 4, apres: 5, gagne: 1, points: 0 },
            { tag: "firecracker pickup at full stock", sorte: "petard", bombes: 5, chaine: 3, apres: 5, gagne: 0,
              points: 5000, lanterne: [5000, 3] },
            { tag: "jade at full power", sorte: "jade", puissance: 4, bombes: 3, apres: 3, gagne: 0,
              points: 10000, lanterne: [10000, 0] },
            { tag: "small lantern", sorte: "petite", bombes: 3, apres: 3, gagne: 0, points: 10 }
        ];
    }
    function test_prises(d) {
        var p = S.calme({});
        p.lanternes = d.lanternes || 0;
        p.joueur.bombes = d.bombes;
        p.joueur.puissance = d.puissance || 1;
        p.chaine = d.chaine || 0;
        p.evenements = [];
        Partie.prendre(p, { sorte: d.sorte, x: 0, y: 0 });
        compare([p.joueur.bombes, evs(p, "petard_gagne").length, p.score], [d.apres, d.gagne, d.points]);
        if (d.lanterne)
            compare([evs(p, "lanterne")[0].valeur, evs(p, "lanterne")[0].chaine], d.lanterne);
    }

    function test_ramassage() {
        var p = S.calme({});
        var j = p.joueur;
        p.bonus.push({ sorte: "petite", x: j.x + 6 * u, y: j.y, vx: 0, vy: 0, t: 0 },
                     { sorte: "petite", x: j.x + 6 * u - 1, y: j.y, vx: 0, vy: 0, t: 0 },
                     { sorte: "or", x: j.x, y: j.y + 14 * u, vx: 0, vy: 0, t: 0 },
                     { sorte: "or", x: j.x, y: j.y + 14 * u - 1, vx: 0, vy: 0, t: 0 });
        Partie.collisions(p);
        compare(p.bonus.map(function (o) { return [o.sorte, o.x - j.x, o.y - j.y]; }),
                [["petite", 6 * u, 0], ["or", 0, 14 * u]]);
    }

    function test_petardGeant() {
        var p = S.calme({});
        for (var i = 0; i < 200; i++)
            Partie.poserBalle(p, 100 * u, 100 * u, 0, 0, 0, 0, 0);
        var e = Partie.nouvelEnnemi(p, "jonque", 100 * u, 100 * u, null);
        p.joueur.invul = 0;
        var ev = S.jouer(p, 1, { touches: Partie.B_BOMBE });
        compare([S.sortes(ev, "bombe").length, p.joueur.bombes, p.bombe, p.joueur.invul], [1, 2, 89, 150]);
        compare([p.balles.length, p.bonus.length, p.reserve.length], [0, 160, 200]);
        compare(e.pv, 59);
        // Holding the bit sets off one firecracker only; the next asks for a fresh press.
        S.jouer(p, 10, { touches: Partie.B_BOMBE });
        compare(p.joueur.bombes, 2);
        S.jouer(p, 79);
        compare([p.bombe, e.pv], [0, 0]);
        p.joueur.bombes = 0;
        ev = S.jouer(p, 1, { touches: Partie.B_BOMBE });
        compare([S.sortes(ev, "bombe_vide").length, p.bombe], [1, 0]);
    }

    function test_plafondSurLeBoss() {
        var p = S.bossEnCombat({ niveau: 3 });
        Partie.lancerBombe(p);
        S.jouer(p, 90);
        compare([p.boss.pvMax - p.boss.pv, p.bombeBoss, p.bombe], [144, 144, 0]);
        compare(p.phase, 0);
    }

    function test_teteDeDragon() {
        var p = S.calme({ mode: "lune" });
        var tete = Partie.nouvelEnnemi(p, "dragon", 120 * u, 100 * u, null);
        Partie.poserAnneaux(p, tete, 5, "anneau");
        for (var i = 1; i <= 4; i++)
            Partie.blesser(p, p.ennemis[i], 4, false);
        compare(tete.anneauxMorts, 4);
        p.evenements = [];
        p.balles.length = 0;
        Partie.blesser(p, tete, 30, false);
        compare(evs(p, "detruit").map(function (e) { return [e.ennemi, e.points]; }),
                [["anneau", 100], ["dragon", 7000]]);
        compare(p.bonus.map(function (o) { return [o.sorte, o.x / u - 120, o.vy]; }),
                [["or", -10, 320], ["or", 0, 320], ["or", 10, 320]]);
        // Red Moon: the head destroyed by a shot answers; the ring it took along does not.
        compare(p.balles.length, 1);
        var b = p.balles[0];
        compare(Math.round(Math.sqrt(b.vx * b.vx + b.vy * b.vy) / 8), 64);
        p.balles.length = 0;
        var f = Partie.nouvelEnnemi(p, "esprit_ambre", 50 * u, 50 * u, null);
        Partie.blesser(p, f, 5, true);
        compare([f.pv, p.balles.length], [0, 0]);
    }

    function test_vieEtContinue() {
        var p = S.calme({ vies: 1 });
        var j = p.joueur;
        j.puissance = 3;
        p.chaine = 7;
        p.bombe = 20;
        p.score = 12345;
        p.prochainExtend = 1;
        Partie.perdreVie(p);
        compare([j.vies, j.mort, j.puissance, p.chaine, p.bombe, p.viesPerdues, j.bombes], [0, 60, 2, 0, 0, 1, 3]);
        compare(Partie.continuer(p), false);
        var ev = S.jouer(p, 60);
        compare([p.etat, S.sortes(ev, "fin").length], ["fin", 1]);
        compare(Partie.continuer(p), true);
        compare([p.etat, p.continues, p.score, p.prochainExtend, j.vies, j.bombes, j.puissance, j.invul, j.mort],
                ["jeu", 1, 0, 0, 1, 3, 2, 120, 0]);
        compare(p.evenements[p.evenements.length - 1].continues, 1);
        j.puissance = 1;
        Partie.perdreVie(p);
        compare(j.puissance, 1);
    }
}
