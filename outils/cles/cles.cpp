// The text keys of the program and the catalogues that translate them.
//
//   cles ecrire <root> [--strict]    rewrites <root>/app/i18n/en.json: every key
//                                    (those the sources use, plus those the
//                                    catalogue already holds unless --strict)
//                                    with its English text and its places;
//   cles verifier <root> [--strict]  fails when a source uses a key en.json
//                                    lacks, when en.json is not what `ecrire`
//                                    would write, or when a catalogue of
//                                    <root>/app/i18n misses a key of en.json,
//                                    holds one it does not, changes a
//                                    placeholder or gives no text; with
//                                    --strict, also when en.json holds a key
//                                    that no source uses.
//
// A key in the sources is a string literal given to t() or p() (the first
// two arguments of p), or any string literal marked /*cle*/ just before it,
// for tables of texts translated later ({ nom: /*cle*/ "FIRST FLIGHT" }).
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <set>

namespace {

using Places = std::map<QString, QStringList>;

// The English text of a key is what follows its first bar: "key|ENTER" gives "ENTER", and "a|b|c"
// gives "b|c". A key without a bar is its own text.
QString anglais(const QString &cle)
{
    const int i = cle.indexOf(QLatin1Char('|'));
    return i < 0 ? cle : cle.mid(i + 1);
}

// The list is sorted so that a translation may move its placeholders around. Repeats stay in it,
// so dropping one of two equal placeholders still shows as a difference.
QStringList placeholders(const QString &s)
{
    static const QRegularExpression motif(QStringLiteral("\\{[A-Za-z0-9_]+\\}"));
    QStringList r;
    auto it = motif.globalMatch(s);
    while (it.hasNext())
        r << it.next().captured(0);
    r.sort();
    return r;
}

// The text of a JavaScript string literal (its quotes removed).
QString litteral(const QString &s)
{
    QString r;
    for (int i = 0; i < s.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept as it is.
        if (s[i] != QLatin1Char('\\') || i + 1 == s.size()) {
            r += s[i];
            continue;
        }
        const QChar c = s[++i];
        if (c == QLatin1Char('n'))
            r += QLatin1Char('\n');
        else if (c == QLatin1Char('u') && i + 4 < s.size()) {
            r += QChar(s.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else
            r += c;
    }
    return r;
}

// Maps each key found under <root>/app to the places that use it, written as relative path and
// line. Both commands start from this map, and the bytes of en.json depend on it.
Places scanner(const QString &racine)
{
    // One capture group, quotes included. A backslash is consumed together with the character
    // after it, so an escaped quote does not close the literal, and a bare line break inside the
    // quotes prevents a match.
    static const QString chaine = QStringLiteral("(\"(?:[^\"\\\\\\n]|\\\\.)*\"|'(?:[^'\\\\\\n]|\\\\.)*')");
    // The look-behind keeps names that merely end in t or p, such as "print(", from counting as
    // calls. Group 1 is the function, group 2 the first literal, group 3 the second one when it
    // directly follows the comma.
    static const QRegularExpression appel(
        QStringLiteral("(?<![\\w$])(t|p)\\(\\s*") + chaine
        + QStringLiteral("(?:\\s*,\\s*") + chaine + QStringLiteral(")?"));
    static const QRegularExpression marque(QStringLiteral("/\\*\\s*cle\\s*\\*/\\s*") + chaine);
    Places places;
    const QDir dossier(QDir(racine).absolutePath());
    QStringList fichiers;
    QDirIterator it(dossier.absolutePath() + QStringLiteral("/app"), {QStringLiteral("*.qml"), QStringLiteral("*.js")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        fichiers << it.next();
    // The directory iterator promises no order. Sorting fixes the order of the places of a key,
    // without which `verifier` could find en.json different from one machine to the next.
    fichiers.sort();
    for (const QString &f : fichiers) {
        QFile fichier(f);
        if (!fichier.open(QIODevice::ReadOnly))
            continue;
        const QString texte = QString::fromUtf8(fichier.readAll());
        const QString nom = dossier.relativeFilePath(f);
        // A call may spread over several lines: each key is placed on the
        // line where its literal begins.
        auto ajouter = [&](const QRegularExpressionMatch &m, int n) {
            const QString brut = m.captured(n);
            const QString place = nom + QLatin1Char(':')
                + QString::number(texte.leftRef(m.capturedStart(n)).count(QLatin1Char('\n')) + 1);
            // The quotes are cut off before the escapes are resolved. Indexing creates the entry,
            // and a place is added at once, so no key in the map has an empty list.
            QStringList &l = places[litteral(brut.mid(1, brut.size() - 2))];
            if (!l.contains(place))
                l << place;
        };
        auto a = appel.globalMatch(texte);
        while (a.hasNext()) {
            const auto m = a.next();
            ajouter(m, 2);
            // A second literal given to t() is no key, so group 3 counts for p alone.
            if (m.captured(1) == QLatin1String("p") && !m.captured(3).isEmpty())
                ajouter(m, 3);
        }
        auto b = marque.globalMatch(texte);
        while (b.hasNext())
            ajouter(b.next(), 1);
    }
    return places;
}

// Writes to *erreur only on failure, so callers pass an empty string and test it afterwards. JSON
// that parses to something other than an object, an array for instance, is a failure too.
QJsonObject lire(const QString &chemin, QString *erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        *erreur = QStringLiteral("cannot read");
        return {};
    }
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(f.readAll(), &e);
    if (!d.isObject())
        *erreur = e.errorString();
    return d.object();
}

// Entries that begin with '@' hold notes and places, not texts to show, and are left out.
QStringList cles(const QJsonObject &o)
{
    QStringList r;
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!it.key().startsWith(QLatin1Char('@')))
            r << it.key();
    }
    return r;
}

const char *const NOTE =
    "Every text the game shows, under its key: the English text as the program writes it. "
    "A key \"context|TEXT\" shows TEXT; the context says where (crt: the CRT option, help: "
    "verbs of the control help, key: names of keys and gestures, sound: the sound test). "
    "Translate each value in capitals, keep every {placeholder} as it is, leave KAVIO, "
    "MORVANTE and FANALIS unchanged, use only characters the game's font draws, and keep "
    "texts about as long as the English. \"@sources\" gives the places where each key is used.";

// Builds the exact bytes of en.json, which ecrire() writes and verifier() compares. The text of a
// key is computed again from the key, so an English value edited by hand in the file does not
// survive. QJsonObject sorts its keys, so the order of lesCles has no effect.
QByteArray reference(const QStringList &lesCles, const Places &places)
{
    QJsonObject o;
    QJsonObject sources;
    for (const QString &c : lesCles) {
        o.insert(c, anglais(c));
        const auto p = places.find(c);
        // A key kept from the catalogue that no source uses gets an empty list of places.
        sources.insert(c, QJsonArray::fromStringList(p == places.end() ? QStringList() : p->second));
    }
    o.insert(QStringLiteral("@"), QLatin1String(NOTE));
    o.insert(QStringLiteral("@sources"), sources);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

QStringList clesVoulues(const QJsonObject &en, const Places &places, bool strict)
{
    std::set<QString> r;
    if (!strict) {
        for (const QString &c : cles(en))
            r.insert(c);
    }
    for (const auto &p : places)
        r.insert(p.first);
    QStringList l;
    for (const QString &c : r)
        l << c;
    return l;
}

void faute(int &n, const QString &texte)
{
    std::printf("%s\n", texte.toUtf8().constData());
    ++n;
}

// Goes on after a fault, so that one run lists them all, and returns 1 if there was at least one.
int verifier(const QString &racine, bool strict)
{
    const Places places = scanner(racine);
    const QString i18n = racine + QStringLiteral("/app/i18n");
    QString erreur;
    const QJsonObject en = lire(i18n + QStringLiteral("/en.json"), &erreur);
    int fautes = 0;
    if (!erreur.isEmpty())
        faute(fautes, QStringLiteral("en.json: ") + erreur);
    const QStringList reference = cles(en);
    int inutiles = 0;
    for (const auto &p : places) {
        if (!en.contains(p.first))
            faute(fautes, QStringLiteral("%1: the key \"%2\" is missing from en.json")
                              .arg(p.second.first(), p.first));
    }
    // Unused keys are counted in both modes for the summary, but are faults only with --strict.
    for (const QString &c : reference) {
        if (places.count(c))
            continue;
        ++inutiles;
        if (strict)
            faute(fautes, QStringLiteral("en.json: no source uses the key \"%1\"").arg(c));
    }
    QFile f(i18n + QStringLiteral("/en.json"));
    if (erreur.isEmpty() && (!f.open(QIODevice::ReadOnly)
                             || f.readAll() != ::reference(clesVoulues(en, places, strict), places)))
        faute(fautes, QStringLiteral("en.json is out of date: build the target cles_en to rewrite it"));

    const QStringList catalogues = QDir(i18n).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &nom : catalogues) {
        if (nom == QLatin1String("en.json"))
            continue;
        // Declared inside the loop because lire() leaves it untouched on success; a shared string
        // would carry one catalogue's error over to the next.
        QString e;
        const QJsonObject o = lire(i18n + QLatin1Char('/') + nom, &e);
        if (!e.isEmpty()) {
            faute(fautes, nom + QStringLiteral(": not a JSON object: ") + e);
            continue;
        }
        for (const QString &c : reference) {
            // Three faults exclude one another here: no entry, no text, other placeholders. The
            // placeholders are compared with those of the key: for "{n} LIVES", "VIDAS {n}" passes
            // and "VIDAS {N}" does not.
            const QJsonValue v = o.value(c);
            if (v.isUndefined())
                faute(fautes, QStringLiteral("%1: the key \"%2\" is missing").arg(nom, c));
            else if (!v.isString() || v.toString().isEmpty())
                faute(fautes, QStringLiteral("%1: \"%2\" has no text").arg(nom, c));
            else if (placeholders(v.toString()) != placeholders(c))
                faute(fautes, QStringLiteral("%1: \"%2\" changes its placeholders: \"%3\"")
                                  .arg(nom, c, v.toString()));
        }
        // The opposite direction: keys of the catalogue that en.json does not hold.
        for (const QString &c : cles(o)) {
            if (!en.contains(c))
                faute(fautes, QStringLiteral("%1: the key \"%2\" is not one of the program's").arg(nom, c));
        }
    }
    std::printf("%d keys in en.json, %d used by the sources, %d not yet used; %d catalogues; %d faults\n",
                int(reference.size()), int(places.size()), inutiles, int(catalogues.size()) - 1, fautes);
    return fautes ? 1 : 0;
}

int ecrire(const QString &racine, bool strict)
{
    const Places places = scanner(racine);
    const QString chemin = racine + QStringLiteral("/app/i18n/en.json");
    QString erreur;
    // Must come before the file is opened for writing, which empties it: without --strict the old
    // keys are carried over from here. The error is not looked at, so a missing en.json is simply
    // created from the sources.
    const QJsonObject en = lire(chemin, &erreur);
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cles: cannot write %s\n", qPrintable(chemin));
        return 1;
    }
    f.write(reference(clesVoulues(en, places, strict), places));
    return 0;
}

}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList a = application.arguments();
    // --strict is accepted at any position, but the command and the root have to be the first two
    // arguments. The exit code is 0 for success, 1 for a failure and 2 for wrong usage.
    const bool strict = a.contains(QStringLiteral("--strict"));
    if (a.size() >= 3 && a[1] == QLatin1String("verifier"))
        return verifier(a[2], strict);
    if (a.size() >= 3 && a[1] == QLatin1String("ecrire"))
        return ecrire(a[2], strict);
    std::fprintf(stderr, "usage: cles verifier|ecrire <root> [--strict]\n");
    return 2;
}
