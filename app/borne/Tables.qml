// The high-score tables: in the attract loop, and from the title where left
// and right change the table.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../moteur/borne.js" as Cabinet
import "../ecran/police.js" as Police
import "dessin.js" as Dessin

Item {
    id: root

    property Item vue: null
    readonly property bool choix: vue.scene === "tableau"

    width: 480
    height: 270
    visible: vue.scene === "records" || choix

    Texte {
        readonly property string titre: Langue.t("HIGH SCORES  {mode}",
                                                 { mode: Langue.t(Cabinet.NOMS_MODES[vue.tableRecords]) })

        x: 240 - Math.floor(width / 2)
        y: 28
        texte: root.choix ? "< " + titre + " >" : titre
        style: "ambre"
    }

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 130
        texte: Langue.t("NO SCORES TODAY")
        style: "gris"
        visible: vue.table.length === 0
    }

    LigneAide {
        scene: vue.rediffusable ? "tableau_rediffusion" : "tableau"
        vue: root.vue
        visible: root.choix
    }

    Repeater {
        model: visible ? vue.table : []

        Item {
            readonly property int ligne: 56 + 16 * index
            readonly property bool premier: index === 0

            Ancre {
                ax: 146
                ay: ligne - 5
                nom: Dessin.lanterneRang(index)
                pas: vue.t + 9 * index
            }

            Texte {
                x: 160
                y: ligne
                texte: String(index + 1)
                style: premier ? "jaune" : "gris"
            }

            Texte {
                x: 182
                y: ligne
                texte: modelData.nom
                style: premier ? "jaune" : "blanc"
            }

            Texte {
                x: 218
                y: ligne
                texte: Police.chiffres(modelData.score, 7)
                style: premier ? "jaune" : "blanc"
            }

            Texte {
                x: 288
                y: ligne
                texte: Langue.t("ST{n}", { n: modelData.niveau })
                style: "jade"
            }

            // Its replay is kept: fire or a click plays it.
            Ancre {
                ax: 332
                ay: ligne + 3
                nom: "marque_rediffusion"
                pas: vue.t
                visible: premier && vue.rediffusable
            }
        }
    }
}
