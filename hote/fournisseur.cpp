/*
 * Works out the controller family shown to the scene and supplies the do-nothing defaults of the
 * platform operations. A change reported by manettes leads to detecterManette, which passes the
 * first controller's name through manettePour and famille and emits manetteChanged only when the
 * result differs.
 */
#include "fournisseur.h"

#include "manettes.h"

namespace fanalis {

namespace {

// Tested in this order; the first group with a match decides.
const struct {
    const char *famille;
    // Written in lower case, since famille lowers the name before it searches.
    std::initializer_list<const char *> motifs;
} FAMILLES[] = {
    {"deck", {"steam deck", "neptune"}},
    {"playstation", {"playstation", "dualsense", "dualshock", "ps4", "ps5", "wireless controller"}},
    {"nintendo", {"nintendo", "switch", "pro controller", "joy-con"}},
};

}

Fournisseur::Fournisseur(QObject *parent)
    : QObject(parent)
    , m_deck(qgetenv("SteamDeck") == "1")
{
    manettes::suivre(this, [this] { detecterManette(); });
    // Gives m_manette its first value without waiting for a change; m_deck is already set by then,
    // as detecterManette needs.
    detecterManette();
}

QString Fournisseur::famille(const QString &nom)
{
    const QString bas = nom.toLower();
    for (const auto &groupe : FAMILLES) {
        for (const char *motif : groupe.motifs) {
            if (bas.contains(QLatin1String(motif)))
                return QString::fromLatin1(groupe.famille);
        }
    }
    return QStringLiteral("xbox");
}

QString Fournisseur::manettePour(const QString &premier, bool deck)
{
    // Null means no controller; an empty name still counts as one, and famille makes it "xbox".
    if (premier.isNull())
        return deck ? QStringLiteral("deck") : QString();
    const QString f = famille(premier);
    // A Deck replaces only the fallback family: a DualSense plugged into it stays "playstation".
    return deck && f == QLatin1String("xbox") ? QStringLiteral("deck") : f;
}

void Fournisseur::detecterManette()
{
    const QString valeur = manettePour(manettes::premier(), m_deck);
    if (valeur != m_manette) {
        m_manette = valeur;
        emit manetteChanged();
    }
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

}
