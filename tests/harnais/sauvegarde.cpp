/*
 * Creates a lone `Memoire` from an inline QML document and runs scripts in that document's
 * context, so that C++ reads the save through the same modules as QML does. The constructor only
 * warns when creation fails; lire() then returns false, and evaluer() is meant for after it has
 * succeeded.
 */
#include "sauvegarde.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSignalSpy>

namespace fanalis {

SauvegardeEssai::SauvegardeEssai()
{
    m_moteur.addImportPath(QStringLiteral("qrc:/hote/qml"));
    QQmlComponent composant(&m_moteur);
    // evaluer() finds Stockage, Succes, Partie and Rediffusion through these imports, so a module
    // dropped here is unknown to its scripts.
    composant.setData("import QtQuick 2.4\n"
                      "import \"qrc:/app\"\n"
                      "import \"qrc:/app/moteur/stockage.js\" as Stockage\n"
                      "import \"qrc:/app/moteur/succes.js\" as Succes\n"
                      "import \"qrc:/app/moteur/partie.js\" as Partie\n"
                      "import \"qrc:/app/moteur/rediffusion.js\" as Rediffusion\n"
                      "Memoire {}\n",
                      QUrl(QStringLiteral("qrc:/essai/memoire.qml")));
    m_memoire.reset(composant.create());
    if (!m_memoire)
        qWarning("%s", qPrintable(composant.errorString()));
}

// Members go in reverse order of declaration: the object first, then its engine.
SauvegardeEssai::~SauvegardeEssai() = default;

bool SauvegardeEssai::lire(int ms)
{
    if (!m_memoire)
        return false;
    QSignalSpy lu(m_memoire.get(), SIGNAL(lu()));
    // The read may have ended before the spy existed, so `pret` is tried before waiting.
    return (m_memoire->property("pret").toBool() || lu.wait(ms)) && m_memoire->property("pret").toBool();
}

QVariant SauvegardeEssai::evaluer(const QString &code) const
{
    QQmlExpression e(qmlContext(m_memoire.get()), m_memoire.get(), code);
    const QVariant v = e.evaluate();
    if (e.hasError())
        qWarning("%s", qPrintable(e.error().toString()));
    return v;
}

QString SauvegardeEssai::textes() const
{
    return evaluer(QStringLiteral(
        "[Stockage.ecrireScores(scores), Stockage.ecrireReglages(reglages),"
        " Stockage.ecrireProgression(progression), Succes.ecrire(succes), horodatage].join('\\n')")).toString();
}

}
