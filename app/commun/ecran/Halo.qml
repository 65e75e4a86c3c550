// The glow's wide blur, once per native pixel rather than per window pixel:
// the mean of eight reads two native pixels around (1.4 on each axis for the
// diagonals), without the pixel itself.
import QtQuick 2.4

ShaderEffect {
    id: root

    property variant source
    property size natif: Qt.size(480, 270)

    width: natif.width
    height: natif.height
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
        "uniform vec2 natif;",
        "",
        "void main() {",
        "    vec2 r = 2.0 / natif;",
        "    vec2 h = vec2(r.x, 0.0);",
        "    vec2 v = vec2(0.0, r.y);",
        "    vec2 d1 = 0.7 * r;",
        "    vec2 d2 = 0.7 * vec2(r.x, -r.y);",
        "    vec2 uv = qt_TexCoord0;",
        "    vec3 s = texture2D(source, uv + h).rgb + texture2D(source, uv - h).rgb",
        "           + texture2D(source, uv + v).rgb + texture2D(source, uv - v).rgb",
        "           + texture2D(source, uv + d1).rgb + texture2D(source, uv - d1).rgb",
        "           + texture2D(source, uv + d2).rgb + texture2D(source, uv - d2).rgb;",
        "    gl_FragColor = vec4(s * 0.125, 1.0) * qt_Opacity;",
        "}"
    ].join("\n")
}
