// Short animations and rising texts inside the play zone, drawn from a fixed
// reserve of 48 sprites and 8 texts created with the item.
import QtQuick 2.4
import "../ecran"
import "../ecran/sprites.js" as Sprites
import "../i18n"
import "effets.js" as Regles

Item {
    id: root

    // The effects under way (records nom, x, y, age, fin, texte, style).
    readonly property var actifs: prive.ef.actifs

    function vider() {
        Regles.vider(prive.ef);
    }

    function evenement(e) {
        Regles.evenement(prive.ef, Sprites, prive.traduire, e);
    }

    function pas() {
        Regles.pas(prive.ef);
    }

    // Each shown effect takes the next pooled sprite or text; the rest hide.
    function dessiner() {
        var l = prive.ef.actifs, ns = 0, nt = 0;
        for (var i = 0; i < l.length; i++) {
            var o = l[i];
            if (o.age < 0)
                continue;
            if (o.nom === Regles.TEXTE) {
                var tx = prive.textes[nt++];
                tx.texte = o.texte;
                tx.style = o.style;
                tx.x = Regles.gaucheTexte(o.x, tx.width);
                tx.y = o.y;
                tx.visible = true;
            } else {
                prive.sprites[ns++].poser(o.nom, Sprites.image(o.nom, o.age), o.x, o.y);
            }
        }
        for (; ns < prive.sprites.length; ns++)
            prive.sprites[ns].visible = false;
        for (; nt < prive.textes.length; nt++)
            prive.textes[nt].visible = false;
    }

    width: 240
    height: 270

    QtObject {
        id: prive

        property var ef: Regles.nouveaux()
        property var sprites: []
        property var textes: []

        function traduire(cle, valeurs) {
            return Langue.t(cle, valeurs);
        }
    }

    Repeater {
        id: reserveSprites

        model: Regles.MAX_SPRITES

        Sprite {
            visible: false
        }
    }

    Repeater {
        id: reserveTextes

        model: Regles.MAX_TEXTES

        Texte {
            visible: false
        }
    }

    Component.onCompleted: {
        var s = [], t = [], i;
        for (i = 0; i < reserveSprites.count; i++)
            s.push(reserveSprites.itemAt(i));
        for (i = 0; i < reserveTextes.count; i++)
            t.push(reserveTextes.itemAt(i));
        prive.sprites = s;
        prive.textes = t;
    }
}
