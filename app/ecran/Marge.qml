// The backdrop band around the game image: the first frame of the night
// harbour, still, at 1:1. It has no seamless left-right join, so the screen
// repeats it mirrored, darkened to `eclat`.
import QtQuick 2.4

Item {
    id: root

    readonly property real eclat: 0.6
    readonly property bool miroir: true

    width: 480
    height: 270
    clip: true

    Image {
        // The strip of four frames; the clip keeps the leftmost.
        source: "../images/fond_ecran.png"
        smooth: false
    }
}
