// Every kind of fault the box's API check must refuse, each announced on its
// own line; api.js --attendus fails on a fault not announced or one missed.
import QtQuick 2.4
import QtMultimedia 5.4
import Qt.labs.settings 1.0
import fbx.application 1.0 as Boite
import "outils.js" as Outils

Item {
    id: root

    required property int n // refus: required-property
    property Item cible: null
    property Annonce voisin: null

    enum Sorte { Un, Deux } // refus: enum-declaration

    signal touche(Item item)

    function essayer(v) {
        Qt.callLater(essayer); // refus: Qt.callLater
        reglages.setValue("cle", v); // refus: reglages.setValue
        cible.containmentMask = null; // refus: cible.containmentMask
        voisin.cible.containmentMask = null; // refus: voisin.cible.containmentMask
        var t = new Map(); // refus: Map is Qt 5.12
        var o = Object.assign({}, t); // refus: Object.assign
        var p = Object.frobnicate(o); // refus: Object.frobnicate is not in the box's JavaScript
        var l = [1, 2].find(function (x) { return x > 1; }); // refus: .find()
        var s = String(l).startsWith("1"); // refus: .startsWith()
        var i = Array.prototype.includes.call([s], 1); // refus: Array.prototype.includes
        var e = Number.isInteger(v) ? v : 0; // refus: Number.isInteger
        e = Math.trunc(e); // refus: Math.trunc
        return Outils.arrondir(p + i + e);
    }

    // At the box's own versions: accepted.
    function accepter() {
        root.grabToImage(function () {});
        var o = { cle: Qt.hsva(0, 0, 0, 1) };
        return o.hasOwnProperty("cle") ? o.cle.toString() : "";
    }

    containmentMask: null // refus: containmentMask is QtQuick 2.11
    Keys.onPressed: event.accepted = event.matches(0)
    Keys.onShortcutOverride: event.accepted = true // refus: Keys.onShortcutOverride is Qt 5.9

    Shortcut { } // refus: type Shortcut is QtQuick 2.5
    Oubliee { } // refus: type Oubliee is not listed in the qmldir

    Settings {
        id: reglages
    }

    Boite.Settings {
        id: boite

        onReady: boite.ecrire("cle") // refus: boite.ecrire is the desktop stand-in's own
    }

    Audio {
        onPlaylistChanged: root.essayer(0) // refus: onPlaylistChanged is QtMultimedia 5.6
    }

    MouseArea {
        onClicked: root.essayer(mouse.source) // refus: mouse.source is QtQuick 2.7
    }

    Text {
        font.kerning: false // refus: font.kerning is Qt 5.10
    }

    Connections {
        target: root
        function onTouche(item) { } // refus: function-handler-in-Connections
    }

    component Carre: Rectangle { } // refus: inline-component

    Component.onCompleted: Qt.exit(0) // refus: Qt.exit
}
