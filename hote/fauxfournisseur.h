#pragma once

#include "fournisseur.h"

namespace fanalis {

// A provider that logs every call on standard output ("FANALIS_PLATEFORME ...")
// and keeps its cloud files in a local folder, for tests and development.
class FauxFournisseur : public Fournisseur
{
    Q_OBJECT
public:
    FauxFournisseur(const QString &dossier, QObject *parent = nullptr);

    QString dossier() const { return m_dossier; }

protected:
    QString nom() const override;
    bool debloquerId(const QString &id) override;
    bool progresserId(const QString &id, int valeur, int seuil) override;
    bool statistiqueNom(const QString &nom, int valeur) override;
    bool envoyerScoreId(const QString &id, int score, const QString &jour) override;
    void presenceCle(const QString &cle, const QString &mode, const QString &niveau) override;
    QString lireNuageFichier(const QString &fichier) override;
    bool ecrireNuageFichier(const QString &fichier, const QString &texte) override;

private:
    QString chemin(const QString &fichier) const;

    QString m_dossier;
};

// The provider this run uses, owned by `parent`: the fake with
// --plateforme-faux or FANALIS_PLATEFORME=faux, else the base provider.
Fournisseur *choisirFournisseur(const QStringList &arguments, QObject *parent);

}
