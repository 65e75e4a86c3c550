// A sprite with its anchor point at (ax, ay), showing its frame for step
// `pas` (its animation at that step; a still sprite shows its only frame).
// Hidden, it stops following the step.
import QtQuick 2.4
import "../ecran"
import "../ecran/sprites.js" as Sprites

Sprite {
    property int ax: 0
    property int ay: 0
    property int pas: 0

    image: visible ? Sprites.image(nom, pas) : 0
    x: ax - d[3]
    y: ay - d[4]
}
