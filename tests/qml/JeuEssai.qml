// A stand-in game scene for the cabinet view's tests: it holds a real session
// record and, on its next step, raises the events a test puts in `aEmettre`.
// A played game's replay is a record of its options, each replay watched is
// kept in `regardees` and ends after the steps a test puts in `pasRediffusion`.
import QtQuick 2.4
import "qrc:/app/moteur/partie.js" as Partie

Item {
    property var partie: null
    property bool demo: false
    property bool pratique: false
    property bool coeurToujours: false
    property int record: 0
    property int touches: 0
    property var cible: null
    property bool tirAuto: false
    property bool secousse: true
    property var aEmettre: null
    property int pasFaits: 0
    property int dessins: 0
    property var options: null
    property bool rediffusion: false
    property bool rediffusionFinie: false
    property int pasRediffusion: 3
    property var regardees: []
    property int continues: 0

    signal evenements(var liste)

    function demarrer(o) {
        partie = Partie.creer(o);
        options = demo ? null : o;
        rediffusion = false;
        rediffusionFinie = false;
    }

    function regarder(d) {
        partie = Partie.creer(d);
        options = null;
        regardees.push(d);
        rediffusion = true;
        rediffusionFinie = false;
    }

    function continuer() {
        continues += 1;
        Partie.continuer(partie);
    }

    // The options stand in for the replay's header; the end is the session's.
    function terminer(issue) {
        var o = options;
        options = null;
        if (!o)
            return null;
        return { format: 1, jeu: "fanalis", version: "essai", mode: o.mode, niveau: o.niveau, difficulte: o.difficulte,
                 vies: o.vies, graine: o.graine, tirAuto: false, jour: o.jour, entrees: "", continues: [], empreintes: [],
                 fin: { pas: 0, score: partie ? partie.score : 0, niveau: partie ? partie.niveau : 1, issue: issue,
                        empreinte: 0 } };
    }

    function arreter() {
        partie = null;
        rediffusion = false;
        rediffusionFinie = false;
    }

    function pas() {
        pasFaits += 1;
        if (rediffusion && --pasRediffusion <= 0)
            rediffusionFinie = true;
        if (aEmettre) {
            var l = aEmettre;
            aEmettre = null;
            evenements(l);
        }
    }

    function dessiner() {
        dessins += 1;
    }

    width: 480
    height: 270

    Rectangle {
        anchors.fill: parent
        color: "#305070"
    }
}
