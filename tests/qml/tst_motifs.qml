import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/motifs.js" as Motifs
import "qrc:/app/commun/moteur/alea.js" as Alea

TestCase {
    name: "Motifs"

    readonly property int u: 256

    function session(difficulte, niveau, tour) {
        return { difficulte: difficulte, niveau: niveau, tour: tour, alea: Alea.creer(7),
                 joueur: { x: 120 * u, y: 240 * u } };
    }

    // Fires one salvo and returns the bullets it asked for.
    function tirer(p, x, y, nom, k) {
        var l = [];
        Motifs.salve(p, x, y, Motifs.motif(nom), k, function (p, x, y, a, v, c, attente, v2) {
            l.push({ x: x, y: y, a: a, v: v, c: c, attente: attente, v2: v2 });
            return true;
        });
        return l;
    }

    function test_table() {
        var n = 0;
        for (var k in Motifs.MOTIFS)
            n++;
        compare(n, 35);
        compare(Motifs.motif("inconnu"), null);
        compare(Motifs.motif("constructor"), null);
        compare(Motifs.motif(""), null);
        var m = Motifs.motif("b6_meche");
        compare([m.sorte, m.n, m.v, m.v2, m.c, m.cad, m.attente], ["meche", 24, 500, 640, Motifs.JADE, 60, 30]);
    }

    function test_cadence_data() {
        return [
            { tag: "normal, stage 1", d: 1, niveau: 1, nom: "vise1", c: 60 },
            { tag: "normal, stage 6", d: 1, niveau: 6, nom: "vise1", c: 40 },
            { tag: "easy, stage 1", d: 0, niveau: 1, nom: "vise1", c: 85 },
            { tag: "hard keeps the cadence", d: 2, niveau: 1, nom: "vise1", c: 60 },
            { tag: "stage 6 fastest lace", d: 1, niveau: 6, nom: "b6_lacet", c: 2 },
            { tag: "floor of 2", d: 1, niveau: 6, m: { cad: 2 }, c: 2 },
            { tag: "easy stage 6 spiral", d: 0, niveau: 6, nom: "b6_spirale2", c: 2 }
        ];
    }
    function test_cadence(d) {
        compare(Motifs.cadence(session(d.d, d.niveau, 1), d.m || Motifs.motif(d.nom)), d.c);
    }

    function test_vitesse_data() {
        return [
            { tag: "easy", d: 0, tour: 1, v: 400, r: 320 },
            { tag: "normal", d: 1, tour: 1, v: 400, r: 400 },
            { tag: "hard", d: 2, tour: 1, v: 400, r: 460 },
            { tag: "hard red moon", d: 2, tour: 2, v: 400, r: 520 },
            { tag: "easy red moon floors", d: 0, tour: 2, v: 333, r: 316 }
        ];
    }
    function test_vitesse(d) {
        compare(Motifs.vitesse(session(d.d, 1, d.tour), d.v), d.r);
    }

    function test_decalage() {
        compare([Motifs.decalage(0, 2, 9), Motifs.decalage(1, 2, 9)], [-5, 4]);
        compare([Motifs.decalage(0, 3, 12), Motifs.decalage(1, 3, 12), Motifs.decalage(2, 3, 12)], [-12, 0, 12]);
    }

    function test_eventailBalaie() {
        var p = session(1, 1, 1), centres = [];
        for (var k = 0; k <= 16; k++)
            centres.push(tirer(p, 120 * u, 50 * u, "eventail5", k)[2].a - 64);
        compare(centres, [-24, -18, -12, -6, 0, 6, 12, 18, 24, 18, 12, 6, 0, -6, -12, -18, -24]);
    }

    function test_sortes() {
        var p = session(1, 1, 1);
        // Kavio straight below the shooter: the aim is 64.
        var vise = tirer(p, 120 * u, 50 * u, "vise3", 0);
        compare(vise.map(function (b) { return b.a; }), [52, 64, 76]);
        var anneau = tirer(p, 120 * u, 50 * u, "anneau8", 2);
        compare(anneau.map(function (b) { return b.a; }), [16, 48, 80, 112, 144, 176, 208, 240]);
        var fleur = tirer(p, 0, 0, "b6_fleur", 0);
        compare([fleur[0].v, fleur[1].v, fleur[0].c, fleur[1].c], [300, 540, Motifs.JADE, Motifs.LILAS]);
        var rideau = tirer(p, 100 * u, 20 * u, "rideau3", 0);
        compare(rideau.map(function (b) { return b.x - 100 * u; }), [-10 * u, 0, 10 * u]);
        compare(rideau[0].a, 64);
        var meche = tirer(p, 0, 0, "b2_meche", 3);
        compare([meche[0].a, meche[1].a, meche[0].attente, meche[0].v2, meche[0].v], [15, 31, 40, 560, 420]);
        // Sway of the lace: SIN[(1 * 9) & 255] = 897, 897 * 20 / 4096 floors to 4.
        var lacet = tirer(p, 120 * u, 50 * u, "lacet", 1);
        compare(lacet[0].a, 68);
        var lacet2 = tirer(p, 120 * u, 50 * u, "b2_lacet", 0);
        compare(lacet2.map(function (b) { return b.a; }), [54, 74]);
    }

    function test_pluieTireDeuxFoisParBalle() {
        var p = session(1, 6, 1), temoin = Alea.creer(7);
        var pluie = tirer(p, 0, 0, "b6_pluie", 0);
        compare(pluie.length, 6);
        for (var i = 0; i < 6; i++) {
            compare(pluie[i].a, 64 - 56 + Alea.entier(temoin, 113));
            compare(pluie[i].v, 460 - 64 + Alea.entier(temoin, 129));
        }
        compare(p.alea.s, temoin.s);
    }

    function test_salvePerdueQuandPlein() {
        var p = session(1, 1, 1), n = 0;
        Motifs.salve(p, 0, 0, Motifs.motif("anneau12"), 0, function () { n++; return n < 3; });
        compare(n, 3);
    }
}
