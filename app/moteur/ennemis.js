.pragma library
// Enemy kinds of the festival and the four flight paths. Positions in units of
// 1/256 px, speeds in units per step, angles in 256ths of a turn.
.import "fixe.js" as Fixe

// Life, radius (px), points, sprite and the catalogue key of the name. The boss
// row is a placeholder: a boss body takes all of these from its own table.
var TYPES = {
    esprit_ambre: { pv: 3, r: 7, points: 300, img: "esprit0", nom: /*cle*/ "AMBER PAPER SPIRIT" },
    esprit_rouge: { pv: 8, r: 7, points: 500, img: "esprit1", nom: /*cle*/ "RED PAPER SPIRIT" },
    esprit_jade: { pv: 6, r: 7, points: 800, img: "esprit2", nom: /*cle*/ "JADE PAPER SPIRIT" },
    dragon: { pv: 30, r: 8, points: 3000, img: "dragon_tete", nom: /*cle*/ "PARADE DRAGON" },
    anneau: { pv: 4, r: 6, points: 100, img: "dragon_anneau", nom: /*cle*/ "DRAGON RING" },
    jonque: { pv: 60, r: 13, points: 5000, img: "jonque", nom: /*cle*/ "LANTERN JUNK" },
    satellite: { pv: 150, r: 8, points: 2000, img: "satellite", nom: /*cle*/ "KING'S SPIRIT" },
    anneau_boss: { pv: 20, r: 7, points: 500, img: "boss3_anneau", nom: /*cle*/ "GREAT DRAGON RING" },
    boss: { pv: 1, r: 20, points: 0, img: "boss1", nom: /*cle*/ "BOSS" }
};

// Margin around the zone inside which an enemy still counts as present.
var MARGE = 40 * Fixe.UN;

// One step along the path, with the enemy's age before the step.
function bouger(e) {
    var ch = e.ch, t = e.t;
    if (!ch)
        return;
    switch (ch.c) {
    case "droit":
        e.x += Fixe.vx(ch.a, ch.v);
        e.y += Fixe.vy(ch.a, ch.v);
        break;
    case "arret":
        if (e.phase === 0) {
            e.y += ch.v;
            if (e.y >= ch.y * Fixe.UN) {
                e.y = ch.y * Fixe.UN;
                e.phase = 1;
                e.attente = ch.attente;
            }
        } else if (e.phase === 1) {
            e.attente -= 1;
            if (e.attente <= 0)
                e.phase = 2;
        } else {
            e.x += Fixe.vx(ch.sortie, ch.v2);
            e.y += Fixe.vy(ch.sortie, ch.v2);
        }
        break;
    case "sinus":
        e.y += ch.v;
        e.x = e.x0 + Math.floor(Fixe.SIN[(t * ch.per + ch.dephase) & 255] * ch.amp * Fixe.UN / Fixe.ECHELLE);
        break;
    case "virage":
        if (t >= ch.apres && t < ch.apres + ch.duree)
            e.a = (e.a + ch.da) & 255;
        e.x += Fixe.vx(e.a, ch.v);
        e.y += Fixe.vy(e.a, ch.v);
        break;
    }
}

// True while the enemy is in the zone (largeur x hauteur, in units) or within
// its margin; every bound is excluded.
function dedans(e, largeur, hauteur) {
    return e.x > -MARGE && e.x < largeur + MARGE && e.y > -MARGE && e.y < hauteur + MARGE;
}
