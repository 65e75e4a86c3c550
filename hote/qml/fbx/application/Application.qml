// Stand-in for the set-top box's application root on every other host. The
// box's own type has no `hote` property: that is how the scene tells them apart.
import QtQuick 2.4

Item {
    readonly property bool hote: true

    width: 1280
    height: 720
}
