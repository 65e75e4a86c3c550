// One looping backdrop layer: two copies of the frame stacked vertically, so
// that the picture scrolls down by `decalage` pixels and wraps.
import QtQuick 2.4
import "../ecran"

Item {
    id: root

    property string nom: ""
    property int decalage: 0
    property int image: 0
    readonly property int bas: ((decalage % height) + height) % height

    width: 480
    height: 270

    Sprite {
        y: root.bas - root.height
        nom: root.nom
        image: root.image
    }

    Sprite {
        y: root.bas
        nom: root.nom
        image: root.image
    }
}
