// Every QML file of the scene compiles to a Ready component, so that a broken
// file is caught before the program runs.
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

class TestComposants : public QObject
{
    Q_OBJECT
private slots:
    void toutEstPret()
    {
        QQmlEngine moteur;
        moteur.addImportPath(QStringLiteral("qrc:/hote/qml"));
        QStringList fichiers;
        QDirIterator it(QStringLiteral(":/app"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            fichiers << it.next();
        fichiers.sort();
        QVERIFY(fichiers.contains(QStringLiteral(":/app/main.qml")));
        QStringList fautes;
        for (const QString &f : fichiers) {
            QQmlComponent composant(&moteur, QUrl(QStringLiteral("qrc") + f));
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
