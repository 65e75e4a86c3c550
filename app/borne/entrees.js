.pragma library
.import "../moteur/borne.js" as Borne
.import "commandes.js" as Commandes
.import "vue.js" as Vue
.import "../ecran/crt.js" as Crt

// The input entry points of the cabinet view `v`: keys as actions, the mouse
// and the fingers as actions, a steering target and menu taps. Positions are
// native pixels of the 480 x 270 screen.

// Qt's mouse buttons.
var BOUTON_DROIT = 2;
var BOUTON_MILIEU = 4;
// Beyond this many pixels a finger on the title is no long press.
var IMMOBILE = 6;

function enPartie(v) {
    return v.b.scene === "partie";
}

// A replay watched from the tables plays faster while fire is held: the
// left button or a finger holds it too.
function enRediffusion(v) {
    return v.b.scene === "rediffusion";
}

function touche(v, a, appui, repetition) {
    if (!v.b)
        return false;
    var bit = Commandes.bit(a);
    if (bit !== 0)
        v.touches = appui ? (v.touches | bit) : (v.touches & ~bit);
    if (appui)
        Vue.appliquer(v, Borne.action(v.b, a, repetition));
    else
        Borne.relache(v.b, a);
    return true;
}

function appui(v, x, y, bouton) {
    if (!v.b)
        return;
    if (enPartie(v)) {
        touche(v, bouton === BOUTON_DROIT ? "bombe" : (bouton === BOUTON_MILIEU ? "lent" : "tir"), true, false);
        survol(v, x, y);
    } else if (bouton === BOUTON_DROIT) {
        Vue.appliquer(v, Borne.action(v.b, "retour", false));
    } else if (bouton === BOUTON_MILIEU) {
        return;
    } else if (enRediffusion(v)) {
        touche(v, "tir", true, false);
    } else {
        Vue.appliquer(v, Borne.pointe(v.b, x, y));
    }
}

// Any button up lets go of everything the mouse may hold, whatever keys
// hold it too.
function relache(v) {
    touche(v, "tir", false, false);
    touche(v, "bombe", false, false);
    touche(v, "lent", false, false);
}

function survol(v, x, y) {
    if (!v.b)
        return;
    if (enPartie(v)) {
        if (v.jeu)
            v.jeu.cible = { x: Commandes.borner(x - Crt.ZONE_X, 0, Crt.ZONE_LARGEUR), y: Commandes.borner(y, 0, Crt.HAUTEUR) };
    } else {
        Vue.appliquer(v, Borne.survol(v.b, x, y));
    }
}

function glisse(v, x, y) {
    if (v.b && enPartie(v))
        survol(v, x, y);
}

function doigtPose(v, n, x, y, maintenant) {
    if (!v.b)
        return;
    var d = { x0: x, y0: y, x: x, y: y, t0: maintenant, partie: enPartie(v), bombe: false, fait: false };
    v.doigts[n] = d;
    if (d.partie) {
        var zone = Commandes.zoneHud(x, y);
        if (v.principal >= 0 || zone === "bombe") {
            // A second finger, wherever it lands, sets off a firecracker.
            d.bombe = true;
            touche(v, "bombe", true, false);
        } else if (zone === "pause") {
            d.fait = true;
            touche(v, "pause", true, false);
            touche(v, "pause", false, false);
        } else {
            v.principal = n;
            touche(v, "tir", true, false);
            var p = v.jeu ? v.jeu.partie : null;
            if (p)
                v.doigt = { depart: { x: p.joueur.x / 256, y: p.joueur.y / 256 }, debut: { x: x, y: y } };
        }
    } else if (v.principal < 0) {
        v.principal = n;
        if (v.b.scene === "titre")
            v.appuiLong.restart();
        if (enRediffusion(v))
            touche(v, "tir", true, false);
    }
}

function doigtBouge(v, n, x, y) {
    var d = v.doigts[n];
    if (!d)
        return;
    d.x = x;
    d.y = y;
    if (n !== v.principal)
        return;
    if (d.partie) {
        if (v.b.scene === "partie" && v.doigt && v.jeu)
            v.jeu.cible = Commandes.cibleRelative(v.doigt.depart, v.doigt.debut, { x: x, y: y }, Crt.ZONE_LARGEUR, Crt.HAUTEUR);
    } else if (Math.abs(x - d.x0) > IMMOBILE || Math.abs(y - d.y0) > IMMOBILE) {
        v.appuiLong.stop();
    }
}

// x and y are -1 when the finger left the picture: the stroke keeps its
// last reported position.
function doigtLeve(v, n, x, y, maintenant) {
    var d = v.doigts[n];
    if (!d)
        return;
    delete v.doigts[n];
    if (x >= 0) {
        d.x = x;
        d.y = y;
    }
    if (d.bombe)
        touche(v, "bombe", false, false);
    if (n !== v.principal)
        return;
    v.principal = -1;
    v.appuiLong.stop();
    if (d.partie) {
        touche(v, "tir", false, false);
        v.doigt = null;
        if (v.jeu)
            v.jeu.cible = null;
    } else if (!d.fait && v.b) {
        // A finger held on a replay held fire: let go of it, whatever the
        // scene is now.
        touche(v, "tir", false, false);
        if (Commandes.geste(d.x - d.x0, d.y - d.y0, maintenant - d.t0) === "retour")
            Vue.appliquer(v, Borne.action(v.b, "retour", false));
        else
            Vue.appliquer(v, Borne.pointe(v.b, d.x0, d.y0));
    }
}

// 650 ms still on the title: a coin, and nothing more when the finger lifts.
function appuiLong(v) {
    var d = v.principal >= 0 ? v.doigts[v.principal] : undefined;
    if (!d || !v.b || v.b.scene !== "titre")
        return;
    d.fait = true;
    Vue.appliquer(v, Borne.action(v.b, "piece", false));
}

function suspendre(v) {
    v.touches = 0;
    if (v.b && (enPartie(v) || (enRediffusion(v) && !v.b.enPause)))
        Vue.appliquer(v, Borne.action(v.b, "pause", false));
}
