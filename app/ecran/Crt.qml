// The full-window pass: the native picture scaled into the window with sharp
// pixels and the mirrored, darkened backdrop around it, and with the look on
// the tube's curvature, softening, scanlines, phosphor mask, glow and vignette.
// It reads one texel per window pixel with the look off and four with it on;
// the wide glow blur comes precomputed from Halo.
import QtQuick 2.4

ShaderEffect {
    id: root

    // Textures: the native picture, the backdrop band and the glow.
    property variant source
    property variant marge
    property variant halo
    property size natif: Qt.size(480, 270)
    // Window pixels per native pixel, and the game image's top-left corner.
    property point echelle: Qt.point(1, 1)
    property point origine: Qt.point(0, 0)
    property size fenetre: Qt.size(Math.max(1, width), Math.max(1, height))
    property size tailleMarge: Qt.size(480, 270)
    property real eclatMarge: 0.6
    property real miroirMarge: 1

    property bool actif: true
    property real balayage: 0.6
    property real lueur: 0.4
    property real courbure: 0.5
    property real masque: 0.5
    property real vignette: 0.5

    // What the shader receives: every strength is 0 while the look is off,
    // curvature included, which the pointer mapping reads too.
    readonly property real uActif: actif ? 1 : 0
    readonly property real uBalayage: actif ? balayage : 0
    readonly property real uLueur: actif ? lueur : 0
    readonly property real uCourbure: actif ? courbure : 0
    readonly property real uMasque: actif ? masque : 0
    readonly property real uVignette: actif ? vignette : 0

    // Opaque over the black base: nothing to blend, one write per pixel.
    blending: false
    fragmentShader: [
        "#ifdef GL_ES",
        "#ifdef GL_FRAGMENT_PRECISION_HIGH",
        "precision highp float;",
        "#else",
        "precision mediump float;",
        "#endif",
        "#endif",
        "varying vec2 qt_TexCoord0;",
        "uniform lowp float qt_Opacity;",
        "uniform sampler2D source;",
        "uniform sampler2D marge;",
        "uniform sampler2D halo;",
        "uniform vec2 natif;",
        "uniform vec2 echelle;",
        "uniform vec2 origine;",
        "uniform vec2 fenetre;",
        "uniform vec2 tailleMarge;",
        "uniform float eclatMarge;",
        "uniform float miroirMarge;",
        "uniform float uActif;",
        "uniform float uBalayage;",
        "uniform float uLueur;",
        "uniform float uCourbure;",
        "uniform float uMasque;",
        "uniform float uVignette;",
        "",
        // Where to read, in texels, for a sharp pixel at native position p
        // and scale k: the texel centre over the inside of the pixel, sliding
        // to the boundary only over its last output pixel on each side.
        "vec2 texelNet(vec2 p, vec2 k) {",
        "    vec2 f = fract(p) - 0.5;",
        "    vec2 m = 0.5 - 0.5 / k;",
        "    return floor(p) + 0.5 + (f - clamp(f, -m, m)) * k;",
        "}",
        "",
        // The game inside its image, the band outside: repeated every band
        // width (mirrored every other copy), mirrored about the image's top
        // and bottom edges, its edge rows beyond, darkened.
        "vec3 lire(vec2 p, vec2 k) {",
        "    if (p.x >= 0.0 && p.y >= 0.0 && p.x < natif.x && p.y < natif.y)",
        "        return texture2D(source, texelNet(p, k) / natif).rgb;",
        "    vec2 q = vec2(mod(p.x, tailleMarge.x * (1.0 + miroirMarge)), p.y);",
        "    if (q.x >= tailleMarge.x)",
        "        q.x = 2.0 * tailleMarge.x - q.x;",
        "    if (q.y < 0.0)",
        "        q.y = -q.y;",
        "    else if (q.y >= tailleMarge.y)",
        "        q.y = 2.0 * tailleMarge.y - q.y;",
        "    q = clamp(q, vec2(0.0), tailleMarge - 0.001);",
        "    return texture2D(marge, texelNet(q, k) / tailleMarge).rgb * eclatMarge;",
        "}",
        "",
        "void main() {",
        "    vec2 n = qt_TexCoord0 * 2.0 - 1.0;",
        "    float s = uCourbure;",
        "    vec2 d = n * vec2(1.0 + 0.07 * s * n.y * n.y, 1.0 + 0.11 * s * n.x * n.x)",
        "               * (1.0 + 0.024 * s);",
        "    vec2 p = ((d + 1.0) * 0.5 * fenetre - origine) / echelle;",
        "    vec2 k = max(echelle, vec2(1.0));",
        "    vec3 c = lire(p, k);",
        "    if (uActif > 0.5) {",
        "        c = 0.7 * c + 0.15 * (lire(p - vec2(0.25, 0.0), k) + lire(p + vec2(0.25, 0.0), k));",
        "        float fy = fract(p.y) - 0.5;",
        "        c *= 1.0 - uBalayage * 0.7 * 4.0 * fy * fy;",
        // Device column modulo 3, kept whole where a division by 3 rounds down.
        "        float x = floor(gl_FragCoord.x);",
        "        float colonne = x - 3.0 * floor((x + 0.5) / 3.0);",
        "        vec3 phosphore = vec3(1.0 - 0.4 * uMasque);",
        "        if (colonne < 0.5)",
        "            phosphore.r = 1.0;",
        "        else if (colonne < 1.5)",
        "            phosphore.g = 1.0;",
        "        else",
        "            phosphore.b = 1.0;",
        "        c *= phosphore * (1.0 + 0.3 * max(uBalayage, uMasque));",
        "        vec2 e = clamp(min(p, natif - p) * 0.5 + 1.0, 0.0, 1.0);",
        "        vec3 g = texture2D(halo, p / natif).rgb;",
        "        c = min(c + uLueur * 0.95 * e.x * e.y * g, 1.0);",
        "        c *= 1.0 - 0.44 * uVignette * pow(max(dot(n, n), 1e-6), 1.6);",
        "    }",
        "    gl_FragColor = vec4(c, 1.0) * qt_Opacity;",
        "}"
    ].join("\n")
}
