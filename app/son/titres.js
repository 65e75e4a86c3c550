.pragma library
// Display titles of the sound test: English keys, translated when shown.

var TITRES = {
    titre: /*cle*/ "THE WIND RISES",
    niveau1: /*cle*/ "PARTY ON THE DOCKS",
    niveau2: /*cle*/ "STALLS AND LAMPIONS",
    niveau3: /*cle*/ "THE BRIDGE OF KITES",
    niveau4: /*cle*/ "MIST OVER THE JUNKS",
    niveau5: /*cle*/ "SEVEN BRONZE TIERS",
    niveau6: /*cle*/ "TO THE JADE MOON",
    boss: /*cle*/ "DRAGON DANCE",
    urgence: /*cle*/ "SHORT FUSE",
    compte: /*cle*/ "ONE MORE BREATH",
    record: /*cle*/ "THREE LETTERS",
    generique: /*cle*/ "THE FESTIVAL FADES",
    etape: /*cle*/ "STAGE CLEAR",
    victoire: /*cle*/ "VICTORY",
    defaite: /*cle*/ "GAME OVER",
    reprise: /*cle*/ "BACK IN THE AIR",
    nouveau_record: /*cle*/ "NEW HIGH SCORE",
    credit: /*cle*/ "COIN",
    depart: /*cle*/ "TAKEOFF",
    curseur: /*cle*/ "CURSOR",
    valide: /*cle*/ "CONFIRM",
    refus: /*cle*/ "DENIED",
    code: /*cle*/ "SECRET CODE",
    decompte: /*cle*/ "COUNTDOWN",
    tir: /*cle*/ "KAVIO'S CRACKERS",
    impact: /*cle*/ "IMPACT",
    esprit: /*cle*/ "SPIRIT DESTROYED",
    dragon: /*cle*/ "DRAGON DESTROYED",
    petard_geant: /*cle*/ "MEGA CRACKER",
    petite: /*cle*/ "SMALL LANTERN",
    perle: /*cle*/ "SHOT PEARL",
    petard_gagne: /*cle*/ "EXTRA BOMB",
    vie: /*cle*/ "EXTRA LIFE",
    touche: /*cle*/ "LIFE LOST",
    reapparition: /*cle*/ "KAVIO RETURNS",
    chaine_perdue: /*cle*/ "CHAIN LOST",
    alerte: /*cle*/ "BOSS ALERT",
    phase: /*cle*/ "BOSS PHASE",
    boss_detruit: /*cle*/ "BOSS DESTROYED",
    boss_fuite: /*cle*/ "BOSS ESCAPES",
    voix_pret: /*cle*/ "VOICE: READY",
    voix_partez: /*cle*/ "VOICE: GO",
    voix_attention: /*cle*/ "VOICE: WARNING",
    voix_bravo: /*cle*/ "VOICE: BRAVO"
};

// { cle, valeurs } of a track's title; the ten lantern chimes share one key.
function titre(id) {
    var m = /^lanterne_([0-9]+)$/.exec(id);
    if (m)
        return { cle: /*cle*/ "LANTERN X{n}", valeurs: { n: parseInt(m[1], 10) } };
    return { cle: TITRES.hasOwnProperty(id) ? TITRES[id] : id, valeurs: undefined };
}
