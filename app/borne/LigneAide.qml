// The control help of one screen, centred on x 240 at the screen's height,
// naming the keys or buttons of the family in use as the player bound them.
// On the CONTROLS screen the pad keeps its own layout.
import QtQuick 2.4
import "../ecran"
import "aides.js" as Aides

Aide {
    property Item vue: null
    property string scene: ""
    // Built while shown only: a hidden screen keeps no line of its own.
    readonly property var ligne: vue && visible ? Aides.ligne(scene, vue.famille, vue.liaisons,
                                                              scene === "commandes" ? {} : vue.manette) : null

    y: ligne ? ligne.y : 0
    elements: ligne ? ligne.elements : []
}
