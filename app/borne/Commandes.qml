// The CONTROLS screen: a lantern per action with its keys and, where the
// host has controllers, its pad button; the row waiting for a key says so.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../moteur/borne.js" as Cabinet
import "aides.js" as Aides
import "commandes.js" as Liaisons
import "dessin.js" as Dessin

Item {
    id: root

    property Item vue: null
    // Pad glyphs of the family in use, or of the most common pad.
    readonly property string famillePad: Aides.estManette(vue.famille) ? vue.famille : "xbox"

    function touches(action) {
        return Liaisons.nomsTouches(vue.liaisons, action).map(function (n) { return Langue.t(n); }).join("  ");
    }

    width: 480
    height: 270
    visible: vue.scene === "commandes"

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 12
        texte: Langue.t("CONTROLS")
        style: "ambre"
    }

    Repeater {
        model: root.visible ? Cabinet.LIGNES_COMMANDES : []

        Item {
            readonly property bool choisie: index === vue.rang
            readonly property int ligne: 30 + 15 * index
            readonly property bool action: Liaisons.ACTIONS.indexOf(modelData) >= 0
            readonly property string bouton: action && vue.manettes ? Liaisons.boutonDe(vue.manette, [modelData]) : ""
            readonly property bool glyphe: bouton !== "" && (bouton.indexOf("croix_") === 0
                                                             || Aides.GLYPHES.indexOf(bouton) >= 0)

            Ancre {
                ax: 50
                ay: ligne - 5
                nom: Dessin.lanterne(choisie)
                pas: vue.t
            }

            Texte {
                x: 60
                y: ligne
                texte: Langue.t(Cabinet.LIBELLES_COMMANDES[modelData])
                style: Dessin.styleRangee(choisie)
            }

            Texte {
                x: 196
                y: ligne
                texte: !action ? "" : (choisie && vue.attente ? (vue.clignote ? Langue.t("PRESS A KEY") : "")
                                                              : root.touches(modelData))
                style: choisie ? "blanc" : "gris"
            }

            Ancre {
                ax: 424
                ay: ligne
                nom: !glyphe ? "" : (bouton.indexOf("croix_") === 0 ? "glyphe_croix"
                                                                   : "glyphe_" + root.famillePad + "_" + bouton)
                pas: vue.t
                visible: glyphe
            }

            // The triggers have no glyph of their own.
            Texte {
                x: 418
                y: ligne
                texte: bouton !== "" && !glyphe ? bouton.toUpperCase() : ""
                style: "gris"
            }
        }
    }

    Ancre {
        ax: 36
        ay: 31 + 15 * vue.rang
        nom: "curseur"
        pas: vue.t
    }

    LigneAide {
        vue: root.vue
        scene: "commandes"
    }
}
