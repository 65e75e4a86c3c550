// The practice screen of training: a lantern and a label per row and the
// choice it holds, as the options show theirs; a word that aided games count
// for nothing; the control help.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../moteur/borne.js" as Cabinet
import "dessin.js" as Dessin

Item {
    id: root

    property Item vue: null

    width: 480
    height: 270
    visible: vue.scene === "pratique"

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 40
        texte: Langue.t("PRACTICE")
        style: "ambre"
    }

    Repeater {
        model: root.visible ? Cabinet.PRATIQUE : []

        Item {
            readonly property bool choisie: index === vue.rang
            readonly property int ligne: Dessin.lignePratique(index)
            readonly property var valeur: vue.version >= 0 ? Cabinet.valeurPratique(vue.b, modelData) : null

            Ancre {
                ax: 130
                ay: ligne - 5
                nom: Dessin.lanterne(choisie)
                pas: vue.t
            }

            Texte {
                x: 140
                y: ligne
                texte: Langue.t(Cabinet.libelle(modelData))
                style: Dessin.styleRangee(choisie)
            }

            Texte {
                x: 360 - width
                y: ligne
                texte: valeur && valeur.cle !== "" ? Langue.t(valeur.cle, { n: valeur.n }) : ""
                style: choisie ? "blanc" : "gris"
            }
        }
    }

    Ancre {
        ax: 116
        ay: Dessin.lignePratique(vue.rang) + 1
        nom: "curseur"
        pas: vue.t
    }

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 180
        visible: vue.version >= 0 && vue.b !== null && Cabinet.pratiqueAidee(vue.b.reglages.entrainement)
        texte: Langue.t("NO ACHIEVEMENTS WITH AIDS")
        style: "gris"
    }

    LigneAide {
        scene: "pratique"
        vue: root.vue
    }
}
