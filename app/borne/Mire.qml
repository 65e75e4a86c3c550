// The opening card: the maker's name under a waving Kavio.
import QtQuick 2.4
import "../ecran"
import "../ecran/sprites.js" as Sprites

Item {
    property Item vue: null

    width: 480
    height: 270
    visible: vue.scene === "mire"

    Rectangle {
        anchors.fill: parent
        color: "#080612"
    }

    Sprite {
        x: 194
        y: 20
        nom: "kavio_salut"
        image: visible ? Sprites.image(nom, vue.t) : 0
    }

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 150
        texte: "MORVANTE"
        style: "ambre"
    }
}
