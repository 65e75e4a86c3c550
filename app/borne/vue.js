.pragma library
.import "../moteur/borne.js" as Borne
.import "../moteur/partie.js" as Partie
.import "../moteur/stockage.js" as Stockage
.import "../moteur/classements.js" as Classements
.import "../moteur/rediffusion.js" as Rediffusion
.import "../son/catalogue.js" as Catalogue
.import "horloge.js" as Horloge

// The cabinet on screen, as operations over the view `v` (the Borne item):
// it applies the cabinet's orders, steps the cabinet, the banner and the
// game, turns the game's events into cabinet calls, progress, sounds and
// platform calls, and keeps the mirror the drawing reads.

// The scenes where the game scene shows; the game is stepped only in the
// first three.
var SCENES_JEU = ["partie", "demo", "rediffusion", "pause", "continue", "finpartie"];
// Scenes where the game scene drops its game.
var SCENES_SANS_JEU = ["titre", "records", "mire", "tableau"];
// The scenes of a game being played: leaving them for another ends it.
var SCENES_PARTIE = ["partie", "pause", "continue"];
// A replay watched from the tables at 4 steps a step while fire is held.
var ACCELERE = 4;
var DUREE_BANDEAU = 180;
var PHASE_CLIGNOTE = 30;

function jour() {
    return Classements.jour(new Date());
}

function jeuVisible(scene) {
    return SCENES_JEU.indexOf(scene) >= 0;
}

// `langues`: the codes of the available languages, in their list order.
function demarrer(v, langues) {
    var m = v.memoire;
    var b = Borne.creer(m.reglages, m.progression, m.scores);
    b.jour = jour();
    b.surBox = v.surBox;
    b.modeEcran = v.modeEcran;
    b.pistesSon = Catalogue.pistes.length;
    b.langues = [""].concat(langues);
    b.manettes = v.manettes !== null;
    b.rediffusions = m.rediffusions;
    v.b = b;
    rafraichir(v);
}

// The save may have replaced its records (the CRT key, a cloud merge): the
// cabinet works on the save's own records, never on stale ones.
function pointer(v) {
    var b = v.b, m = v.memoire;
    b.reglages = m.reglages;
    b.progression = m.progression;
    b.scores = m.scores;
    b.rediffusions = m.rediffusions;
}

function appliquer(v, ordres) {
    for (var i = 0; i < ordres.length; i++)
        ordre(v, ordres[i]);
    rafraichir(v);
}

function ordre(v, o) {
    var b = v.b, jeu = v.jeu, sons = v.sons, pf = v.plateforme;
    switch (o.sorte) {
    case "depart":
        b.partie = null;
        v.vitesse = o.vitesse || Horloge.VITESSE_PLEINE;
        if (jeu) {
            jeu.demo = false;
            jeu.pratique = o.aidee === true;
            jeu.coeurToujours = o.coeur === "toujours";
            jeu.record = Stockage.meilleur(b.scores, o.mode === "entrainement" ? "arcade" : o.mode);
            jeu.demarrer({ mode: o.mode, niveau: o.niveau, difficulte: o.difficulte, vies: o.vies,
                           graine: o.graine, aides: o.aides, jour: o.jour });
            b.partie = jeu.partie;
        }
        // An aided practice game counts for no achievement and no statistic.
        if (pf && !o.aidee)
            pf.debutPartie(o.mode);
        jouer(v, "depart");
        jouer(v, "voix_pret");
        break;
    case "demo":
        v.vitesse = Horloge.VITESSE_PLEINE;
        if (jeu) {
            jeu.demo = true;
            jeu.pratique = false;
            jeu.coeurToujours = false;
            jeu.record = Stockage.meilleur(b.scores, "arcade");
            jeu.demarrer({ mode: o.mode, niveau: o.niveau, graine: o.graine });
        }
        break;
    case "rediffusion":
        var d = Borne.rediffusionPremiere(b, o.table);
        if (jeu && d) {
            jeu.demo = false;
            jeu.pratique = false;
            jeu.coeurToujours = false;
            jeu.record = Stockage.meilleur(b.scores, d.mode === "entrainement" ? "arcade" : d.mode);
            jeu.regarder(d);
        }
        break;
    case "continuer":
        if (jeu)
            jeu.continuer();
        jouer(v, "reprise");
        break;
    case "pause":
        if (sons)
            sons.pause(o.oui);
        break;
    case "son":
        jouer(v, o.son);
        break;
    case "credit":
    case "refus":
        jouer(v, o.sorte);
        break;
    case "sontest":
        if (sons && o.rang >= 0 && o.rang < Catalogue.pistes.length)
            sons.jouer(Catalogue.pistes[o.rang].id);
        else if (sons)
            sons.arreterMusique();
        break;
    case "reglages":
        garderReglages(v);
        break;
    case "record":
        v.memoire.garderScores();
        if (o.rang === 0) {
            Rediffusion.garderPremiere(v.memoire.rediffusions, o.mode);
            v.memoire.garderRediffusions();
        }
        break;
    case "code":
        if (pf)
            pf.code();
        break;
    case "quitter":
        v.quitter();
        break;
    case "scene":
        if (jeu && SCENES_SANS_JEU.indexOf(o.scene) >= 0)
            jeu.arreter();
        break;
    }
}

function jouer(v, id) {
    if (v.sons)
        v.sons.jouer(id);
}

// The settings are always stored in their validated form; the language
// switches only when its setting changed.
function garderReglages(v) {
    var m = v.memoire;
    var copie = Stockage.lireReglages(Stockage.ecrireReglages(v.b.reglages));
    m.reglages = copie;
    v.b.reglages = copie;
    m.garderReglages();
    if (copie.jeu.langue !== v.langueEnVigueur) {
        v.langueEnVigueur = copie.jeu.langue;
        v.choisirLangue(copie.jeu.langue);
    }
}

function rafraichir(v) {
    var b = v.b;
    if (!b)
        return;
    var change = v.scene !== b.scene;
    if (change)
        changerScene(v, v.scene, b.scene);
    v.rang = b.rang;
    v.t = b.t;
    v.credits = b.credits;
    v.niveauChoisi = b.niveauChoisi;
    v.reussi = b.reussi;
    v.freePlay = b.reglages.jeu.freePlay;
    v.ouvert = v.freePlay || b.credits > 0;
    v.decompte = Math.max(0, b.decompte);
    v.attente = Borne.attendTouche(b);
    v.enPause = b.enPause;
    v.rediffusable = Borne.rediffusionPremiere(b, b.tableRecords) !== null;
    if (b.saisie) {
        v.lettres = b.saisie.lettres.join("");
        v.pos = b.saisie.pos;
        v.scoreSaisie = b.saisie.score;
    }
    if (change || v.tableRecords !== b.tableRecords) {
        v.tableRecords = b.tableRecords;
        var t = b.scores[b.tableRecords];
        v.table = Array.isArray(t) ? t.slice() : [];
        v.modes = b.modes.slice();
        v.options = b.options.slice();
    }
    v.version += 1;
    // Kavio flies in the lower half of a game that plays; a paused replay
    // shows its menu over him.
    var p = v.jeu ? v.jeu.partie : null;
    v.kavioBas = p !== null && !b.enPause && p.joueur.y >= 135 * Partie.U;
    if (v.jeu) {
        v.jeu.secousse = b.reglages.jeu.secousse;
        v.jeu.tirAuto = tirAuto(b.reglages.jeu.tirAuto, v.surBox, v.tactile);
    }
}

function tirAuto(reglage, surBox, tactile) {
    if (reglage === "oui")
        return true;
    if (reglage === "non")
        return false;
    return surBox || tactile;
}

function changerScene(v, ancienne, nouvelle) {
    var b = v.b, pf = v.plateforme;
    // The score goes out when a played game leaves play: CONTINUE? (before a
    // continue resets it), GAME OVER, STAGE CLEAR, the credits, or quitting.
    if (pf && b.partie && (ancienne === "partie" || ancienne === "pause" || ancienne === "continue")
            && nouvelle !== "partie" && nouvelle !== "pause")
        pf.finPartie(b.mode, b.partie);
    if (SCENES_PARTIE.indexOf(ancienne) >= 0 && SCENES_PARTIE.indexOf(nouvelle) < 0)
        garderPartie(v);
    if (nouvelle === "modes" || nouvelle === "tableau")
        b.jour = jour();
    v.scene = nouvelle;
    if (pf)
        pf.scene(nouvelle, b.mode, b.partie);
    musiqueScene(v.sons, nouvelle);
}

// A scene with a loop keeps it going across scenes, a jingle or silence
// replaces it; a scene without an entry lets the music in course go on.
function musiqueScene(sons, scene) {
    var m = Catalogue.musiqueScene(scene);
    if (!sons || m === undefined)
        return;
    var p = Catalogue.piste(m);
    if (p !== undefined && p.type === "musique")
        sons.fond(m);
    else
        sons.assurer(m);
}

// The replay of the game that just ended, kept at once: lost ("fin"),
// completed ("gagne") or quit.
function garderPartie(v) {
    var b = v.b, p = b.partie;
    var fin = !b.quitte && p && (p.etat === "fin" || p.etat === "gagne");
    var d = v.jeu ? v.jeu.terminer(fin ? p.etat : "quitte") : null;
    if (!d)
        return;
    var m = v.memoire;
    if (Rediffusion.garderPartie(m.rediffusions, d, !v.jeu.pratique))
        m.garderRediffusions();
    else
        console.warn("Rediffusion : " + Rediffusion.texte(d).length + " caracteres, plus de "
                     + Rediffusion.TAILLE_MAX + " : non gardee");
}

// The events of one game step, raised from inside jeu.pas().
function evenements(v, liste) {
    var b = v.b, jeu = v.jeu, i, k, sons;
    if (!b)
        return;
    // The demo is silent and leaves no trace; a replay leaves none either,
    // and is heard when watched from the tables.
    if (jeu.demo || jeu.rediffusion) {
        for (i = 0; i < liste.length; i++) {
            if (jeu.demo && (liste[i].sorte === "fin" || liste[i].sorte === "gagne"))
                appliquer(v, Borne.demoFinie(b));
            sons = b.scene === "rediffusion" ? Catalogue.sonsEvenement(liste[i]) : [];
            for (k = 0; k < sons.length; k++)
                jouer(v, sons[k]);
        }
        return;
    }
    var pf = v.plateforme, m = v.memoire;
    if (pf) {
        if (!jeu.pratique)
            pf.evenements(liste, jeu.partie);
        pf.scene(b.scene, b.mode, jeu.partie);
    }
    var progres = false;
    for (i = 0; i < liste.length; i++) {
        var e = liste[i];
        switch (e.sorte) {
        case "vu":
            Stockage.ennemiVu(b.progression, e.ennemi);
            progres = true;
            break;
        case "bilan":
            if (b.mode === "arcade") {
                Stockage.niveauFini(b.progression, e.niveau, jeu.partie.continues, e.vaincu);
                progres = true;
            }
            break;
        case "fin":
            appliquer(v, Borne.partieFinie(b, Partie.continuable(jeu.partie)));
            break;
        case "gagne":
            v.finVaincus = e.vaincus;
            appliquer(v, Borne.partieGagnee(b));
            break;
        }
        sons = Catalogue.sonsEvenement(e);
        for (k = 0; k < sons.length; k++)
            jouer(v, sons[k]);
    }
    if (progres) {
        m.progression = b.progression;
        m.garderProgression();
    }
}

// One step: the cabinet (timeouts, countdowns), the banner, then the game.
function pas(v) {
    var b = v.b, jeu = v.jeu;
    pointer(v);
    appliquer(v, Borne.pas(b));
    avancerBandeau(v);
    if ((b.scene === "partie" || b.scene === "demo") && jeu && jeu.partie) {
        jeu.touches = v.touches;
        jeu.pas();
        if (b.scene === "partie" && jeu.partie && !jeu.demo && v.sons)
            v.sons.fond(Catalogue.musiquePartie(jeu.partie));
    } else if (b.scene === "rediffusion" && !b.enPause && jeu && jeu.partie) {
        var n = v.touches & Partie.B_TIR ? ACCELERE : 1;
        for (var i = 0; i < n && !jeu.rediffusionFinie; i++)
            jeu.pas();
        if (v.sons)
            v.sons.fond(Catalogue.musiquePartie(jeu.partie));
    }
    if (jeu && jeu.partie && jeu.rediffusionFinie)
        appliquer(v, Borne.rediffusionFinie(b));
}

// Steps per second of the clock: a practice game may run slowed; pause,
// CONTINUE? and the menus always run at full speed.
function pasParSeconde(v) {
    return v.b && v.b.scene === "partie" ? Horloge.PAR_SECONDE * v.vitesse / Horloge.VITESSE_PLEINE : Horloge.PAR_SECONDE;
}

function dessiner(v) {
    rafraichir(v);
    if (v.jeu && jeuVisible(v.scene))
        v.jeu.dessiner();
    v.clignote = clignote(v.t);
}

function clignote(t) {
    return Math.floor(t / PHASE_CLIGNOTE) % 2 === 0;
}

// An unlock, for a platform that does not announce unlocks itself.
function debloque(v, id) {
    if (v.plateforme && v.plateforme.notifie)
        return;
    v.fileSucces.push(id);
}

// Each achievement is shown for 180 steps, one after the other, with one
// step without banner between two.
function avancerBandeau(v) {
    if (v.bandeauPas > 0) {
        v.bandeauPas -= 1;
        if (v.bandeauPas === 0)
            v.bandeau = "";
    } else if (v.fileSucces.length > 0) {
        v.bandeau = v.fileSucces.shift();
        v.bandeauPas = DUREE_BANDEAU;
        jouer(v, "code");
    }
}
