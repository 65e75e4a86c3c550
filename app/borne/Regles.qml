// The rules card: Kavio, the lanterns, the jade pearl and the giant
// firecracker, each with its line, and the controls.
import QtQuick 2.4
import "../ecran"
import "../ecran/sprites.js" as Sprites
import "../i18n"

Item {
    id: root

    property Item vue: null

    width: 480
    height: 270
    visible: vue.scene === "regles"

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 24
        texte: Langue.t("HOW TO PLAY")
        style: "ambre"
    }

    Ancre {
        ax: 150
        ay: 70
        nom: "joueur_tir"
        pas: vue.t % 6
    }

    Texte { x: 180; y: 58; texte: Langue.t("KAVIO FLIES AND FIRES CRACKERS") }
    Texte { x: 180; y: 70; texte: Langue.t("ONLY THE HEART CAN BE HIT"); style: "gris" }

    Sprite {
        x: 141
        y: 107
        nom: "bonus_or"
        image: visible ? Sprites.image(nom, vue.t) : 0
    }

    Texte { x: 180; y: 112; texte: Langue.t("LANTERNS: CHAIN THEM FOR POINTS") }

    Sprite {
        x: 141
        y: 137
        nom: "bonus_jade"
        image: visible ? Sprites.image(nom, vue.t) : 0
    }

    Texte { x: 180; y: 142; texte: Langue.t("JADE: ONE MORE SHOT PEARL") }

    Ancre {
        ax: 150
        ay: 178
        nom: "bonus_petard"
        pas: vue.t
    }

    Texte { x: 180; y: 172; texte: Langue.t("MEGA CRACKER: BULLETS TO LANTERNS") }

    LigneAide {
        scene: "regles"
        vue: root.vue
    }

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 220
        texte: Langue.t("SWIPE: FLY  2ND FINGER: BOMB  STAGE: PAUSE")
        style: "gris"
        visible: vue.famille === "tactile"
    }
}
