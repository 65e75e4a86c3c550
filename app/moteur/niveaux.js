.pragma library
// The six stages of the festival as scripts of enemy waves, and their bosses.
// Each wave is written as one line: its time in seconds, its formation and the
// formation's parameters; the formations below expand it into a wave record.

// Flight paths (speeds in units per step, angles in 256ths of a turn, y in px).
function droit(v, a) {
    return { c: "droit", a: a === undefined ? 64 : a, v: v };
}
function arret(y, attente, sortie) {
    return { c: "arret", v: 320, y: y, attente: attente, sortie: sortie === undefined ? 192 : sortie, v2: 360 };
}
function sinus(v, amp, per, dephase) {
    return { c: "sinus", v: v, amp: amp, per: per, dephase: dephase || 0 };
}
function virage(a, v, apres, da, duree) {
    return { c: "virage", a: a, v: v, apres: apres, da: da, duree: duree };
}

var HAUT = 192;
var BAS = 64;

// A wave record; entry y is left out (just above the zone) and so is the
// first salvo's delay (by rank), as no formation sets them.
function vague(q, e, n, x, dx, dt, ch, m, lache) {
    return { t: q.t, e: e, n: n, x: x, dx: dx, dt: dt, ch: ch, m: m, lache: lache, seg: q.seg || 0 };
}

// The eight formations, from the parameters of one line: n, x, y, amp, seg,
// wait (attente), drops (lache) and a pattern name (m).
var FORMATIONS = {
    ligne: function (q) {
        return vague(q, "esprit_ambre", q.n, Math.floor((240 - 30 * (q.n - 1)) / 2), 30, 0,
                     arret(q.y, 90, HAUT), q.m || "", "groupe");
    },
    colonne: function (q) {
        return vague(q, "esprit_ambre", q.n, q.x, 0, 14, sinus(240, q.amp, 3), q.m || "", "groupe");
    },
    gauche: function (q) {
        return vague(q, "esprit_ambre", q.n, 20, 0, 12, virage(BAS, 400, 50, -1, 64), q.m || "", "groupe");
    },
    droite: function (q) {
        return vague(q, "esprit_ambre", q.n, 220, 0, 12, virage(BAS, 400, 50, 1, 64), q.m || "", "groupe");
    },
    rouge: function (q) {
        return vague(q, "esprit_rouge", 1, q.x, 0, 0,
                     arret(q.y, q.attente === undefined ? 150 : q.attente, BAS), q.m || "", "or");
    },
    porteur: function (q) {
        return vague(q, "esprit_jade", 1, q.x, 0, 0, sinus(200, 30, 2), "", q.lache);
    },
    dragon: function (q) {
        return vague(q, "dragon", 1, q.x, 0, 0, sinus(220, q.amp, 2), q.m || "tete_dragon", "");
    },
    jonque: function (q) {
        return vague(q, "jonque", 1, q.x, 0, 0, arret(70, 360, BAS), q.m || "jonque", "petard");
    }
};

// Parameter words of a line and the field each one sets; a word not listed is
// a pattern name.
var MOTS = { n: "n", x: "x", y: "y", amp: "amp", seg: "seg", wait: "attente", drops: "lache" };

function lire(lignes) {
    var vagues = [];
    for (var i = 0; i < lignes.length; i++) {
        var mots = lignes[i].split(" ");
        var f = FORMATIONS[mots[1]];
        if (!FORMATIONS.hasOwnProperty(mots[1]))
            throw new Error("unknown formation: " + lignes[i]);
        var q = { t: Number(mots[0]) };
        for (var j = 2; j < mots.length; j++) {
            if (MOTS.hasOwnProperty(mots[j])) {
                var cle = MOTS[mots[j]], val = mots[++j];
                q[cle] = cle === "lache" ? val : Number(val);
            } else {
                q.m = mots[j];
            }
        }
        vagues.push(f(q));
    }
    return vagues;
}

var NIVEAUX = [
    {
        nom: /*cle*/ "THE DOCKS", decor: "quais", defil: 96, fin: 150,
        vagues: lire([
            "3 ligne n 4 y 50",
            "8 colonne x 60 n 5 amp 30",
            "11 colonne x 180 n 5 amp 30",
            "15 ligne n 5 vise1 y 60",
            "20 gauche n 6",
            "23 droite n 6",
            "26 porteur x 120 drops jade",
            "29 rouge x 70 y 70 vise3",
            "31 rouge x 170 y 70 vise3",
            "36 colonne x 120 n 6 amp 50 vise1",
            "41 ligne n 6 vise1 y 40",
            "46 dragon x 120 seg 5 amp 40",
            "52 gauche n 6 vise1",
            "55 droite n 6 vise1",
            "59 porteur x 60 drops petard",
            "62 rouge x 120 y 60 eventail5 wait 200",
            "67 colonne x 50 n 6 amp 26 vise1",
            "69 colonne x 190 n 6 amp 26 vise1",
            "75 jonque x 120",
            "86 ligne n 5 vise3 y 54",
            "92 dragon x 70 seg 5 amp 30",
            "96 dragon x 170 seg 5 amp 30",
            "101 porteur x 180 drops jade",
            "105 gauche n 8 vise1",
            "109 droite n 8 vise1",
            "114 rouge x 50 y 50 vise3",
            "114 rouge x 190 y 50 vise3",
            "120 ligne n 6 vise3 y 70",
            "127 colonne x 120 n 8 amp 70 vise1",
            "133 rouge x 120 y 80 anneau8 wait 180",
            "138 porteur x 90 drops petard"
        ])
    },
    {
        nom: /*cle*/ "THE MARKET", decor: "marche", defil: 112, fin: 150,
        vagues: lire([
            "3 ligne n 5 vise1 y 50",
            "7 gauche n 6 vise1",
            "9 droite n 6 vise1",
            "13 rouge x 60 y 60 eventail5",
            "13 rouge x 180 y 60 eventail5",
            "18 porteur x 120 drops jade",
            "21 colonne x 40 n 6 amp 30 vise1",
            "23 colonne x 200 n 6 amp 30 vise1",
            "28 dragon x 120 seg 6 amp 60",
            "35 ligne n 6 vise3 y 44",
            "40 jonque x 70",
            "44 jonque x 170",
            "52 gauche n 8 vise1",
            "54 droite n 8 vise1",
            "58 rouge x 120 y 70 lacet wait 160",
            "63 porteur x 50 drops petard",
            "66 colonne x 120 n 8 amp 80 vise1",
            "72 dragon x 60 seg 7 amp 40",
            "75 dragon x 180 seg 7 amp 40",
            "82 ligne n 6 vise3 y 60",
            "88 rouge x 40 y 50 rideau3",
            "88 rouge x 200 y 50 rideau3",
            "92 rouge x 120 y 90 anneau8",
            "97 porteur x 190 drops jade",
            "101 gauche n 8 vise3",
            "104 droite n 8 vise3",
            "110 jonque x 120 jonque",
            "120 colonne x 60 n 8 amp 40 vise1",
            "122 colonne x 180 n 8 amp 40 vise1",
            "130 ligne n 6 vise3 y 50",
            "136 rouge x 80 y 70 eventail5",
            "136 rouge x 160 y 70 eventail5",
            "141 porteur x 120 drops petard"
        ])
    },
    {
        nom: /*cle*/ "THE BRIDGE", decor: "pont", defil: 104, fin: 150,
        vagues: lire([
            "3 dragon x 120 seg 6 amp 70",
            "10 ligne n 5 vise1 y 46",
            "14 colonne x 50 n 6 amp 30 vise1",
            "16 colonne x 190 n 6 amp 30 vise1",
            "21 rouge x 120 y 64 anneau8",
            "25 porteur x 80 drops jade",
            "29 dragon x 60 seg 8 amp 40",
            "33 dragon x 180 seg 8 amp 40",
            "40 gauche n 8 vise3",
            "43 droite n 8 vise3",
            "49 jonque x 60",
            "52 jonque x 180",
            "62 ligne n 6 vise3 y 56",
            "67 rouge x 60 y 60 lacet wait 150",
            "70 rouge x 180 y 60 lacet wait 150",
            "75 porteur x 160 drops petard",
            "80 dragon x 120 seg 9 amp 90",
            "88 colonne x 30 n 8 amp 24 vise1",
            "90 colonne x 210 n 8 amp 24 vise1",
            "96 rouge x 120 y 80 anneau12",
            "101 gauche n 8 vise3",
            "103 droite n 8 vise3",
            "108 porteur x 60 drops jade",
            "113 ligne n 6 vise3 y 44",
            "119 dragon x 60 seg 8 amp 30",
            "122 dragon x 180 seg 8 amp 30",
            "128 jonque x 120 anneau12",
            "138 rouge x 50 y 60 rideau3",
            "138 rouge x 190 y 60 rideau3",
            "143 porteur x 120 drops petard"
        ])
    },
    {
        nom: /*cle*/ "THE HARBOUR", decor: "port", defil: 96, fin: 150,
        vagues: lire([
            "3 ligne n 6 vise1 y 48",
            "8 rouge x 70 y 70 vise5",
            "8 rouge x 170 y 70 vise5",
            "14 dragon x 54 seg 7 amp 30",
            "17 dragon x 186 seg 5 amp 30",
            "22 porteur x 120 drops jade",
            "26 gauche n 8 vise3",
            "28 droite n 8 vise3",
            "34 jonque x 60 anneau12",
            "37 jonque x 180 anneau12",
            "46 colonne x 120 n 8 amp 90 vise1",
            "52 rouge x 120 y 56 eventail5 wait 200",
            "58 ligne n 6 vise3 y 42",
            "63 porteur x 50 drops petard",
            "67 dragon x 120 seg 9 amp 80",
            "75 rouge x 40 y 80 anneau8",
            "75 rouge x 200 y 80 anneau8",
            "82 gauche n 8 vise3",
            "82 droite n 8 vise3",
            "90 colonne x 60 n 8 amp 40 vise1",
            "92 colonne x 180 n 8 amp 40 vise1",
            "98 porteur x 190 drops jade",
            "102 jonque x 120 jonque",
            "112 ligne n 6 vise5 y 60",
            "118 dragon x 60 seg 8 amp 40",
            "121 dragon x 180 seg 8 amp 40",
            "128 rouge x 120 y 70 lacet wait 180",
            "134 porteur x 70 drops petard",
            "138 ligne n 6 vise3 y 44"
        ])
    },
    {
        nom: /*cle*/ "THE PAGODA", decor: "pagode", defil: 120, fin: 150,
        vagues: lire([
            "3 ligne n 6 vise3 y 44",
            "7 rouge x 120 y 70 anneau12",
            "12 gauche n 8 vise3",
            "14 droite n 8 vise3",
            "19 dragon x 120 seg 9 amp 90",
            "25 porteur x 60 drops jade",
            "29 jonque x 60 anneau12",
            "29 jonque x 180 anneau12",
            "39 colonne x 40 n 8 amp 26 vise3",
            "41 colonne x 200 n 8 amp 26 vise3",
            "47 rouge x 60 y 60 eventail5",
            "47 rouge x 180 y 60 eventail5",
            "50 rouge x 120 y 90 lacet wait 180",
            "56 porteur x 180 drops petard",
            "60 ligne n 6 vise5 y 50",
            "66 dragon x 60 seg 9 amp 40",
            "69 dragon x 180 seg 9 amp 40",
            "76 gauche n 10 vise3",
            "78 droite n 10 vise3",
            "85 jonque x 120 jonque",
            "93 rouge x 40 y 70 rideau3",
            "93 rouge x 200 y 70 rideau3",
            "99 porteur x 120 drops jade",
            "103 colonne x 120 n 10 amp 90 vise3",
            "112 ligne n 6 vise5 y 40",
            "118 dragon x 120 seg 9 amp 90",
            "126 rouge x 60 y 70 anneau12",
            "126 rouge x 180 y 70 anneau12",
            "132 gauche n 10 vise3",
            "134 droite n 10 vise3",
            "140 porteur x 60 drops petard"
        ])
    },
    {
        nom: /*cle*/ "THE MOON", decor: "lune", defil: 128, fin: 150,
        vagues: lire([
            "3 ligne n 6 vise3 y 46",
            "7 dragon x 60 seg 9 amp 40",
            "9 dragon x 180 seg 9 amp 40",
            "15 rouge x 120 y 64 anneau12",
            "20 porteur x 120 drops jade",
            "23 gauche n 10 vise3",
            "25 droite n 10 vise3",
            "31 jonque x 60 anneau12",
            "31 jonque x 180 anneau12",
            "41 rouge x 120 y 80 lacet wait 200",
            "46 colonne x 40 n 10 amp 30 vise3",
            "48 colonne x 200 n 10 amp 30 vise3",
            "54 porteur x 60 drops petard",
            "58 ligne n 6 vise5 y 56",
            "64 dragon x 120 seg 9 amp 100",
            "71 rouge x 50 y 60 eventail5",
            "71 rouge x 190 y 60 eventail5",
            "77 gauche n 10 vise5",
            "79 droite n 10 vise5",
            "86 jonque x 120 jonque",
            "95 porteur x 180 drops jade",
            "99 rouge x 40 y 70 rideau3",
            "99 rouge x 200 y 70 rideau3",
            "102 rouge x 120 y 90 anneau12",
            "108 colonne x 120 n 10 amp 96 vise3",
            "115 dragon x 60 seg 9 amp 40",
            "117 dragon x 180 seg 9 amp 40",
            "124 ligne n 6 vise5 y 44",
            "130 porteur x 120 drops petard",
            "134 rouge x 60 y 70 lacet wait 160",
            "134 rouge x 180 y 70 lacet wait 160"
        ])
    }
];

// The six bosses. Each phase closes when life falls to `fin` percent of the
// full life and fires its patterns together.
var BOSS = [
    { nom: /*cle*/ "LAMPION JUNK", img: "boss1", pv: 1800, r: 22, y: 64,
      mouvement: { sorte: "balance", amp: 50, per: 1 }, anneaux: 0, satellites: 0,
      phases: [{ fin: 75, motifs: ["b1_anneau"] },
               { fin: 50, motifs: ["b1_vise", "b1_anneau"] },
               { fin: 25, motifs: ["b1_spirale"] },
               { fin: 0, motifs: ["b1_spirale", "b1_rideau"] }] },
    { nom: /*cle*/ "PAPER TIGER", img: "boss2", pv: 2200, r: 20, y: 60,
      mouvement: { sorte: "bonds", xs: [60, 180, 120, 40, 200, 120], duree: 110, v: 768 },
      anneaux: 0, satellites: 0,
      phases: [{ fin: 70, motifs: ["b2_eventail"] },
               { fin: 40, motifs: ["b2_griffes", "b2_lacet"] },
               { fin: 0, motifs: ["b2_meche", "b2_eventail"] }] },
    { nom: /*cle*/ "GREAT PARADE DRAGON", img: "boss3", pv: 2400, r: 14, y: 70,
      mouvement: { sorte: "serpent", amp: 80, per: 2 }, anneaux: 14, satellites: 0,
      phases: [{ fin: 65, motifs: ["b3_tete"] },
               { fin: 30, motifs: ["b3_fleur", "b3_tete"] },
               { fin: 0, motifs: ["b3_spirale", "b3_tete"] }] },
    { nom: /*cle*/ "LANTERN KING", img: "boss4", pv: 2800, r: 30, y: 86,
      mouvement: { sorte: "balance", amp: 24, per: 1 }, anneaux: 0, satellites: 2,
      phases: [{ fin: 75, motifs: ["b4_anneau"] },
               { fin: 50, motifs: ["b4_colonnes", "b4_anneau"] },
               { fin: 25, motifs: ["b4_fleur"] },
               { fin: 0, motifs: ["b4_meche", "b4_colonnes"] }] },
    { nom: /*cle*/ "BRONZE BELL", img: "boss5", pv: 3200, r: 24, y: 70,
      mouvement: { sorte: "balance", amp: 70, per: 1 }, anneaux: 0, satellites: 0,
      phases: [{ fin: 70, motifs: ["b5_coup"] },
               { fin: 40, motifs: ["b5_spirale_g", "b5_spirale_d"] },
               { fin: 0, motifs: ["b5_coup", "b5_pluie"] }] },
    { nom: /*cle*/ "JADE HARE", img: "boss6", pv: 3600, r: 20, y: 72,
      mouvement: { sorte: "orbite", amp: 60, per: 2 }, anneaux: 0, satellites: 0,
      phases: [{ fin: 80, motifs: ["b6_fleur"] },
               { fin: 60, motifs: ["b6_pluie", "b6_lacet"] },
               { fin: 30, motifs: ["b6_meche", "b6_fleur"] },
               { fin: 0, motifs: ["b6_spirale2", "b6_lacet"] }] }
];

// Steps of combat before a boss flees (90 s).
var TEMPS_BOSS = 5400;

// Spawn schedule of stage n: one entry per wave member, by step of play, then
// wave, then rank.
function entrees(n) {
    var vagues = NIVEAUX[n - 1].vagues, l = [];
    for (var i = 0; i < vagues.length; i++)
        for (var k = 0; k < vagues[i].n; k++)
            l.push({ pas: Math.round(vagues[i].t * 60) + k * vagues[i].dt, vague: i, rang: k });
    l.sort(function (a, b) {
        return a.pas - b.pas || a.vague - b.vague || a.rang - b.rang;
    });
    return l;
}
