.pragma library
// The bullet patterns of the game and the rule that turns one salvo into
// bullets. Speeds are written for normal difficulty, cadences for stage 1.
.import "fixe.js" as Fixe
.import "../commun/moteur/alea.js" as Alea

var LILAS = 0;
var JADE = 1;

// Percent of the written speed by difficulty (easy, normal, hard), and the
// percent added from the second loop on.
var VITESSE = [80, 100, 115];
var BONUS_TOUR2 = 15;

// name: sort, n, e, v, v2, c, cad, rot, balai, attente (0 where not given)
var TABLE = [
    ["vise1", "vise", 1, 0, 400, 0, LILAS, 60, 0, 0, 0],
    ["vise3", "vise", 3, 12, 420, 0, LILAS, 70, 0, 0, 0],
    ["vise5", "vise", 5, 10, 460, 0, JADE, 80, 0, 0, 0],
    ["eventail5", "eventail", 5, 14, 380, 0, LILAS, 24, 6, 24, 0],
    ["anneau8", "anneau", 8, 0, 360, 0, JADE, 50, 8, 0, 0],
    ["anneau12", "anneau", 12, 0, 380, 0, LILAS, 45, 10, 0, 0],
    ["rideau3", "rideau", 3, 10, 520, 0, JADE, 30, 0, 0, 0],
    ["lacet", "lacet", 1, 0, 520, 0, LILAS, 6, 9, 20, 0],
    ["tete_dragon", "vise", 3, 8, 480, 0, JADE, 40, 0, 0, 0],
    ["jonque", "anneau", 16, 0, 340, 0, LILAS, 70, 8, 0, 0],
    ["b1_anneau", "anneau", 14, 0, 380, 0, LILAS, 40, 9, 0, 0],
    ["b1_vise", "vise", 5, 10, 520, 0, JADE, 50, 0, 0, 0],
    ["b1_spirale", "spirale", 3, 0, 400, 0, LILAS, 5, 11, 0, 0],
    ["b1_rideau", "rideau", 5, 14, 560, 0, JADE, 22, 0, 0, 0],
    ["b2_eventail", "eventail", 7, 12, 440, 0, LILAS, 16, 7, 36, 0],
    ["b2_griffes", "rideau", 9, 9, 600, 0, JADE, 26, 0, 0, 0],
    ["b2_lacet", "lacet", 2, 20, 560, 0, LILAS, 5, 7, 28, 0],
    ["b2_meche", "meche", 16, 0, 420, 560, JADE, 70, 0, 0, 40],
    ["b3_tete", "vise", 5, 9, 540, 0, JADE, 36, 0, 0, 0],
    ["b3_fleur", "fleur", 16, 0, 300, 520, LILAS, 48, 6, 0, 0],
    ["b3_spirale", "spirale", 4, 0, 420, 0, JADE, 6, 13, 0, 0],
    ["b4_anneau", "anneau", 30, 0, 340, 0, LILAS, 55, 4, 0, 0],
    ["b4_colonnes", "rideau", 3, 12, 580, 0, JADE, 14, 0, 0, 0],
    ["b4_satellite", "vise", 3, 10, 500, 0, LILAS, 44, 0, 0, 0],
    ["b4_fleur", "fleur", 24, 0, 280, 480, LILAS, 42, 5, 0, 0],
    ["b4_meche", "meche", 20, 0, 460, 600, JADE, 80, 0, 0, 36],
    ["b5_coup", "anneau", 36, 0, 320, 0, JADE, 60, 3, 0, 0],
    ["b5_spirale_g", "spirale", 3, 0, 440, 0, LILAS, 5, 9, 0, 0],
    ["b5_spirale_d", "spirale", 3, 0, 440, 0, JADE, 5, -9, 0, 0],
    ["b5_pluie", "pluie", 4, 40, 420, 0, LILAS, 8, 0, 0, 0],
    ["b6_fleur", "fleur", 32, 0, 300, 540, JADE, 40, 4, 0, 0],
    ["b6_pluie", "pluie", 6, 56, 460, 0, LILAS, 6, 0, 0, 0],
    ["b6_lacet", "lacet", 3, 18, 600, 0, JADE, 4, 11, 32, 0],
    ["b6_spirale2", "spirale", 6, 0, 460, 0, LILAS, 4, 7, 0, 0],
    ["b6_meche", "meche", 24, 0, 500, 640, JADE, 60, 0, 0, 30]
];

var MOTIFS = (function () {
    var t = {};
    for (var i = 0; i < TABLE.length; i++) {
        var l = TABLE[i];
        t[l[0]] = { nom: l[0], sorte: l[1], n: l[2], e: l[3], v: l[4], v2: l[5], c: l[6],
                    cad: l[7], rot: l[8], balai: l[9], attente: l[10] };
    }
    return t;
})();

// The pattern record, or null for a name that is not in the table.
function motif(nom) {
    return nom && MOTIFS.hasOwnProperty(nom) ? MOTIFS[nom] : null;
}

function vitesse(p, v) {
    return Math.floor(v * (VITESSE[p.difficulte] + (p.tour > 1 ? BONUS_TOUR2 : 0)) / 100);
}

// Steps between two salvos: shorter in later stages, longer on easy, never
// below 2.
function cadence(p, m) {
    var c = Math.floor(m.cad * (16 - p.niveau) / 15);
    if (p.difficulte === 0)
        c = Math.floor(c * 10 / 7);
    return c < 2 ? 2 : c;
}

// Offset of the i-th of n items spread by e, centred.
function decalage(i, n, e) {
    return Math.floor((2 * i - (n - 1)) * e / 2);
}

// One salvo of pattern m from (x, y), the shooter's k-th with it. Each bullet
// goes through ajouter(p, x, y, a, v, c, attente, v2), which returns false when
// no more bullets can exist: the rest of the salvo is then lost.
function salve(p, x, y, m, k, ajouter) {
    var j = p.joueur;
    var vise = Fixe.angle(j.x - x, j.y - y);
    var v = vitesse(p, m.v);
    var n = m.n, i, a, ph, base;
    switch (m.sorte) {
    case "vise":
        for (i = 0; i < n; i++)
            if (!ajouter(p, x, y, vise + decalage(i, n, m.e), v, m.c, 0, 0))
                return;
        break;
    case "eventail":
        ph = (k * m.rot) % (4 * m.balai);
        base = 64 + (ph < 2 * m.balai ? ph - m.balai : 3 * m.balai - ph);
        for (i = 0; i < n; i++)
            if (!ajouter(p, x, y, base + decalage(i, n, m.e), v, m.c, 0, 0))
                return;
        break;
    case "anneau":
    case "spirale":
        for (i = 0; i < n; i++)
            if (!ajouter(p, x, y, k * m.rot + Math.floor(i * 256 / n), v, m.c, 0, 0))
                return;
        break;
    case "fleur":
        var v2 = vitesse(p, m.v2);
        for (i = 0; i < n; i++) {
            var impair = (i & 1) === 1;
            if (!ajouter(p, x, y, k * m.rot + Math.floor(i * 256 / n), impair ? v2 : v,
                         impair && m.c === JADE ? LILAS : m.c, 0, 0))
                return;
        }
        break;
    case "rideau":
        for (i = 0; i < n; i++)
            if (!ajouter(p, x + decalage(i, n, m.e) * Fixe.UN, y, 64, v, m.c, 0, 0))
                return;
        break;
    case "pluie":
        for (i = 0; i < n; i++) {
            a = 64 - m.e + Alea.entier(p.alea, 2 * m.e + 1);
            var vi = v - 64 + Alea.entier(p.alea, 129);
            if (!ajouter(p, x, y, a, vi, m.c, 0, 0))
                return;
        }
        break;
    case "lacet":
        base = vise + Math.floor(Fixe.SIN[(k * m.rot) & 255] * m.balai / Fixe.ECHELLE);
        for (i = 0; i < n; i++)
            if (!ajouter(p, x, y, base + decalage(i, n, m.e), v, m.c, 0, 0))
                return;
        break;
    case "meche":
        var vm = vitesse(p, m.v2);
        for (i = 0; i < n; i++)
            if (!ajouter(p, x, y, k * 5 + Math.floor(i * 256 / n), v, m.c, m.attente, vm))
                return;
        break;
    }
}
