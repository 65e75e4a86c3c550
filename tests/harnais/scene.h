#pragma once

#include <QImage>
#include <QQuickView>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

namespace fanalis {

class Fournisseur;

// Settings kept in a temporary folder for the life of the object, so that a
// test never reads or writes the player's own save.
class ReglagesTemporaires
{
public:
    ReglagesTemporaires();
    QString dossier() const { return m_dossier.path(); }

private:
    QTemporaryDir m_dossier;
};

// A scene loaded in a view set up as the host sets its own (stub module path,
// resize mode, black window, `plateformeHote`), shown at the given size.
class SceneEssai
{
public:
    explicit SceneEssai(const QUrl &scene = QUrl(QStringLiteral("qrc:/app/main.qml")),
                        const QSize &taille = QSize(1440, 810));
    ~SceneEssai();

    QQuickView &vue() { return *m_vue; }
    bool prete() const;
    // The scene object of that object name (the root's own name included), or null.
    QObject *objet(const QString &nom) const;
    // Calls a scene function of the named object; returns its result.
    QVariant appeler(const QString &nom, const char *fonction,
                     const QVariantList &arguments = QVariantList()) const;
    // Runs the event loop until the condition holds or the time is up.
    static bool attendre(const std::function<bool()> &condition, int ms = 5000);
    // The window's picture as it is on screen now.
    QImage saisir();

private:
    std::unique_ptr<QQuickView> m_vue;
    std::unique_ptr<Fournisseur> m_fournisseur;
};

}
