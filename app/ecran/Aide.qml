// One line of control help centred on cx: pad glyphs or key names, each with
// what it does.
import QtQuick 2.4
import "../i18n"
// Our Sprite, not Qt Quick's.
import "."
import "aide.js" as Disposition

Item {
    id: root

    property var elements: []
    property int cx: 240
    readonly property var ligne: Langue.revision >= 0 ? Disposition.disposer(elements) : null

    x: cx - Math.floor(width / 2)
    width: ligne.largeur
    height: 7

    Repeater {
        model: root.ligne.parties

        Item {
            x: modelData.x

            Sprite {
                nom: modelData.glyphe
                x: -d[3]
                y: -d[4]
                visible: modelData.glyphe !== ""
            }

            Texte {
                texte: modelData.texte
                style: modelData.style === "" ? "blanc" : modelData.style
                visible: modelData.glyphe === ""
            }
        }
    }
}
