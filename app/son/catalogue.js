.pragma library
// The track catalogue: every recording of the game in sound-test order, the
// music of each cabinet scene and of each moment of a game, and the sounds that
// answer the engine's events. The sound tool reads the rows of PISTES to
// render each recording at its length, so the files and this table agree.

// Boss timer (steps) at or below which the fight turns to the urgent music:
// the last 20 s.
var URGENCE = 1200;

// [id, type, duree (s), suite, intervalle (ms)], one row a track.
var PISTES = [
    ["titre", "musique", 44.211, "", 0],
    ["niveau1", "musique", 41.600, "", 0],
    ["niveau2", "musique", 39.494, "", 0],
    ["niveau3", "musique", 43.333, "", 0],
    ["niveau4", "musique", 38.049, "", 0],
    ["niveau5", "musique", 47.273, "", 0],
    ["niveau6", "musique", 36.279, "", 0],
    ["boss", "musique", 24.286, "", 0],
    ["urgence", "musique", 10.435, "", 0],
    ["compte", "musique", 10.000, "", 0],
    ["record", "musique", 18.182, "", 0],
    ["generique", "musique", 42.857, "", 0],
    ["etape", "jingle", 4.241, "", 0],
    ["victoire", "jingle", 8.941, "generique", 0],
    ["defaite", "jingle", 5.238, "", 0],
    ["reprise", "jingle", 2.308, "", 0],
    ["nouveau_record", "jingle", 3.398, "record", 0],
    ["credit", "bruitage", 1.218, "", 0],
    ["depart", "bruitage", 1.869, "", 0],
    ["curseur", "bruitage", 0.497, "", 0],
    ["valide", "bruitage", 0.825, "", 0],
    ["refus", "bruitage", 0.681, "", 0],
    ["code", "bruitage", 1.598, "", 0],
    ["decompte", "bruitage", 0.935, "", 0],
    ["tir", "bruitage", 0.321, "", 160],
    ["impact", "bruitage", 0.321, "", 70],
    ["esprit", "bruitage", 0.482, "", 40],
    ["dragon", "bruitage", 1.451, "", 0],
    ["petard_geant", "bruitage", 2.713, "", 0],
    ["lanterne_1", "bruitage", 0.699, "", 0],
    ["lanterne_2", "bruitage", 0.798, "", 0],
    ["lanterne_3", "bruitage", 0.768, "", 0],
    ["lanterne_4", "bruitage", 0.802, "", 0],
    ["lanterne_5", "bruitage", 0.847, "", 0],
    ["lanterne_6", "bruitage", 0.859, "", 0],
    ["lanterne_7", "bruitage", 0.920, "", 0],
    ["lanterne_8", "bruitage", 0.939, "", 0],
    ["lanterne_9", "bruitage", 0.972, "", 0],
    ["lanterne_10", "bruitage", 0.997, "", 0],
    ["petite", "bruitage", 0.472, "", 50],
    ["perle", "bruitage", 1.110, "", 0],
    ["petard_gagne", "bruitage", 0.893, "", 0],
    ["vie", "bruitage", 1.501, "", 0],
    ["touche", "bruitage", 1.543, "", 0],
    ["reapparition", "bruitage", 1.323, "", 0],
    ["chaine_perdue", "bruitage", 0.640, "", 0],
    ["alerte", "bruitage", 2.774, "", 0],
    ["phase", "bruitage", 2.029, "", 0],
    ["boss_detruit", "bruitage", 3.617, "", 0],
    ["boss_fuite", "bruitage", 1.137, "", 0],
    ["voix_pret", "voix", 1.083, "", 0],
    ["voix_partez", "voix", 1.230, "", 0],
    ["voix_attention", "voix", 1.392, "", 0],
    ["voix_bravo", "voix", 1.281, "", 0]
];

var pistes = [];
var parId = {};

(function () {
    for (var i = 0; i < PISTES.length; i++) {
        var r = PISTES[i];
        var piste = {
            id: r[0],
            numero: i + 1,
            type: r[1],
            boucle: r[1] === "musique",
            duree: r[2],
            suite: r[3],
            intervalle: r[4],
            fichier: "../sons/" + r[0] + ".ogg"
        };
        pistes.push(piste);
        parId[piste.id] = piste;
    }
})();

// Music of each cabinet scene; "" is silence. A scene not listed keeps
// whatever plays.
var SCENES = {
    mire: "", demo: "", sontest: "",
    titre: "titre", modes: "titre", options: "titre", pratique: "titre", galerie: "titre",
    tableau: "titre", records: "titre", regles: "titre",
    "continue": "compte",
    finpartie: "defaite",
    saisie: "nouveau_record",
    generique: "victoire"
};

// Sounds of the engine events whose answer does not depend on the event.
var SONS = {
    niveau: ["voix_pret"],
    partez: ["voix_partez"],
    tir: ["tir"],
    impact: ["impact"],
    bombe: ["petard_geant"],
    bombe_vide: ["refus"],
    petite: ["petite"],
    perle: ["perle"],
    petard_gagne: ["petard_gagne"],
    extend: ["vie"],
    touche: ["touche"],
    effleure: ["touche"],
    reapparition: ["reapparition"],
    chaine_perdue: ["chaine_perdue"],
    alerte: ["alerte", "voix_attention"],
    phase: ["phase"],
    boss_detruit: ["boss_detruit"],
    boss_fuite: ["boss_fuite"],
    "continue": ["reprise"]
};

function piste(id) {
    return parId.hasOwnProperty(id) ? parId[id] : undefined;
}

function musiqueNiveau(n) {
    return "niveau" + Math.max(1, Math.min(6, n | 0));
}

function musiqueScene(scene) {
    return SCENES.hasOwnProperty(scene) ? SCENES[scene] : undefined;
}

// Background music for the state of a running game session.
function musiquePartie(p) {
    if (p.etat === "bilan" || p.etat === "fin" || p.etat === "gagne")
        return "";
    switch (p.bossEtat) {
    case "alerte":
    case "explosion":
        return "";
    case "combat":
        return p.bossMinuteur <= URGENCE ? "urgence" : "boss";
    case "entree":
    case "fuite":
        return "boss";
    }
    return musiqueNiveau(p.niveau);
}

// The track ids, in order, that answer one engine event.
function sonsEvenement(e) {
    switch (e.sorte) {
    case "detruit":
        return [e.ennemi === "dragon" || e.ennemi === "jonque" ? "dragon" : "esprit"];
    case "lanterne":
        return ["lanterne_" + Math.max(1, Math.min(10, e.chaine | 0))];
    case "bilan":
        return e.vaincu ? ["etape", "voix_bravo"] : ["etape"];
    }
    return SONS.hasOwnProperty(e.sorte) ? SONS[e.sorte].slice() : [];
}
