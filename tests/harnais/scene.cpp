/*
 * Shows a QML scene in a real window and lets tests find its objects by name, call their
 * functions, run the event loop and grab the picture. ReglagesTemporaires works through
 * environment variables, so it has to exist before the settings are first opened.
 */
#include "scene.h"

#include "fournisseur.h"
#include "demarrage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

namespace fanalis {

ReglagesTemporaires::ReglagesTemporaires()
{
    qputenv("XDG_CONFIG_HOME", m_dossier.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_dossier.path().toLocal8Bit());
}

SceneEssai::SceneEssai(const QUrl &scene, const QSize &taille)
    : m_vue(new QQuickView)
    , m_fournisseur(new Fournisseur)
{
    m_vue->engine()->addImportPath(QStringLiteral("qrc:/hote/qml"));
    m_vue->setResizeMode(QQuickView::SizeRootObjectToView);
    m_vue->setColor(Qt::black);
    // Set before setSource(), so that the scene's bindings find the name on their first
    // evaluation.
    m_vue->rootContext()->setContextProperty(QStringLiteral("plateformeHote"),
                                             m_fournisseur.get());
    m_vue->setSource(scene);
    m_vue->resize(taille);
    m_vue->show();
    if (!QTest::qWaitForWindowExposed(m_vue.get()))
        qWarning("the test scene was never exposed");
}

// Defined here because unique_ptr needs the complete Fournisseur, which the header only declares.
SceneEssai::~SceneEssai() = default;

bool SceneEssai::prete() const
{
    return m_vue->status() == QQuickView::Ready && m_vue->rootObject();
}

QObject *SceneEssai::objet(const QString &nom) const
{
    QObject *racine = m_vue->rootObject();
    if (!racine)
        return nullptr;
    // findChild() searches descendants only, so the root's own name is compared first.
    if (racine->objectName() == nom)
        return racine;
    return racine->findChild<QObject *>(nom);
}

QVariant SceneEssai::appeler(const QString &nom, const char *fonction,
                             const QVariantList &arguments) const
{
    QObject *cible = objet(nom);
    if (!cible)
        return QVariant();
    QVariant resultat;
    // Functions written in QML take and return QVariant. Entries left empty end the argument list,
    // and arguments past the fourth are dropped.
    QGenericArgument a[4];
    for (int i = 0; i < arguments.size() && i < 4; ++i)
        a[i] = Q_ARG(QVariant, arguments.at(i));
    QMetaObject::invokeMethod(cible, fonction, Q_RETURN_ARG(QVariant, resultat),
                              a[0], a[1], a[2], a[3]);
    return resultat;
}

bool SceneEssai::attendre(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer temps;
    temps.start();
    // The condition is tested before the clock, so even ms = 0 gives it one try.
    while (!condition()) {
        if (temps.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

QImage SceneEssai::saisir()
{
    return m_vue->grabWindow();
}

}
