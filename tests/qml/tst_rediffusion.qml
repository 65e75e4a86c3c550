import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/partie.js" as Partie
import "qrc:/app/moteur/rediffusion.js" as Rediffusion
import "qrc:/app/moteur/stockage.js" as Stockage

// Replays: a game recorded from scripted inputs verifies; a changed input, a
// changed continue or a changed fingerprint is found at its step; damaged and
// foreign texts are refused with their reason; the save keeps what it should.
TestCase {
    name: "Rediffusion"

    // Plays a game from a script of segments { n, touches, cible } taken in
    // turn, recording it. At each game over a continue is taken while
    // `continues` lasts; the game stops when it ends or after `max` steps
    // (then quit).
    function jouer(o, script, max, continues) {
        var p = Partie.creer(o);
        var r = Rediffusion.enregistrer(o, "essai", false);
        var s = 0, reste = script[0].n, issue = "quitte";
        var entree = { touches: 0, cible: null };
        while (p.pas < max) {
            entree.touches = script[s].touches;
            var c = script[s].cible || null;
            entree.cible = typeof c === "function" ? c(p.pas) : c;
            Partie.pas(p, entree);
            Rediffusion.noter(r, p, entree);
            if (--reste === 0) {
                s = (s + 1) % script.length;
                reste = script[s].n;
            }
            if (p.etat === "fin" && continues > 0) {
                continues -= 1;
                Partie.continuer(p);
                Rediffusion.noterContinue(r);
            } else if (p.etat === "fin" || p.etat === "gagne") {
                issue = p.etat;
                break;
            }
        }
        return { p: p, d: Rediffusion.terminer(r, p, issue) };
    }

    // Fire held while weaving left and right under the first waves.
    readonly property var tisser: [{ n: 120, touches: 16 }, { n: 40, touches: 17 }, { n: 80, touches: 18 },
                                   { n: 40, touches: 17 }, { n: 30, touches: 16 + 64 }]
    // Sitting still at the bottom without firing: the bullets come.
    readonly property var attendre: [{ n: 1, touches: 0 }]
    // The pointer steers along a square while fire is held, with a key held
    // now and then (the pointer is then ignored), then drags along a loop.
    readonly property var pointeur: [{ n: 90, touches: 16, cible: { x: 40.3, y: 200.5 } },
                                     { n: 90, touches: 16, cible: { x: 200.7, y: 200.5 } },
                                     { n: 20, touches: 20, cible: { x: 200.7, y: 120.25 } },
                                     { n: 90, touches: 16, cible: { x: 200.7, y: 120.25 } },
                                     { n: 90, touches: 48, cible: { x: 40.3, y: 120.125 } },
                                     { n: 240, touches: 16, cible: boucle }]

    function boucle(pas) {
        return { x: 120 + 60 * Math.cos(pas / 15), y: 180 + 30 * Math.sin(pas / 11) };
    }

    function test_enregistrerPuisVerifier_data() {
        return [
            { tag: "arcade, two continues, then quit", o: { mode: "arcade", niveau: 1, difficulte: 2, vies: 2, graine: 7920 },
              script: attendre, max: 3000, continues: 2, issue: "quitte", fins: 2 },
            { tag: "training with the pointer", o: { mode: "entrainement", niveau: 3, difficulte: 1, vies: 3, graine: 15839 },
              script: pointeur, max: 3000, continues: 0, issue: "quitte", fins: 0 },
            { tag: "training at the boss's last phase, invincible", o: { mode: "entrainement", niveau: 2, difficulte: 1, vies: 3,
              graine: 77, aides: { depart: "boss", phase: 9, invincible: true } },
              script: attendre, max: 2000, continues: 0, issue: "quitte", fins: 0 },
            { tag: "daily challenge lost", o: { mode: "defi", niveau: 4, difficulte: 1, vies: 3, graine: 123456789, jour: "20261218" },
              script: attendre, max: 20000, continues: 0, issue: "fin", fins: 1 },
            { tag: "boss caravan", o: { mode: "caravane", niveau: 1, difficulte: 0, vies: 3, graine: 23758 },
              script: tisser, max: 2500, continues: 0, issue: "fin", fins: 1 },
            { tag: "red moon, a continue, then lost", o: { mode: "lune", niveau: 1, difficulte: 1, vies: 2, graine: 31677 },
              script: tisser, max: 20000, continues: 1, issue: "fin", fins: 2 }
        ];
    }

    function test_enregistrerPuisVerifier(c) {
        var j = jouer(c.o, c.script, c.max, c.continues);
        var d = j.d;
        compare(d.fin.issue, c.issue);
        compare(d.continues.length, Math.min(c.continues, c.fins));
        compare(d.empreintes.length, Math.floor(j.p.pas / 300));
        compare([d.format, d.jeu, d.version, d.mode, d.niveau, d.graine, d.tirAuto],
                [1, "fanalis", "essai", c.o.mode, c.o.niveau, c.o.graine, false]);
        compare(d.jour, c.o.jour);
        compare(d.aides, c.o.aides);
        var t = Rediffusion.texte(d);
        var v = Rediffusion.verifier(t);
        compare(v.ligne, "ok " + j.p.score + " " + j.p.pas);
        compare(v.code, 0);
        // The pointer game's targets come back as the step used them.
        if (c.script === pointeur) {
            var l = Rediffusion.lecteur(d), e = null;
            for (var i = 0; i < 200; i++)
                e = Rediffusion.suivante(l);
            compare([e.cible.x * 256, e.cible.y * 256], [Partie.unites(200.7), Partie.unites(120.25)]);
        }
    }

    // A run of held keys costs two to four characters, a step of a dragged
    // pointer about four; a long drag outgrows the recorder's first buffers.
    function test_entreesCompactes() {
        var d = jouer({ mode: "arcade", niveau: 2, difficulte: 1, vies: 5, graine: 9 }, tisser, 3100, 0).d;
        var runs = Rediffusion.decoder(d.entrees, d.fin.pas).length / 5;
        compare(runs, 50);
        verify(d.entrees.length <= 3 * runs, d.entrees.length + " characters");
        d = jouer({ mode: "entrainement", niveau: 1, difficulte: 1, vies: 3, graine: 9 },
                  [{ n: 5000, touches: 16, cible: boucle }], 5000, 0).d;
        verify(d.entrees.length <= 4 * 5000, d.entrees.length + " characters");
        compare(Rediffusion.verifier(Rediffusion.texte(d)).resultat, "ok");
    }

    // Steps given one by one, as recorded.
    function etendre(d) {
        var runs = Rediffusion.decoder(d.entrees, d.fin.pas), l = [];
        for (var i = 0; i < runs.length; i += 5)
            for (var k = 0; k < runs[i + 4]; k++)
                l.push(runs.slice(i, i + 4));
        return l;
    }

    // Steps as runs of held targets, coded.
    function recoder(pas) {
        var runs = [], n = 0;
        for (var i = 0; i < pas.length; i++) {
            var k = 6 * (n - 1), sorte = pas[i][1] ? 2 : 0;
            if (n > 0 && runs[k] === pas[i][0] && runs[k + 1] === sorte && runs[k + 2] === pas[i][2]
                    && runs[k + 3] === pas[i][3]) {
                runs[k + 4] += 1;
            } else {
                runs.push(pas[i][0], sorte, pas[i][2], pas[i][3], 1, 0);
                n += 1;
            }
        }
        return Rediffusion.coder({ runs: runs, n: n, points: [] });
    }

    function copie(d) {
        return JSON.parse(JSON.stringify(d));
    }

    // The first step where a replay stops matching is told by the first
    // fingerprint after it (steps 300, 600, ...), or by the end.
    function test_desync_data() {
        return [
            { tag: "a key held one step longer", pas: 151, touches: 17, attendu: 300 },
            { tag: "the pointer moved", pas: 320, cible: [100, 100], attendu: 600 },
            // Kavio falls where he started, on an empty screen: at 900 the
            // game without its continue still looks the same.
            { tag: "a continue dropped", continues: [], attendu: 1200 },
            { tag: "a continue while in play", continues: [700, 762], attendu: 700 },
            { tag: "a fingerprint changed", empreinte: 1, attendu: 600 },
            { tag: "another score at the end", score: 1, attendu: 1252 },
            { tag: "another end", issue: "gagne", attendu: 1252 },
            { tag: "another last fingerprint", fin: 1, attendu: 1252 }
        ];
    }

    function test_desync(c) {
        var o = { mode: "arcade", niveau: 6, difficulte: 2, vies: 2, graine: 4 };
        var j = jouer(o, [{ n: 30, touches: 16 }, { n: 30, touches: 20 }, { n: 30, touches: 24 }, { n: 200, touches: 0 }], 2000, 1);
        var d = copie(j.d);
        compare([d.fin.pas, d.fin.issue, d.continues], [1252, "fin", [762]]);
        if (c.pas !== undefined) {
            var pas = etendre(d);
            var s = pas[c.pas - 1];
            pas[c.pas - 1] = c.cible ? [s[0], 1, c.cible[0] * 256, c.cible[1] * 256] : [c.touches, s[1], s[2], s[3]];
            d.entrees = recoder(pas);
        }
        if (c.continues)
            d.continues = c.continues;
        if (c.empreinte)
            d.empreintes[c.empreinte] = (d.empreintes[c.empreinte] + 1) % 4294967296;
        if (c.score)
            d.fin.score += c.score;
        if (c.issue)
            d.fin.issue = c.issue;
        if (c.fin)
            d.fin.empreinte = (d.fin.empreinte + 1) % 4294967296;
        var v = Rediffusion.verifier(Rediffusion.texte(d));
        compare(v.ligne, "desync " + c.attendu);
        compare(v.code, 1);
    }

    // Damaged, truncated, foreign and unsupported texts, each with its reason.
    function test_refus_data() {
        function change(f) {
            return function (d) { f(d); return Rediffusion.texte(d); };
        }
        return [
            { tag: "empty", texte: function () { return ""; }, raison: "empty file" },
            { tag: "not JSON", texte: function () { return "\u0000\u00ff PNG"; }, raison: "not a JSON text" },
            { tag: "cut in the middle", texte: function (d) { var t = Rediffusion.texte(d); return t.slice(0, t.length / 2); },
              raison: "truncated" },
            { tag: "a list", texte: function () { return "[1, 2]"; }, raison: "not a Fanalis replay" },
            { tag: "another game", texte: change(function (d) { d.jeu = "autre"; }), raison: "not a Fanalis replay" },
            { tag: "a newer format", texte: change(function (d) { d.format = 2; }), raison: "unsupported format 2" },
            { tag: "the format as a text", texte: change(function (d) { d.format = "1"; }), raison: "unsupported format ?" },
            { tag: "an unknown mode", texte: change(function (d) { d.mode = "survie"; }), raison: "bad mode" },
            { tag: "stage 7", texte: change(function (d) { d.niveau = 7; }), raison: "bad niveau" },
            { tag: "a seed with a fraction", texte: change(function (d) { d.graine = 1.5; }), raison: "bad graine" },
            { tag: "a daily challenge without its day", texte: change(function (d) { d.mode = "defi"; }), raison: "bad jour" },
            { tag: "no end", texte: change(function (d) { delete d.fin; }), raison: "truncated" },
            { tag: "days of steps", texte: change(function (d) { d.fin.pas = 1e7; }), raison: "longer than 4 hours" },
            { tag: "inputs cut", texte: change(function (d) { d.entrees = d.entrees.slice(0, -3); }), raison: "truncated inputs" },
            { tag: "inputs missing", texte: change(function (d) { delete d.entrees; }), raison: "truncated inputs" },
            { tag: "a foreign character", texte: change(function (d) { d.entrees = "!" + d.entrees; }), raison: "damaged inputs" },
            { tag: "a run too many", texte: change(function (d) { d.entrees += "QA"; }), raison: "damaged inputs" },
            { tag: "a fingerprint missing", texte: change(function (d) { d.empreintes.pop(); }), raison: "truncated fingerprints" },
            { tag: "a fingerprint too many", texte: change(function (d) { d.empreintes.push(1); }), raison: "damaged fingerprints" },
            { tag: "a negative fingerprint", texte: change(function (d) { d.empreintes[0] = -1; }), raison: "damaged fingerprints" },
            { tag: "the same continue twice", texte: change(function (d) { d.continues = [5, 5]; }), raison: "bad continues" },
            { tag: "too long", texte: function (d) { return Rediffusion.texte(d) + new Array(262145).join(" "); },
              raison: "longer than 256 KB" }
        ];
    }

    function test_refus(c) {
        var d = jouer({ mode: "arcade", niveau: 1, difficulte: 1, vies: 3, graine: 5 }, tisser, 700, 0).d;
        var v = Rediffusion.verifier(c.texte(d));
        compare(v.ligne, "invalid " + c.raison);
        compare(v.code, 2);
    }

    // The save keeps the last game, the first entry of each table and the best
    // training game; a damaged place is dropped, the others kept.
    function test_gardees() {
        var a = jouer({ mode: "arcade", niveau: 1, difficulte: 1, vies: 3, graine: 5 }, tisser, 700, 0).d;
        var e1 = jouer({ mode: "entrainement", niveau: 2, difficulte: 1, vies: 3, graine: 6 }, tisser, 600, 0).d;
        var e2 = jouer({ mode: "entrainement", niveau: 2, difficulte: 1, vies: 3, graine: 6 }, attendre, 600, 0).d;
        verify(e1.fin.score > e2.fin.score);
        var g = Rediffusion.gardeesVides();
        verify(Rediffusion.garderPartie(g, a, true));
        Rediffusion.garderPremiere(g, "arcade");
        verify(Rediffusion.garderPartie(g, e2, false));
        compare([g.derniere.d, g.entrainement], [e2, null], "an aided practice game is only the last one");
        verify(Rediffusion.garderPartie(g, e1, true));
        verify(Rediffusion.garderPartie(g, e2, true));
        compare([g.derniere.d, g.arcade.d, g.entrainement.d], [e2, a, e1]);

        var lu = Rediffusion.lireGardees(Rediffusion.ecrireGardees(g));
        compare([lu.derniere.texte, lu.arcade.texte, lu.entrainement.texte, lu.lune],
                [g.derniere.texte, g.arcade.texte, g.entrainement.texte, null]);
        var abime = JSON.parse(Rediffusion.ecrireGardees(g));
        abime.arcade = abime.arcade.slice(0, 100);
        abime.lune = 5;
        abime.defi = Rediffusion.texte(a);
        lu = Rediffusion.lireGardees(JSON.stringify(abime));
        compare([lu.arcade, lu.lune, lu.defi.texte, lu.derniere.texte], [null, null, Rediffusion.texte(a), g.derniere.texte]);
        compare(Rediffusion.lireGardees("{\"derniere\":").derniere, null);
        compare(Rediffusion.exporter(Rediffusion.ecrireGardees(g), "entrainement"), g.entrainement.texte);
        compare(Rediffusion.exporter(Rediffusion.ecrireGardees(g), "lune"), "");
        compare(Rediffusion.exporter(Rediffusion.ecrireGardees(g), "partout"), "");

        // Too long a replay is not kept at all.
        var trop = copie(a);
        trop.version = new Array(262144).join("x");
        verify(!Rediffusion.garderPartie(g, trop, true));
        compare(g.derniere.d, e2);
    }

    // A table's first row has a replay only while it is the game replayed.
    function test_premiere() {
        var d = jouer({ mode: "defi", niveau: 1, difficulte: 1, vies: 3, graine: 5, jour: "20261218" }, tisser, 700, 0).d;
        var g = Rediffusion.gardeesVides();
        Rediffusion.garderPartie(g, d, true);
        Rediffusion.garderPremiere(g, "defi");
        var scores = Stockage.lireScores("");
        Stockage.tableDefi(scores, "20261218");
        compare(Rediffusion.premiere(g, scores, "defi"), null);
        Stockage.inserer(scores, "defi", { nom: "KAV", score: d.fin.score, niveau: d.fin.niveau });
        compare(Rediffusion.premiere(g, scores, "defi"), d);
        compare(Rediffusion.premiere(g, scores, "arcade"), null);
        Stockage.inserer(scores, "defi", { nom: "TOP", score: d.fin.score + 1, niveau: d.fin.niveau });
        compare(Rediffusion.premiere(g, scores, "defi"), null);
        scores.defi.shift();
        Stockage.tableDefi(scores, "20261219");
        Stockage.inserer(scores, "defi", { nom: "KAV", score: d.fin.score, niveau: d.fin.niveau });
        compare(Rediffusion.premiere(g, scores, "defi"), null);
    }
}
