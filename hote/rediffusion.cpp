/*
 * Runs the two replay commands on a plain QCoreApplication, with the game's own script doing the
 * replay work. `commandeRediffusion` looks for the flags, checks their arguments, loads `Module`
 * and passes it to `exporter` or `verifier`, whose result becomes the exit code. Verdicts on a
 * replay go to stdout; usage and export errors go to stderr.
 */
#include "rediffusion.h"

#include "demarrage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <memory>

namespace fanalis {

namespace {

// The game's own replay module, loaded from the program's resources as the
// scene loads it, so that a replay is checked by the engine that plays it.
class Module
{
public:
    // A small QML object wraps the script, so that its constants and functions can be reached from
    // C++ as properties.
    Module()
    {
        QQmlComponent composant(&m_moteur);
        composant.setData("import QtQml 2.2\n"
                          "import \"qrc:/app/moteur/rediffusion.js\" as Rediffusion\n"
                          "QtObject {\n"
                          "  readonly property int tailleMax: Rediffusion.TAILLE_MAX\n"
                          "  readonly property var places: Rediffusion.PLACES\n"
                          "  function verifier(t) { return Rediffusion.verifier(t); }\n"
                          "  function exporter(t, place) { return Rediffusion.exporter(t, place); }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/hote/rediffusion.qml")));
        // Null when the text or the script does not load. `pret` tells so, and must be true before
        // the other methods are used.
        m_objet.reset(composant.create());
        if (m_objet)
            m_module = m_moteur.newQObject(m_objet.get());
    }

    bool pret() const { return m_objet != nullptr; }
    int tailleMax() const { return m_module.property(QStringLiteral("tailleMax")).toInt(); }
    QStringList places() const { return m_module.property(QStringLiteral("places")).toVariant().toStringList(); }

    // An exception thrown by the script does not cross into C++: it comes back as an error value
    // that the caller has to test.
    QJSValue appeler(const char *fonction, const QJSValueList &arguments) const
    {
        return m_module.property(QLatin1String(fonction)).call(arguments);
    }

private:
    QQmlEngine m_moteur;
    // Destroyed before the engine.
    std::unique_ptr<QObject> m_objet;
    QJSValue m_module;
};

void ligne(std::FILE *sortie, const QString &texte)
{
    std::fprintf(sortie, "%s\n", texte.toLocal8Bit().constData());
    // Flushed so that a reader at the other end of a pipe gets the line at once.
    std::fflush(sortie);
}

// Gives back the exit code, so that callers can report and return in one statement.
int usage(const QString &message)
{
    ligne(stderr, QStringLiteral("fanalis: ") + message);
    return 2;
}

int verifier(const Module &module, const QString &chemin)
{
    QFile f(chemin);
    // Only a plain file: a pipe or a device would never end.
    if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) {
        ligne(stdout, QStringLiteral("invalid cannot read the file"));
        return 2;
    }
    // One byte more than a replay may hold is enough to refuse a longer one.
    const QByteArray octets = f.read(module.tailleMax() + 1);
    // A read that fails midway still returns the bytes it got, so the error is asked for apart
    // from the content.
    if (f.error() != QFileDevice::NoError) {
        ligne(stdout, QStringLiteral("invalid cannot read the file"));
        return 2;
    }
    const QJSValue r = module.appeler("verifier", {QString::fromUtf8(octets)});
    // An error value has no `code`, which would read as 0 and pass for success.
    if (r.isError()) {
        ligne(stdout, QStringLiteral("invalid ") + r.toString());
        return 2;
    }
    ligne(stdout, r.property(QStringLiteral("ligne")).toString());
    return r.property(QStringLiteral("code")).toInt();
}

int exporter(const Module &module, const QString &place, const QString &chemin)
{
    const QStringList places = module.places();
    // The script's own list decides which names exist, and the message shows that list.
    if (!places.contains(place))
        return usage(QStringLiteral("no replay is called '%1' (%2)").arg(place, places.join(QStringLiteral(", "))));
    // QSettings finds the store by the names of the organisation and the application, so these
    // must be set before this point. A key never written gives an empty text.
    const QString gardees = QSettings().value(QStringLiteral("fanalis/rediffusions")).toString();
    const QString texte = module.appeler("exporter", {gardees, place}).toString();
    if (texte.isEmpty()) {
        ligne(stderr, QStringLiteral("fanalis: no replay kept for %1").arg(place));
        return 1;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed export
    // leaves an existing FILE as it was.
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(texte.toUtf8()) < 0 || !f.commit()) {
        ligne(stderr, QStringLiteral("fanalis: cannot write %1: %2").arg(chemin, f.errorString()));
        return 1;
    }
    return 0;
}

}

int commandeRediffusion(int argc, char **argv)
{
    bool commande = false;
    // Searched in the raw arguments, before any application object exists: an ordinary start
    // returns -1 and leaves the caller free to create its own.
    for (int i = 1; i < argc; ++i)
        commande = commande || !std::strcmp(argv[i], "--exporter") || !std::strcmp(argv[i], "--verifier");
    if (!commande)
        return -1;
    nommerProcessus();
    QCoreApplication application(argc, argv);
    // The application's own list: file names in any script, on Windows too.
    const QStringList arguments = application.arguments();
    const int e = arguments.indexOf(QStringLiteral("--exporter"));
    const int v = arguments.indexOf(QStringLiteral("--verifier"));
    if (e >= 0 && v >= 0)
        return usage(QStringLiteral("--exporter and --verifier go alone"));
    // For `fanalis --exporter lune f`, e = 1 and the size is 4, so 3 >= 4 is false and both
    // arguments are there.
    if (e >= 0 && e + 2 >= arguments.size())
        return usage(QStringLiteral("--exporter needs a MODE and a FILE"));
    if (v >= 0 && v + 1 >= arguments.size())
        return usage(QStringLiteral("--verifier needs a FILE"));
    // Made after the application object, which the QML engine needs, and after the checks, so that
    // a wrong command loads no script.
    Module module;
    if (!module.pret())
        return usage(QStringLiteral("the replay module does not load"));
    return e >= 0 ? exporter(module, arguments.at(e + 1), arguments.at(e + 2))
                  : verifier(module, arguments.at(v + 1));
}

}
