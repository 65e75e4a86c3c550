#include "fauxfournisseur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>

namespace fanalis {

namespace {

void journal(const QString &message)
{
    const QByteArray ligne = "FANALIS_PLATEFORME " + message.toUtf8() + '\n';
    std::fwrite(ligne.constData(), 1, size_t(ligne.size()), stdout);
    std::fflush(stdout);
}

}

FauxFournisseur::FauxFournisseur(const QString &dossier, QObject *parent)
    : Fournisseur(parent)
    , m_dossier(dossier)
{
    QDir().mkpath(m_dossier);
}

QString FauxFournisseur::nom() const { return QStringLiteral("faux"); }

bool FauxFournisseur::debloquerId(const QString &id)
{
    journal(QStringLiteral("debloquer ") + id);
    return true;
}

bool FauxFournisseur::progresserId(const QString &id, int valeur, int seuil)
{
    journal(QStringLiteral("progresser %1 %2/%3").arg(id).arg(valeur).arg(seuil));
    return true;
}

bool FauxFournisseur::statistiqueNom(const QString &nom, int valeur)
{
    journal(QStringLiteral("statistique %1 %2").arg(nom).arg(valeur));
    return true;
}

bool FauxFournisseur::envoyerScoreId(const QString &id, int score, const QString &jour)
{
    journal(QStringLiteral("score %1 %2 %3").arg(id).arg(score).arg(jour));
    return true;
}

void FauxFournisseur::presenceCle(const QString &cle, const QString &mode, const QString &niveau)
{
    journal(QStringLiteral("presence %1 %2 %3").arg(cle, mode, niveau));
}

// Only the file-name part of a request counts: the fake never leaves its folder.
QString FauxFournisseur::chemin(const QString &fichier) const
{
    return QDir(m_dossier).filePath(QFileInfo(fichier).fileName());
}

QString FauxFournisseur::lireNuageFichier(const QString &fichier)
{
    const QString nomFichier = QFileInfo(fichier).fileName();
    QFile f(chemin(fichier));
    if (nomFichier.isEmpty() || !f.open(QIODevice::ReadOnly))
        return QString();
    journal(QStringLiteral("lire ") + nomFichier);
    QByteArray octets = f.readAll();
    const int zero = octets.indexOf('\0');
    if (zero >= 0)
        octets.truncate(zero);
    return QString::fromUtf8(octets);
}

bool FauxFournisseur::ecrireNuageFichier(const QString &fichier, const QString &texte)
{
    const QString nomFichier = QFileInfo(fichier).fileName();
    if (nomFichier.isEmpty())
        return false;
    // Written aside and put in place on commit: a reader never sees half a
    // file, and a failed write (a full disk) leaves the previous copy whole.
    QSaveFile f(chemin(fichier));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray octets = texte.toUtf8();
    if (f.write(octets) != octets.size())
        f.cancelWriting();
    const bool ok = f.commit();
    journal(QStringLiteral("ecrire %1 %2").arg(nomFichier).arg(octets.size()));
    return ok;
}

Fournisseur *choisirFournisseur(const QStringList &arguments, QObject *parent)
{
    const bool faux = arguments.contains(QLatin1String("--plateforme-faux")) ||
                      qgetenv("FANALIS_PLATEFORME") == "faux";
    if (!faux)
        return new Fournisseur(parent);
    QString dossier = qEnvironmentVariable("FANALIS_FAUX_NUAGE");
    if (dossier.isEmpty())
        dossier = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                  QStringLiteral("/faux-nuage");
    return new FauxFournisseur(QDir::current().absoluteFilePath(dossier), parent);
}

}
