// Games played by the demo pilot as a player would play them, recorded as
// their replays: the pilot chooses every 6 steps (ten times a second) and its
// keys stay held in between; for 120 steps out of every 1,200 the pointer
// steers instead, moving on every step as a dragged mouse does, fire held;
// each game over takes a continue while any is left.
import QtQml 2.2
import "qrc:/app/moteur/partie.js" as Partie
import "qrc:/app/moteur/ia.js" as Ia
import "qrc:/app/moteur/rediffusion.js" as Rediffusion

QtObject {
    readonly property int cadence: 6

    // { texte, pas, score } of one game of at most `max` steps.
    function jouer(o, pointeur, continues, max, version) {
        var p = Partie.creer(o), r = Rediffusion.enregistrer(o, version, false);
        var e = { touches: 0, cible: null }, point = { x: 0, y: 0 };
        while (p.pas < max) {
            if (pointeur && p.pas % 1200 >= 1080) {
                point.x = 120 + 70 * Math.cos(p.pas / 19);
                point.y = 190 + 40 * Math.sin(p.pas / 23);
                e.touches = Partie.B_TIR;
                e.cible = point;
            } else {
                if (p.pas % cadence === 0 || e.cible)
                    e.touches = Ia.decider(p);
                e.cible = null;
            }
            Partie.pas(p, e);
            Rediffusion.noter(r, p, e);
            if (p.etat === "fin" && continues-- > 0) {
                Partie.continuer(p);
                Rediffusion.noterContinue(r);
            } else if (p.etat === "fin" || p.etat === "gagne") {
                break;
            }
        }
        var issue = p.etat === "fin" || p.etat === "gagne" ? p.etat : "quitte";
        return { texte: Rediffusion.texte(Rediffusion.terminer(r, p, issue)), pas: p.pas, score: p.score };
    }

    function verifier(t) {
        return Rediffusion.verifier(t).ligne;
    }

    // A replay's inputs read back, and also recorded again on a session that
    // does not move: the difference is what recording adds to each step.
    function relire(t, noter) {
        var d = Rediffusion.lire(t).d;
        var p = Partie.creer(Rediffusion.options(d)), r = Rediffusion.enregistrer(Rediffusion.options(d), "banc", false);
        var l = Rediffusion.lecteur(d), e;
        while ((e = Rediffusion.suivante(l)) !== null) {
            if (noter)
                Rediffusion.noter(r, p, e);
        }
        return r.pas;
    }
}
