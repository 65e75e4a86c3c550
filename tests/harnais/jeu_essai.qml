// A demo game on the native screen, to watch, capture and measure until the
// cabinet view shows the game. With `crt` off the window shows the native
// pixels as they are (1:1 in a 480 x 270 window). The clock stays stopped until `horloge` is set;
// drivers step by hand with avancer(). The helpers put a session in a known
// situation and read back what is drawn.
import QtQuick 2.4
import "qrc:/app/ecran"
import "qrc:/app/jeu"
import "qrc:/app/moteur/partie.js" as Partie

Item {
    id: root

    objectName: "essai"

    // One step and one drawing per displayed frame while set.
    property bool horloge: false
    property int tic: 0
    property bool crt: false

    function demarrer(o, demo) {
        jeu.demo = demo;
        jeu.demarrer(o);
    }

    // n steps, then one drawing.
    function avancer(n) {
        for (var i = 0; i < n; i++)
            jeu.pas();
        jeu.dessiner();
    }

    // No wave left to enter, nothing on screen, Kavio untouchable.
    function calme() {
        var p = jeu.partie;
        p.entrees = [];
        p.ennemis = [];
        p.balles = [];
        p.bonus = [];
        p.tirs = [];
        p.joueur.invul = 1000000;
    }

    function ajouterEnnemi(sorte, x, y) {
        var e = Partie.nouvelEnnemi(jeu.partie, sorte, Math.round(x * 256), Math.round(y * 256), null);
        return JSON.stringify({ img: e.img, id: e.id });
    }

    function ajouterBalle(x, y, c) {
        Partie.poserBalle(jeu.partie, Math.round(x * 256), Math.round(y * 256), 64, 0, c, 0, 0);
    }

    // Tops the bullets up to the most the session holds, slow ones from the
    // top of the zone, spread across it (the stress of the benchmark).
    function remplir() {
        var p = jeu.partie;
        while (p.balles.length < Partie.REGLES.ballesMax) {
            prive.rayon = (prive.rayon + 37) & 255;
            Partie.poserBalle(p, (20 + (prive.rayon * 200 >> 8)) * 256, 10 * 256, 40 + (prive.rayon >> 1),
                              160 + (prive.rayon & 63), prive.rayon & 1, 0, 0);
        }
        p.joueur.invul = 1000;
    }

    function ajouterTir(x, y) {
        jeu.partie.tirs.push({ x: Math.round(x * 256), y: Math.round(y * 256), vx: 0, vy: 0, degat: 1,
                               sorte: "petard" });
    }

    // Runs a statement over the session `p`, the scene `jeu` and the session
    // module `Partie` (test fixtures); returns its result as JSON.
    function executer(code) {
        var f = new Function("p", "jeu", "Partie", code);
        var r = f(jeu.partie, jeu, Partie);
        return r === undefined ? "" : JSON.stringify(r);
    }

    // What the scene item `nom` ("zone", "effets", "hud", "monde") shows: for
    // each visible sprite, picture or text inside it, its name and frame (and
    // atlas entry), picture or text, and place in that item.
    function dessines(nom) {
        var l = [], parent = trouver(jeu, nom);
        lister(parent, 0, 0, l);
        return JSON.stringify({ x: parent.x, y: parent.y, objets: l });
    }

    function lister(item, x0, y0, l) {
        var enfants = item.children;
        for (var i = 0; i < enfants.length; i++) {
            var o = enfants[i], x = x0 + o.x, y = y0 + o.y;
            if (!o.visible)
                continue;
            if (o.nom !== undefined)
                l.push({ nom: o.nom, image: o.image, d: o.d, x: x, y: y });
            else if (o.texte !== undefined)
                l.push({ texte: o.texte, style: o.style, x: x, y: y, largeur: o.width });
            else if (o.source !== undefined)
                l.push({ source: String(o.source), x: x, y: y });
            else
                lister(o, x, y, l);
        }
    }

    // The pictures decoded ahead, each with its loading status.
    function precharges() {
        var l = [], enfants = trouver(jeu, "prechargement").children;
        for (var i = 0; i < enfants.length; i++)
            if (enfants[i].source !== undefined)
                l.push({ source: String(enfants[i].source), pret: enfants[i].status === Image.Ready });
        return JSON.stringify(l);
    }

    function trouver(item, nom) {
        if (item.objectName === nom)
            return item;
        for (var i = 0; i < item.children.length; i++) {
            var r = trouver(item.children[i], nom);
            if (r !== null)
                return r;
        }
        return null;
    }

    width: 480
    height: 270

    QtObject {
        id: prive

        property int rayon: 0
    }

    Ecran {
        objectName: "ecran"
        anchors.fill: parent
        reglages: root.crt ? null : { actif: false, balayage: 0, lueur: 0, courbure: 0, masque: 0, vignette: 0 }

        Jeu {
            id: jeu

            objectName: "jeu"
        }
    }

    NumberAnimation on tic {
        from: 0
        to: 1000000
        duration: 16000000
        loops: Animation.Infinite
        running: root.horloge
    }

    onTicChanged: avancer(1)
}
