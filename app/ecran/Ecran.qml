// The native screen: whatever is declared inside is drawn at 480 x 270 into a
// texture, which Crt paints over the whole window in the display mode in use,
// with the backdrop around it. Mouse and touch come back as native pixels
// through the same curvature as the picture.
import QtQuick 2.4
import "../commun/ecran"
import "../commun/ecran/affichage.js" as Affichage
import "crt.js" as Tube

Item {
    id: root

    default property alias contenu: natifItem.data
    // CRT settings { actif, balayage, lueur, courbure, masque, vignette }, or null.
    property var reglages: null
    // One of Affichage.MODES, or "" for the screen's own choice.
    property string affichage: ""
    property bool boite: false
    readonly property string mode: Affichage.mode(affichage, width, height,
                                                  Tube.LARGEUR, Tube.HAUTEUR, boite)
    readonly property var geo: Affichage.geometrie(mode, Math.max(1, width), Math.max(1, height),
                                                   Tube.LARGEUR, Tube.HAUTEUR)
    readonly property Item natif: natifItem
    readonly property Item crt: crtItem
    property bool tactileActif: true

    signal appui(real x, real y, int bouton)
    signal survol(real x, real y)
    signal glisse(real x, real y)
    signal relache(real x, real y)
    signal doigtPose(int n, real x, real y)
    signal doigtBouge(int n, real x, real y)
    signal doigtLeve(int n, real x, real y)

    // A point of the window to native pixels of the game image, through the
    // curvature the picture is drawn with; null off the image.
    function versNatif(x, y) {
        var l = Math.max(1, width), h = Math.max(1, height);
        var t = Tube.versNatif(x, y, l, h, crtItem.uCourbure);
        if (t === null)
            return null;
        var nx = (t.x / Tube.LARGEUR * l - geo.x) / geo.sx;
        var ny = (t.y / Tube.HAUTEUR * h - geo.y) / geo.sy;
        if (nx < 0 || nx >= Tube.LARGEUR || ny < 0 || ny >= Tube.HAUTEUR)
            return null;
        return { x: nx, y: ny };
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Item {
        id: natifItem

        width: Tube.LARGEUR
        height: Tube.HAUTEUR
        clip: true
    }

    ShaderEffectSource {
        id: texNatif

        sourceItem: natifItem
        hideSource: true
        textureSize: Qt.size(Tube.LARGEUR, Tube.HAUTEUR)
        smooth: true
        visible: false
    }

    Marge {
        id: marge
    }

    ShaderEffectSource {
        id: texMarge

        sourceItem: marge
        hideSource: true
        textureSize: Qt.size(marge.width, marge.height)
        smooth: true
        visible: false
    }

    Halo {
        id: halo

        source: texNatif
        natif: Qt.size(Tube.LARGEUR, Tube.HAUTEUR)
    }

    // Refreshed only while the glow shows; its stale content is multiplied by 0.
    ShaderEffectSource {
        id: texHalo

        sourceItem: halo
        hideSource: true
        live: crtItem.uLueur > 0
        textureSize: Qt.size(Tube.LARGEUR, Tube.HAUTEUR)
        smooth: true
        visible: false
    }

    Crt {
        id: crtItem

        objectName: "crt"
        anchors.fill: parent
        source: texNatif
        marge: texMarge
        halo: texHalo
        natif: Qt.size(Tube.LARGEUR, Tube.HAUTEUR)
        echelle: Qt.point(root.geo.sx, root.geo.sy)
        origine: Qt.point(root.geo.x, root.geo.y)
        fenetre: Qt.size(Math.max(1, root.width), Math.max(1, root.height))
        tailleMarge: Qt.size(marge.width, marge.height)
        eclatMarge: marge.eclat
        miroirMarge: marge.miroir ? 1 : 0
        actif: root.reglages ? root.reglages.actif : true
        balayage: root.reglages ? root.reglages.balayage : 0.6
        lueur: root.reglages ? root.reglages.lueur : 0.4
        courbure: root.reglages ? root.reglages.courbure : 0.5
        masque: root.reglages ? root.reglages.masque : 0.5
        vignette: root.reglages ? root.reglages.vignette : 0.5
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        cursorShape: Qt.BlankCursor

        onPressed: {
            var p = root.versNatif(mouse.x, mouse.y);
            if (p !== null)
                root.appui(p.x, p.y, mouse.button);
        }
        onPositionChanged: {
            var p = root.versNatif(mouse.x, mouse.y);
            if (p === null)
                return;
            if (mouse.buttons !== Qt.NoButton)
                root.glisse(p.x, p.y);
            else
                root.survol(p.x, p.y);
        }
        onReleased: {
            var p = root.versNatif(mouse.x, mouse.y);
            if (p !== null)
                root.relache(p.x, p.y);
            else
                root.relache(-1, -1);
        }
        // A press taken away from us ends like a release off the picture, so
        // that nothing stays held.
        onCanceled: root.relache(-1, -1)
    }

    Loader {
        anchors.fill: crtItem
        active: root.tactileActif
        sourceComponent: Doigts {
            ecran: root
        }
    }
}
