// The set-top box runs the screen on OpenGL ES 2, where Qt hands the shaders
// to the driver as they are. On an ES context of Mesa's, both of the screen's
// shaders must compile and link as GLSL ES 1.00, and the scene must show the
// flat picture texel for texel and the glow around a lone bright pixel.
#include "scene.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QQuickItem>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Qt Quick's own vertex shader for a ShaderEffect without one.
const char *const SOMMETS =
    "uniform highp mat4 qt_Matrix;\n"
    "attribute highp vec4 qt_Vertex;\n"
    "attribute highp vec2 qt_MultiTexCoord0;\n"
    "varying highp vec2 qt_TexCoord0;\n"
    "void main() {\n"
    "    qt_TexCoord0 = qt_MultiTexCoord0;\n"
    "    gl_Position = qt_Matrix * qt_Vertex;\n"
    "}\n";

QObject *enfant(QObject *parent, const char *type)
{
    for (QObject *o : parent->children())
        if (QString::fromLatin1(o->metaObject()->className()).startsWith(QLatin1String(type)))
            return o;
    return nullptr;
}

}

class TestGlslEs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QImage motif(480, 270, QImage::Format_RGB32);
        for (int y = 0; y < 270; ++y)
            for (int x = 0; x < 480; ++x)
                motif.setPixel(x, y, qRgb((x * 7) & 255, (y * 11) & 255, (x + y) & 255));
        QVERIFY(motif.save(m_dossier.filePath(QStringLiteral("motif.png"))));
        QImage noir(480, 270, QImage::Format_RGB32);
        noir.fill(Qt::black);
        noir.setPixel(200, 100, qRgb(255, 255, 255));
        QVERIFY(noir.save(m_dossier.filePath(QStringLiteral("noir.png"))));
        m_motif = motif;
    }

    void lesShadersCompilentEnGlslEs()
    {
        fanalis::SceneEssai scene(QUrl::fromLocalFile(QFINDTESTDATA("../harnais/ecran_essai.qml")),
                                  QSize(480, 270));
        QVERIFY(scene.prete());
        QObject *ecran = scene.objet(QStringLiteral("ecran"));
        const QList<QObject *> effets = {scene.objet(QStringLiteral("crt")), enfant(ecran, "Halo")};
        QVERIFY(effets[0] && effets[1]);

        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext contexte;
        QVERIFY(contexte.create());
        QVERIFY(contexte.makeCurrent(&surface));
        QVERIFY(contexte.isOpenGLES());
        for (QObject *effet : effets) {
            QOpenGLShaderProgram programme;
            QVERIFY(programme.addShaderFromSourceCode(QOpenGLShader::Vertex, SOMMETS));
            QVERIFY2(programme.addShaderFromSourceCode(
                         QOpenGLShader::Fragment, effet->property("fragmentShader").toByteArray()),
                     qPrintable(programme.log()));
            QVERIFY2(programme.link(), qPrintable(programme.log()));
        }
    }

    void lImagePlateTexelPourTexel()
    {
        fanalis::SceneEssai scene(QUrl::fromLocalFile(QFINDTESTDATA("../harnais/ecran_essai.qml")),
                                  QSize(1440, 810));
        QVERIFY(scene.prete());
        QVERIFY(scene.vue().openglContext()->isOpenGLES());
        scene.vue().rootObject()->setProperty(
            "motif", QUrl::fromLocalFile(m_dossier.filePath(QStringLiteral("motif.png"))));
        scene.objet(QStringLiteral("ecran"))->setProperty("reglages", reglages(false));
        const QImage image = scene.saisir().convertToFormat(QImage::Format_RGB32);
        int fautes = 0;
        for (int j = 0; j < 810; ++j)
            for (int i = 0; i < 1440; ++i)
                if (image.pixel(i, j) != m_motif.pixel(i / 3, j / 3))
                    ++fautes;
        QCOMPARE(fautes, 0);
    }

    void laLueurAutourDUnPixel()
    {
        fanalis::SceneEssai scene(QUrl::fromLocalFile(QFINDTESTDATA("../harnais/ecran_essai.qml")),
                                  QSize(1440, 810));
        QVERIFY(scene.prete());
        scene.vue().rootObject()->setProperty(
            "motif", QUrl::fromLocalFile(m_dossier.filePath(QStringLiteral("noir.png"))));
        scene.objet(QStringLiteral("ecran"))->setProperty("reglages", reglages(true));
        const QImage image = scene.saisir().convertToFormat(QImage::Format_RGB32);
        // Native (202, 100), two pixels right of the white one, has its centre
        // at window (607, 301); (210, 100) is far beyond the glow.
        QVERIFY(qRed(image.pixel(607, 301)) > 20);
        QCOMPARE(image.pixel(631, 301), qRgb(0, 0, 0));
    }

private:
    // The look on means glow only, so that the glow is all there is to see.
    static QVariantMap reglages(bool actif)
    {
        return {{"actif", actif}, {"balayage", 0}, {"lueur", 1}, {"courbure", 0},
                {"masque", 0}, {"vignette", 0}};
    }

    QTemporaryDir m_dossier;
    QImage m_motif;
};

int main(int argc, char **argv)
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(2, 0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication application(argc, argv);
    TestGlslEs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_glsl_es.moc"
