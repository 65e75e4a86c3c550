#include "fournisseur.h"

namespace fanalis {

Fournisseur::Fournisseur(QObject *parent)
    : QObject(parent)
    , m_deck(qgetenv("SteamDeck") == "1")
{
}

QString Fournisseur::nom() const { return QStringLiteral("local"); }
bool Fournisseur::notifie() const { return false; }
bool Fournisseur::debloquerId(const QString &) { return false; }
bool Fournisseur::progresserId(const QString &, int, int) { return false; }
bool Fournisseur::statistiqueNom(const QString &, int) { return false; }
bool Fournisseur::envoyerScoreId(const QString &, int, const QString &) { return false; }
void Fournisseur::presenceCle(const QString &, const QString &, const QString &) {}
QString Fournisseur::lireNuageFichier(const QString &) { return QString(); }
bool Fournisseur::ecrireNuageFichier(const QString &, const QString &) { return false; }

Fournisseur *choisirFournisseur(const QStringList &, QObject *parent)
{
    return new Fournisseur(parent);
}

}
