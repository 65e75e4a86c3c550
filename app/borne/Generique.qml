// The end credits: four firework bouquets out of step, Kavio in triumph and
// a column of lines rising from the bottom.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../ecran/sprites.js" as Sprites
import "dessin.js" as Dessin

Item {
    id: root

    property Item vue: null
    readonly property var bouquets: [["bouquet_rouge", 70, 70], ["bouquet_jade", 400, 60],
                                     ["bouquet_or", 120, 150], ["bouquet_lotus", 360, 140]]

    width: 480
    height: 270
    visible: vue.scene === "generique"

    Repeater {
        model: visible ? root.bouquets : []

        Ancre {
            ax: modelData[1]
            ay: modelData[2]
            nom: modelData[0]
            pas: Dessin.pasBouquet(vue.t, index, Sprites.images(nom))
        }
    }

    Ancre {
        readonly property var place: Dessin.kavioGenerique()

        ax: place.x
        ay: place.y
        nom: Dessin.KAVIO_GENERIQUE
        pas: vue.t
    }

    Item {
        objectName: "colonne"
        x: Dessin.COLONNE_GENERIQUE
        y: Dessin.hautGenerique(vue.t)

        Repeater {
            model: root.visible ? Dessin.lignesGenerique(vue.finVaincus) : []

            Texte {
                y: 21 * index
                // The game's name is never translated.
                texte: index === 0 ? modelData : (modelData === "" ? "" : Langue.t(modelData, { n: vue.finVaincus }))
                style: index === 0 ? "ambre" : "blanc"
            }
        }
    }
}
