// The gallery: the enemies met and the bosses beaten, one lantern each, the
// one chosen shown large.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "dessin.js" as Dessin

Item {
    id: root

    property Item vue: null
    readonly property var sujets: visible && vue.version >= 0 && vue.b ? vue.b.galerie : []
    readonly property int montre: sujets.length > 0 ? vue.rang % sujets.length : 0

    width: 480
    height: 270
    visible: vue.scene === "galerie"

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 20
        texte: Langue.t("GALLERY")
        style: "ambre"
    }

    Repeater {
        model: root.visible ? root.sujets : []

        Item {
            readonly property bool choisie: index === root.montre
            readonly property int ligne: 44 + 12 * index

            Ancre {
                ax: 60
                ay: ligne - 6
                nom: Dessin.lanterne(choisie)
                pas: vue.t
            }

            Texte {
                x: 70
                y: ligne
                texte: Langue.t(modelData.nom)
                style: Dessin.styleRangee(choisie)
            }
        }
    }

    Ancre {
        ax: Dessin.SUJET_GALERIE[0]
        ay: Dessin.SUJET_GALERIE[1]
        nom: root.sujets.length > 0 ? root.sujets[root.montre].img : ""
        pas: vue.t
        visible: root.sujets.length > 0
    }

    Texte {
        x: Dessin.SUJET_GALERIE[0] - Math.floor(width / 2)
        y: Dessin.GALERIE.ligneNom
        texte: root.sujets.length > 0 ? Langue.t(root.sujets[root.montre].nom) : ""
        style: "ambre"
    }

    LigneAide {
        scene: "galerie"
        vue: root.vue
    }
}
