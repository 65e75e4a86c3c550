// The achievements: twelve rows around the one chosen, lit when unlocked,
// and the chosen one's icon, name, description and progress.
import QtQuick 2.4
import "../ecran"
import "../i18n"
import "../moteur/borne.js" as Cabinet
import "../moteur/succes.js" as Liste
import "../ecran/police.js" as Police
import "../ecran/sprites.js" as Sprites

Item {
    id: root

    property Item vue: null
    // The save's tracking record.
    property var suivi: null
    readonly property int n: Liste.LISTE.length
    readonly property int debut: visible && vue.version >= 0 && vue.b ? Cabinet.debutSucces(vue.b) : 0
    readonly property var choisi: Liste.LISTE[Math.max(0, Math.min(n - 1, vue.rang))]
    readonly property bool acquis: visible && vue.version >= 0 && suivi ? Liste.debloque(suivi, choisi.id) : false
    readonly property var textes: visible && vue.version >= 0 && suivi ? Liste.texte(suivi, choisi.id) : { nom: "", description: "" }
    readonly property var avance: suivi && !acquis && !choisi.cache ? Liste.progression(suivi, choisi.id) : undefined

    width: 480
    height: 270
    visible: vue.scene === "succes"

    Texte {
        x: 240 - Math.floor(width / 2)
        y: 20
        texte: Langue.t("ACHIEVEMENTS  {n} OF {total}",
                        { n: root.visible && vue.version >= 0 && root.suivi ? Liste.nombreDebloques(root.suivi) : 0,
                          total: root.n })
        style: "ambre"
    }

    Repeater {
        model: root.visible ? Math.min(12, root.n - root.debut) : 0

        Item {
            readonly property var s: Liste.LISTE[root.debut + index]
            readonly property bool ouvert: vue.version >= 0 && root.suivi ? Liste.debloque(root.suivi, s.id) : false
            readonly property int ligne: 44 + 11 * index

            Ancre {
                ax: 42
                ay: ligne - 5
                nom: ouvert ? "menu_lanterne" : "menu_lanterne_eteinte"
                pas: vue.t
            }

            Texte {
                x: 52
                y: ligne
                texte: Langue.t(vue.version >= 0 && root.suivi ? Liste.texte(root.suivi, s.id).nom : "")
                style: root.debut + index === vue.rang ? "ambre" : (ouvert ? "blanc" : "gris")
            }
        }
    }

    Ancre {
        ax: 30
        ay: 45 + 11 * (vue.rang - root.debut)
        nom: "petard"
        image: 0
    }

    // Centred in the room between the heading and the name, which the
    // tallest icons (the bosses, Kavio) fill.
    Sprite {
        nom: root.choisi.icone
        image: visible ? Sprites.image(nom, vue.t) : 0
        x: 340 - Math.floor(Math.min(width, 112) / 2)
        y: 104 - Math.floor(height / 2)
        opacity: root.acquis ? 1 : 0.35
        visible: root.acquis || !root.choisi.cache
    }

    Texte {
        x: 340 - Math.floor(width / 2)
        y: 181
        texte: Langue.t(root.textes.nom)
        style: root.acquis ? "ambre" : "gris"
    }

    Repeater {
        model: root.visible ? Police.lignes(Langue.t(root.textes.description), 264) : []

        Texte {
            x: 340 - Math.floor(width / 2)
            y: 194 + 11 * index
            texte: modelData
        }
    }

    Texte {
        x: 340 - Math.floor(width / 2)
        y: 227
        texte: root.acquis ? Langue.t("UNLOCKED")
                           : (root.avance ? root.avance.valeur + " / " + root.avance.seuil : "")
        style: "jade"
    }

    LigneAide {
        scene: "succes"
        vue: root.vue
    }
}
