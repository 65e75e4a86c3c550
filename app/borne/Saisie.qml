// The high-score entry: the score and three lantern letters, the one being
// edited blinking under its lantern.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../ecran/police.js" as Police

Item {
    id: root

    property Item vue: null

    width: 480
    height: 270
    visible: vue.scene === "saisie"

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 60
        texte: Langue.t("NEW HIGH SCORE")
        style: "ambre"
    }

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 80
        texte: Police.chiffres(vue.scoreSaisie, 7)
    }

    Repeater {
        model: 3

        Item {
            readonly property int cx: 208 + 32 * index
            readonly property bool editee: index === vue.pos

            Ancre {
                ax: cx
                ay: 127
                nom: "saisie_lanterne"
                pas: vue.t
                visible: editee
            }

            Texte {
                objectName: "lettre" + index
                x: cx - Math.floor(width / 2)
                y: 120
                texte: vue.lettres.charAt(index)
                style: "grand"
                visible: !editee || vue.clignote
            }
        }
    }

    LigneAide {
        scene: "saisie"
        vue: root.vue
    }

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 170
        texte: Langue.t("TOP OR BOTTOM OF LETTER: CHANGE")
        style: "gris"
        visible: vue.famille === "tactile"
    }

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 182
        texte: Langue.t("ELSEWHERE: NEXT")
        style: "gris"
        visible: vue.famille === "tactile"
    }
}
