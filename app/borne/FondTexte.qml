// The quay at night behind the text screens, veiled on the quieter ones.
import QtQuick 2.4
import "../ecran"
import "../ecran/sprites.js" as Sprites
import "dessin.js" as Dessin

Item {
    property Item vue: null

    width: 480
    height: 270
    visible: Dessin.dans(Dessin.FONDS, vue.scene)

    Sprite {
        nom: "fond_ecran"
        image: visible ? Sprites.image(nom, vue.t) : 0
    }

    Sprite {
        nom: "voile"
        visible: Dessin.dans(Dessin.VOILES, vue.scene)
    }
}
