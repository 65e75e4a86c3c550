// Every QML file of the scene compiles to a Ready component, so that a broken
// file is caught before the program runs.
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtTest>

namespace {

bool estSingleton(const QString &fichier)
{
    QFile f(fichier);
    static const QRegularExpression pragma(QStringLiteral("^pragma Singleton"),
                                           QRegularExpression::MultilineOption);
    return f.open(QIODevice::ReadOnly) && pragma.match(QString::fromUtf8(f.readAll())).hasMatch();
}

}

class TestComposants : public QObject
{
    Q_OBJECT
private slots:
    // Faults are gathered and reported together at the end, so one run names all the broken files.
    void toutEstPret()
    {
        QQmlEngine moteur;
        moteur.addImportPath(QStringLiteral("qrc:/hote/qml"));
        QStringList fichiers;
        QDirIterator it(QStringLiteral(":/app"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            fichiers << it.next();
        // Sorted so that the report does not depend on the order in which the folders are walked.
        fichiers.sort();
        // An empty or misplaced resource tree would leave nothing to check and pass; this makes it
        // fail.
        QVERIFY(fichiers.contains(QStringLiteral(":/app/main.qml")));
        QStringList fautes;
        for (const QString &f : fichiers) {
            QQmlComponent composant(&moteur);
            // ":/app/main.qml" becomes "qrc:/app/main.qml", the URL form the engine loads.
            const QUrl url(QStringLiteral("qrc") + f);
            if (estSingleton(f)) {
                // A singleton cannot be a component: a user of its folder's
                // module must compile and create it instead.
                const QFileInfo info(f);
                const QString source = QStringLiteral(
                    "import QtQuick 2.4\nimport \"%1\" as M\nQtObject { property var s: M.%2 }\n")
                    .arg(QStringLiteral("qrc") + info.path(), info.baseName());
                composant.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/essai_singleton.qml")));
                // Compiling is not enough: creating the object evaluates s, which instantiates the
                // singleton. If that fails, s holds no object.
                QScopedPointer<QObject> objet(composant.create());
                if (!objet || !objet->property("s").value<QObject *>())
                    fautes << f + QStringLiteral(": ") + composant.errorString();
                continue;
            }
            composant.loadUrl(url);
            if (composant.isLoading())
                QTRY_VERIFY(!composant.isLoading());
            if (!composant.isReady())
                fautes << f + QStringLiteral(": ") + composant.errorString();
        }
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestComposants)
#include "tst_composants.moc"
