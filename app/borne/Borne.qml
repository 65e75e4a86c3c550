// The cabinet view. For now it carries the step clock: every change of the
// animated `image` is one tick, which turns elapsed time into steps of the
// cabinet and one drawing.
import QtQuick 2.4
import "horloge.js" as Horloge

Item {
    id: root

    // The cabinet record; null until demarrer().
    property var b: null
    property var horloge: Horloge.nouvelle()
    property var cout: Horloge.nouveauCout()
    property int image: 0
    readonly property bool mesure: Qt.application.arguments.indexOf("--ips") >= 0

    function demarrer() {
        b = { scene: "mire" };
        horlogeActive(true);
    }

    // Runs or stops the clock; a stopped clock leaves the cabinet to advance
    // only through explicit pas() calls (captures, automated runs).
    function horlogeActive(oui) {
        horloge.dernier = 0;
        prive.actif = oui;
    }

    // One step of the cabinet and of a running game.
    function pas() {
    }

    // Brings the drawing up to date.
    function dessiner() {
    }

    function mesurer(debut, fin, k) {
        var ligne = Horloge.mesurer(cout, debut, fin, k);
        if (ligne !== "")
            console.log("FANALIS_JS " + ligne + " " + b.scene);
    }

    QtObject {
        id: prive

        property bool actif: false
        property real lu: 0

        // Milliseconds from a reading that never goes backwards.
        function maintenant() {
            lu = Math.max(lu, Date.now());
            return lu;
        }

        function tic() {
            if (root.b === null)
                return;
            var debut = maintenant();
            var k = Horloge.tic(root.horloge, debut);
            for (var i = 0; i < k; i++)
                root.pas();
            if (k > 0)
                root.dessiner();
            if (root.mesure)
                root.mesurer(debut, maintenant(), k);
        }
    }

    NumberAnimation on image {
        from: 0
        to: 1000000
        duration: 16000000
        loops: Animation.Infinite
        running: prive.actif
    }

    onImageChanged: prive.tic()
}
