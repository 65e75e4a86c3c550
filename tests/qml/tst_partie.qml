import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/partie.js" as Partie

TestCase {
    name: "Partie"

    readonly property int u: Partie.U

    // Steps the session n times with the same input; returns every event.
    function jouer(p, n, entree) {
        var tous = [];
        for (var i = 0; i < n; i++) {
            var ev = Partie.pas(p, entree);
            for (var k = 0; k < ev.length; k++)
                tous.push({ pas: p.pas, e: ev[k] });
        }
        return tous;
    }

    function sortes(liste, sorte) {
        return liste.filter(function (x) { return x.e.sorte === sorte; });
    }

    function enJeu(o) {
        var p = Partie.creer(o);
        jouer(p, 120);
        compare(p.etat, "jeu");
        return p;
    }

    function test_creation() {
        var p = Partie.creer({});
        compare(p.etat, "depart");
        compare(p.minuteur, 120);
        compare([p.mode, p.difficulte, p.tour, p.niveau, p.graine], ["arcade", 1, 1, 1, 1]);
        compare([p.joueur.x, p.joueur.y, p.joueur.vies, p.joueur.bombes, p.joueur.puissance, p.joueur.invul],
                [120 * u, 240 * u, 3, 3, 1, 120]);
        compare(p.evenements.length, 1);
        compare(p.evenements[0].sorte, "niveau");
        var e = Partie.creer({ mode: "entrainement", vies: 2 });
        compare(e.joueur.vies, 9);
        compare(e.viesDepart, 9);
        compare(Partie.creer({ mode: "lune" }).tour, 2);
        compare(Partie.creer({ mode: "caravane" }).joueur.puissance, 4);
    }

    function test_premiereSalveAuPas121() {
        var p = Partie.creer({});
        var ev = jouer(p, 130, { touches: Partie.B_TIR });
        var partez = sortes(ev, "partez");
        compare(partez.length, 1);
        compare(partez[0].pas, 120);
        var tirs = sortes(ev, "tir");
        compare(tirs[0].pas, 121);
        compare(tirs[1].pas, 126);
        compare(tirs[0].e.puissance, 1);
        // The "niveau" of creation is never returned by a step.
        compare(sortes(ev, "niveau").length, 0);
    }

    function test_deplacements_data() {
        return [
            { tag: "left and up", touches: Partie.B_GAUCHE | Partie.B_HAUT, dx: -362, dy: -362, inc: -1 },
            { tag: "left and up, slow", touches: Partie.B_GAUCHE | Partie.B_HAUT | Partie.B_LENT, dx: -181, dy: -181, inc: -1 },
            { tag: "right", touches: Partie.B_DROITE, dx: 512, dy: 0, inc: 1 },
            { tag: "down, slow", touches: Partie.B_BAS | Partie.B_LENT, dx: 0, dy: 256, inc: 0 },
            { tag: "left and right cancel", touches: Partie.B_GAUCHE | Partie.B_DROITE, dx: 0, dy: 0, inc: 0 },
            { tag: "pointer far right", cible: { x: 200, y: 240 }, dx: 512, dy: 0, inc: 1 },
            { tag: "pointer near", cible: { x: 121, y: 239 }, dx: 256, dy: -256, inc: 0 },
            { tag: "pointer on Kavio", cible: { x: 120, y: 240 }, dx: 0, dy: 0, inc: 0 },
            { tag: "pointer rounds halves up", cible: { x: 120 + 0.5 / 256, y: 240 }, dx: 1, dy: 0, inc: 0 },
            { tag: "keys beat the pointer", touches: Partie.B_HAUT, cible: { x: 0, y: 0 }, dx: 0, dy: -512, inc: 0 }
        ];
    }

    function test_deplacements(d) {
        var p = Partie.creer({});
        Partie.pas(p, { touches: d.touches || 0, cible: d.cible || null });
        compare(p.joueur.x - 120 * u, d.dx);
        compare(p.joueur.y - 240 * u, d.dy);
        compare(p.joueur.inclinaison, d.inc);
    }

    function test_bornesDeKavio() {
        var p = Partie.creer({});
        jouer(p, 200, { touches: Partie.B_GAUCHE | Partie.B_HAUT });
        compare([p.joueur.x, p.joueur.y], [8 * u, 16 * u]);
        jouer(p, 200, { touches: Partie.B_DROITE | Partie.B_BAS });
        compare([p.joueur.x, p.joueur.y], [232 * u, 258 * u]);
        jouer(p, 200, { touches: 0, cible: { x: -50, y: 400 } });
        compare([p.joueur.x, p.joueur.y], [8 * u, 258 * u]);
    }

    function test_salves_data() {
        return [
            { tag: "power 1", puissance: 1, lent: false, xs: [-6, 6], angles: [] },
            { tag: "power 2", puissance: 2, lent: false, xs: [-8, 0, 8], angles: [] },
            { tag: "power 3", puissance: 3, lent: false, xs: [-8, 0, 8, -6, 6], angles: [176, 208] },
            { tag: "power 4 slow", puissance: 4, lent: true, xs: [-12, -6, 0, 6, 12, -6, 6, -10, 10], angles: [188, 196, 184, 200] }
        ];
    }

    function test_salves(d) {
        var p = enJeu({});
        p.joueur.puissance = d.puissance;
        Partie.pas(p, { touches: Partie.B_TIR | (d.lent ? Partie.B_LENT : 0) });
        var x0 = p.joueur.x;
        var xs = p.tirs.map(function (t) { return (t.x - t.vx - x0) / u; });
        compare(xs, d.xs);
        var etincelles = p.tirs.filter(function (t) { return t.sorte === "etincelle"; });
        compare(etincelles.length, d.angles.length);
        for (var i = 0; i < etincelles.length; i++) {
            var a = d.angles[i];
            compare(etincelles[i].vx, etincelleVx(a), "spark " + i);
            compare(etincelles[i].degat, 1);
        }
        var petard = p.tirs[0];
        compare([petard.vx, petard.vy, petard.degat, petard.sorte], [0, -1536, 2, "petard"]);
        compare(petard.y - petard.vy, p.joueur.y - 10 * u);
    }

    // Expected x speed of a spark from the sine table, truncated toward zero.
    function etincelleVx(a) {
        var q = Math.round(Math.sin(2 * Math.PI * ((a + 64) & 255) / 256) * 4096) * 1280 / 4096;
        return q < 0 ? -Math.floor(-q) : Math.floor(q);
    }

    function test_tirsQuittentLaZone() {
        var p = enJeu({});
        p.tirs.push({ x: 120 * u, y: -15 * u, vx: 0, vy: -256, degat: 1, sorte: "petard", mort: false });
        p.tirs.push({ x: 247 * u, y: 100 * u, vx: 256, vy: 0, degat: 1, sorte: "petard", mort: false });
        p.tirs.push({ x: 100 * u, y: 100 * u, vx: 0, vy: 0, degat: 1, sorte: "petard", mort: true });
        p.tirs.push({ x: 100 * u, y: 100 * u, vx: 0, vy: 0, degat: 1, sorte: "etincelle", mort: false });
        Partie.pas(p, {});
        compare(p.tirs.length, 1);
        compare(p.tirs[0].sorte, "etincelle");
    }

    function test_points_data() {
        return [
            { tag: "ceiling", depart: 9999990, ajout: 100, score: 9999999, vies: 3, extends: 0, prochain: 2, deja: 2 },
            { tag: "two extends at once", depart: 250000, ajout: 800000, score: 1050000, vies: 5, extends: 2, prochain: 2, deja: 0 },
            { tag: "one extend", depart: 299990, ajout: 10, score: 300000, vies: 4, extends: 1, prochain: 1, deja: 0 },
            { tag: "no extend twice", depart: 400000, ajout: 10, score: 400010, vies: 3, extends: 0, prochain: 1, deja: 1 }
        ];
    }

    function test_points(d) {
        var p = enJeu({});
        p.evenements = [];
        p.score = d.depart;
        p.prochainExtend = d.deja;
        Partie.ajouterPoints(p, d.ajout);
        compare(p.score, d.score);
        compare(p.joueur.vies, d.vies);
        compare(p.prochainExtend, d.prochain);
        compare(p.evenements.filter(function (e) { return e.sorte === "extend"; }).length, d.extends);
    }

    function test_chuteEtReapparition() {
        var p = enJeu({});
        p.joueur.vies = 1;
        p.joueur.mort = 60;
        p.joueur.x = 30 * u;
        p.joueur.bombes = 0;
        var ev = jouer(p, 59, { touches: Partie.B_DROITE | Partie.B_TIR });
        compare(p.joueur.x, 30 * u);
        compare(sortes(ev, "tir").length, 0);
        ev = jouer(p, 1, { touches: Partie.B_DROITE });
        compare(sortes(ev, "reapparition").length, 1);
        compare([p.joueur.x, p.joueur.y, p.joueur.invul, p.joueur.bombes], [120 * u, 240 * u, 120, 3]);
        jouer(p, 1, { touches: Partie.B_DROITE });
        compare(p.joueur.x, 120 * u + 512);
        compare(p.joueur.invul, 119);

        p.joueur.vies = 0;
        p.joueur.mort = 1;
        ev = jouer(p, 1, {});
        compare(p.etat, "fin");
        compare(sortes(ev, "fin").length, 1);
        jouer(p, 10, { touches: Partie.B_GAUCHE });
        compare(p.joueur.x, 120 * u + 512);
    }

    function test_chronoDeLaCaravane() {
        var p = Partie.creer({ mode: "caravane" });
        compare(Partie.chrono(p), "5:00");
        jouer(p, 60);
        compare(Partie.chrono(p), "4:59");
        compare(p.tempsCaravane, 60);
        p.etat = "bilan";
        p.minuteur = 1000;
        jouer(p, 30);
        compare(p.tempsCaravane, 60);
        p.etat = "jeu";
        p.tempsCaravane = 18000 - 9 * 60;
        compare(Partie.chrono(p), "0:09");
        jouer(p, 1000);
        compare(Partie.chrono(p), "0:00");
        compare(Partie.secondesChrono(p), 0);
        compare(p.etat, "jeu");
        var a = Partie.creer({});
        jouer(a, 500);
        compare(a.tempsCaravane, 0);
    }

    function test_continuable() {
        compare(["arcade", "entrainement", "caravane", "lune", "defi"].map(function (m) {
            return Partie.continuable(Partie.creer({ mode: m }));
        }), [true, true, false, true, false]);
    }

    function test_empreinte() {
        var entrees = [Partie.B_TIR, Partie.B_TIR | Partie.B_GAUCHE, Partie.B_HAUT, 0, Partie.B_DROITE | Partie.B_LENT];
        var a = Partie.creer({ graine: 77 }), b = Partie.creer({ graine: 77 });
        for (var i = 0; i < 600; i++) {
            var e = { touches: entrees[Math.floor(i / 37) % entrees.length] };
            Partie.pas(a, e);
            Partie.pas(b, e);
        }
        compare(Partie.empreinte(a), Partie.empreinte(b));
        verify(Partie.empreinte(a) >= 0 && Partie.empreinte(a) <= 4294967295);
        verify(Partie.empreinte(Partie.creer({ graine: 1 })) !== Partie.empreinte(Partie.creer({ graine: 2 })));
        // Bullets count in list order.
        var c = Partie.creer({}), d = Partie.creer({});
        c.balles = [{ x: 1, y: 2 }, { x: 3, y: 4 }];
        d.balles = [{ x: 3, y: 4 }, { x: 1, y: 2 }];
        verify(Partie.empreinte(c) !== Partie.empreinte(d));
    }
}
