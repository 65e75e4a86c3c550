#include "fauxfournisseur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fanalis {

namespace {

// Far above any cloud text the game reads (a few documents of 65536
// characters): a larger file is not read at all.
const qint64 TAILLE_MAX = 1 << 20;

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

namespace {

// Opens a cloud file for reading only when it is a regular file of the
// folder itself: a link is not followed (it could lead out of the folder)
// and a FIFO or a device is not read (one would never end). On Unix the test
// and the opening are one step, so nothing can be swapped in between.
bool ouvrirOrdinaire(QFile &f)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(f.fileName()).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat etat;
    if (fd < 0)
        return false;
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    const QFileInfo info(f.fileName());
    return !info.isSymLink() && info.isFile() && f.open(QIODevice::ReadOnly);
#endif
}

// Only a regular file, or nothing yet, may be replaced: whatever else is at
// the path stays as it is.
bool remplacable(const QString &chemin)
{
    const QFileInfo info(chemin);
    return !info.isSymLink() && (!info.exists() || info.isFile());
}

}

QString FauxFournisseur::lireNuageFichier(const QString &fichier)
{
    const QString nomFichier = QFileInfo(fichier).fileName();
    QFile f(chemin(fichier));
    if (nomFichier.isEmpty() || !ouvrirOrdinaire(f))
        return QString();
    journal(QStringLiteral("lire ") + nomFichier);
    if (f.size() > TAILLE_MAX)
        return QString();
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
    // The commit replaces the name itself, but the save file would follow a
    // link found there when it opens.
    QSaveFile f(chemin(fichier));
    if (!remplacable(f.fileName()) || !f.open(QIODevice::WriteOnly))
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
