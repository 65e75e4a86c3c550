// A native screen holding a known picture, for the picture tests and the
// screen's benchmark: `motif` is shown at 1:1 in the 480 x 270 native item,
// and a small square walks along its top row as `tic` grows.
import QtQuick 2.4
import "qrc:/app/ecran"

Item {
    id: root

    property url motif: ""
    property int tic: 0

    Ecran {
        id: ecran

        objectName: "ecran"
        anchors.fill: parent

        Image {
            source: root.motif
            smooth: false
            cache: false
        }

        Rectangle {
            x: root.tic % 480
            width: 4
            height: 4
            visible: root.tic > 0
            color: "white"
        }
    }
}
