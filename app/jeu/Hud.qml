// The player's numbers in the dark side strips, without a panel, and the boss
// gauge above the play zone. It stands outside the shaken world. Its values
// are copied from the session by mettreAJour(), once per drawn frame; its
// animations follow its own clock `t`, one notch every 4 steps.
import QtQuick 2.4
import "../ecran"
import "../ecran/sprites.js" as Sprites
import "../ecran/police.js" as Police
import "../i18n"
import "../moteur/niveaux.js" as Niveaux
import "hud.js" as Regles

Item {
    id: root

    property int score: 0
    property int record: 0
    property int vies: 0
    property int bombes: 0
    property int lanternes: 0
    property int puissance: 0
    property int niveau: 1
    property int perles: 0
    property string nomBoss: ""
    property string chrono: ""
    property bool urgence: false
    // Steps left of the BOMBS refusal flash; the game scene sets it to 40.
    property int refus: 0
    property bool battu: false
    property int t: 0
    readonly property int viesMontrees: Regles.viesMontrees(vies)

    function mettreAJour(p, record) {
        Regles.mettreAJour(root, p, record);
    }

    width: 480
    height: 270

    // Left strip. "1P" and "HI" are the arcade's own marks, the same in every
    // language: the catalogues carry no text for them.
    Texte { x: 12; y: 10; style: "rouge"; texte: "1P" }
    Texte { x: 12; y: 21; texte: Police.chiffres(root.score, 7) }
    Texte {
        x: 12
        y: 38
        style: Regles.hiBrille(root.battu, root.t) ? "jaune" : "jade"
        texte: "HI"
    }
    Texte { x: 12; y: 49; texte: Police.chiffres(root.record, 7) }
    Texte { x: 12; y: 66; style: "ambre"; visible: root.chrono !== ""; texte: Langue.t("TIME") }
    Texte {
        x: 12
        y: 77
        style: root.urgence ? "rouge" : "blanc"
        visible: root.chrono !== "" && (!root.urgence || Regles.clignote(root.t))
        texte: root.chrono
    }
    Texte { x: 12; y: 160; style: "ambre"; texte: Langue.t("LIVES") }

    Rectangle {
        x: 20
        y: 172
        width: 1
        height: 30 * root.viesMontrees
        color: "#3e2828"
    }

    Repeater {
        model: 3

        Item {
            visible: index < root.viesMontrees

            Sprite {
                x: 20 - d[3]
                y: 182 + 28 * index - d[4]
                nom: "vie_lanterne"
                image: Sprites.image(nom, 4 * root.t + 16 * index)
            }

            Sprite {
                x: 30 - d[3]
                y: 172 + 28 * index - d[4]
                nom: "vie_panda"
                image: Sprites.image(nom, 4 * root.t + 24 * index)
            }
        }
    }

    Texte {
        x: 34
        y: 250
        style: "ambre"
        visible: Regles.viesEnPlus(root.vies) > 0
        texte: "+" + Regles.viesEnPlus(root.vies)
    }

    // Right strip, right-aligned on x 468.
    Texte { x: 468 - width; y: 10; style: "ambre"; texte: Langue.t("STAGE {n}", { n: root.niveau }) }
    Texte {
        x: 468 - width
        y: 21
        texte: root.niveau >= 1 && root.niveau <= Niveaux.NIVEAUX.length
               ? Langue.t(Niveaux.NIVEAUX[root.niveau - 1].nom) : ""
    }
    Texte {
        x: 468 - width
        y: 168
        style: Regles.refusRouge(root.refus, root.t) ? "rouge" : "ambre"
        texte: Langue.t("BOMBS")
    }

    // The firecrackers hang under BOMBS, their fuses clear of its letters.
    Repeater {
        model: 5

        Sprite {
            x: 458 - 12 * index - d[3]
            y: 182 - d[4]
            visible: index < root.bombes
            nom: "hud_petard"
            image: Sprites.image(nom, 4 * root.t + 5 * index)
        }
    }

    Texte { x: 468 - width; y: 206; style: "ambre"; texte: Langue.t("LANTERNS") }
    Texte { x: 468 - width; y: 217; texte: "x" + Police.chiffres(root.lanternes, 3) }
    Texte { x: 468 - width; y: 236; style: "ambre"; texte: Langue.t("SHOT") }

    Repeater {
        model: 4

        Sprite {
            x: 462 - 9 * index - d[3]
            y: 251 - d[4]
            nom: index < root.puissance ? "perle" : "perle_vide"
        }
    }

    // The boss gauge: below 5 pearls it blinks.
    Item {
        visible: root.perles > 0 && (root.perles >= Regles.JAUGE_FAIBLE || Regles.clignote(root.t))

        Repeater {
            model: 20

            Sprite {
                x: 145 + 10 * index - d[3]
                y: 6 - d[4]
                nom: index < root.perles ? "perle" : "perle_vide"
            }
        }

        Texte {
            x: 240 - Math.floor(width / 2)
            y: 13
            texte: root.nomBoss !== "" ? Langue.t(root.nomBoss) : ""
        }
    }
}
