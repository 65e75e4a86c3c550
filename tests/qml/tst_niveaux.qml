import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/niveaux.js" as Niveaux
import "qrc:/app/moteur/motifs.js" as Motifs
import "qrc:/app/moteur/ennemis.js" as Ennemis

TestCase {
    name: "Niveaux"

    function test_vaguesDesSixNiveaux() {
        var attendus = [31, 33, 30, 29, 31, 31];
        for (var n = 0; n < 6; n++) {
            var vagues = Niveaux.NIVEAUX[n].vagues;
            compare(vagues.length, attendus[n], "stage " + (n + 1));
            compare(Niveaux.NIVEAUX[n].fin, 150);
            for (var i = 0; i < vagues.length; i++) {
                var v = vagues[i], ou = "stage " + (n + 1) + " wave " + i;
                verify(Ennemis.TYPES.hasOwnProperty(v.e), ou);
                verify(v.m === "" || Motifs.motif(v.m) !== null, ou + " pattern " + v.m);
                verify(["", "or", "jade", "petard", "groupe"].indexOf(v.lache) >= 0, ou);
                verify(v.n >= 1 && v.x >= 0 && v.x <= 240 && !isNaN(v.t), ou);
                if (i > 0)
                    verify(v.t >= vagues[i - 1].t, ou);
            }
        }
        for (var b = 0; b < 6; b++)
            for (var f = 0; f < Niveaux.BOSS[b].phases.length; f++)
                for (var m = 0; m < Niveaux.BOSS[b].phases[f].motifs.length; m++)
                    verify(Motifs.motif(Niveaux.BOSS[b].phases[f].motifs[m]) !== null);
    }

    // One line of each formation, as written in the stages.
    function test_formations_data() {
        return [
            { tag: "ligne", n: 1, i: 3, v: { t: 15, e: "esprit_ambre", n: 5, x: 60, dx: 30, dt: 0, m: "vise1", lache: "groupe" },
              ch: { c: "arret", v: 320, y: 60, attente: 90, sortie: 192, v2: 360 } },
            { tag: "colonne", n: 1, i: 9, v: { t: 36, e: "esprit_ambre", n: 6, x: 120, dx: 0, dt: 14, m: "vise1", lache: "groupe" },
              ch: { c: "sinus", v: 240, amp: 50, per: 3, dephase: 0 } },
            { tag: "droite", n: 1, i: 5, v: { t: 23, e: "esprit_ambre", n: 6, x: 220, dx: 0, dt: 12, m: "", lache: "groupe" },
              ch: { c: "virage", a: 64, v: 400, apres: 50, da: 1, duree: 64 } },
            { tag: "rouge with wait", n: 1, i: 15, v: { t: 62, e: "esprit_rouge", n: 1, x: 120, m: "eventail5", lache: "or" },
              ch: { c: "arret", v: 320, y: 60, attente: 200, sortie: 64, v2: 360 } },
            { tag: "rouge", n: 1, i: 7, v: { t: 29, e: "esprit_rouge", x: 70, m: "vise3" },
              ch: { c: "arret", y: 70, attente: 150, sortie: 64 } },
            { tag: "porteur", n: 1, i: 14, v: { t: 59, e: "esprit_jade", x: 60, m: "", lache: "petard" },
              ch: { c: "sinus", v: 200, amp: 30, per: 2 } },
            { tag: "dragon", n: 3, i: 0, v: { t: 3, e: "dragon", x: 120, seg: 6, m: "tete_dragon", lache: "" },
              ch: { c: "sinus", v: 220, amp: 70, per: 2 } },
            { tag: "jonque", n: 3, i: 26, v: { t: 128, e: "jonque", x: 120, m: "anneau12", lache: "petard" },
              ch: { c: "arret", y: 70, attente: 360, sortie: 64 } }
        ];
    }
    function test_formations(d) {
        var v = Niveaux.NIVEAUX[d.n - 1].vagues[d.i];
        for (var k in d.v)
            compare(v[k], d.v[k], k);
        for (k in d.ch)
            compare(v.ch[k], d.ch[k], "ch." + k);
        verify(v.y === undefined && v.feu === undefined);
    }

    function test_entreesDuNiveau1() {
        var l = Niveaux.entrees(1), v = Niveaux.NIVEAUX[0].vagues;
        compare(l.slice(0, 4).map(function (e) { return [e.pas, e.vague, e.rang, v[e.vague].x + e.rang * v[e.vague].dx]; }),
                [[180, 0, 0, 75], [180, 0, 1, 105], [180, 0, 2, 135], [180, 0, 3, 165]]);
        compare(l.filter(function (e) { return e.vague === 1; }).map(function (e) { return e.pas; }),
                [480, 494, 508, 522, 536]);
        // The two red spirits at 114 s, in the order written.
        var deux = l.filter(function (e) { return e.pas === 114 * 60; });
        compare(deux.map(function (e) { return v[e.vague].x; }), [50, 190]);
        for (var i = 1; i < l.length; i++)
            verify(l[i].pas > l[i - 1].pas || (l[i].pas === l[i - 1].pas && l[i].vague > l[i - 1].vague)
                   || (l[i].vague === l[i - 1].vague && l[i].rang > l[i - 1].rang));
    }
}
