import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/partie.js" as Partie
import "qrc:/app/moteur/motifs.js" as Motifs
import "qrc:/app/moteur/niveaux.js" as Niveaux
import "qrc:/app/moteur/fixe.js" as Fixe
import "seances.js" as S

TestCase {
    name: "Vagues"

    readonly property int u: Partie.U

    function enJeu(o) {
        var p = Partie.creer(o);
        S.jouer(p, 120);
        p.joueur.invul = 1000000;
        return p;
    }

    function test_premiereVagueDuNiveau1() {
        var p = enJeu({});
        S.jouer(p, 179);
        compare(p.ennemis.length, 0);
        var ev = S.jouer(p, 1);
        compare(p.t, 180);
        compare(p.ennemis.map(function (e) { return e.x / u; }), [75, 105, 135, 165]);
        compare(p.ennemis.map(function (e) { return e.groupe; }), ["1:0", "1:0", "1:0", "1:0"]);
        compare(p.groupes["1:0"].restants, 4);
        // One "vu" per kind, at the first member's entry point.
        compare(S.sortes(ev, "vu").map(function (e) { return [e.ennemi, e.x, e.y]; }), [["esprit_ambre", 75, -16]]);
        S.jouer(p, 360);
        var colonne = p.ennemis.filter(function (e) { return e.x0 === 60 * u; });
        compare(colonne.length, 5);
        // Ages of the colonne's members tell their entry steps: 480, 494, ...
        compare(colonne.map(function (e) { return p.t + 1 - e.t; }), [480, 494, 508, 522, 536]);
        compare(S.sortes(S.jouer(p, 400), "vu").length, 0);
    }

    function test_vaguesSimultanees() {
        var p = enJeu({});
        p.t = 114 * 60 - 1;
        p.ip = 0;
        while (p.entrees[p.ip].pas < 114 * 60)
            p.ip += 1;
        S.jouer(p, 1);
        compare(p.ennemis.map(function (e) { return [e.sorte, e.x / u, e.lache]; }),
                [["esprit_rouge", 50, "or"], ["esprit_rouge", 190, "or"]]);
    }

    function test_bossAuPas9000() {
        var p = enJeu({});
        p.t = 8998;
        p.ip = p.entrees.length;
        compare(S.sortes(S.jouer(p, 1), "alerte").length, 0);
        var alerte = S.sortes(S.jouer(p, 1), "alerte");
        compare(alerte.length, 1);
        compare(alerte[0].boss, "LAMPION JUNK");
        compare(p.t, 9000);
        // Waves still due after that time keep entering.
        var q = enJeu({ niveau: 2 });
        q.entrees.push({ pas: 9010, vague: 0, rang: 0 });
        q.t = 8999;
        q.ip = q.entrees.length - 1;
        S.jouer(q, 11);
        compare(q.bossEtat, "alerte");
        compare(q.ennemis.length, 1);
    }

    function test_anneauxSuiventLaTete() {
        var p = enJeu({});
        p.entrees = [];
        var tete = Partie.nouvelEnnemi(p, "dragon", 120 * u, -16 * u, Niveaux.sinus(220, 40, 2));
        Partie.poserAnneaux(p, tete, 5, "anneau");
        var r3 = p.ennemis[3];
        compare([r3.rang, r3.parent === tete, r3.x, r3.y], [3, true, 120 * u, -43 * u]);
        var traces = [];
        for (var i = 0; i < 40; i++) {
            S.jouer(p, 1);
            traces.push([tete.x, tete.y]);
            if (i === 0)
                compare([r3.x, r3.y], [traces[0][0], traces[0][1] - 26 * u]);
        }
        // 9 steps per rank behind the head.
        compare([r3.x, r3.y], traces[39 - 27]);
        compare([p.ennemis[1].x, p.ennemis[1].y], traces[39 - 9]);
        verify(tete.historique.length <= 6 * 18 + 2);
    }

    function test_departsEtGroupes() {
        var p = enJeu({});
        p.entrees = [];
        var ligne = Niveaux.entrees(1).slice(0, 4);
        for (var i = 0; i < 4; i++)
            Partie.apparaitre(p, ligne[i]);
        var g = p.groupes["1:0"];
        // A member that never came in is removed once older than 30 steps.
        p.ennemis[0].x = -45 * u;
        p.ennemis[0].ch = null;
        S.jouer(p, 30);
        compare(p.ennemis.length, 4);
        S.jouer(p, 1);
        compare(p.ennemis.length, 3);
        compare(g.restants, -1);
        for (i = 0; i < 3; i++)
            Partie.blesser(p, p.ennemis[i], 10, false);
        compare(g.detruits, 3);
        compare(p.bonus.length, 0);
        // A wave wiped out drops one gold lantern, at its last member.
        var q = enJeu({});
        q.entrees = [];
        for (i = 0; i < 4; i++)
            Partie.apparaitre(q, ligne[i]);
        for (i = 0; i < 4; i++)
            Partie.blesser(q, q.ennemis[i], 10, false);
        compare(q.bonus.map(function (o) { return [o.sorte, o.x / u]; }), [["or", 165]]);
        // A member that left before the last one entered spoils the group too.
        var r = enJeu({});
        r.entrees = [];
        Partie.apparaitre(r, ligne[0]);
        r.ennemis[0].y = 400 * u;
        r.ennemis[0].ch = null;
        r.ennemis[0].t = 40;
        S.jouer(r, 1);
        compare(r.groupes["1:0"].restants, -1);
        for (i = 1; i < 4; i++)
            Partie.apparaitre(r, ligne[i]);
        compare(r.groupes["1:0"].restants, -1);
        // A departing dragon takes its rings along.
        var tete = Partie.nouvelEnnemi(q, "dragon", 120 * u, 320 * u, null);
        Partie.poserAnneaux(q, tete, 3, "anneau");
        tete.t = 40;
        S.jouer(q, 1);
        compare(q.ennemis.length, 0);
    }

    function test_feuDansLaBande_data() {
        return [
            { tag: "above the band", y: 7, balles: 0, feu: 0 },
            { tag: "top of the band", y: 8, balles: 1, feu: 60 },
            { tag: "bottom of the band", y: 190, balles: 1, feu: 60 },
            { tag: "below the band", y: 191, balles: 0, feu: 0 },
            { tag: "timer runs inside", y: 100, feu0: 5, balles: 0, feu: 4 },
            { tag: "unknown pattern", y: 100, motif: "inconnu", balles: 0, feu: 0 }
        ];
    }
    function test_feuDansLaBande(d) {
        var p = enJeu({});
        p.entrees = [];
        var e = Partie.nouvelEnnemi(p, "esprit_rouge", 100 * u, d.y * u, null);
        e.motif = d.motif || "vise1";
        e.feu = d.feu0 || 0;
        Partie.tirEnnemi(p, e);
        compare(p.balles.length, d.balles);
        compare(e.feu, d.feu);
    }

    function test_plafondDesBalles() {
        var p = enJeu({});
        for (var i = 0; i < 418; i++)
            Partie.poserBalle(p, 100 * u, 100 * u, 0, 0, 0, 0, 0);
        Motifs.salve(p, 100 * u, 50 * u, Motifs.motif("vise5"), 0, Partie.poserBalle);
        compare(p.balles.length, 420);
        // Records that leave come back through the spares.
        Partie.viderBalles(p);
        compare(p.reserve.length, 420);
        var b = p.reserve[419];
        Partie.poserBalle(p, 0, 0, 64, 256, 1, 0, 0);
        verify(p.balles[0] === b);
        compare([b.vx, b.vy, b.c, b.t, b.attente], [0, 256, 1, 0, 0]);
    }

    function test_balleMeche() {
        var p = enJeu({ niveau: 2 });
        p.entrees = [];
        Motifs.salve(p, 60 * u, 50 * u, Motifs.motif("b2_meche"), 0, Partie.poserBalle);
        var b = p.balles[0];
        compare([b.attente, b.v2, p.balles.length], [40, 560, 16]);
        S.jouer(p, 39);
        verify(b.vx !== 0);
        S.jouer(p, 1);
        compare([b.vx, b.vy, b.t], [0, 0, 40]);
        var x = b.x, y = b.y;
        S.jouer(p, 29, { touches: Partie.B_GAUCHE });
        compare([b.x, b.y], [x, y]);
        var j = p.joueur;
        var a = Fixe.angle(j.x - x, j.y - y);
        S.jouer(p, 1);
        compare([b.vx, b.vy, b.attente], [Fixe.vx(a, 560), Fixe.vy(a, 560), 0]);
        compare([b.x, b.y], [x + b.vx, y + b.vy]);
    }
}
