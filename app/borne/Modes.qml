// The mode menu: one lantern per open mode, the training stage to choose,
// the stage of the day.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "dessin.js" as Dessin

Item {
    property Item vue: null

    width: 480
    height: 270
    visible: vue.scene === "modes"

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 40
        texte: Langue.t("GAME MODE")
        style: "ambre"
    }

    Repeater {
        model: visible ? vue.modes : []

        Item {
            readonly property bool choisie: index === vue.rang
            readonly property int ligne: 80 + 19 * index

            Ancre {
                ax: 160
                ay: ligne - 6
                nom: Dessin.lanterne(choisie)
                pas: vue.t
            }

            Texte {
                x: 170
                y: ligne
                texte: Langue.revision >= 0 ? Dessin.texteMode(modelData, vue.niveauChoisi, vue.b.jour) : ""
                style: Dessin.styleRangee(choisie)
            }
        }
    }

    Ancre {
        ax: 146
        ay: 81 + 19 * vue.rang
        nom: "curseur"
        pas: vue.t
    }
}
