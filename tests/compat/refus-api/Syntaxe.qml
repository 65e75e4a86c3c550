// Newer syntax in a binding: the whole document is refused.
import QtQuick 2.4

Item {
    width: parent?.width ?? 0 // refus: not readable as QML of the box
}
