import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/partie.js" as Partie
import "qrc:/app/moteur/ia.js" as Ia
import "seances.js" as S

TestCase {
    name: "Ia"

    readonly property int u: Partie.U
    readonly property int directions: Partie.B_GAUCHE | Partie.B_DROITE | Partie.B_HAUT | Partie.B_BAS

    // A quiet session with nothing near Kavio and his invulnerability spent.
    function calme() {
        var p = S.calme({});
        p.joueur.invul = 0;
        return p;
    }

    function test_horsDuJeuLeTirSeul() {
        var p = Partie.creer({});
        compare(Ia.decider(p), Partie.B_TIR);
        var q = calme();
        q.joueur.mort = 10;
        Partie.poserBalle(q, q.joueur.x, q.joueur.y, 0, 0, 0, 0, 0);
        compare(Ia.decider(q), Partie.B_TIR);
        q.joueur.mort = 0;
        q.etat = "bilan";
        compare(Ia.decider(q), Partie.B_TIR);
    }

    function test_deriveVersLeBas() {
        var p = calme();
        var e = Partie.nouvelEnnemi(p, "esprit_ambre", 5 * u, 100 * u, null);
        compare(Ia.decider(p) & directions, Partie.B_GAUCHE | Partie.B_HAUT);
        p.joueur.y = 60 * u;
        for (var i = 0; i < 300; i++) {
            Partie.pas(p, { touches: Ia.decider(p) & directions });
            e.t = 0;
            e.x = 5 * u;
            e.y = 100 * u;
            e.pv = 3;
        }
        var j = p.joueur;
        verify(j.x >= 24 * u && j.x < 60 * u, j.x / u);
        verify(j.y >= 120 * u && j.y <= 250 * u, j.y / u);
        var c = Ia.viser(p, {});
        compare([c.x, c.y], [5 * u, 220 * u]);
    }

    function test_viser_data() {
        return [
            { tag: "gold at 100 px", sorte: "or", dx: 60, dy: 40, vise: true },
            { tag: "gold at 120 px", sorte: "or", dx: 60, dy: 60, vise: false },
            { tag: "jade at 200 px", sorte: "jade", dx: 100, dy: -100, vise: true },
            { tag: "firecracker at 230 px", sorte: "petard", dx: 100, dy: -130, vise: false },
            { tag: "small lantern", sorte: "petite", dx: 5, dy: 0, vise: false },
            { tag: "above the line", sorte: "jade", dx: 0, dy: -210, vise: false }
        ];
    }
    function test_viser(d) {
        var p = calme();
        var j = p.joueur;
        p.bonus.push({ sorte: d.sorte, x: j.x + d.dx * u, y: j.y + d.dy * u, vx: 0, vy: 0, t: 0 });
        var c = Ia.viser(p, {});
        compare([c.x, c.y], d.vise ? [j.x + d.dx * u, j.y + d.dy * u] : [120 * u, 220 * u]);
    }

    function test_viserLeBoss() {
        var p = S.bossEnCombat({});
        p.boss.x = 80 * u;
        var c = Ia.viser(p, {});
        compare([c.x, c.y], [80 * u, 220 * u]);
    }

    function test_petardQuandToutEstPerdu_data() {
        return [
            { tag: "hopeless", bombe: true },
            { tag: "no firecracker left", bombes: 0, bombe: false },
            { tag: "invulnerable", invul: 5, bombe: false },
            { tag: "one in progress", enCours: 10, bombe: false },
            { tag: "held on the previous step", precedent: Partie.B_BOMBE, bombe: false }
        ];
    }
    function test_petardQuandToutEstPerdu(d) {
        var p = calme();
        var j = p.joueur;
        j.bombes = d.bombes === undefined ? 2 : d.bombes;
        j.invul = d.invul || 0;
        p.bombe = d.enCours || 0;
        p.precedent = d.precedent || 0;
        Partie.poserBalle(p, j.x, j.y, 0, 0, 0, 0, 0);
        var t = Ia.decider(p);
        compare((t & Partie.B_BOMBE) !== 0, d.bombe);
        compare(t & (Partie.B_TIR | Partie.B_LENT), Partie.B_TIR);
    }

    function test_esquive() {
        // A bullet coming straight down at Kavio: the pilot steps aside.
        var p = calme();
        var j = p.joueur;
        Partie.poserBalle(p, j.x, j.y - 20 * u, 64, 512, 0, 0, 0);
        var t = Ia.decider(p);
        verify((t & (Partie.B_GAUCHE | Partie.B_DROITE)) !== 0);
        compare(t & Partie.B_BOMBE, 0);
    }

    // The whole game's behaviour in one number: any change of the rules,
    // tables or pilot shows up here.
    function test_empreinteDOr() {
        var p = Partie.creer({ graine: 20260101 });
        var lent = 0;
        for (var i = 0; i < 10000; i++) {
            var t = Ia.decider(p);
            lent |= t & Partie.B_LENT;
            Partie.pas(p, { touches: t });
        }
        compare(lent, 0);
        compare([p.etat, p.niveau], ["jeu", 1]);
        compare(Partie.empreinte(p), 1977436379);
    }
}
