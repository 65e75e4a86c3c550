// The achievement banner, above everything, clear of the help lines and of
// the rising credits.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../moteur/succes.js" as Liste
import "dessin.js" as Dessin

Texte {
    property Item vue: null
    property var suivi: null

    x: 240 - Math.floor(width / 2)
    y: Dessin.yBandeau(vue.scene)
    visible: vue.bandeau !== ""
    texte: vue.bandeau === "" || !suivi ? ""
           : Langue.t("ACHIEVEMENT: {name}", { name: Langue.t(Liste.texte(suivi, vue.bandeau).nom) })
    style: "jaune"
}
