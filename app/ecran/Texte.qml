// One line of text in the pixel font, one unsmoothed picture per character,
// its top-left corner at (x, y). It aligns nothing: callers place it from
// its width.
import QtQuick 2.4
import "police.js" as Police
import "../i18n"

Item {
    id: root

    property string texte: ""
    property string style: "blanc"
    // Language whose wide glyphs are tried first; "" for the current one.
    property string langue: ""
    readonly property bool grand: style === "grand"
    readonly property string majuscules: Police.majuscules(texte)
    readonly property var xs: Police.positions(majuscules, grand)

    width: xs[xs.length - 1]
    height: grand ? 14 : 7

    Repeater {
        model: root.majuscules.length

        Image {
            readonly property string fichier: Police.source(root.majuscules, index, root.style,
                                                            root.langue !== "" ? root.langue : Langue.code)

            x: root.xs[index] - (root.grand ? 2 : 1)
            y: root.grand ? -8 : -4
            smooth: false
            source: fichier
            visible: fichier !== ""
        }
    }
}
