#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace fanalis {

// The platform provider published to the scene as `plateformeHote`: the one
// boundary between the game and an online platform. This base does nothing
// and reports failure; a platform's provider overrides the virtual operations.
class Fournisseur : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nom READ nomVisible CONSTANT)
    Q_PROPERTY(QString manette READ manette NOTIFY manetteChanged)
    Q_PROPERTY(bool tv READ tv CONSTANT)
    Q_PROPERTY(bool deck READ deck CONSTANT)
    Q_PROPERTY(bool notifie READ notifieVisible CONSTANT)

public:
    explicit Fournisseur(QObject *parent = nullptr);

    // The controller family of a controller's name: "deck", "playstation",
    // "nintendo", or "xbox" for every other name.
    static QString famille(const QString &nom);
    // The value of `manette` for the first connected controller's name (null
    // when none is connected) on a Steam Deck or not.
    static QString manettePour(const QString &premier, bool deck);

    QString manette() const { return m_manette; }
    bool tv() const { return m_tv; }
    bool deck() const { return m_deck; }

    Q_INVOKABLE bool debloquer(const QString &id) { return debloquerId(id); }
    Q_INVOKABLE bool progresser(const QString &id, int valeur, int seuil)
    {
        return progresserId(id, valeur, seuil);
    }
    Q_INVOKABLE bool statistique(const QString &nom, int valeur) { return statistiqueNom(nom, valeur); }
    Q_INVOKABLE bool envoyerScore(const QString &id, int score, const QString &jour)
    {
        return envoyerScoreId(id, score, jour);
    }
    Q_INVOKABLE void presence(const QString &cle, const QString &mode, const QString &niveau)
    {
        presenceCle(cle, mode, niveau);
    }
    Q_INVOKABLE QString lireNuage(const QString &fichier) { return lireNuageFichier(fichier); }
    Q_INVOKABLE bool ecrireNuage(const QString &fichier, const QString &texte)
    {
        return ecrireNuageFichier(fichier, texte);
    }

signals:
    void manetteChanged();
    void superpositionChanged(bool active);
    void nuageChanged();

protected:
    virtual QString nom() const;
    virtual bool notifie() const;
    virtual bool debloquerId(const QString &id);
    virtual bool progresserId(const QString &id, int valeur, int seuil);
    virtual bool statistiqueNom(const QString &nom, int valeur);
    virtual bool envoyerScoreId(const QString &id, int score, const QString &jour);
    virtual void presenceCle(const QString &cle, const QString &mode, const QString &niveau);
    virtual QString lireNuageFichier(const QString &fichier);
    virtual bool ecrireNuageFichier(const QString &fichier, const QString &texte);

    QString m_manette;
    bool m_tv = false;
    bool m_deck = false;

private:
    void detecterManette();

    QString nomVisible() const { return nom(); }
    bool notifieVisible() const { return notifie(); }
};

}
