// The achievement banner, above everything, clear of the help lines, of the
// rising credits and of Kavio in play.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../moteur/succes.js" as Liste
import "dessin.js" as Dessin

Texte {
    property Item vue: null
    property var suivi: null
    readonly property var place: Dessin.placeBandeau(vue.scene, vue.t, vue.kavioBas)

    x: place.x - Math.floor(width / 2)
    y: place.y
    visible: vue.bandeau !== ""
    texte: vue.bandeau === "" || !suivi ? ""
           : Langue.t("ACHIEVEMENT: {name}", { name: Langue.t(Liste.texte(suivi, vue.bandeau).nom) })
    style: "jaune"
}
