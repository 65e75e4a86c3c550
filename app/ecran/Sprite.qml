// One frame of one sprite, in native pixels. The whole picture is shown 1:1
// and moved so that the wanted cell lies in this item, which clips it: the
// box's Qt has no source rectangle for pictures.
import QtQuick 2.4
import "sprites.js" as Sprites
import "animation.js" as Animation

Item {
    id: root

    property string nom: ""
    property int image: 0
    readonly property var d: Sprites.entree(nom)

    // Frame i of sprite n with its anchor at (px, py) of the parent. The
    // picture reloads only when the name changes.
    function poser(n, i, px, py) {
        if (nom !== n)
            nom = n;
        image = i;
        var e = Sprites.entree(n);
        x = px - e[3];
        y = py - e[4];
        visible = true;
    }

    width: d[0]
    height: d[1]
    clip: d[2] > 1

    Image {
        objectName: "image"
        x: Animation.decalageX(root.d, root.image)
        y: Animation.decalageY(root.d, root.image)
        // a name without entry has no picture: nothing to load
        source: Sprites.table.img.hasOwnProperty(root.nom) ? "../images/" + root.nom + ".png" : ""
        smooth: false
    }
}
