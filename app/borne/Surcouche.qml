// Over the frozen game, in the play zone only: the pause menu, the CONTINUE?
// countdown with its burning fuse, GAME OVER or STAGE CLEAR, a replay's pause.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../moteur/borne.js" as Cabinet
import "dessin.js" as Dessin

Item {
    id: root

    property Item vue: null

    x: 120
    width: 240
    height: 270
    clip: true
    readonly property bool pauseRediffusion: vue.scene === "rediffusion" && vue.enPause

    visible: vue.scene === "pause" || vue.scene === "continue" || vue.scene === "finpartie" || pauseRediffusion

    // Screen coordinates inside the clipped zone.
    Item {
        x: -120
        width: 480
        height: 270

        Sprite {
            nom: "voile_fort"
        }

        Item {
            visible: vue.scene === "pause"

            Texte {
                x: 240 - Math.floor(width / 2)
                y: 100
                texte: Langue.t("PAUSE")
                style: "ambre"
            }

            Repeater {
                model: Cabinet.PAUSE.length

                Item {
                    readonly property bool choisie: index === vue.rang
                    readonly property int ligne: 124 + 16 * index

                    Ancre {
                        ax: 190
                        ay: ligne - 6
                        nom: Dessin.lanterne(choisie)
                        pas: vue.t
                    }

                    Texte {
                        x: 200
                        y: ligne
                        texte: Langue.t(Cabinet.PAUSE[index])
                        style: Dessin.styleRangee(choisie)
                    }
                }
            }

            Ancre {
                ax: 176
                ay: 125 + 16 * vue.rang
                nom: "curseur"
                pas: vue.t
            }
        }

        Item {
            visible: root.pauseRediffusion

            Texte {
                x: 240 - Math.floor(width / 2)
                y: 100
                texte: Langue.t("PAUSE")
                style: "ambre"
            }

            LigneAide {
                scene: "rediffusion"
                vue: root.vue
            }

            LigneAide {
                scene: "rediffusion_retour"
                vue: root.vue
            }
        }

        Item {
            id: suite

            readonly property var flamme: Dessin.flamme(vue.decompte)
            readonly property var place: Dessin.dispositionContinue()

            visible: vue.scene === "continue"

            Texte {
                x: 240 - Math.floor(width / 2)
                y: 30
                texte: Langue.t("CONTINUE?")
                style: "ambre"
            }

            Ancre {
                ax: 240
                ay: suite.place.portrait
                nom: "kavio_continue"
                pas: vue.t
            }

            Texte {
                x: 240 - Math.floor(width / 2)
                y: suite.place.chiffre
                texte: String(vue.decompte)
                style: "grand"
            }

            Ancre {
                objectName: "meche"
                ax: 180
                ay: suite.place.meche
                nom: "meche"
                image: Dessin.imageMeche(vue.decompte)
            }

            Ancre {
                objectName: "flamme"
                ax: 180 + suite.flamme.x
                ay: suite.place.meche + suite.flamme.y
                nom: "flamme"
                pas: vue.t
            }

            LigneAide {
                scene: "continue"
                vue: root.vue
                visible: vue.clignote
            }
        }

        Item {
            visible: vue.scene === "finpartie"

            Ancre {
                id: portraitFin

                ax: 240
                ay: 90
                nom: vue.reussi ? "kavio_victoire" : "kavio_defaite"
                pas: vue.t
            }

            Texte {
                x: 240 - Math.floor(width / 2)
                y: Dessin.ligneFinPartie(portraitFin.nom)
                texte: vue.reussi ? Langue.t("STAGE CLEAR") : Langue.t("GAME OVER")
                style: vue.reussi ? "ambre" : "rouge"
            }
        }
    }
}
