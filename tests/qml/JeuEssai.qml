// A stand-in game scene for the cabinet view's tests: it holds a real session
// record and, on its next step, raises the events a test puts in `aEmettre`.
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

    signal evenements(var liste)

    function demarrer(o) {
        partie = Partie.creer(o);
    }

    function arreter() {
        partie = null;
    }

    function pas() {
        pasFaits += 1;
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
