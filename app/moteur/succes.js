.pragma library
.import "stockage.js" as Stockage

// The 42 achievements and their tracking: which are unlocked and when, ten
// durable counters, the enemy species met and the last daily challenge
// counted, plus the state of the game in course, which is never saved. The
// events of each step of a played game become counter changes and unlocks.

// In the order of the achievements screen; counter achievements unlock when
// `stat` reaches `seuil`, the others by a rule on a game event.
var LISTE = [
    { id: "PREMIER_ENVOL", icone: "joueur", en: [/*cle*/ "FIRST FLIGHT", /*cle*/ "START YOUR FIRST GAME."], stat: "parties", seuil: 1 },
    { id: "PAPIER_DECHIRE", icone: "esprit0", en: [/*cle*/ "TORN PAPER", /*cle*/ "DESTROY A PAPER SPIRIT."], stat: "esprits", seuil: 1 },
    { id: "CENT_ESPRITS", icone: "esprit1", en: [/*cle*/ "A HUNDRED SPIRITS ADRIFT", /*cle*/ "DESTROY 100 PAPER SPIRITS."], stat: "esprits", seuil: 100 },
    { id: "MILLE_ESPRITS", icone: "esprit2", en: [/*cle*/ "A THOUSAND SPIRITS ADRIFT", /*cle*/ "DESTROY 1,000 PAPER SPIRITS."], stat: "esprits", seuil: 1000 },
    { id: "FIN_DU_DEFILE", icone: "dragon_tete", en: [/*cle*/ "END OF THE PARADE", /*cle*/ "DESTROY THE HEAD OF A PARADE DRAGON."], stat: "dragons", seuil: 1 },
    { id: "DRAGON_EN_CONFETTIS", icone: "dragon_anneau", en: [/*cle*/ "DRAGON CONFETTI", /*cle*/ "DESTROY 4 RINGS OF A DRAGON BEFORE ITS HEAD."] },
    { id: "JONQUE_ETEINTE", icone: "jonque", en: [/*cle*/ "JUNK SNUFFED OUT", /*cle*/ "DESTROY A LANTERN JUNK."], stat: "jonques", seuil: 1 },
    { id: "GUIRLANDE", icone: "bonus_or", en: [/*cle*/ "GARLAND", /*cle*/ "CATCH 10 GOLD LANTERNS IN A CHAIN."], stat: "chaineMax", seuil: 10 },
    { id: "RIVIERE_DE_LUMIERE", icone: "bonus_or", en: [/*cle*/ "RIVER OF LIGHT", /*cle*/ "CATCH 50 GOLD LANTERNS IN A CHAIN."], stat: "chaineMax", seuil: 50 },
    { id: "CENT_SANS_FIL_CASSE", icone: "rang_or", en: [/*cle*/ "UNBROKEN HUNDRED", /*cle*/ "CATCH 100 GOLD LANTERNS IN A CHAIN."], stat: "chaineMax", seuil: 100 },
    { id: "PORTEUR_DE_LANTERNES", icone: "vie_lanterne", en: [/*cle*/ "LANTERN BEARER", /*cle*/ "CATCH 1,000 GOLD LANTERNS IN TOTAL."], stat: "lanternes", seuil: 1000 },
    { id: "GARDIEN_DU_FESTIVAL", icone: "menu_lanterne", en: [/*cle*/ "FESTIVAL KEEPER", /*cle*/ "CATCH 10,000 GOLD LANTERNS IN TOTAL."], stat: "lanternes", seuil: 10000 },
    { id: "QUATRE_PERLES", icone: "bonus_jade", en: [/*cle*/ "FOUR PEARLS", /*cle*/ "POWER YOUR SHOT UP TO 4 PEARLS."] },
    { id: "PREMIER_BOUQUET", icone: "bouquet_or", en: [/*cle*/ "FIRST BOUQUET", /*cle*/ "SET OFF A GIANT FIRECRACKER."], stat: "petards", seuil: 1 },
    { id: "ARTIFICIER", icone: "bouquet_rouge", en: [/*cle*/ "PYROTECHNICIAN", /*cle*/ "SET OFF 100 GIANT FIRECRACKERS."], stat: "petards", seuil: 100 },
    { id: "POCHES_PLEINES", icone: "bonus_petard", en: [/*cle*/ "POCKETS FULL", /*cle*/ "HOLD 5 GIANT FIRECRACKERS AT ONCE."] },
    { id: "SECOND_SOUFFLE", icone: "vie_panda", en: [/*cle*/ "SECOND WIND", /*cle*/ "EARN AN EXTRA LIFE."] },
    { id: "MILLIONNAIRE", icone: "bouquet_jade", en: [/*cle*/ "FESTIVAL MILLIONAIRE", /*cle*/ "SCORE 1,000,000 POINTS IN ONE GAME."], stat: "scoreMax", seuil: 1000000 },
    { id: "CIEL_EMBRASE", icone: "bouquet_lotus", cache: true, en: [/*cle*/ "SKY ABLAZE", /*cle*/ "SCORE 3,000,000 POINTS IN ONE GAME."], stat: "scoreMax", seuil: 3000000 },
    { id: "BOSS_1", icone: "boss1", en: [/*cle*/ "LAMPS BLOWN OUT", /*cle*/ "DEFEAT THE LAMP JUNK."] },
    { id: "BOSS_2", icone: "boss2", en: [/*cle*/ "TIGER FOLDED", /*cle*/ "DEFEAT THE PAPER TIGER."] },
    { id: "BOSS_3", icone: "boss3", en: [/*cle*/ "PARADE SCATTERED", /*cle*/ "DEFEAT THE GREAT PARADE DRAGON."] },
    { id: "BOSS_4", icone: "boss4", en: [/*cle*/ "KING DETHRONED", /*cle*/ "DEFEAT THE LANTERN KING."] },
    { id: "BOSS_5", icone: "boss5", cache: true, en: [/*cle*/ "SILENT BELL", /*cle*/ "DEFEAT THE BRONZE BELL."] },
    { id: "BOSS_6", icone: "boss6", cache: true, en: [/*cle*/ "HARE AT PEACE", /*cle*/ "DEFEAT THE JADE HARE."] },
    { id: "SANS_UNE_DECHIRURE", icone: "coeur", en: [/*cle*/ "WITHOUT A TEAR", /*cle*/ "DEFEAT A BOSS WITHOUT LOSING A LIFE IN THE STAGE."] },
    { id: "PATTES_NUES", icone: "joueur_lent", en: [/*cle*/ "BARE PAWS", /*cle*/ "DEFEAT A BOSS WITHOUT A GIANT FIRECRACKER IN THE STAGE."] },
    { id: "IL_REVIENDRA", icone: "boss2_p2", cache: true, en: [/*cle*/ "IT WILL BE BACK", /*cle*/ "LET A BOSS RUN AWAY."] },
    { id: "TRAVERSEE_DU_PORT", icone: "kavio_vol", en: [/*cle*/ "ACROSS THE HARBOUR", /*cle*/ "CLEAR ARCADE MODE."] },
    { id: "TOUTES_LES_LANTERNES", icone: "kavio_victoire", en: [/*cle*/ "EVERY LANTERN RELIT", /*cle*/ "CLEAR ARCADE MODE AND DEFEAT ALL 6 BOSSES."] },
    { id: "SUR_UNE_PIECE", icone: "rang_papier", cache: true, en: [/*cle*/ "ONE COIN CLEAR", /*cle*/ "CLEAR ARCADE MODE WITHOUT A CONTINUE."] },
    { id: "VENT_DE_TEMPETE", icone: "kavio_touche", en: [/*cle*/ "STORM WIND", /*cle*/ "CLEAR ARCADE MODE ON HARD."] },
    { id: "CARAVANE_PASSEE", icone: "boss1_p3", cache: true, en: [/*cle*/ "CARAVAN CLEARED", /*cle*/ "CLEAR THE BOSS CARAVAN."] },
    { id: "PLUS_VITE_QUE_LA_MECHE", icone: "flamme", cache: true, en: [/*cle*/ "FASTER THAN THE FUSE", /*cle*/ "CLEAR THE BOSS CARAVAN WITH A MINUTE LEFT."] },
    { id: "SOUS_LA_LUNE_ROUGE", icone: "astre_lune", cache: true, en: [/*cle*/ "UNDER THE RED MOON", /*cle*/ "PLAY A GAME IN RED MOON MODE."] },
    { id: "LUNE_APAISEE", icone: "boss6_p3", cache: true, en: [/*cle*/ "RED MOON CALMED", /*cle*/ "CLEAR RED MOON MODE."] },
    { id: "REPETITION_GENERALE", icone: "joueur_d2", en: [/*cle*/ "DRESS REHEARSAL", /*cle*/ "CLEAR A STAGE IN TRAINING."] },
    { id: "DEFI_DU_JOUR", icone: "saisie_lanterne", en: [/*cle*/ "KITE OF THE DAY", /*cle*/ "PLAY A DAILY CHALLENGE TO THE END."], stat: "defis", seuil: 1 },
    { id: "SEMAINE_DE_CERFS_VOLANTS", icone: "kavio_salut", en: [/*cle*/ "A WEEK OF KITES", /*cle*/ "PLAY THE DAILY CHALLENGE ON 7 DIFFERENT DAYS."], stat: "defis", seuil: 7 },
    { id: "ALBUM_DU_FESTIVAL", icone: "satellite", en: [/*cle*/ "FESTIVAL ALBUM", /*cle*/ "MEET ALL 8 KINDS OF FESTIVAL ENEMIES."], stat: "especes", seuil: 8 },
    { id: "MOTS_DU_VIEUX_PORT", icone: "prise", cache: true, en: [/*cle*/ "OLD HARBOUR WORDS", /*cle*/ "ENTER A CODE ON THE TITLE SCREEN."] },
    { id: "HABITUE_DU_FESTIVAL", icone: "kavio_tir", en: [/*cle*/ "FESTIVAL REGULAR", /*cle*/ "PLAY 50 GAMES."], stat: "parties", seuil: 50 }
];

var STATS = ["parties", "esprits", "dragons", "jonques", "lanternes", "petards", "chaineMax", "scoreMax", "defis", "especes"];
var STAT_MAX = 99999999;
// The enemy kinds that count for the album.
var ESPECES = ["esprit_ambre", "esprit_rouge", "esprit_jade", "dragon", "anneau", "jonque", "satellite", "anneau_boss"];

// A dragon head is worth 3000 plus 1000 per ring destroyed before it.
var POINTS_QUATRE_ANNEAUX = 7000;
// 100 points per second left: a minute.
var BONUS_MINUTE = 6000;

var INDEX = (function () {
    var index = {};
    for (var i = 0; i < LISTE.length; i++)
        index[LISTE[i].id] = i;
    return index;
})();

function possede(o, cle) {
    return Stockage.champ(o, cle) !== undefined;
}

function estEntierPositif(v) {
    return typeof v === "number" && isFinite(v) && v >= 0 && Math.floor(v) === v;
}

function nouveau() {
    var stats = {};
    for (var i = 0; i < STATS.length; i++)
        stats[STATS[i]] = 0;
    return { debloques: {}, stats: stats, vus: [], jourDefi: "", courant: null };
}

function nouvelEtat() {
    return { lanternes: 0, bombesNiveau: 0, chaineMax: 0 };
}

function resultat() {
    return { debloques: [], stats: [], garder: false };
}

function definition(id) {
    return possede(INDEX, id) ? LISTE[INDEX[id]] : undefined;
}

function lire(texte) {
    var s = nouveau();
    var o = Stockage.lireJson(texte);
    if (!Stockage.estEnregistrement(o))
        return s;
    var d = Stockage.champ(o, "debloques");
    if (Stockage.estEnregistrement(d)) {
        for (var id in d) {
            if (possede(d, id) && definition(id) !== undefined && estEntierPositif(d[id]))
                s.debloques[id] = d[id];
        }
    }
    var st = Stockage.champ(o, "stats");
    for (var i = 0; i < STATS.length; i++) {
        var n = Stockage.champ(st, STATS[i]);
        if (estEntierPositif(n))
            s.stats[STATS[i]] = Math.min(STAT_MAX, n);
    }
    var vus = Stockage.champ(o, "vus");
    if (Array.isArray(vus)) {
        for (var k = 0; k < vus.length; k++) {
            if (ESPECES.indexOf(vus[k]) >= 0 && s.vus.indexOf(vus[k]) < 0)
                s.vus.push(vus[k]);
        }
    }
    s.stats.especes = s.vus.length;
    var j = Stockage.champ(o, "jourDefi");
    s.jourDefi = Stockage.estJour(j) ? j : "";
    return s;
}

function ecrire(s) {
    var stats = {};
    for (var i = 0; i < STATS.length; i++)
        stats[STATS[i]] = s.stats[STATS[i]];
    return JSON.stringify({ debloques: s.debloques, stats: stats, vus: s.vus, jourDefi: s.jourDefi });
}

function debloque(s, id) {
    return definition(id) !== undefined && possede(s.debloques, id);
}

function nombreDebloques(s) {
    var n = 0;
    for (var i = 0; i < LISTE.length; i++) {
        if (possede(s.debloques, LISTE[i].id))
            n++;
    }
    return n;
}

function progression(s, id) {
    var d = definition(id);
    if (d === undefined || d.stat === undefined)
        return undefined;
    return { valeur: Math.min(s.stats[d.stat], d.seuil), seuil: d.seuil };
}

function marquer(s, r, id, maintenant) {
    if (definition(id) === undefined || debloque(s, id))
        return;
    var t = Math.floor(maintenant);
    s.debloques[id] = isFinite(t) && t > 0 ? t : 0;
    r.debloques.push(id);
    r.garder = true;
}

function changer(s, r, nom, valeur) {
    s.stats[nom] = Math.min(STAT_MAX, valeur);
    if (r.stats.indexOf(nom) < 0)
        r.stats.push(nom);
    r.garder = true;
}

function ajouter(s, r, nom, n) {
    if (n !== 0)
        changer(s, r, nom, s.stats[nom] + n);
}

function auMoins(s, r, nom, v) {
    if (v > s.stats[nom])
        changer(s, r, nom, v);
}

// Counter achievements reached, in list order.
function seuils(s, r, maintenant) {
    for (var i = 0; i < LISTE.length; i++) {
        var d = LISTE[i];
        if (d.stat !== undefined && s.stats[d.stat] >= d.seuil)
            marquer(s, r, d.id, maintenant);
    }
}

function debutPartie(s, mode, maintenant) {
    var r = resultat();
    s.courant = nouvelEtat();
    ajouter(s, r, "parties", 1);
    if (mode === "lune")
        marquer(s, r, "SOUS_LA_LUNE_ROUGE", maintenant);
    seuils(s, r, maintenant);
    return r;
}

// At most one daily challenge counts per calendar day.
function finDefi(s, r, jour) {
    if (s.jourDefi === jour || !Stockage.estJour(jour))
        return;
    s.jourDefi = jour;
    ajouter(s, r, "defis", 1);
}

function nombreDe(v) {
    return typeof v === "number" ? v : 0;
}

// What each game event does; `c` is the step's context: the tracking, the
// result, the game record, whether the game counts (not Training), the day
// and the time.
var REGLES = {
    niveau: function (c) {
        c.s.courant.bombesNiveau = 0;
    },
    vu: function (c, e) {
        if (ESPECES.indexOf(e.ennemi) >= 0 && c.s.vus.indexOf(e.ennemi) < 0) {
            c.s.vus.push(e.ennemi);
            auMoins(c.s, c.r, "especes", c.s.vus.length);
        }
    },
    detruit: function (c, e) {
        var k = typeof e.ennemi === "string" ? e.ennemi : "";
        if (k.indexOf("esprit_") === 0) {
            ajouter(c.s, c.r, "esprits", 1);
        } else if (k === "dragon") {
            ajouter(c.s, c.r, "dragons", 1);
            if (e.points >= POINTS_QUATRE_ANNEAUX)
                marquer(c.s, c.r, "DRAGON_EN_CONFETTIS", c.maintenant);
        } else if (k === "jonque") {
            ajouter(c.s, c.r, "jonques", 1);
        }
    },
    lanterne: function (c, e) {
        // The event carries the chain at that catch: a chain broken later in
        // the same step still counts.
        var n = Math.max(nombreDe(c.p.chaine), nombreDe(e.chaine));
        auMoins(c.s, c.r, "chaineMax", n);
        c.s.courant.chaineMax = Math.max(c.s.courant.chaineMax, n);
    },
    perle: function (c, e) {
        if (e.puissance >= 4)
            marquer(c.s, c.r, "QUATRE_PERLES", c.maintenant);
    },
    bombe: function (c) {
        ajouter(c.s, c.r, "petards", 1);
        c.s.courant.bombesNiveau++;
    },
    petard_gagne: function (c) {
        if (c.p.joueur && c.p.joueur.bombes >= 5)
            marquer(c.s, c.r, "POCHES_PLEINES", c.maintenant);
    },
    extend: function (c) {
        marquer(c.s, c.r, "SECOND_SOUFFLE", c.maintenant);
    },
    boss_detruit: function (c) {
        if (c.compte)
            marquer(c.s, c.r, "BOSS_" + c.p.niveau, c.maintenant);
    },
    boss_fuite: function (c) {
        marquer(c.s, c.r, "IL_REVIENDRA", c.maintenant);
    },
    bilan: function (c, e) {
        var b = c.p.bilan;
        if (!c.compte || e.vaincu !== true || !b)
            return;
        if (b.sansPerte > 0)
            marquer(c.s, c.r, "SANS_UNE_DECHIRURE", c.maintenant);
        if (c.s.courant.bombesNiveau === 0)
            marquer(c.s, c.r, "PATTES_NUES", c.maintenant);
        if (c.p.mode === "caravane" && b.temps >= BONUS_MINUTE)
            marquer(c.s, c.r, "PLUS_VITE_QUE_LA_MECHE", c.maintenant);
    },
    gagne: function (c, e) {
        if (e.mode === "arcade") {
            marquer(c.s, c.r, "TRAVERSEE_DU_PORT", c.maintenant);
            if (e.vaincus >= 6)
                marquer(c.s, c.r, "TOUTES_LES_LANTERNES", c.maintenant);
            if (c.p.continues === 0)
                marquer(c.s, c.r, "SUR_UNE_PIECE", c.maintenant);
            if (c.p.difficulte >= 2)
                marquer(c.s, c.r, "VENT_DE_TEMPETE", c.maintenant);
        } else if (e.mode === "caravane") {
            marquer(c.s, c.r, "CARAVANE_PASSEE", c.maintenant);
        } else if (e.mode === "lune") {
            marquer(c.s, c.r, "LUNE_APAISEE", c.maintenant);
        } else if (e.mode === "entrainement") {
            marquer(c.s, c.r, "REPETITION_GENERALE", c.maintenant);
        } else if (e.mode === "defi") {
            finDefi(c.s, c.r, c.jour);
        }
    },
    fin: function (c) {
        if (c.p.mode === "defi")
            finDefi(c.s, c.r, c.jour);
    }
};

function traiter(s, liste, p, jour, maintenant) {
    if (!s.courant)
        s.courant = nouvelEtat();
    var c = { s: s, r: resultat(), p: p, compte: p.mode !== "entrainement", jour: jour, maintenant: maintenant };
    for (var i = 0; i < liste.length; i++) {
        var e = liste[i];
        if (e && possede(REGLES, e.sorte))
            REGLES[e.sorte](c, e);
    }
    // The gold-lantern count, not the lantern events: a jade lantern at full
    // power and a firecracker with a full stock raise lantern events too.
    if (p.lanternes > s.courant.lanternes) {
        ajouter(s, c.r, "lanternes", p.lanternes - s.courant.lanternes);
        s.courant.lanternes = p.lanternes;
    }
    if (c.compte)
        auMoins(s, c.r, "scoreMax", nombreDe(p.score));
    seuils(s, c.r, maintenant);
    return c.r;
}

function code(s, maintenant) {
    var r = resultat();
    marquer(s, r, "MOTS_DU_VIEUX_PORT", maintenant);
    seuils(s, r, maintenant);
    return r;
}

// The result does not depend on the order of a and b.
function fusionner(a, b) {
    var s = nouveau();
    for (var i = 0; i < LISTE.length; i++) {
        var id = LISTE[i].id, da = possede(a.debloques, id), db = possede(b.debloques, id);
        if (da && db)
            s.debloques[id] = Math.min(a.debloques[id], b.debloques[id]);
        else if (da || db)
            s.debloques[id] = da ? a.debloques[id] : b.debloques[id];
    }
    for (var k = 0; k < STATS.length; k++)
        s.stats[STATS[k]] = Math.max(a.stats[STATS[k]], b.stats[STATS[k]]);
    var vus = a.vus.concat(b.vus);
    for (var v = 0; v < vus.length; v++) {
        if (s.vus.indexOf(vus[v]) < 0)
            s.vus.push(vus[v]);
    }
    s.vus.sort();
    s.stats.especes = Math.max(s.stats.especes, s.vus.length);
    s.jourDefi = a.jourDefi > b.jourDefi ? a.jourDefi : b.jourDefi;
    return s;
}

function texte(s, id) {
    var d = definition(id);
    if (d === undefined)
        return { nom: "", description: "" };
    if (d.cache && !debloque(s, id))
        return { nom: "???", description: /*cle*/ "HIDDEN ACHIEVEMENT" };
    return { nom: d.en[0], description: d.en[1] };
}
