// The options: a lantern and a label per row, and its value: an incense stick
// that burns down with a level, or a text; a language by its own name. The
// rows shown scroll with the one chosen.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../moteur/borne.js" as Cabinet
import "dessin.js" as Dessin

Item {
    id: root

    property Item vue: null
    readonly property int debut: visible && vue.version >= 0 && vue.b ? Cabinet.debutOptions(vue.b) : 0

    width: 480
    height: 270
    visible: vue.scene === "options"

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 14
        texte: Langue.t("OPTIONS")
        style: "ambre"
    }

    Repeater {
        model: root.visible ? Math.min(Cabinet.LIGNES_OPTIONS, vue.options.length - root.debut) : 0

        Item {
            readonly property int rangee: root.debut + index
            readonly property string option: vue.options[rangee]
            readonly property bool choisie: rangee === vue.rang
            readonly property int ligne: 34 + 13 * index
            readonly property var valeur: vue.version >= 0 ? Cabinet.valeurOption(vue.b, option) : ""
            readonly property bool niveau: typeof valeur === "number"
            readonly property bool enLangue: option === "langue" && valeur !== "AUTO"

            Ancre {
                ax: 130
                ay: ligne - 5
                nom: Dessin.lanterne(choisie)
                pas: vue.t
            }

            Texte {
                x: 140
                y: ligne
                texte: Langue.t(Cabinet.libelle(option))
                style: Dessin.styleRangee(choisie)
            }

            Sprite {
                x: 288
                y: ligne - 2
                nom: "encens"
                image: niveau ? valeur : 0
                visible: niveau
            }

            Ancre {
                // The smoke rises from the glowing end to the top of the
                // row, clear of the row above.
                ax: 297 + 4 * (niveau ? valeur : 0)
                ay: ligne + 5
                nom: "fumee"
                pas: vue.t + 5 * rangee
                visible: niveau && valeur > 0
            }

            Texte {
                x: 340 - width
                y: ligne
                texte: niveau || valeur === "" ? ""
                       : (enLangue ? Langue.nom(valeur) : Langue.t(valeur, Cabinet.valeursOption(vue.b, option)))
                langue: enLangue ? valeur : ""
                style: choisie ? "blanc" : "gris"
            }
        }
    }

    Ancre {
        ax: 116
        ay: 35 + 13 * (vue.rang - root.debut)
        nom: "curseur"
        pas: vue.t
    }
}
