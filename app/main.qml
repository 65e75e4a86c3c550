// The root scene. For now it holds the durable save, the platform layer and
// the cabinet view: once the save has been read it is synchronised with the
// platform's cloud copy, the saved language is loaded, then the cabinet
// starts.
import QtQuick 2.4
import fbx.application 1.0
import "borne"
import "i18n"

Application {
    id: root

    // True on the set-top box, whose own Application has no `hote` property.
    readonly property bool surBox: root.hote !== true

    Memoire {
        id: memoire

        onLu: {
            plateforme.synchroniser();
            // An unreadable catalogue never stops the start: the cabinet
            // starts once the language module is done, with or without it.
            Langue.choisir(memoire.reglages.jeu.langue, function () {
                borne.demarrer();
            });
        }
    }

    Plateforme {
        id: plateforme

        memoire: memoire
        // The box publishes no provider.
        fournisseur: typeof plateformeHote !== "undefined" ? plateformeHote : null
    }

    Borne {
        id: borne

        objectName: "borne"
        anchors.fill: parent
    }

    Component.onCompleted: console.log("FANALIS_PRET")
}
