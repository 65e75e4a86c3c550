// Head-up display, menus, gauges and controller glyphs, plus the tiny
// capitals the glyphs and the contact sheets write with.
#include "dessins.h"

#include <cmath>

namespace sprites {

namespace {

// 3 x 5 capitals: each a row of 15 bits, top row first.
const QMap<QChar, const char *> &minuscules()
{
    // Built on the first call and shared afterwards. Bit b of a string lands in column b % 3 and
    // row b / 3, so the last three characters of 'L' are its full bottom bar. Each string must
    // hold exactly 15 characters, since texteMinuscule reads that many. Lower case letters and the
    // space have no entry.
    static const QMap<QChar, const char *> f = {
        {'A', "010101111101101"}, {'B', "110101110101110"}, {'C', "011100100100011"},
        {'D', "110101101101110"}, {'E', "111100110100111"}, {'F', "111100110100100"},
        {'G', "011100101101011"}, {'H', "101101111101101"}, {'I', "111010010010111"},
        {'J', "001001001101010"}, {'K', "101101110101101"}, {'L', "100100100100111"},
        {'M', "101111111101101"}, {'N', "110101101101101"}, {'O', "010101101101010"},
        {'P', "110101110100100"}, {'Q', "010101101110011"}, {'R', "110101110101101"},
        {'S', "011100010001110"}, {'T', "111010010010010"}, {'U', "101101101101111"},
        {'V', "101101101101010"}, {'W', "101101111111101"}, {'X', "101101010101101"},
        {'Y', "101101010010010"}, {'Z', "111001010100111"}, {'0', "111101101101111"},
        {'1', "010110010010111"}, {'2', "110001010100111"}, {'3', "110001010001110"},
        {'4', "101101111001001"}, {'5', "111100110001110"}, {'6', "011100111101111"},
        {'7', "111001010010010"}, {'8', "111101111101111"}, {'9', "111101111001110"},
        {'_', "000000000000111"}, {'-', "000000111000000"}, {'+', "000010111010000"}};
    return f;
}

// The tones of one lantern: clair for the glow, base for the paper, fonce for the folds. base is
// also the mask that lanterneSuspendue tests before it draws a fold.
struct Teinte { QRgb clair, base, fonce; };

// A hanging paper lantern on a string from the top: the menus' lantern.
void lanterneSuspendue(Toile &t, double cx, double y0, double rx, double ry, const Teinte &c, bool allumee)
{
    t.ligne(int(cx), 0, int(cx), int(y0), P::fil);
    t.ovale(cx, y0 + 2 + ry, rx, ry, c.base);
    // The glow must go on before the folds. A fold pixel is written only where the canvas still
    // shows the base tone, so the folds neither cut through the glow nor spill outside the paper.
    if (allumee) t.ovale(cx, y0 + 2 + ry, rx * 0.5, ry * 0.6, c.clair);
    for (int y = int(y0 + 2); y < y0 + 2 + 2 * ry; ++y) {
        if (t.at(int(cx - rx * 0.5), y) == c.base) t.px(int(cx - rx * 0.5), y, c.fonce);
        if (t.at(int(cx + rx * 0.5), y) == c.base) t.px(int(cx + rx * 0.5), y, c.fonce);
    }
    // The two caps overlap the ends of the oval by a row. With y0 = 2 and ry = 5.5 the paper spans
    // y 4 to 15, the top cap takes rows 3 and 4 and the bottom one rows 14 and 15.
    t.rect(int(cx - rx * 0.6), int(y0 + 1), int(rx * 1.2) + 1, 2, allumee ? P::or_ : P::bronze);
    t.rect(int(cx - rx * 0.6), int(y0 + 1 + 2 * ry), int(rx * 1.2) + 1, 2, allumee ? P::or_ : P::bronze);
    t.contour();
}

// A round controller button with a mark on it.
void bouton(Toile &t, QRgb fond, QRgb bord)
{
    // Three discs on one centre, largest first: each smaller one covers the middle of the last and
    // leaves a thin ring of it. Reversing the order would leave just the outer disc.
    t.disque(6.5, 6.5, 6.5, P::contour);
    t.disque(6.5, 6.5, 5.5, bord);
    t.disque(6.5, 6.5, 4.6, fond);
}

void lettre(Toile &t, const QString &s, QRgb c)
{
    texteMinuscule(t, 7 - largeurMinuscule(s) / 2, 4, s, c);
}

// A shoulder button: a rounded tab with its label.
void epaule(Toile &t, const QString &s, bool droite)
{
    // Two rectangles offset by one pixel make the rounded outline: the wide one stops a row short
    // at top and bottom, so the corner pixels stay empty.
    t.rect(1, 1, 15, 9, P::contour);
    t.rect(0, 2, 17, 7, P::contour);
    t.rect(2, 2, 13, 7, P::ardoise);
    t.rect(2, 2, 13, 1, P::gris);
    // One more pixel goes from the top outer corner, column 15 on the right tab and column 1 on
    // the left, which makes the two tabs mirror images.
    if (droite) t.px(15, 1, P::vide); else t.px(1, 1, P::vide);
    // A two-letter label is 7 wide and starts at column 6, a single letter is 3 wide and starts at
    // column 8, so both are centred on column 9.
    texteMinuscule(t, 9 - largeurMinuscule(s) / 2, 3, s, P::creme);
}

// The mark of a face button, by family and position.
void glyphe(Toile &t, const QString &famille, const QString &b)
{
    // The shoulder and menu buttons return early because their shapes are the same for each family
    // and just the mark differs. A family other than xbox or nintendo gets the L1 and R1 labels.
    const bool epauleG = b == "l1", epauleD = b == "r1";
    if (epauleG || epauleD) {
        const QString texte = famille == "xbox" ? (epauleG ? "LB" : "RB")
            : famille == "nintendo" ? (epauleG ? "L" : "R") : (epauleG ? "L1" : "R1");
        epaule(t, texte, epauleD);
        return;
    }
    if (b == "select" || b == "start") {
        t.rect(1, 3, 11, 7, P::contour);
        t.rect(0, 4, 13, 5, P::contour);
        t.rect(1, 4, 11, 5, P::ardoise);
        const bool st = b == "start";
        // The horizontal bar is shared: alone it is the minus of select, and start adds the
        // upright through its middle, column 6, to make the plus.
        if (famille == "nintendo") {
            t.rect(4, 6, 5, 1, P::creme);
            if (st) t.rect(6, 4, 1, 5, P::creme);
        } else if (famille == "playstation") {
            if (st) { t.rect(4, 5, 5, 1, P::creme); t.rect(4, 7, 5, 1, P::creme); }
            else { t.rect(4, 5, 1, 3, P::creme); t.rect(6, 5, 1, 3, P::creme); t.rect(8, 5, 1, 3, P::creme); }
        } else if (st) {
            t.rect(4, 5, 5, 1, P::creme); t.rect(4, 7, 5, 1, P::creme);
        } else {
            t.cadre(3, 4, 4, 4, P::creme); t.cadre(6, 5, 4, 4, P::creme);
            t.rect(7, 6, 2, 2, P::ardoise);
        }
        return;
    }
    if (famille == "playstation") {
        bouton(t, P::encre, P::ardoise);
        // The tests name the south, east and west positions; whatever else arrives here, north
        // included, falls through to the triangle. The letter buttons below use the same
        // fall-through for their last letter.
        if (b == "sud") { t.ligne(4, 4, 9, 9, P::brume); t.ligne(9, 4, 4, 9, P::brume); }
        else if (b == "est") t.anneau(6.5, 6.5, 3.3, 1.1, P::corail);
        else if (b == "ouest") t.cadre(4, 4, 6, 6, P::rose);
        else { t.ligne(6, 3, 3, 9, P::jadeClair); t.ligne(7, 3, 10, 9, P::jadeClair); t.rect(3, 9, 8, 1, P::jadeClair); }
        return;
    }
    // letter buttons
    QString l;
    QRgb c = P::creme;
    if (famille == "nintendo") {
        // b names a position on the pad, not a letter, so the same b gives a different letter by
        // family: "sud" is B here and A on xbox.
        l = b == "sud" ? "B" : b == "est" ? "A" : b == "ouest" ? "Y" : "X";
        bouton(t, P::ardoise, P::gris);
    } else if (famille == "xbox") {
        l = b == "sud" ? "A" : b == "est" ? "B" : b == "ouest" ? "X" : "Y";
        // c does two jobs here: it first carries the colour of the rim into bouton, then goes back
        // to cream so that the letter stays readable on the dark face.
        c = b == "sud" ? P::jadeClair : b == "est" ? P::rouge : b == "ouest" ? P::brume : P::or_;
        bouton(t, P::encre, c);
        c = P::creme;
    } else {
        l = b == "sud" ? "A" : b == "est" ? "B" : b == "ouest" ? "X" : "Y";
        bouton(t, P::encre, P::ardoise);
    }
    lettre(t, l, c);
}

}

// Each character takes 4 columns, 3 of ink and 1 of gap, and the last gap is dropped: "L1" gives 2
// * 4 - 1 = 7. Empty text is handled apart because the formula would give -1.
int largeurMinuscule(const QString &texte)
{
    return texte.isEmpty() ? 0 : texte.size() * 4 - 1;
}

// Writes text with its top left corner at (x, y), touching just the pixels set in each letter, so
// the background shows through the rest.
void texteMinuscule(Toile &t, int x, int y, const QString &texte, QRgb c)
{
    for (int k = 0; k < texte.size(); ++k) {
        // A character without a glyph is skipped but k still moves on, so it leaves a blank of 4
        // columns and the text keeps the width largeurMinuscule announced. This is how a space
        // works.
        const char *g = minuscules().value(texte[k], nullptr);
        if (!g) continue;
        for (int b = 0; b < 15; ++b)
            if (g[b] == '1') t.px(x + k * 4 + b % 3, y + b / 3, c);
    }
}

// Draws frame i of the sprite named by e.nom and returns true. A name that matches no branch
// returns false with the canvas untouched. Names starting with "glyphe_" or "rang" are matched by
// prefix, the others whole, so a new sprite whose name begins with either prefix would be caught
// by that branch.
bool dessinerInterface(Toile &t, const Entree &e, int i)
{
    const QString &n = e.nom;
    if (n.startsWith("glyphe_")) {
        // The cross is tested first because its name has two parts, while the general case needs
        // three: "glyphe_xbox_sud" splits into the prefix, the family p[1] and the button p[2].
        if (n == "glyphe_croix") {
            // Both dark bars go down before both grey ones. Drawn bar by bar, the outline of the
            // second would cut across the first at the centre.
            t.rect(4, 0, 5, 13, P::contour);
            t.rect(0, 4, 13, 5, P::contour);
            t.rect(5, 1, 3, 11, P::ardoise);
            t.rect(1, 5, 11, 3, P::ardoise);
            t.px(6, 2, P::creme); t.px(6, 10, P::creme); t.px(2, 6, P::creme); t.px(10, 6, P::creme);
            t.px(6, 6, P::encre);
        } else {
            const QStringList p = n.split('_');
            glyphe(t, p[1], p[2]);
        }
    } else if (n == "hud_petard") {
        tubePetard(t, 2, 6, 4, 13);
        t.ligne(3, 5, 4, 3, P::ambre);
        t.contour();
        // The spark repeats every four frames and is drawn after contour(), so that pass does not
        // see it. The white point visits (4, 2), (5, 2), (4, 1) and (5, 2); the gold one is
        // missing on the last.
        const int s = i % 4;
        t.px(4 + (s & 1), 2 - (s == 2), P::blanc);
        if (s != 3) t.px(3 + (s & 1) * 2, 1, P::or_);
    } else if (n == "vie_lanterne") {
        // The string keeps its top at column 5 while its lower end and the body shift by sw, so
        // the lantern swings from a fixed point. It is outlined on a canvas of its own and then
        // pasted.
        const double sw = onde(i, 8) * 1.2;
        Toile l(11, 19);
        l.ligne(5, 0, int(std::lround(5 + sw)), 3, P::fil);
        l.ovale(5.5 + sw, 10, 4.5, 5.5, P::rouge);
        l.ovale(5.5 + sw, 10, 2, 3, i % 4 == 0 ? P::or_ : P::corail);
        l.rect(int(3 + sw), 4, 6, 1, P::or_);
        l.rect(int(3 + sw), 15, 6, 1, P::or_);
        l.px(int(5 + sw), 17, P::ambre);
        l.contour();
        t.coller(l, 0, 0);
    } else if (n == "vie_panda") {
        // Kavio's head: round black ears lit on their upper left, patches
        // slanting down and out with the eye's glint in them, a nose and a
        // small smile, the fur shaded on the right, his jade scarf below;
        // he blinks on the third frame and the scarf's tail flutters.
        t.carte(0, 0, {
            "....................",
            "..aaB..........aaB..",
            ".aaBBB........aBBBB.",
            ".aBBBB.WWWWWW.BBBBB.",
            ".BBBBWWWWWWWWWWBBBB.",
            ".BBWWWWWWWWWWWWWWBB.",
            "..WWWWWWWWWWWWWWWg..",
            ".WWWWBBBWWWWBBBWWWg.",
            ".WWWBBwBWWWWBwBBWWg.",
            ".WWBBBBBWWWWBBBBBWg.",
            ".WWBBBBWWWWWWBBBBWg.",
            ".WWWBBWWWnnWWWBBWWg.",
            "..WWWWWWWnnWWWWWWg..",
            "...WWWWWmWWmWWWgg...",
            "....WWWWWmmWWggg....",
            "....JJJJJJJJjjjj....",
            ".....jjjjjjjkkkk....",
            "....................",
            "....................",
            "...................."},
            {{'B', P::encre}, {'a', P::ardoise}, {'W', P::creme}, {'g', P::grisClair},
             {'w', i == 2 ? P::encre : P::blanc}, {'n', P::contour}, {'m', P::ardoise},
             {'J', P::jadeClair}, {'j', P::jade}, {'k', P::jadeFonce}});
        // (6, 8) and (13, 8) are the two 'w' cells of the map, so these pixels replace the glints
        // with closed lids.
        if (i == 2) { t.px(6, 8, P::ardoise); t.px(13, 8, P::ardoise); }
        const int bout = i & 1;
        // Row 17 lies just under the scarf. The tail covers columns 12 to 14 or 13 to 15, and
        // either way hangs from the dark end of the scarf, columns 12 to 15.
        t.carte(12 + bout, 17, {"jkk", ".kk"}, {{'j', P::jade}, {'k', P::jadeFonce}});
        t.contour();
    } else if (n == "coeur") {
        // the sensitive point: a white heart with a red rim that beats
        const bool gros = i == 1;
        // The beat swells the two round lobes on frame 1; the triangle that forms the point keeps
        // its size.
        t.disque(3, 3.5, gros ? 2.6 : 2.2, P::rouge);
        t.disque(6, 3.5, gros ? 2.6 : 2.2, P::rouge);
        t.poly({{0.8, 4.2}, {8.2, 4.2}, {4.5, 8.2}}, P::rouge);
        t.rect(3, 3, 3, 2, P::blanc);
        t.px(4, 5, P::blanc);
        if (i == 3) t.px(4, 4, P::rose);
    } else if (n == "perle") {
        t.disque(3.5, 3.5, 3.5, P::contour);
        t.disque(3.5, 3.5, 2.6, P::jadeClair);
        t.px(2, 2, P::jadePale);
        t.px(3, 2, P::blanc);
        t.px(4, 4, P::jade);
    } else if (n == "perle_vide") {
        // Same outer discs as the full pearl, so swapping one for the other leaves the outline in
        // place.
        t.disque(3.5, 3.5, 3.5, P::contour);
        t.disque(3.5, 3.5, 2.6, P::ardoise);
        t.disque(3.5, 3.5, 1.5, P::encre);
    } else if (n == "petard") {
        // Kavio's cracker shot, trailing sparks
        t.rect(1, 2, 3, 7, P::rouge);
        t.rect(1, 2, 1, 7, P::corail);
        t.rect(1, 4, 3, 1, P::or_);
        t.px(2, 1, P::creme);
        t.px(2, 0, P::blanc);
        for (int k = 0; k < 4; ++k) {
            // The trail shifts down a pixel on odd frames, and its columns turn through the three
            // of the body. On those frames the last spark would fall at 10 + 6 + 1 = 17, which the
            // test below drops.
            const int y = 10 + k * 2 + (i & 1);
            if (y < 17) t.px(1 + (k + i) % 3, y, k < 2 ? P::or_ : P::ambre);
        }
    } else if (n == "curseur") {
        // a small firecracker, its fuse sparking at the point it marks
        tubePetard(t, 2, 8, 5, 10);
        t.ligne(4, 7, 4, 5, P::ambre);
        t.contour();
        // The four rays pulse between 3 and 2 pixels and turn by an eighth of a circle every
        // second frame: frames 0 and 1 form an upright cross, frames 2 and 3 a diagonal one.
        const double r = i % 2 ? 2 : 3;
        for (int k = 0; k < 4; ++k) {
            const double a = k * 1.5708 + (i / 2) * 0.785;
            t.px(int(std::lround(4 + std::cos(a) * r)), int(std::lround(4 + std::sin(a) * r)), k & 1 ? P::or_ : P::creme);
        }
        t.px(4, 4, P::blanc);
    } else if (n == "marque_rediffusion") {
        // a replay kept for the table's first place: a jade play mark whose
        // tip glints
        t.poly({{1, 0.5}, {7.5, 4.5}, {1, 8.5}}, P::jadeClair);
        t.relief();
        t.contour();
        if (i == 1) t.px(5, 4, P::blanc);
    } else if (n == "menu_lanterne") {
        lanterneSuspendue(t, 5, 2, 4.5, 5.5, {P::or_, i ? P::corail : P::rouge, P::bordeaux}, true);
    } else if (n == "menu_lanterne_eteinte") {
        lanterneSuspendue(t, 5, 2, 4.5, 5.5, {P::bordeaux, P::sang, P::brunNoir}, false);
    } else if (n.startsWith("rang")) {
        // The last set, in reds, serves any other name that starts with "rang".
        const Teinte c = n == "rang_or" ? Teinte{P::creme, P::or_, P::ambre}
            : n == "rang_papier" ? Teinte{P::blanc, P::grisClair, P::gris}
            : n == "rang_bronze" ? Teinte{P::ambre, P::cuivre, P::bronze}
                                 : Teinte{P::corail, P::rouge, P::bordeaux};
        // On frame 0 the glow is given the base tone, so it vanishes into the paper and the folds
        // run unbroken; on later frames it lights up.
        lanterneSuspendue(t, 6, 2, 5.5, 6.5, {i ? c.clair : c.base, c.base, c.fonce}, true);
    } else if (n == "saisie_lanterne") {
        // the frame of the letter being edited: a glowing paper lantern rim
        t.ovale(14, 17, 13, 15, i ? P::or_ : P::ambre);
        t.ovale(14, 17, 11.5, 13.5, P::vide);
        t.ovale(14, 17, 10.5, 12.5, P::contour);
        t.ovale(14, 17, 9.5, 11.5, P::vide);
        t.rect(7, 0, 15, 3, P::or_);
        t.rect(7, 31, 15, 3, P::or_);
        t.rect(8, 1, 13, 1, P::creme);
        for (int cote = -1; cote <= 1; cote += 2) {
            t.px(14 + cote * 12, 17 + (i ? 1 : -1), P::creme);
            t.px(14 + cote * 12, 17 + (i ? -5 : 5), P::creme);
        }
    } else if (n == "meche") {
        // the fuse of the countdown; frame k keeps the part right of the
        // flame, fx = max(4, 94 - 9k), the rest is ash
        const int fx = std::max(4, 94 - 9 * i);
        for (int x = 2; x <= 96; ++x) {
            // Ash and fuse share this wave, 13 plus or minus 3 with a period of about 35 columns,
            // so the ash lies exactly where the fuse burned. Every third column of ash is left out
            // to make it look broken.
            const int y = 13 + int(std::lround(3 * std::sin(0.18 * x)));
            if (x < fx) {
                if (x % 3 != 0) t.px(x, y, x % 3 == 1 ? P::gris : P::ardoise);
                continue;
            }
            t.px(x, y - 1, P::contour);
            t.px(x, y + 2, P::contour);
            // Testing bit 1 of x swaps the tones every two columns, with the lower row in a
            // different pair, which reads as a twisted cord.
            t.px(x, y, (x & 2) ? P::ambre : P::bronze);
            t.px(x, y + 1, (x & 2) ? P::bronze : P::cuivre);
        }
        // the crackers waiting at the end
        for (int k = 0; k < 3; ++k) {
            const int x = 98 + k * 7, y = 6 + (k == 1 ? -2 : 1);
            t.rect(x, y, 6, 18, P::contour);
            tubePetard(t, x + 1, y + 1, 4, 16);
        }
        // The tie goes on after the crackers so that it crosses in front of the three, from column
        // 97, right where the fuse ends, to column 118.
        t.rect(97, 12, 22, 3, P::contour);
        t.rect(98, 13, 20, 1, P::or_);
    } else if (n == "encens") {
        // an incense stick: frame k keeps k tenths of it, the ember at its tip
        const int fin = 2 + int(std::lround(i * 5.0));
        t.rect(0, 5, 56, 2, P::vide);
        for (int x = 1; x <= 54; ++x) {
            if (x > fin) continue;
            t.px(x, 5, P::bois);
            t.px(x, 6, P::brun);
        }
        // The holder covers the first 8 columns of the stick, so on frame 0 no stick shows. The
        // ember comes after it because on frame 1 the tip, at column 7, still lies on the holder.
        t.rect(0, 4, 8, 4, P::bronze);
        t.rect(0, 4, 8, 1, P::cuivre);
        if (i > 0) {
            t.px(fin, 5, P::rouge);
            t.px(fin, 6, P::or_);
            t.px(fin + 1, 5, P::gris);
            t.px(fin + 2, 4 - (i & 1), P::ardoise);
            t.px(fin + 3, 2 + (i & 1), P::ardoise);
        }
        t.contour();
    } else {
        return false;
    }
    return true;
}

}
