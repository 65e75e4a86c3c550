// Draws the game's pixel font and its metrics, and the wide glyph sets of the
// languages written in Chinese characters, kana and Hangul.
//
//   police latin <gen> <metrics.json>
//       the six small styles <gen>/app/images/police/<style>_<code>.png, the
//       lantern letters grand_<code>.png and the metrics as JSON;
//   police larges <catalogues> <langue.js> <gen> <language>=<font.ttf>:<px> | <language>=<font.bdf> ...
//       for every catalogue present, the wide characters it uses (and those
//       of the language's own name) drawn from the first font that has them,
//       as <gen>/app/i18n/glyphes/<language>/<style>_<code>.png, and the
//       module <gen>/app/i18n/index.js listing the languages offered and the
//       wide characters that have pictures.
// Same inputs, same bytes: nothing depends on time or on the machine's fonts.
#include "dessins.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

#include <cstdio>
#include <set>

using namespace police;

namespace {

// Fully opaque, like the fill colours, so alpha alone tells drawn pixels from empty ones.
const QRgb CONTOUR = qRgb(0x08, 0x06, 0x12);

struct Style
{
    // Used as the start of the picture file names and as the style's entry in the metrics.
    const char *nom;
    QRgb couleur;
};
const Style STYLES[] = {
    {"blanc", qRgb(0xff, 0xf6, 0xd6)}, {"ambre", qRgb(0xff, 0xa8, 0x3a)},
    {"rouge", qRgb(0xec, 0x3e, 0x34)}, {"jade", qRgb(0x54, 0xde, 0xa0)},
    {"gris", qRgb(0xaa, 0xa0, 0xb4)},  {"jaune", qRgb(0xff, 0xe2, 0x62)},
};

// The lantern letters from top to bottom: gold rim, red paper, bronze foot.
QRgb couleurLanterne(int rang)
{
    // Accents have negative rows and take the colour of the rim.
    if (rang <= 0)
        return qRgb(0xff, 0xe2, 0x62);
    if (rang <= 2)
        return qRgb(0xff, 0x80, 0x5c);
    if (rang <= 4)
        return qRgb(0xec, 0x3e, 0x34);
    if (rang == 5)
        return qRgb(0x84, 0x1e, 0x2c);
    // Row 6 and the descenders below it.
    return qRgb(0xa8, 0x54, 0x22);
}

// The slant: the top row two pixels right, the next three one pixel.
int penche(int rang)
{
    // Accents, on negative rows, move with the top row. An upright stroke in column 0 thus lands
    // in column 2 on row 0, column 1 on rows 1 to 3 and column 0 from row 4 down.
    return rang <= 0 ? 2 : (rang <= 3 ? 1 : 0);
}

// Every transparent pixel within `epaisseur` of the fill becomes outline.
void entourer(QImage &image, int epaisseur)
{
    // The tests read this copy while the outline goes into `image`. Reading `image` itself would
    // take fresh outline pixels for fill, and the outline would spread over the picture.
    const QImage fond = image;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(fond.pixel(x, y)))
                continue;
            bool pres = false;
            for (int dy = -epaisseur; dy <= epaisseur && !pres; ++dy) {
                for (int dx = -epaisseur; dx <= epaisseur && !pres; ++dx) {
                    const int u = x + dx, v = y + dy;
                    // Neighbours outside the picture are skipped. The neighbourhood is a square,
                    // so pixels that touch the fill only by a corner get outline too.
                    pres = fond.valid(u, v) && qAlpha(fond.pixel(u, v));
                }
            }
            if (pres)
                image.setPixel(x, y, CONTOUR);
        }
    }
}

QImage vide(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    // A new QImage has undefined contents until it is filled.
    image.fill(Qt::transparent);
    return image;
}

// Seven rows starting at row 0 end at row 6.
int dernierRang(const Dessin &d)
{
    return d.haut + d.lignes.size() - 1;
}

// The small font: picture row 4 is the top of the capitals, drawn at (x - 1, -4).
QImage petite(const Dessin &d, QRgb couleur)
{
    // Adding 2 turns the last row into a count and leaves a row for the outline. A capital needs 4
    // + 6 + 2 = 12 and gets the minimum of 13; a descender down to row 8 needs 14.
    const int hauteur = std::max(13, 4 + dernierRang(d) + 2);
    // One column of outline on the left, two for the slant, one of outline on the right: a drawing
    // 5 wide gives a picture 9 wide.
    QImage image = vide(d.largeur() + 4, hauteur);
    for (int i = 0; i < d.lignes.size(); ++i) {
        const int rang = d.haut + i;
        for (int x = 0; x < d.largeur(); ++x) {
            // The rows of a drawing must be as long as its first one, which sets the width. With
            // the offset of 4, row -3 is the highest that still leaves space for its outline.
            if (d.lignes[i][x] == QLatin1Char('#'))
                image.setPixel(1 + x + penche(rang), 4 + rang, couleur);
        }
    }
    entourer(image, 1);
    return image;
}

// The lantern letters: each pixel 2 x 2, upright, picture row 8 is the top.
QImage lanterne(const Dessin &d)
{
    // The small font's sum with the rows doubled and an outline of 2: a capital needs 8 + 12 + 4 =
    // 24 and gets 26, a descender down to row 8 needs 28.
    const int hauteur = std::max(26, 8 + 2 * dernierRang(d) + 2 + 2);
    // Two outline columns on either side; nothing is added for a slant.
    QImage image = vide(2 * d.largeur() + 4, hauteur);
    for (int i = 0; i < d.lignes.size(); ++i) {
        const int rang = d.haut + i;
        for (int x = 0; x < d.largeur(); ++x) {
            if (d.lignes[i][x] != QLatin1Char('#'))
                continue;
            // k runs over the 2 x 2 block, its column k % 2 and its row k / 2: (0,0), (1,0),
            // (0,1), (1,1).
            for (int k = 0; k < 4; ++k)
                image.setPixel(2 + 2 * x + k % 2, 8 + 2 * rang + k / 2, couleurLanterne(rang));
        }
    }
    entourer(image, 2);
    return image;
}

bool ecrire(const QImage &image, const QString &chemin)
{
    if (!image.save(chemin, "PNG")) {
        std::fprintf(stderr, "police: cannot write %s\n", qPrintable(chemin));
        return false;
    }
    return true;
}

// JSON keys are strings, so a character becomes its decimal code, 'A' being "65", the same number
// as in the picture file names.
QJsonObject enObjet(const std::map<char16_t, int> &m)
{
    QJsonObject o;
    for (const auto &e : m)
        o.insert(QString::number(e.first), e.second);
    return o;
}

// Works out and checks all advances before it writes a file, so a mistake in the tables stops the
// run with the earlier output untouched.
int latin(const QString &gen, const QString &fichierMetriques)
{
    const std::map<char16_t, Dessin> tous = dessins(), droits = dessinsDroits();
    const auto lesAlias = alias();
    std::map<char16_t, int> avances, avancesGrand, codesAlias;
    // Advances follow the drawings: 3 columns of slant and spacing in the
    // small font, 2 of spacing on the doubled pixels of the lantern letters.
    avances[u' '] = 4;
    // A drawing 5 wide advances by 8 while its picture is 9 wide, so the outlines of two
    // neighbours share a column.
    for (const auto &e : tous)
        avances[e.first] = e.second.largeur() + 3;
    for (const auto &a : lesAlias) {
        // An alias has to name a character with its own drawing and must not have one itself.
        // Aliases of aliases are refused too, since `tous` holds drawings only.
        if (!tous.count(a.second) || tous.count(a.first)) {
            std::fprintf(stderr, "police: bad alias %04x\n", unsigned(a.first));
            return 1;
        }
        // An alias gets an advance but no picture file; the metrics lead from its code to that of
        // the picture.
        avances[a.first] = avances[a.second];
        codesAlias[a.first] = a.second;
    }
    const QString grands = repertoireGrand();
    // A letter without a drawing is reported here and gets no advance, which leaves the count
    // below short.
    for (const QChar c : grands) {
        const char16_t u = c.unicode();
        if (u == u' ')
            avancesGrand[u] = 8;
        else if (tous.count(u))
            avancesGrand[u] = 2 * tous.at(u).largeur() + 2;
        else
            std::fprintf(stderr, "police: no drawing for the lantern letter %04x\n", unsigned(u));
    }
    // Guards against characters lost or added by accident: 200 drawings + 44 aliases + the space =
    // 245. One more drawing means changing both 200 and 245. The 86 lantern letters include the
    // space.
    if (avances.size() != 245 || codesAlias.size() != 44 || tous.size() != 200
        || avancesGrand.size() != 86) {
        std::fprintf(stderr, "police: %zu characters, %zu aliases, %zu drawings, %zu lantern letters\n",
                     avances.size(), codesAlias.size(), tous.size(), avancesGrand.size());
        return 1;
    }

    const QString dossier = gen + QStringLiteral("/app/images/police");
    QDir().mkpath(dossier);
    // One picture per drawing and style, for instance blanc_65.png for 'A'.
    for (const auto &e : tous) {
        for (const Style &s : STYLES) {
            if (!ecrire(petite(e.second, s.couleur),
                        QStringLiteral("%1/%2_%3.png").arg(dossier, QLatin1String(s.nom)).arg(int(e.first))))
                return 1;
        }
    }
    // The advance came from the drawing in `tous`, the picture comes from `droits`: an upright
    // design of another width would change the spacing. at() throws when a lantern letter has no
    // entry in `droits`. The space has an advance but no picture.
    for (const auto &e : avancesGrand) {
        if (e.first != u' '
            && !ecrire(lanterne(droits.at(e.first)),
                       QStringLiteral("%1/grand_%2.png").arg(dossier).arg(int(e.first))))
            return 1;
    }

    QJsonArray styles;
    for (const Style &s : STYLES)
        styles.append(QLatin1String(s.nom));
    styles.append(QStringLiteral("grand"));
    // These repeat the geometry of lanterne(): capitals start at picture row 8 and are 7 doubled
    // rows high, 14 in all. Change both together.
    QJsonObject grand{{QStringLiteral("avances"), enObjet(avancesGrand)},
                      {QStringLiteral("haut"), 8},
                      {QStringLiteral("hauteur"), 14}};
    // Likewise tied to petite(), which puts the top of the capitals at picture row 4.
    QJsonObject metriques{{QStringLiteral("avances"), enObjet(avances)},
                          {QStringLiteral("alias"), enObjet(codesAlias)},
                          {QStringLiteral("haut"), 4},
                          {QStringLiteral("hauteur"), 7},
                          {QStringLiteral("grand"), grand},
                          {QStringLiteral("styles"), styles}};
    QDir().mkpath(QFileInfo(fichierMetriques).path());
    QFile f(fichierMetriques);
    if (!f.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "police: cannot write %s\n", qPrintable(fichierMetriques));
        return 1;
    }
    f.write(QJsonDocument(metriques).toJson(QJsonDocument::Compact));
    return 0;
}

// ---- wide glyphs ----

bool estLarge(uint c)
{
    // Halfwidth forms, from 0xFF61 on, are left out. larges() passes single UTF-16 units, and
    // surrogates fall in none of these ranges, so characters beyond 0xFFFF are not collected.
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF)
        || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7AF)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF01 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6);
}

// These must be spelled like the codes in the language module, with which larges() compares them.
const char *const LARGES[] = {"ja", "ko", "zh-Hans", "zh-Hant"};

// One pixel font: a font file drawn at the size where its pixels come out
// whole, or the glyphs of a BDF file. Ink is given in pixels of the em box.
struct Source
{
    // Empty for a BDF source; encre() chooses between `glyphes` and drawing with Qt by this alone.
    QString famille;
    // Size of the em box in pixels, from the command line or the BDF's PIXEL_SIZE. pixels() places
    // its window by it.
    int taille = 0;
    std::map<char16_t, QVector<QPoint>> glyphes;
};

// Returns the ink as points from the top left of the em box, y downwards. An empty list means that
// the source has no such glyph or that the glyph has no ink.
QVector<QPoint> encre(const Source &s, QChar c)
{
    if (s.famille.isEmpty()) {
        const auto g = s.glyphes.find(c.unicode());
        return g == s.glyphes.end() ? QVector<QPoint>() : g->second;
    }
    QFont police(s.famille);
    police.setPixelSize(s.taille);
    // NoFontMerging keeps Qt from borrowing a missing glyph from another font of the machine, and
    // NoAntialias keeps the pixels whole.
    police.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging
                                                 | QFont::PreferBitmap));
    police.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetrics mesures(police);
    if (!mesures.inFont(c))
        return {};
    // The margin catches ink that sticks out of the em box. It is subtracted again below, so
    // coordinates may be negative.
    const int bord = 4;
    QImage toile(s.taille + 2 * bord, s.taille + 2 * bord, QImage::Format_ARGB32);
    toile.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read. drawText() takes the
        // baseline, hence the added ascent.
        QPainter p(&toile);
        p.setFont(police);
        p.setPen(Qt::black);
        p.drawText(bord, bord + mesures.ascent(), QString(c));
    }
    QVector<QPoint> r;
    for (int y = 0; y < toile.height(); ++y) {
        for (int x = 0; x < toile.width(); ++x) {
            if (qAlpha(toile.pixel(x, y)) >= 128)
                r.append(QPoint(x - bord, y - bord));
        }
    }
    return r;
}

// The glyphs of a BDF file, by Unicode character; the file's own encoding
// (ISO 10646, or the Korean, Chinese or Japanese national sets) is mapped.
bool lireBdf(const QString &chemin, Source &s)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Null means that the codes in the file are taken as Unicode.
    QTextCodec *codec = nullptr;
    // `rang` is the current bitmap row, or -1 outside a bitmap; it decides whether an unknown line
    // is read as pixels.
    int haut = 0, code = -1, largeur = 0, hauteur = 0, dx = 0, dy = 0, rang = -1;
    QVector<QPoint> points;
    while (!f.atEnd()) {
        const QByteArray ligne = f.readLine().trimmed();
        // Splitting an empty line still gives one empty word, so mots[0] exists.
        const QList<QByteArray> mots = ligne.split(' ');
        if (mots[0] == "CHARSET_REGISTRY" && mots.size() > 1) {
            const QByteArray r = mots[1].toUpper();
            codec = r.contains("KSC5601") ? QTextCodec::codecForName("EUC-KR")
                  : r.contains("GB2312") ? QTextCodec::codecForName("GB2312")
                  : r.contains("JISX0208") ? QTextCodec::codecForName("EUC-JP") : nullptr;
        } else if (mots[0] == "PIXEL_SIZE" && mots.size() > 1) {
            s.taille = mots[1].toInt();
        } else if (mots[0] == "FONT_ASCENT" && mots.size() > 1) {
            haut = mots[1].toInt();
        } else if (mots[0] == "ENCODING" && mots.size() > 1) {
            code = mots[1].toInt();
        } else if (mots[0] == "BBX" && mots.size() > 4) {
            largeur = mots[1].toInt();
            hauteur = mots[2].toInt();
            dx = mots[3].toInt();
            dy = mots[4].toInt();
        } else if (mots[0] == "BITMAP") {
            rang = 0;
            points.clear();
        } else if (mots[0] == "ENDCHAR") {
            rang = -1;
            QString u;
            if (codec && code > 0xFF) {
                // The national sets number their characters with 7-bit bytes, and the EUC form
                // sets the high bit of both: 0x3021 becomes B0 A1.
                const char octets[2] = {char((code >> 8) | 0x80), char((code & 0xFF) | 0x80)};
                u = codec->toUnicode(octets, 2);
            } else if (!codec && code >= 0 && code <= 0xFFFF) {
                u = QChar(char16_t(code));
            }
            // Codes without a Unicode character, or that decode to more than one unit, are
            // dropped. If two glyphs give the same character, the later one stays.
            if (u.size() == 1 && u[0] != QChar::ReplacementCharacter)
                s.glyphes[u[0].unicode()] = points;
        } else if (rang >= 0) {
            // A row is hexadecimal, padded on the right, with the leftmost pixel in the highest
            // bit. "7C00" has n = 16, and its bits 14 to 10 are the pixels x = 1 to 5. A row must
            // fit in the 32 bits of `bits`.
            const uint bits = ligne.toUInt(nullptr, 16);
            const int n = ligne.size() * 4;
            for (int x = 0; x < largeur; ++x) {
                if (bits & (1u << (n - 1 - x)))
                    points.append(QPoint(dx + x, haut - dy - hauteur + rang));
            }
            ++rang;
        }
    }
    return !s.glyphes.empty();
}

// The 9 x 9 pixels of one character, or a null picture when the font lacks
// it or its ink does not fit. The em box's bottom row goes on the bottom row
// of the window, which shares the bottom row of the capitals; the window
// moves up or sideways by one pixel when the ink needs it.
QImage pixels(const Source &s, QChar c)
{
    const QVector<QPoint> points = encre(s, c);
    if (points.isEmpty())
        return QImage();
    // Top row of the window when its bottom is the em box's bottom: a font of 12 pixels gives 3,
    // so the window covers rows 3 to 11.
    const int basse = s.taille - 9;
    // The order is the preference, and the first window that holds all the ink wins: the normal
    // height, then one pixel up, then one down, and at each height centred, then right, then left.
    for (const int oy : {basse, basse - 1, basse + 1}) {
        for (const int ox : {0, 1, -1}) {
            bool dedans = true;
            for (const QPoint &p : points) {
                const int u = p.x() - ox, v = p.y() - oy;
                dedans = dedans && u >= 0 && v >= 0 && u < 9 && v < 9;
            }
            if (!dedans)
                continue;
            QImage r(9, 9, QImage::Format_ARGB32);
            r.fill(Qt::transparent);
            // The black is a mere marker; glypheLarge() looks at the alpha and puts in the colour
            // of the style.
            for (const QPoint &p : points)
                r.setPixel(p.x() - ox, p.y() - oy, qRgb(0, 0, 0));
            return r;
        }
    }
    return QImage();
}

QImage glypheLarge(const QImage &motif, QRgb couleur)
{
    // The 9 x 9 pixels start at (1, 2), so their last row is picture row 10, where petite() has
    // the bottom of its capitals (4 + 6). The height is that of an ordinary small letter.
    QImage image = vide(12, 13);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (qAlpha(motif.pixel(x, y)))
                image.setPixel(1 + x, 2 + y, couleur);
        }
    }
    entourer(image, 1);
    return image;
}

// The languages of the game, in their order, with their own names: read from
// the language module so that the list lives in one place.
QList<QPair<QString, QString>> langues(const QString &module)
{
    QFile f(module);
    QList<QPair<QString, QString>> r;
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const QString texte = QString::fromUtf8(f.readAll());
    // Takes entries whose `code` is directly followed by `nom`, both in double quotes. An entry
    // written otherwise is not seen, and the count in larges() then no longer agrees.
    static const QRegularExpression ligne(
        QStringLiteral("\\{\\s*code:\\s*\"([^\"]+)\",\\s*nom:\\s*\"([^\"]+)\""));
    auto it = ligne.globalMatch(texte);
    while (it.hasNext()) {
        const auto m = it.next();
        r.append({m.captured(1), m.captured(2)});
    }
    return r;
}

// Appends the strings of nested objects as well; arrays and numbers add nothing.
void textes(const QJsonValue &v, QString &tout)
{
    if (v.isString())
        tout += v.toString();
    else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            textes(it.value(), tout);
    }
}

int larges(const QString &catalogues, const QString &module, const QString &gen,
           const QStringList &polices)
{
    const auto toutes = langues(module);
    // A language module that is unreadable or laid out differently stops the run here, before the
    // old glyphs are removed. Adding a language means changing this number.
    if (toutes.size() != 31) {
        std::fprintf(stderr, "police: %d languages read from %s\n", toutes.size(), qPrintable(module));
        return 1;
    }
    QMap<QString, QList<Source>> sources;
    for (const QString &p : polices) {
        // For "ko=a.ttf:12", egal is 2 and deux is 8: the file is the 8 - 2 - 1 = 5 characters
        // "a.ttf" and the size is 12. Without a colon the file runs to the end.
        const int egal = p.indexOf(QLatin1Char('=')), deux = p.lastIndexOf(QLatin1Char(':'));
        const QString fichier = p.mid(egal + 1, deux > egal ? deux - egal - 1 : -1);
        Source source;
        bool lue = false;
        if (fichier.endsWith(QLatin1String(".bdf"))) {
            lue = egal > 0 && lireBdf(fichier, source);
        } else if (egal > 0 && deux > egal) {
            const int id = QFontDatabase::addApplicationFont(fichier);
            source.famille = QFontDatabase::applicationFontFamilies(id).value(0);
            source.taille = p.mid(deux + 1).toInt();
            lue = id >= 0;
        }
        if (!lue) {
            std::fprintf(stderr, "police: cannot load the font %s\n", qPrintable(p));
            return 1;
        }
        // A language may be given several fonts; they are tried in the order of the command line.
        sources[p.left(egal)].append(source);
    }

    // Glyphs of a catalogue that is gone must not stay in the resources.
    QDir(gen + QStringLiteral("/app/i18n/glyphes")).removeRecursively();
    QJsonArray disponibles;
    QJsonObject cjk;
    int manques = 0;
    for (const auto &l : toutes) {
        QFile f(catalogues + QLatin1Char('/') + l.first + QStringLiteral(".json"));
        // English is offered even without a catalogue, the others only when theirs is present.
        if (l.first != QLatin1String("en") && !f.exists())
            continue;
        disponibles.append(l.first);
        bool large = false;
        for (const char *c : LARGES)
            large = large || l.first == QLatin1String(c);
        if (!large)
            continue;
        QString tout = l.second;
        if (f.open(QIODevice::ReadOnly)) {
            const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
            for (auto it = o.begin(); it != o.end(); ++it) {
                // The '@' entries are notes and places, not texts of the game, and must not ask
                // for glyphs.
                if (!it.key().startsWith(QLatin1Char('@')))
                    textes(it.value(), tout);
            }
        }
        // Holds a character once and in code order, so the list written to index.js comes out the
        // same on each run.
        std::set<char16_t> voulus;
        for (const QChar c : tout) {
            if (estLarge(c.unicode()))
                voulus.insert(c.unicode());
        }
        const QString dossier = gen + QStringLiteral("/app/i18n/glyphes/") + l.first;
        QDir().mkpath(dossier);
        QString dessines, absents;
        for (const char16_t u : voulus) {
            QImage motif;
            // The first font that gives a picture wins, so one that lacks the character, or whose
            // ink does not fit, hands over to the next.
            for (const Source &s : sources.value(l.first)) {
                motif = pixels(s, QChar(u));
                if (!motif.isNull())
                    break;
            }
            // A character without a glyph is no failure: it is left out of `cjk`, reported, and
            // the run goes on.
            if (motif.isNull()) {
                absents += QChar(u);
                continue;
            }
            dessines += QChar(u);
            for (const Style &s : STYLES) {
                if (!ecrire(glypheLarge(motif, s.couleur),
                            QStringLiteral("%1/%2_%3.png").arg(dossier, QLatin1String(s.nom)).arg(int(u))))
                    return 1;
            }
        }
        if (!absents.isEmpty()) {
            manques += absents.size();
            std::fprintf(stderr, "police: no 9 x 9 glyph for %d characters of %s: %s\n",
                         absents.size(), qPrintable(l.first), absents.toUtf8().constData());
        }
        cjk.insert(l.first, dessines);
    }

    QDir().mkpath(gen + QStringLiteral("/app/i18n"));
    QFile index(gen + QStringLiteral("/app/i18n/index.js"));
    if (!index.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "police: cannot write index.js\n");
        return 1;
    }
    QTextStream s(&index);
    // Without this the stream would use the codec of the locale, and the wide characters in
    // index.js would depend on the machine.
    s.setCodec("UTF-8");
    s << ".pragma library\n"
         "// Generated with the wide glyph sets from the catalogues present: the\n"
         "// languages offered, and for each language written with wide characters\n"
         "// the characters that have pictures in its folder of glyphes/.\n"
      << "var disponibles = " << QJsonDocument(disponibles).toJson(QJsonDocument::Compact) << ";\n"
      << "var cjk = " << QJsonDocument(cjk).toJson(QJsonDocument::Compact) << ";\n";
    std::printf("police: %d languages offered, %d wide characters without a glyph\n",
                disponibles.size(), manques);
    return 0;
}

}

int main(int argc, char **argv)
{
    // Has to precede the application object, which chooses its platform when it is built.
    // "offscreen" lets the tool run without a display, and a value already set is respected.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList a = application.arguments();
    if (a.size() == 4 && a[1] == QLatin1String("latin"))
        return latin(a[2], a[3]);
    if (a.size() >= 5 && a[1] == QLatin1String("larges"))
        return larges(a[2], a[3], a[4], a.mid(5));
    std::fprintf(stderr, "usage: police latin <gen> <metrics.json>\n"
                         "       police larges <catalogues> <langue.js> <gen> <language>=<font.ttf>:<px>|<font.bdf> ...\n");
    return 2;
}
