import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/moteur/stockage.js" as Stockage
import "qrc:/app/moteur/succes.js" as Succes

// Every reader of stored texts against thousands of damaged ones, generated
// from a fixed seed: none throws, every result is well formed and within its
// bounds, and what is written back reads as the same record.
TestCase {
    name: "Robustesse"

    readonly property int parLecteur: 2500

    // The test's own seeded generator (xorshift32).
    property var alea: ({ s: 0x2545f491 })

    function hasard(n) {
        var x = alea.s;
        x ^= x << 13;
        x ^= x >>> 17;
        x ^= x << 5;
        alea.s = x;
        return (x >>> 0) % n;
    }

    function choisir(l) {
        return l[hasard(l.length)];
    }

    function imbrication(n) {
        var t = "";
        for (var i = 0; i < n; i++)
            t += "[";
        for (i = 0; i < n; i++)
            t += "]";
        return t;
    }

    function valeurAuHasard(profondeur) {
        switch (hasard(profondeur > 2 ? 4 : 7)) {
        case 0:
            return choisir([0, -0, 1, -1, 2.5, 6, 7, 9999999, 10000000, 9999999.5, 123456789, 1e308, -1e308, 0.4, 1.01, 1767225600]);
        case 1:
            return choisir(["", " 12 ", "NaN", "Infinity", "-Infinity", "1e400", "0x10", "zz9", "abc", "20260101", "2026010",
                            "pt-BR", "zh-Hans-CN", "oui", "etirer", "dragon", "esprit_jade", "BOSS_1", "\u0000\u0001\uffff", "\ud800",
                            "__proto__", "true", "4", "-5", "FEU"]);
        case 2:
            return choisir([true, false, null]);
        case 3:
            return imbrication(1 + hasard(40));
        case 4: {
            var l = [], n = hasard(12);
            for (var i = 0; i < n; i++)
                l.push(valeurAuHasard(profondeur + 1));
            return l;
        }
        default: {
            var o = {}, k = hasard(8);
            var cles = ["nom", "score", "niveau", "arcade", "defi", "defiJour", "crt", "jeu", "son", "vies", "langue", "initiales",
                        "affichage", "balayage", "bossVaincus", "ennemisVus", "niveauMax", "fini", "debloques", "stats", "vus",
                        "jourDefi", "parties", "especes", "PREMIER_ENVOL", "entrainement", "depart", "phase", "invincible",
                        "vitesse", "coeur", "__proto__", "constructor", "toString", "hasOwnProperty"];
            // Defined, not assigned, so that "__proto__" becomes a field of the text.
            for (var j = 0; j < k; j++)
                Object.defineProperty(o, choisir(cles), { value: valeurAuHasard(profondeur + 1), enumerable: true,
                                                          writable: true, configurable: true });
            return o;
        }
        }
    }

    // Replaces the value at a random place of a parsed record, most often a leaf.
    function remplacerAuHasard(v, profondeur) {
        if (v === null || typeof v !== "object" || hasard(8) === 0 || profondeur > 4)
            return valeurAuHasard(profondeur);
        var cles = Object.keys(v);
        if (cles.length === 0)
            return valeurAuHasard(profondeur);
        var k = choisir(cles);
        v[k] = remplacerAuHasard(v[k], profondeur + 1);
        return v;
    }

    // A damaged text, most often from the reader's own kind of text.
    function texteAbime(propre, modeles) {
        var t = hasard(4) === 0 ? choisir(modeles) : propre;
        switch (hasard(6)) {
        case 0:
            return t.slice(0, hasard(t.length + 1));
        case 1: {
            var p = hasard(t.length + 1);
            return t.slice(0, p) + String.fromCharCode(hasard(0x10000)) + t.slice(p + 1);
        }
        case 2: {
            var b = "", n = hasard(64);
            for (var i = 0; i < n; i++)
                b += String.fromCharCode(hasard(256));
            return b;
        }
        case 3:
            return choisir(["[" + imbrication(3000) + "]", "{\"arcade\":" + imbrication(600) + "}", "null", "0", "\"x\"", "[]", "{}"]);
        default: {
            var v = JSON.parse(t);
            for (var k = hasard(3); k >= 0; k--)
                v = remplacerAuHasard(v, 0);
            return JSON.stringify(v);
        }
        }
    }

    function estEntier(v, min, max) {
        return typeof v === "number" && Math.floor(v) === v && v >= min && v <= max;
    }

    function distincts(l, valide) {
        if (!Array.isArray(l))
            return false;
        for (var i = 0; i < l.length; i++) {
            if (!valide(l[i]) || l.indexOf(l[i]) !== i)
                return false;
        }
        return true;
    }

    function table(t, min) {
        if (!Array.isArray(t) || t.length < min || t.length > 10)
            return false;
        for (var i = 0; i < t.length; i++) {
            var e = t[i];
            if (Object.keys(e).join() !== "nom,score,niveau" || typeof e.nom !== "string" || e.nom.length !== 3
                    || !estEntier(e.score, 0, 9999999) || !estEntier(e.niveau, 0, 6)
                    || (i > 0 && e.score > t[i - 1].score))
                return false;
            for (var k = 0; k < 3; k++) {
                if (Stockage.LETTRES.indexOf(e.nom.charAt(k)) < 0)
                    return false;
            }
        }
        return true;
    }

    function estJour(j) {
        return typeof j === "string" && /^[0-9]{8}$/.test(j);
    }

    function scoresBons(s) {
        return Object.keys(s).join() === "arcade,caravane,lune,defiJour,defi"
            && table(s.arcade, 1) && table(s.caravane, 1) && table(s.lune, 1) && table(s.defi, 0)
            && (s.defiJour === "" ? s.defi.length === 0 : estJour(s.defiJour));
    }

    function reglagesBons(r) {
        var d = Stockage.lireReglages("");
        var part = function (v) { return typeof v === "number" && v >= 0 && v <= 1; };
        var c = r.crt, s = r.son, j = r.jeu, e = r.entrainement;
        return JSON.stringify(Object.keys(r).map(function (g) { return [g, Object.keys(r[g])]; }))
               === JSON.stringify(Object.keys(d).map(function (g) { return [g, Object.keys(d[g])]; }))
            && typeof c.actif === "boolean" && part(c.balayage) && part(c.lueur) && part(c.courbure) && part(c.masque)
            && part(c.vignette) && ["", "entier", "remplir", "etirer"].indexOf(c.affichage) >= 0
            && part(s.musique) && part(s.effets) && typeof j.freePlay === "boolean" && estEntier(j.difficulte, 0, 2)
            && estEntier(j.vies, 2, 5) && ["auto", "oui", "non"].indexOf(j.tirAuto) >= 0 && typeof j.secousse === "boolean"
            && typeof j.initiales === "string" && j.initiales.length === 3
            && /^[A-Z0-9. ]{3}$/.test(j.initiales) && /^([A-Za-z]{2,3}(-[A-Za-z0-9]{2,4})?)?$/.test(j.langue)
            && estEntier(e.niveau, 1, 6) && ["niveau", "boss"].indexOf(e.depart) >= 0 && estEntier(e.phase, 0, 2)
            && typeof e.invincible === "boolean" && [100, 75, 50].indexOf(e.vitesse) >= 0
            && ["normal", "toujours"].indexOf(e.coeur) >= 0;
    }

    function progressionBonne(p) {
        return Object.keys(p).join() === "niveauMax,fini,finiSansContinue,bossVaincus,ennemisVus,extras"
            && estEntier(p.niveauMax, 0, 6) && typeof p.fini === "boolean" && typeof p.finiSansContinue === "boolean"
            && distincts(p.bossVaincus, function (n) { return estEntier(n, 1, 6); })
            && distincts(p.ennemisVus, function (n) { return typeof n === "string" && /^[a-z0-9_]{1,24}$/.test(n); })
            && JSON.stringify(p.extras) === JSON.stringify(Stockage.extras(p));
    }

    function succesBon(s) {
        for (var id in s.debloques) {
            if (Succes.definition(id) === undefined || !estEntier(s.debloques[id], 0, Number.MAX_VALUE))
                return false;
        }
        for (var i = 0; i < Succes.STATS.length; i++) {
            if (!estEntier(s.stats[Succes.STATS[i]], 0, Succes.STAT_MAX))
                return false;
        }
        return Object.keys(s.stats).join() === Succes.STATS.join() && s.stats.especes === s.vus.length
            && distincts(s.vus, function (v) { return Succes.ESPECES.indexOf(v) >= 0; })
            && (s.jourDefi === "" || estJour(s.jourDefi)) && s.courant === null;
    }

    // One valid text of each kind, far from the defaults, so that a field lost
    // to its neighbour's damage shows.
    function modeles() {
        var s = Stockage.lireScores('{"arcade":[{"nom":"ABC","score":400,"niveau":2},{"nom":"X.9","score":30,"niveau":0}],'
                                    + '"lune":[{"nom":"  Z","score":7,"niveau":6}],"defiJour":"20260101",'
                                    + '"defi":[{"nom":"DAY","score":5000,"niveau":3},{"nom":"TWO","score":50,"niveau":1}]}');
        var r = Stockage.lireReglages('{"crt":{"actif":false,"balayage":0.4,"lueur":1,"courbure":0,"masque":0.7,"vignette":0.1,'
                                      + '"affichage":"etirer"},"son":{"musique":0.2,"effets":0.6},"jeu":{"freePlay":false,'
                                      + '"difficulte":2,"vies":5,"tirAuto":"non","secousse":false,"initiales":"K.9","langue":"pt-BR"},'
                                      + '"entrainement":{"niveau":5,"depart":"boss","phase":2,"invincible":true,"vitesse":75,'
                                      + '"coeur":"toujours"}}');
        var p = Stockage.lireProgression('{"niveauMax":4,"fini":true,"finiSansContinue":true,"bossVaincus":[2,1,4],'
                                         + '"ennemisVus":["esprit_ambre","jonque","anneau_boss"]}');
        var t = Succes.lire('{"debloques":{"BOSS_2":1767225600,"PREMIER_ENVOL":3},"stats":{"parties":12,"esprits":400,'
                            + '"lanternes":99999999,"scoreMax":2500000,"defis":3,"especes":2},"vus":["dragon","jonque"],'
                            + '"jourDefi":"20251230"}');
        return [Stockage.ecrireScores(s), Stockage.ecrireReglages(r), Stockage.ecrireProgression(p), Succes.ecrire(t)];
    }

    function test_lecteurs_data() {
        return [
            { tag: "scores", modele: 0, lire: Stockage.lireScores, ecrire: Stockage.ecrireScores, bon: scoresBons },
            { tag: "reglages", modele: 1, lire: Stockage.lireReglages, ecrire: Stockage.ecrireReglages, bon: reglagesBons },
            { tag: "progression", modele: 2, lire: Stockage.lireProgression, ecrire: Stockage.ecrireProgression, bon: progressionBonne },
            { tag: "succes", modele: 3, lire: Succes.lire, ecrire: Succes.ecrire, bon: succesBon }
        ];
    }

    function test_lecteurs(d) {
        var m = modeles();
        alea.s = 0x2545f491;
        for (var i = 0; i < parLecteur; i++) {
            var texte = texteAbime(m[d.modele], m), r;
            try {
                r = d.lire(texte);
            } catch (e) {
                fail("throws on " + JSON.stringify(texte) + ": " + e);
            }
            if (!d.bon(r))
                fail("badly formed from " + JSON.stringify(texte) + ": " + JSON.stringify(r));
            var ecrit = d.ecrire(r);
            var relu = d.lire(ecrit);
            if (JSON.stringify(relu) !== JSON.stringify(r) || d.ecrire(relu) !== ecrit)
                fail("changed by a write and a read: " + ecrit + " from " + JSON.stringify(texte));
        }
        // Every valid text of the others is a foreign record to this reader.
        for (var k = 0; k < m.length; k++)
            verify(d.bon(d.lire(m[k])));
        var valeurs = [undefined, null, 5, {}, [], true];
        for (var v = 0; v < valeurs.length; v++)
            verify(d.bon(d.lire(valeurs[v])));
    }

    // Paths of the fields of a record, groups opened.
    function champs(o, chemin, l) {
        for (var k in o) {
            var c = chemin.concat([k]);
            if (o[k] !== null && typeof o[k] === "object" && !Array.isArray(o[k]))
                champs(o[k], c, l);
            else
                l.push(c);
        }
        return l;
    }

    function auChemin(o, c) {
        for (var i = 0; i < c.length && o !== undefined; i++)
            o = o !== null && typeof o === "object" ? o[c[i]] : undefined;
        return o;
    }

    // One damaged field never costs another valid field.
    function test_unChampAbime_data() {
        var m = modeles();
        return [
            { tag: "reglages", modele: m[1], lire: Stockage.lireReglages, ecrire: Stockage.ecrireReglages },
            { tag: "progression", modele: m[2], lire: Stockage.lireProgression, ecrire: Stockage.ecrireProgression }
        ];
    }

    function test_unChampAbime(d) {
        alea.s = 99;
        var l = champs(JSON.parse(d.modele), [], []);
        for (var i = 0; i < l.length; i++) {
            for (var n = 0; n < 40; n++) {
                var o = JSON.parse(d.modele), parent = auChemin(o, l[i].slice(0, -1));
                parent[l[i][l[i].length - 1]] = valeurAuHasard(3);
                var lu = JSON.parse(d.ecrire(d.lire(JSON.stringify(o)))), attendu = JSON.parse(d.modele);
                for (var j = 0; j < l.length; j++) {
                    if (j !== i && JSON.stringify(auChemin(lu, l[j])) !== JSON.stringify(auChemin(attendu, l[j])))
                        fail(l[j].join(".") + " lost when " + l[i].join(".") + " is " + JSON.stringify(auChemin(o, l[i])));
                }
            }
        }
    }

    function test_horodatage() {
        alea.s = 7;
        var m = ["1767225600", "12", "0"];
        for (var i = 0; i < parLecteur; i++) {
            var t = texteAbime(m[i % 3], m).slice(0, 30);
            var h = Stockage.lireHorodatage(t);
            verify(estEntier(h, 0, Number.MAX_VALUE), JSON.stringify(t));
            compare(Stockage.lireHorodatage(String(h)), h);
        }
    }
}
