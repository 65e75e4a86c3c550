// Stand-in for the box's settings store: Qt's per-user settings, group
// "fanalis". `ready` comes once, on the event-loop turn after completion, when
// the stored values are loaded.
import QtQuick 2.4
import Qt.labs.settings 1.0

Settings {
    signal ready()

    category: "fanalis"

    Component.onCompleted: Qt.callLater(ready)
}
