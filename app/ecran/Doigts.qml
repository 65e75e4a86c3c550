// The touch area: up to four fingers, mapped to native pixels by the screen
// it reports to. Mouse events pass through to the screen's mouse area.
import QtQuick 2.4

MultiPointTouchArea {
    id: root

    property Item ecran: null

    function poser(points) {
        for (var i = 0; i < points.length; i++) {
            var p = ecran.versNatif(points[i].x, points[i].y);
            if (p !== null)
                ecran.doigtPose(points[i].pointId, p.x, p.y);
        }
    }

    function bouger(points) {
        for (var i = 0; i < points.length; i++) {
            var p = ecran.versNatif(points[i].x, points[i].y);
            if (p !== null)
                ecran.doigtBouge(points[i].pointId, p.x, p.y);
        }
    }

    // A lift always arrives, at (-1, -1) off the picture, so no finger stays down.
    function lever(points) {
        for (var i = 0; i < points.length; i++) {
            var p = ecran.versNatif(points[i].x, points[i].y);
            if (p !== null)
                ecran.doigtLeve(points[i].pointId, p.x, p.y);
            else
                ecran.doigtLeve(points[i].pointId, -1, -1);
        }
    }

    maximumTouchPoints: 4
    mouseEnabled: false

    onPressed: poser(touchPoints)
    onUpdated: bouger(touchPoints)
    onReleased: lever(touchPoints)
    onCanceled: lever(touchPoints)
}
