.pragma library
// Display titles of the sound test: English keys, translated when shown.

var TITRES = {
    titre: "THE WIND RISES",
    niveau1: "PARTY ON THE DOCKS",
    niveau2: "STALLS AND LAMPIONS",
    niveau3: "THE BRIDGE OF KITES",
    niveau4: "MIST OVER THE JUNKS",
    niveau5: "SEVEN BRONZE TIERS",
    niveau6: "TO THE JADE MOON",
    boss: "DRAGON DANCE",
    urgence: "SHORT FUSE",
    compte: "ONE MORE BREATH",
    record: "THREE LETTERS",
    generique: "THE FESTIVAL FADES",
    etape: "STAGE CLEAR",
    victoire: "VICTORY",
    defaite: "GAME OVER",
    reprise: "BACK IN THE AIR",
    nouveau_record: "NEW HIGH SCORE",
    credit: "COIN",
    depart: "TAKEOFF",
    curseur: "CURSOR",
    valide: "CONFIRM",
    refus: "DENIED",
    code: "SECRET CODE",
    decompte: "COUNTDOWN",
    tir: "KAVIO'S CRACKERS",
    impact: "IMPACT",
    esprit: "SPIRIT DESTROYED",
    dragon: "DRAGON DESTROYED",
    petard_geant: "MEGA CRACKER",
    petite: "SMALL LANTERN",
    perle: "SHOT PEARL",
    petard_gagne: "EXTRA BOMB",
    vie: "EXTRA LIFE",
    touche: "LIFE LOST",
    reapparition: "KAVIO RETURNS",
    chaine_perdue: "CHAIN LOST",
    alerte: "BOSS ALERT",
    phase: "BOSS PHASE",
    boss_detruit: "BOSS DESTROYED",
    boss_fuite: "BOSS ESCAPES",
    voix_pret: "VOICE: READY",
    voix_partez: "VOICE: GO",
    voix_attention: "VOICE: WARNING",
    voix_bravo: "VOICE: BRAVO"
};

// { cle, valeurs } of a track's title; the ten lantern chimes share one key.
function titre(id) {
    var m = /^lanterne_([0-9]+)$/.exec(id);
    if (m)
        return { cle: "LANTERN X{n}", valeurs: { n: parseInt(m[1], 10) } };
    return { cle: TITRES.hasOwnProperty(id) ? TITRES[id] : id, valeurs: undefined };
}
