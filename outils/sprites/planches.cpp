// The font's review sheet, which the game does not ship: sample lines in
// every style, drawn from the glyph pictures of the font tool.
//
//   outil_planches <glyph folder> <out.png> [<earlier glyph folder>]
//
// With an earlier folder (the font of another revision), the specimen of
// that font above this one's, or nothing when the two draw the same pixels.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

const QRgb FOND = 0xff2a2458, BANDE = 0xffffa83a;

QImage specimen(const QString &dossier)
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
                const QImage g(QString("%1/%2_%3.png").arg(dossier, style).arg(int(c.unicode())));
                // the advances follow the pictures: one column of outline and
                // spacing past the small letters, two past the lanterns; a
                // character the style lacks is left out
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
    return page.copy(0, 0, page.width(), y).scaled(page.width() * 3, y * 3);
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 3 && a.size() != 4) {
        std::fprintf(stderr, "usage: outil_planches <glyph folder> <out.png> [<earlier glyph folder>]\n");
        return 2;
    }
    QImage page = specimen(a[1]);
    if (a.size() == 4) {
        const QImage avant = specimen(a[3]);
        if (avant == page)
            return 0;
        const int bande = 12;
        QImage deux(page.width(), avant.height() + bande + page.height(), QImage::Format_ARGB32);
        deux.fill(FOND);
        QPainter p(&deux);
        p.drawImage(0, 0, avant);
        p.fillRect(0, avant.height() + bande / 3, deux.width(), bande / 3, QColor::fromRgba(BANDE));
        p.drawImage(0, avant.height() + bande, page);
        p.end();
        page = deux;
    }
    if (!page.save(a[2])) {
        std::fprintf(stderr, "outil_planches: cannot write %s\n", qPrintable(a[2]));
        return 1;
    }
    return 0;
}
