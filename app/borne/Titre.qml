// The title screen: the harbour with its fireworks, the logo and its
// reflection, Kavio on his kite, the lantern menu or a blinking INSERT COIN,
// and the credits in the corner.
import QtQuick 2.4
import "../ecran"
import "../ecran/sprites.js" as Sprites
import "../i18n"
import "../moteur/borne.js" as Cabinet
import "dessin.js" as Dessin

Item {
    property Item vue: null

    width: 480
    height: 270
    visible: vue.scene === "titre"

    Sprite {
        nom: "titre_fond"
        image: visible ? Sprites.image(nom, vue.t) : 0
    }

    Sprite {
        y: 212
        nom: "titre_reflet"
        image: visible ? Sprites.image(nom, vue.t) : 0
    }

    Sprite {
        nom: "titre_logo"
    }

    Ancre {
        ax: 372
        ay: 114
        nom: "kavio_vol"
        pas: vue.t
    }

    Repeater {
        model: vue.ouvert ? Cabinet.MENU.length : 0

        Item {
            readonly property bool choisie: index === vue.rang
            readonly property int ligne: 122 + 16 * index

            Ancre {
                ax: 143
                ay: ligne
                nom: Dessin.lanterne(choisie)
                pas: vue.t
            }

            Texte {
                x: 154
                y: ligne + 6
                texte: Langue.t(Cabinet.MENU[index])
                style: Dessin.styleRangee(choisie)
            }
        }
    }

    Ancre {
        objectName: "curseurTitre"
        ax: 130
        ay: 129 + 16 * vue.rang
        nom: "curseur"
        pas: vue.t
        visible: vue.ouvert
    }

    Texte {
        x: 154
        y: 144
        texte: Langue.t("INSERT COIN")
        style: "ambre"
        visible: !vue.ouvert && vue.clignote
    }

    Texte {
        objectName: "coinCredits"
        x: 468 - width
        y: 246
        texte: vue.freePlay ? "FREE PLAY" : Langue.t("CREDITS {n}", { n: vue.credits })
    }
}
