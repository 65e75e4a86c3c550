.pragma library
// The game scene's own rules, over its drawing state `s` (poses, lean, shake,
// flashes) and the session it reads: what a step's events change, which
// picture each object shows. The atlas `a` (table, image, images) is passed
// in, so that the rules run without the pictures.
.import "../moteur/partie.js" as Partie
.import "../moteur/ia.js" as Ia
.import "../moteur/niveaux.js" as Niveaux
.import "effets.js" as Effets

// Offsets of the shaken world, one per step, times the shake's strength.
var VIBRATION = [[1, 0], [-1, 1], [0, -1], [1, 1], [-1, 0], [1, -1], [0, 1], [-1, -1]];

// Kavio's lean notch, -2..2, as a sprite suffix.
var PENCHES = ["_g2", "_g1", "", "_d1", "_d2"];
// His flight and shot pictures by slow flight (0, 1) and lean notch + 2,
// written once so that drawing builds no names.
var VOL = [[], []];
var TIR = [[], []];
(function () {
    var bases = ["joueur", "joueur_lent"];
    for (var l = 0; l < 2; l++)
        for (var k = 0; k < PENCHES.length; k++) {
            VOL[l].push(bases[l] + PENCHES[k]);
            TIR[l].push(bases[l] + "_tir" + PENCHES[k]);
        }
})();
var PHASES = ["", "_p1", "_p2", "_p3"];
// A pickup's picture by its kind.
var NOMS_BONUS = { or: "bonus_or", jade: "bonus_jade", petard: "bonus_petard", petite: "bonus_petite" };

// Strength and steps of the shake each event kind gives.
var SECOUSSES = {
    bombe: [3, 40],
    touche: [4, 30],
    boss_detruit: [5, 90],
    phase: [2, 24],
    boss: [1, 60]
};
// Steps of the white flash over the zone.
var FLASHS = { touche: 12, boss_detruit: 16 };

// A boss's shared hit flash: at most one every 20 steps, 2 steps long.
var FLASH_BOSS_ECART = 20;
var FLASH_BOSS_DUREE = 2;
// Steps before a salvo during which a shooter shows its charge.
var CHARGE = 12;
// Steps of the shot pose after a salvo: 3 frames of 2 steps.
var POSE_TIR = 6;
// Steps of waiting before the lean moves one notch.
var ATTENTE_PENCHE = 4;

function nouvelEtat() {
    var s = {};
    vider(s);
    return s;
}

// Back to a fresh game: no pose, lean, shake or flash under way.
function vider(s) {
    s.dernierTir = -100;
    s.retour = -1000;
    s.lancer = -1000;
    s.victoire = -1000;
    s.finVictoire = -1000;
    s.enVictoire = false;
    s.penche = 0;
    s.attentePenche = 0;
    s.force = 0;
    s.reste = 0;
    s.dureeSecousse = 0;
    s.flash = 0;
    s.flashBoss = -100;
}

// Strength of the shake now: it fades with the steps left.
function amplitude(s) {
    return s.reste > 0 ? Math.ceil(s.force * s.reste / s.dureeSecousse) : 0;
}

// A new shake wins unless it is weaker than the current one, or as strong but
// shorter than what is left of it.
function secouer(s, f, d) {
    var actuelle = amplitude(s);
    if (f < actuelle || (f === actuelle && d < s.reste))
        return;
    s.force = f;
    s.reste = d;
    s.dureeSecousse = d;
}

// The input of one step, written into `entree`: the pilot's bits in the demo,
// else the held bits with fire added by auto fire, and the pointer.
function entreeDuPas(entree, p, demo, touches, tirAuto, cible) {
    if (demo) {
        entree.touches = Ia.decider(p);
        entree.cible = null;
    } else {
        entree.touches = tirAuto ? touches | Partie.B_TIR : touches;
        entree.cible = cible;
    }
    return entree;
}

// One step of the drawing state: shake and flash count down, the lean
// follows Kavio's own one notch every 4 steps.
function vieillir(s, p) {
    if (s.reste > 0)
        s.reste -= 1;
    if (s.flash > 0)
        s.flash -= 1;
    var j = p.joueur;
    var cible = j.mort > 0 ? 0 : 2 * j.inclinaison;
    if (s.penche === cible) {
        s.attentePenche = 0;
    } else if (++s.attentePenche >= ATTENTE_PENCHE) {
        s.penche += s.penche < cible ? 1 : -1;
        s.attentePenche = 0;
    }
}

// What one event does to the drawing state; true for a refused firecracker
// (the head-up display flashes its BOMBS label).
function reagir(s, p, e) {
    switch (e.sorte) {
    case "tir": s.dernierTir = p.pas; break;
    case "reapparition": s.retour = p.pas; break;
    case "bombe": s.lancer = p.pas; break;
    case "boss_detruit": s.victoire = p.pas; break;
    }
    var sec = SECOUSSES[e.sorte];
    if (sec)
        secouer(s, sec[0], sec[1]);
    else if (e.sorte === "detruit" && Effets.LOURDS[e.ennemi])
        secouer(s, 2, 12);
    if (FLASHS[e.sorte])
        s.flash = FLASHS[e.sorte];
    return e.sorte === "bombe_vide";
}

function existe(a, nom) {
    return a.table.img.hasOwnProperty(nom);
}

// The name of sprite `nom` followed by `suffixe` when the atlas has it, else
// "". Names are built once each (the program has one atlas).
var variantes = {};
function variante(a, nom, suffixe) {
    var v = variantes[nom];
    if (v === undefined)
        v = variantes[nom] = {};
    var r = v[suffixe];
    if (r === undefined)
        r = v[suffixe] = existe(a, nom + suffixe) ? nom + suffixe : "";
    return r;
}

// Steps an animation lasts: frames times steps per frame.
function duree(a, nom) {
    return existe(a, nom) ? a.images(nom) * a.table.img[nom][5] : 0;
}

function victorieux(s, p) {
    return p.bossEtat === "explosion"
        || (p.etat === "bilan" && p.bilan !== null && p.bilan.vaincu && s.victoire > -1000);
}

// Kavio's picture at step t, into `o` (nom, image, retour: the comeback pose,
// which does not blink). Leaving the victory marks when its reversal starts.
function pose(s, p, t, a, o) {
    o.retour = false;
    var v = victorieux(s, p);
    if (s.enVictoire && !v)
        s.finVictoire = t;
    s.enVictoire = v;
    if (t - s.retour < duree(a, "joueur_retour")) {
        o.nom = "joueur_retour";
        o.image = a.image(o.nom, t - s.retour);
        o.retour = true;
    } else if (t - s.lancer < duree(a, "joueur_bombe")) {
        o.nom = "joueur_bombe";
        o.image = a.image(o.nom, t - s.lancer);
    } else if (v) {
        var age = t - s.victoire;
        o.nom = age < duree(a, "joueur_victoire_debut") ? "joueur_victoire_debut" : "joueur_victoire";
        o.image = a.image(o.nom, age);
    } else if (t - s.finVictoire < duree(a, "joueur_victoire_debut")) {
        o.nom = "joueur_victoire_debut";
        o.image = a.images(o.nom) - 1 - a.image(o.nom, t - s.finVictoire);
    } else {
        var lent = p.joueur.lent ? 1 : 0;
        var vol = a.image(VOL[lent][s.penche + 2], t);
        if (t - s.dernierTir < POSE_TIR) {
            o.nom = TIR[lent][s.penche + 2];
            o.image = vol * 3 + Math.floor((t - s.dernierTir) / 2);
        } else {
            o.nom = VOL[lent][s.penche + 2];
            o.image = vol;
        }
    }
    return o;
}

// Steps before the boss's next salvo while it fights and Kavio flies, else 99.
function feuBoss(p) {
    var b = p.boss;
    if (b === null || p.bossEtat !== "combat" || p.joueur.mort > 0 || b.feux.length === 0)
        return 99;
    var f = b.feux[0];
    for (var i = 1; i < b.feux.length; i++)
        f = Math.min(f, b.feux[i]);
    return f;
}

// Whether the shared boss flash shows at step t; a hit boss or part restarts
// it once 20 steps have passed since the last one.
function flashBoss(s, e, t) {
    if (e.boss && e.touche >= 2 && t - s.flashBoss >= FLASH_BOSS_ECART)
        s.flashBoss = t;
    return t - s.flashBoss < FLASH_BOSS_DUREE;
}

// An enemy's picture at step t into `o` (nom, image), or false when it is not
// drawn (dead, unless it is the exploding boss body). `feu` is feuBoss(p).
function ennemi(s, p, e, t, feu, a, o) {
    var corps = e === p.boss;
    var explose = corps && p.bossEtat === "explosion";
    if (e.pv <= 0 && !explose)
        return false;
    var nom = e.img, age = t + 7 * e.id, v;
    if (e.boss && p.phase >= 1 && (v = variante(a, nom, PHASES[p.phase])) !== "")
        nom = v;
    var eclair = e.boss ? flashBoss(s, e, t) : e.touche >= 2;
    if (explose) {
        nom = variante(a, e.img, "_mort") || e.img;
        age = t - s.victoire;
        eclair = false;
    } else if (corps && feu < CHARGE && !eclair && (v = variante(a, nom, "_charge")) !== "") {
        nom = v;
        age = CHARGE - 1 - feu;
    } else if (!corps && e.motif !== "" && e.feu < CHARGE && p.joueur.mort === 0 && Partie.dansBandeDeTir(e)
               && (v = variante(a, nom, "_charge")) !== "") {
        nom = v;
        age = CHARGE - 1 - e.feu;
    } else if (e.pv * 2 < e.pvMax && (v = variante(a, nom, "_abime")) !== "") {
        nom = v;
    }
    if (eclair && (v = variante(a, nom, "_flash")) !== "")
        nom = v;
    o.nom = nom;
    o.image = a.image(nom, age);
    return true;
}

// The sprites decoded ahead when the scene is made: all but the backdrops
// (and the cabinet's full-screen pictures) and the bosses, which come with
// their stage.
function prechargees(a) {
    var l = [];
    for (var nom in a.table.img)
        if (!/^(fond_|titre_|voile|boss)/.test(nom))
            l.push(nom);
    return l;
}

// The sprites of stage n's boss: boss<n> and boss<n>_...
function spritesBoss(a, n) {
    var l = [], base = "boss" + n;
    for (var nom in a.table.img)
        if (nom === base || nom.indexOf(base + "_") === 0)
            l.push(nom);
    return l;
}

// The three layers of a decor.
function couches(decor) {
    return ["fond_" + decor + "_loin", "fond_" + decor + "_milieu", "fond_" + decor + "_pres"];
}

// Frame of every backdrop layer at step t.
function imageDecor(t) {
    return Math.floor(t / 14) % 4;
}

// The decor that follows stage n (stage 1's after the last).
function decorSuivant(n) {
    return Niveaux.NIVEAUX[n % Niveaux.NIVEAUX.length].decor;
}

// Frame of the white flash over the zone, or -1 for none: the firecracker's
// first 30 steps, else the hit flash.
function eclair(s, p) {
    var age = Partie.REGLES.bombe - p.bombe;
    if (p.bombe > 0 && age < 30)
        return age;
    if (s.flash > 0)
        return 16 - s.flash;
    return -1;
}

// The animated bullet of each colour; each of its frames also exists as a
// still picture, balle<c>_<k>.
var BALLES = ["balle0", "balle1"];

// Which still picture a bullet shows: colour x frames + its frame at its age.
function imageBalle(a, b) {
    return b.c * a.images(BALLES[0]) + a.image(BALLES[b.c], b.t);
}

// The one mark over the play zone, a text key or "" for none: DEMO in the
// demo and REPLAY in a replay, on during alternate 30-frame periods;
// PRACTICE all through an aided practice game.
function marque(demo, rediffusion, pratique, image) {
    if (demo || rediffusion)
        return Math.floor(image / 30) % 2 !== 0 ? "" : (rediffusion ? /*cle*/ "REPLAY" : /*cle*/ "DEMO");
    return pratique ? /*cle*/ "PRACTICE" : "";
}

// The hits taken shown under the mark of an invincible practice game, -1 for none.
function coupsMontres(p, pratique) {
    return pratique && p.aides.invincible ? p.coups : -1;
}

// Which centre message shows: "" none, "depart" (stage and name), "pret",
// "alerte", "bravo", "fuite", "go".
function message(p) {
    if (p.etat === "depart")
        return p.minuteur > 50 ? "depart" : "pret";
    if (p.bossEtat === "alerte" && Math.floor(p.bossMinuteur / 15) % 2 === 1)
        return "alerte";
    if (p.etat === "bilan")
        return p.bilan !== null && p.bilan.vaincu ? "bravo" : "fuite";
    if (p.etat === "jeu" && p.t <= 40 && p.boss === null)
        return "go";
    return "";
}

// The tally panel shows from the tally's 41st step to its end.
function bilanVisible(p) {
    return p.etat === "bilan" && p.bilan !== null && p.minuteur < 200;
}

function ligne(l, n, cle, valeur, style) {
    l[n].cle = cle;
    l[n].valeur = valeur;
    l[n].style = style;
    return n + 1;
}

// The panel's lines into `l` (records cle, valeur, style, at least 5 of
// them); returns how many. `chiffres(n, k)` writes n on k digits.
function lignesBilan(p, chiffres, l) {
    var b = p.bilan, n = 0;
    n = ligne(l, n, /*cle*/ "LANTERNS", chiffres(b.lanternes, 7), "blanc");
    n = ligne(l, n, /*cle*/ "BOMBS", chiffres(b.petards, 7), "blanc");
    n = ligne(l, n, /*cle*/ "NO MISS", chiffres(b.sansPerte, 7), "blanc");
    if (b.caravane && p.niveau === Niveaux.NIVEAUX.length)
        n = ligne(l, n, /*cle*/ "TIME BONUS", chiffres(b.temps, 7), "blanc");
    else if (b.caravane)
        n = ligne(l, n, /*cle*/ "TIME", Partie.chrono(p), "blanc");
    return ligne(l, n, /*cle*/ "TOTAL", chiffres(b.total, 7), "jaune");
}
