// The control help of one screen, centred on x 240 at the screen's height,
// naming the keys or buttons of the family in use.
import QtQuick 2.4
import "../ecran"
import "aides.js" as Aides

Aide {
    property string scene: ""
    property string famille: "clavier"
    readonly property var ligne: Aides.ligne(scene, famille)

    y: ligne ? ligne.y : 0
    elements: ligne ? ligne.elements : []
}
