import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/ecran"
import "qrc:/app/ecran/sprites.js" as Sprites

TestCase {
    id: cas

    name: "Sprites"

    Component {
        id: fabrique

        Sprite {}
    }

    function nouveau() {
        // no parent item: TestCase itself is hidden, which would hide the sprite
        var s = fabrique.createObject(null);
        verify(s !== null);
        return s;
    }

    function imageDe(s) {
        for (var i = 0; i < s.children.length; i++)
            if (s.children[i].objectName === "image")
                return s.children[i];
        return null;
    }

    function test_image_data() {
        return [
            { tag: "explosion t0", nom: "explosion", t: 0, image: 0 },
            { tag: "explosion t2", nom: "explosion", t: 2, image: 0 },
            { tag: "explosion t3", nom: "explosion", t: 3, image: 1 },
            { tag: "explosion t27", nom: "explosion", t: 27, image: 9 },
            { tag: "explosion holds", nom: "explosion", t: 500, image: 9 },
            { tag: "charge t0", nom: "boss1_charge", t: 0, image: 0 },
            { tag: "charge t1", nom: "boss1_charge", t: 1, image: 0 },
            { tag: "charge t2", nom: "boss1_charge", t: 2, image: 1 },
            { tag: "charge t3", nom: "boss1_charge", t: 3, image: 2 },
            { tag: "charge t11", nom: "boss1_charge", t: 11, image: 7 },
            { tag: "charge t40", nom: "boss1_charge", t: 40, image: 7 },
            { tag: "balle0 loops", nom: "balle0", t: 25, image: 0 },
            { tag: "balle0 t23", nom: "balle0", t: 23, image: 5 },
            { tag: "still", nom: "astre_lune", t: 1000, image: 0 },
            { tag: "unknown", nom: "pas_de_sprite", t: 37, image: 0 }
        ];
    }

    function test_image(d) {
        compare(Sprites.image(d.nom, d.t), d.image);
    }

    function test_images() {
        compare(Sprites.images("boss1_mort"), 16);
        compare(Sprites.images("astre_lune"), 1);
        compare(Sprites.images("pas_de_sprite"), 1);
        compare(Sprites.images("toString"), 1);
    }

    function test_poserPlaceParLAncre() {
        var s = nouveau();
        s.visible = false;
        s.poser("joueur", 3, 100, 200);
        compare(s.x, 72);
        compare(s.y, 173);
        compare(s.image, 3);
        compare(s.width, 56);
        compare(s.height, 64);
        verify(s.visible);
        // a new name and a placement in one call use the new anchor
        s.poser("boss1", 0, 100, 200);
        compare(s.x, 42);
        compare(s.y, 130);
        s.destroy();
    }

    function test_nomInconnu() {
        var s = nouveau();
        s.poser("pas_de_sprite", 0, 30, 40);
        compare(s.d, [1, 1, 1, 0, 0, 1, 0, 1]);
        compare(s.x, 30);
        compare(s.y, 40);
        compare(s.width, 1);
        compare(imageDe(s).source.toString(), "");
        s.destroy();
    }

    function test_celluleDeLaGrille() {
        var s = nouveau();
        s.nom = "boss1_mort";
        s.image = 12;
        var im = imageDe(s);
        compare(im.x, -392);
        compare(im.y, -258);
        compare(im.width, 1960);
        compare(im.height, 516);
        verify(s.clip);
        verify(!im.smooth);
        s.image = 9;
        compare(im.x, -1764);
        compare(im.y, 0);
        s.destroy();
    }

    function test_imageFixeSansDecoupe() {
        var s = nouveau();
        s.nom = "astre_lune";
        verify(!s.clip);
        compare(imageDe(s).source.toString(), "qrc:/app/images/astre_lune.png");
        s.nom = "";
        compare(imageDe(s).source.toString(), "");
        s.destroy();
    }
}
