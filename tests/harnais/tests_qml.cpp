// Qt Quick Test runner of the project: the resource blob is linked in, so the
// cases import the scene's modules as qrc:/app/..., and the stand-ins of the
// box module resolve as on the host.
#include <QQmlEngine>
#include <QtQuickTest>

class Preparation : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/hote/qml"));
        // As the host does: catalogues are read by the scene's XMLHttpRequest.
        qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(fanalis, Preparation)

#include "tests_qml.moc"
