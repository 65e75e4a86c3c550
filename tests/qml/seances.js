.pragma library
// Fixtures shared by the session cases: sessions put in a known situation.
.import "qrc:/app/moteur/partie.js" as Partie

// Steps the session n times with the same input; returns every event with
// the step that raised it.
function jouer(p, n, entree) {
    var tous = [];
    for (var i = 0; i < n; i++) {
        var ev = Partie.pas(p, entree);
        for (var k = 0; k < ev.length; k++)
            tous.push({ pas: p.pas, t: p.t, e: ev[k] });
    }
    return tous;
}

function sortes(liste, sorte) {
    return liste.filter(function (x) { return x.e.sorte === sorte; }).map(function (x) { return x.e; });
}

// A session in play with no wave left to enter and Kavio untouchable.
function calme(o) {
    var p = Partie.creer(o);
    jouer(p, 120);
    p.entrees = [];
    p.joueur.invul = 1000000;
    return p;
}

// A session whose boss has just begun its combat.
function bossEnCombat(o) {
    var p = calme(o);
    Partie.lancerBoss(p);
    jouer(p, 300);
    return p;
}
