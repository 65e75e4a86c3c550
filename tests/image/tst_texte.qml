import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/ecran"

// A Texte draws each character's picture pixel for pixel: "AB" in amber,
// slanted, outlined, on a known background.
Rectangle {
    id: fond

    width: 40
    height: 24
    color: "#203040"

    Texte {
        id: texte

        x: 5
        y: 8
        texte: "ab"
        style: "ambre"
    }

    TestCase {
        name: "Texte"
        when: windowShown

        function couleur(image, x, y) {
            return String(image.pixel(x, y));
        }

        function test_ab() {
            compare(texte.majuscules, "AB");
            compare(texte.xs, [0, 8, 15]);
            compare([texte.width, texte.height], [15, 7]);
            for (var k = 0; k < texte.children.length; k++) {
                var image = texte.children[k];
                if (image.fichier !== undefined)
                    tryCompare(image, "status", Image.Ready);
            }
            var grab = grabImage(fond);
            var ambre = "#ffa83a", contour = "#080612", vide = "#203040";
            var cas = [
                // A: top row ".###." two pixels right, bottom rows unshifted.
                [8, 8, ambre], [9, 8, ambre], [10, 8, ambre], [7, 8, contour], [11, 8, contour],
                [8, 7, contour], [5, 14, ambre], [9, 14, ambre], [6, 14, contour], [5, 15, contour],
                [6, 11, ambre], [9, 11, ambre], [4, 14, contour], [3, 14, vide], [5, 16, vide],
                // B: "####." from the pen at 8, its top row two pixels right.
                [15, 8, ambre], [18, 8, ambre], [19, 8, contour], [13, 14, ambre], [16, 14, ambre],
                [17, 14, contour], [17, 13, ambre], [22, 9, vide]
            ];
            for (var i = 0; i < cas.length; i++)
                compare(couleur(grab, cas[i][0], cas[i][1]), cas[i][2], "pixel " + cas[i][0] + "," + cas[i][1]);
        }
    }
}
