// Review sheets that the game does not ship: a specimen of the font, and the
// before/after sheets of every family whose drawing changed.
//
//   outil_planches specimen <glyph folder> <out.png>
//       sample lines in every style of the glyph pictures of that folder;
//   outil_planches comparer <before folder> <after folder> <out folder>
//       for every sheet of the same name in both folders whose pixels differ,
//       <out>/<name>.png: the sheet before above the sheet after.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

const QRgb FOND = 0xff2a2458, BANDE = 0xffffa83a;

// The glyph picture of character c in a style, or a null picture.
QImage glyphe(const QString &dossier, const QString &style, QChar c)
{
    return QImage(QString("%1/%2_%3.png").arg(dossier, style).arg(int(c.unicode())));
}

int specimen(const QString &dossier, const QString &sortie)
{
    const QStringList styles = {"blanc", "ambre", "rouge", "jade", "gris", "jaune", "grand"};
    const QStringList lignes = {"BOMBS 8OM8S DEMO 0007500 HI 1P", "B8 DO0 S5 Z2 I1 PR ØÆ 123456789",
                                "STAGE 3 THE BRIDGE  RØD FØRSTE  ΔΘΛΞΣΦΨΩ БДЖЗИЛЯ"};
    const int marge = 6;
    QImage page(560, marge + styles.size() * lignes.size() * 28, QImage::Format_ARGB32);
    page.fill(FOND);
    QPainter p(&page);
    int y = marge;
    for (const QString &style : styles) {
        const bool grand = style == "grand";
        for (const QString &ligne : lignes) {
            int x = marge;
            for (const QChar c : ligne) {
                const QImage g = glyphe(dossier, style, c);
                // the advances follow the pictures: one column of outline
                // and spacing past the small letters, two past the lanterns
                if (g.isNull()) {
                    x += c == ' ' ? (grand ? 8 : 4) : 0;
                    continue;
                }
                p.drawImage(x - (grand ? 2 : 1), y - (grand ? 8 : 4), g);
                x += g.width() - (grand ? 2 : 1);
            }
            y += grand ? 28 : 16;
        }
    }
    p.end();
    const QImage finale = page.copy(0, 0, page.width(), y).scaled(page.width() * 3, y * 3);
    if (!finale.save(sortie)) {
        std::fprintf(stderr, "outil_planches: cannot write %s\n", qPrintable(sortie));
        return 1;
    }
    return 0;
}

int comparer(const QString &avant, const QString &apres, const QString &sortie)
{
    QDir().mkpath(sortie);
    int n = 0;
    for (const QString &nom : QDir(apres).entryList({"*.png"}, QDir::Files, QDir::Name)) {
        const QImage a = QImage(avant + "/" + nom).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(apres + "/" + nom).convertToFormat(QImage::Format_ARGB32);
        if (a.isNull() || a == b)
            continue;
        const int bande = 12;
        QImage page(std::max(a.width(), b.width()), a.height() + bande + b.height(), QImage::Format_ARGB32);
        page.fill(FOND);
        QPainter p(&page);
        p.drawImage(0, 0, a);
        p.fillRect(0, a.height() + bande / 3, page.width(), bande / 3, QColor::fromRgba(BANDE));
        p.drawImage(0, a.height() + bande, b);
        p.end();
        if (!page.save(sortie + "/" + nom)) {
            std::fprintf(stderr, "outil_planches: cannot write %s/%s\n", qPrintable(sortie), qPrintable(nom));
            return 1;
        }
        std::printf("%s\n", qPrintable(nom));
        ++n;
    }
    std::printf("outil_planches: %d sheets changed\n", n);
    return 0;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 4 && a[1] == "specimen")
        return specimen(a[2], a[3]);
    if (a.size() == 5 && a[1] == "comparer")
        return comparer(a[2], a[3], a[4]);
    std::fprintf(stderr, "usage: outil_planches specimen <glyph folder> <out.png>\n"
                         "       outil_planches comparer <before folder> <after folder> <out folder>\n");
    return 2;
}
