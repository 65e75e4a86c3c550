// The mode menu: one lantern per open mode, the training stage to choose
// and the PRACTICE mark that opens the practice aids, the stage of the day.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../moteur/borne.js" as Cabinet
import "dessin.js" as Dessin

Item {
    id: root

    property Item vue: null
    readonly property bool entrainement: vue.modes.indexOf("entrainement") >= 0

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

            Texte {
                x: Cabinet.MARQUE_PRATIQUE[0]
                y: ligne
                visible: modelData === "entrainement"
                texte: visible ? Langue.t("PRACTICE") : ""
                style: choisie ? "jade" : "gris"
            }
        }
    }

    LigneAide {
        scene: root.entrainement ? "modes" : ""
        vue: root.vue
    }

    Ancre {
        ax: 146
        ay: 81 + 19 * vue.rang
        nom: "curseur"
        pas: vue.t
    }
}
