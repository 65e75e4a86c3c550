#include "magasin.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fanalis {

namespace {

// The longest value kept, as written in the file: far above what the game
// writes (a few kilobytes once escaped) and no more than the scene reads.
const int TAILLE_VALEUR = 65536;
// Keys whose values the game keeps shorter or longer.
const struct {
    const char *cle;
    int taille;
} BORNES[] = {
    {"horodatage", 32},
    // Six replays of at most 262144 characters, which the scene takes up to
    // twice that once escaped as JSON, and the file may escape once more.
    {"rediffusions", 8 << 20},
};
// A larger file is not read at all.
const qint64 TAILLE_FICHIER = 64 << 20;

int borne(const QByteArray &cle)
{
    for (const auto &b : BORNES) {
        if (cle == b.cle)
            return b.taille;
    }
    return TAILLE_VALEUR;
}

bool blanc(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

struct Ligne
{
    int debut = 0;
    int fin = 0;
    // The first '=' outside quotes, -1 when none.
    int egal = -1;
};

// The next line of an INI text from `pos`, cut as Qt's reader cuts it:
// blanks before it skipped; a line end inside quotes or after a backslash
// does not end it; a ';' at its start makes a comment up to the line end,
// a ';' further on (outside quotes) ends it.
bool ligneSuivante(const QByteArray &d, int &pos, Ligne &l)
{
    const int n = d.size();
    bool guillemets = false;
    l.egal = -1;
    int debut = pos;
    while (debut < n && blanc(d[debut]))
        ++debut;
    int i = debut;
    while (i < n) {
        const char c = d[i++];
        if (c == '=') {
            if (!guillemets && l.egal < 0)
                l.egal = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (!guillemets) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < n) {
                const char e = d[i++];
                if (i < n && ((e == '\n' && d[i] == '\r') || (e == '\r' && d[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            guillemets = !guillemets;
        } else if (c == ';') {
            if (i == debut + 1) {
                while (i < n && d[i] != '\n' && d[i] != '\r')
                    ++i;
                while (i < n && blanc(d[i]))
                    ++i;
                debut = i;
            } else if (!guillemets) {
                --i;
                break;
            }
        }
    }
    pos = i;
    l.debut = debut;
    l.fin = i;
    return i > debut;
}

// Qt reads a value (or an item of a list) that begins with '@' as a typed
// value. The game never writes an '@', nor the escapes that could make one
// (\x40, \100): a value holding any of them is not the game's.
bool valeurTypee(const QByteArray &v)
{
    for (int i = 0; i < v.size(); ++i) {
        if (v[i] == '@')
            return true;
        if (v[i] == '\\' && i + 1 < v.size()) {
            const char e = v[++i];
            if (e == 'x' || e == 'X' || (e >= '0' && e <= '7'))
                return true;
        }
    }
    return false;
}

QString nomCopie(const QString &chemin)
{
    const QString base = chemin + QLatin1Char('.') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString nom = base + QStringLiteral(".abime");
    for (int k = 2; QFileInfo(nom).exists() || QFileInfo(nom).isSymLink(); ++k)
        nom = base + QLatin1Char('-') + QString::number(k) + QStringLiteral(".abime");
    return nom;
}

void journal(const QString &ligne)
{
    qWarning("fanalis: %s", qPrintable(ligne));
}

// Moves whatever is at the path aside, links and FIFOs included (a rename
// never follows a link nor opens a file).
Verification ecarter(const QString &chemin, const char *raison)
{
    Verification v;
    v.copie = nomCopie(chemin);
    if (std::rename(QFile::encodeName(chemin).constData(), QFile::encodeName(v.copie).constData()) != 0) {
        journal(QStringLiteral("the settings file %1 %2, and it could not be moved aside: %3")
                    .arg(chemin, QLatin1String(raison), QString::fromLocal8Bit(std::strerror(errno))));
        v.sorte = Verification::Echec;
        v.copie.clear();
        return v;
    }
    journal(QStringLiteral("the settings file %1 %2; it is kept as %3 and a fresh store begins")
                .arg(chemin, QLatin1String(raison), v.copie));
    v.sorte = Verification::Ecarte;
    return v;
}

}

Verification verifierMagasin(const QString &chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (!info.isFile())
        return ecarter(chemin, "is not a regular file");
    if (info.size() > TAILLE_FICHIER)
        return ecarter(chemin, "is larger than 64 MB");
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return ecarter(chemin, "cannot be read");
    const QByteArray texte = fichier.readAll();
    fichier.close();

    QByteArray garde;
    int retires = 0, pos = 0, copieJusqua = 0;
    Ligne l;
    while (ligneSuivante(texte, pos, l)) {
        if (texte[l.debut] == '[') {
            const int crochet = texte.indexOf(']', l.debut);
            if (crochet < 0 || crochet >= l.fin)
                return ecarter(chemin, "is not in the settings form");
            continue;
        }
        if (l.egal < 0)
            return ecarter(chemin, "is not in the settings form");
        const QByteArray cle = texte.mid(l.debut, l.egal - l.debut).trimmed();
        const QByteArray valeur = texte.mid(l.egal + 1, l.fin - l.egal - 1);
        if (valeur.size() > borne(cle) || valeurTypee(valeur)) {
            garde += texte.mid(copieJusqua, l.debut - copieJusqua);
            // The line goes with its line end.
            copieJusqua = l.fin + (texte.mid(l.fin, 2) == "\r\n" ? 2 : l.fin < texte.size() ? 1 : 0);
            ++retires;
        }
    }
    if (retires == 0)
        return {};
    garde += texte.mid(copieJusqua);

    Verification v;
    v.copie = nomCopie(chemin);
    QSaveFile nouveau(chemin);
    if (!QFile::copy(chemin, v.copie) || !nouveau.open(QIODevice::WriteOnly) || nouveau.write(garde) != garde.size()
        || !nouveau.commit()) {
        journal(QStringLiteral("%1 settings values that the game cannot take are in %2, and the file could not be "
                               "mended").arg(retires).arg(chemin));
        v.sorte = Verification::Echec;
        return v;
    }
    journal(QStringLiteral("%1 settings values that the game cannot take were removed from %2; the file as it "
                           "was is kept as %3").arg(retires).arg(chemin, v.copie));
    v.sorte = Verification::Nettoye;
    v.retires = retires;
    return v;
}

QString fichierMagasin()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return QString();
#else
    // Where Qt's settings of this organisation and application live, found
    // without opening them.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName() +
           QStringLiteral(".conf");
#endif
}

}
