// The sound test: twelve tracks around the one chosen, by number and title,
// a firecracker as the cursor.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../moteur/borne.js" as Cabinet
import "../ecran/police.js" as Police
import "../son/catalogue.js" as Catalogue
import "../son/titres.js" as Titres

Item {
    id: root

    property Item vue: null
    readonly property int debut: visible && vue.version >= 0 && vue.b ? Cabinet.debutSonTest(vue.b) : 0

    width: 480
    height: 270
    visible: vue.scene === "sontest"

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 20
        texte: Langue.t("SOUND TEST")
        style: "ambre"
    }

    Repeater {
        model: root.visible ? Math.min(12, Catalogue.pistes.length - root.debut) : 0

        Texte {
            readonly property var piste: Catalogue.pistes[root.debut + index]
            readonly property var titre: Titres.titre(piste.id)

            x: 130
            y: 44 + 11 * index
            texte: Police.chiffres(piste.numero, 2) + "  " + Langue.t(titre.cle, titre.valeurs)
            style: root.debut + index === vue.rang ? "ambre" : "gris"
        }
    }

    Ancre {
        ax: 120
        ay: 45 + 11 * (vue.rang - root.debut)
        nom: "petard"
        image: 0
    }

    LigneAide {
        scene: "sontest"
        vue: root.vue
    }
}
