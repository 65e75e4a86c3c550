// Stand-in for the box's settings store: Qt's per-user settings, group
// "fanalis". `ready` comes once, on the event-loop turn after completion, when
// the stored values are loaded.
//
// Qt.labs.settings writes a changed key only after 500 ms without further
// change, so a program killed in that window would lose it. Here every key the
// user declares is written and synced to disk as soon as it changes.
//
// Desktop only: setValue(), sync() and Qt.callLater come with Qt 5.8 and 5.12,
// and the box brings its own Settings. The scene must use nothing of this
// file beyond `category`, `ready` and the keys it declares; the box's API
// check reads the scene against this file on that understanding.
import QtQuick 2.4
import Qt.labs.settings 1.0

Settings {
    id: root

    signal ready()

    // Writes one key now, before the assignment that changed it returns.
    function ecrire(cle) {
        root.setValue(cle, root[cle]);
        root.sync();
    }

    category: "fanalis"

    Component.onCompleted: {
        // The declared keys are the properties with a change signal, bar the
        // object's name; connected only now, after the stored values were
        // loaded, so that loading writes nothing.
        for (var cle in root) {
            if (cle !== "objectName" && typeof root[cle] !== "function" && typeof root[cle + "Changed"] === "function")
                root[cle + "Changed"].connect(ecrire.bind(null, cle));
        }
        Qt.callLater(ready);
    }
}
