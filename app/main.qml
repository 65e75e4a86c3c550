// The root scene. For now it holds the durable save and the cabinet view, and
// starts the cabinet once the save has been read.
import QtQuick 2.4
import fbx.application 1.0
import "borne"

Application {
    id: root

    // True on the set-top box, whose own Application has no `hote` property.
    readonly property bool surBox: root.hote !== true

    Memoire {
        id: memoire

        onLu: borne.demarrer()
    }

    Borne {
        id: borne

        objectName: "borne"
        anchors.fill: parent
    }

    Component.onCompleted: console.log("FANALIS_PRET")
}
