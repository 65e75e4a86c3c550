// The festival music: twelve loops and five jingles. Each piece is a key and
// scale, its own band (drum kit, accompaniment, bass), sections written as
// pentatonic melodies on an eighth-note grid with a chord root per bar and a
// drum style, and a form that strings the sections, some of them played as a
// break (the drums drop out) or a build (a rising roll into the next one).
// The drums vary between repeats, fill the end of each section and accent
// the downbeat after it; every hit keeps to the grid and only its strength
// moves. The tempo follows from the catalogue length and the number of bars,
// so a loop ends exactly on its downbeat.
#include "synthe.h"

#include <cstring>
#include <map>
#include <stdexcept>

namespace son {
namespace {

const int MAJEURE[5] = {0, 2, 4, 7, 9};
const int MINEURE[5] = {0, 3, 5, 7, 10};
const int MIYAKO[5] = {0, 1, 5, 7, 8}; // the tense scale of the boss music

// A section: melody in eighths ('0'..'9', 'a'..'e' are scale degrees, 5 the
// tonic; '_' holds; '.' rests; spaces are ignored), one chord root per bar
// (semitones above the tonic, '0'..'9', 'a', 'b'), the drum style.
struct Section {
    const char *melodie;
    const char *accords;
    char batterie;
    Timbre timbre;
    bool arpege; // chiptune arpeggio instead of the band's accompaniment
};

// Whose hands play the five drum rows of a style, piece by piece.
enum class Kit {
    Fete,   // the docks' party: taiko, shime, wood, hi-hat, bell
    Marche, // the stalls: hand drum, temple blocks, shaker, a little bell
    Cerf,   // the kites: soft drums, bamboo, shaker, wind chimes
    Brume,  // the mist: deep drum, low block, temple bell
    Bronze, // the temple: deep drum, metal, cymbal, bronze bell
    Lune,   // the last flight: tight drums, choked cymbals
    Lion,   // the dragon dance: big drum, rim, small gong, cymbals, big gong
    Tictac, // the countdown: a heartbeat and a clock
};

// The accompaniment of sections that carry no arpeggio.
enum class Jeu { Koto, Orgue, Pipa, Cloches };

struct Morceau {
    int tonique;
    const int *gamme;
    std::vector<Section> sections;
    // Section numbers, each optionally followed by 'p' (a break: the drums
    // drop out and come back with a fill) or 'm' (a build: a roll that grows
    // bar by bar, a rising wind, into a crash); spaces are ignored.
    const char *forme;
    double echo; // echo level of the lead
    Kit kit;
    Jeu jeu;
    Timbre basse;
};

// Drum styles: one row per drum, 16 sixteenths a bar; 'X' loud, 'x' soft.
struct Motif {
    const char *taiko, *shime, *bois, *charleston, *kane;
};
const std::map<char, Motif> BATTERIES = {
    {'r', {"X...............", "................", "................", "................", "................"}},
    {'c', {"X.......x.......", "................", "....x.......x...", "................", "................"}},
    {'f', {"X..x..X.X.......", "....x.......x..x", "x.x.x.x.x.x.x.x.", "..x...x...x...x.", "................"}},
    {'d', {"X.xX..x.X.xX.xxx", "....x.......x...", "................", "xxxxxxxxxxxxxxxx", "x...x...x...x..."}},
    {'u', {"X.X.X.X.X.X.X.X.", "..x...x...x..xxx", "................", "xxxxxxxxxxxxxxxx", "x.x.x.x.x.x.x.x."}},
    {'t', {"X.x.....X.x.....", "................", "x...x...x...x...", "..x...x...x...x.", "x..............."}},
    {'m', {"X...........x...", "................", "................", "....x.......x...", "........x......."}},
    {'e', {"X.x.X.xxX.xxXxxx", "..x...x...x.xxxx", "................", "x.x.x.x.x.x.x.x.", "................"}},
    {'j', {"X.......X.......", "................", "x...x...x...x...", "................", "................"}},
    // The dragon dance: the big drum drives, the cymbals clash on the
    // off-beats, the small gong marks the beats; 'L' is the dance at its height.
    {'i', {"X.......X..x....", "....x.......x...", "x.......x.......", "................", "X..............."}},
    {'l', {"X.X.X.XxX.X.X.Xx", "..x...x...x...x.", "x...x...x...x...", "..X...X...X...X.", "X..............."}},
    {'L', {"XxX.XxX.XxX.XxXx", "..x.x.x...x.x.xx", "x.x.x.x.x.x.x.x.", "..X.X.X...X.X.X.", "X.......X......."}},
};

// Fills over the last two beats of a section (sixteenths 8..15): the drum
// and the small drum; the drum walks down in pitch like a set of toms.
struct Remplissage {
    const char *taiko, *shime;
};
const Remplissage REMPLISSAGES[3] = {
    {"X.x.X.xx", "...x.x.x"},
    {"X.......", "xxxxXXXX"},
    {"X..X..X.", "..x..x.X"},
};

const Timbre P25 = Timbre::Pulse25, P12 = Timbre::Pulse12, FLU = Timbre::Flute, KOTO = Timbre::Koto,
             TRI = Timbre::Triangle, CLO = Timbre::Cloche, ERH = Timbre::Erhu, SIN = Timbre::Sinus;

const std::map<std::string, Morceau> MORCEAUX = {
    {"titre", {74, MAJEURE, {
        {"........ ........", "00", 'e', P25, false},
        {"5_7_8_9_ a___9_8_ 7_8_9_87 6_______", "0957", 'f', P25, false},
        {"5_7_8_9_ a___c_b_ a_9_8_76 5_______", "0950", 'f', P25, true},
        {"9_9_a_9_ 8___7___ 8_8_9_8_ 7___6___", "5957", 'c', FLU, false},
        {"9_9_a_c_ d___c_a_ 9_a_9_87 8_______", "5077", 'f', FLU, true}},
        "0 1 2 3p 4m 1 2", 0.3, Kit::Fete, Jeu::Koto, TRI}},
    {"niveau1", {77, MAJEURE, {
        {"5_5_7_8_ 9_8_7_8_ 5_5_7_8_ 6_______", "0057", 'f', P25, false},
        {"a_a_9_8_ 7_8_9___ 8_7_6_7_ 5_______", "9570", 'f', P25, true},
        {"8.8.9.a. 9.8.7.__ 8.8.9.a. c_______", "0505", 'e', P12, true},
        {"7_6_5_6_ 7___8___ 9_8_7_6_ 5___....", "5970", 'c', FLU, false},
        {"........ ........", "00", 'e', P25, false}},
        "4 0 1 0 3p 2m 1", 0.25, Kit::Fete, Jeu::Koto, TRI}},
    {"niveau2", {72, MAJEURE, {
        {"5.7.8.7. 5.7.8.a. 9.8.7.6. 5_______", "0070", 'f', KOTO, false},
        {"9_a_9_8_ 7_6_5___ 6_7_8_9_ 8_______", "9507", 'f', FLU, false},
        {"a.9.8.9. a.c.a.9. 8.7.6.7. 5_______", "5790", 'e', KOTO, false},
        {"5___6___ 7___8___ 9___7___ 6___....", "0957", 'c', FLU, false},
        {"........ ........", "00", 'e', P25, false}},
        "4 0 1 3p 0 2m 1", 0.25, Kit::Marche, Jeu::Pipa, KOTO}},
    {"niveau3", {69, MAJEURE, {
        {"5___7___ 8___9_a_ 9___8___ 7_______", "0597", 'c', FLU, false},
        {"a___c___ b___a_9_ 8___9___ a_______", "5907", 'f', FLU, false},
        {"c_a_9_a_ c___d___ c_a_9_8_ 9_______", "5057", 'f', ERH, true},
        {"8_9_a___ 9_8_7___ 6_7_8___ 5_______", "9570", 'c', FLU, false},
        {"........ ........", "00", 'e', P25, false}},
        "4 0 1 2 3p 1m 2", 0.35, Kit::Cerf, Jeu::Orgue, TRI}},
    {"niveau4", {69, MIYAKO, {
        {"5_______ 6___8___ 9___8_6_ 5_______", "0850", 'm', FLU, false},
        {"a___9___ 8___6___ 7_8_6___ 5_______", "8570", 'm', ERH, false},
        {"5.6.8.9. a_9_8___ 6.8.9.a. c_______", "0805", 'c', KOTO, false},
        {"........ 6_______ ........ 5_______", "0000", 'r', CLO, false}},
        "0 2 3p 1m", 0.45, Kit::Brume, Jeu::Cloches, SIN}},
    {"niveau5", {70, MINEURE, {
        {"5_7_8___ 7_5_3___ 5_7_8_9_ a_______", "0537", 'c', ERH, false},
        {"a_9_8_7_ 8___5___ 7_8_9_8_ 7_______", "a537", 'f', P12, true},
        {"a.a.c.a. 9_8_7___ 8.8.9.8. 5_______", "0a57", 'e', ERH, true},
        {"5___3___ 5___7___ 8___7___ 5_______", "0350", 'r', FLU, false},
        {"........ ........", "00", 'e', P25, false}},
        "4 0 1 3p 0m 2 1", 0.3, Kit::Bronze, Jeu::Orgue, P25}},
    {"niveau6", {76, MAJEURE, {
        {"5_6_7_9_ 8_7_6_5_ 7_8_9_a_ 9_______", "0957", 'f', P12, true},
        {"a_c_d_c_ a_9_8___ 9_a_c_a_ 9_______", "5057", 'e', ERH, true},
        {"c.a.9.a. c.d.c.a. 9.8.7.8. 5_______", "9570", 'f', P12, true},
        {"5___7___ 8___9___ a_______ 9_______", "5907", 'c', FLU, false},
        {"........ ........", "00", 'e', P25, false}},
        "4 0 1 2 3p 0m 2", 0.25, Kit::Lune, Jeu::Koto, P25}},
    // The dragon wakes to the drum and the gong, dances, holds its breath
    // over a drone, and rises to the height of the dance before it begins again.
    {"boss", {64, MIYAKO, {
        {"5.5.6.5. 8_7_6___ 5.5.6.8. 9_______", "0108", 'l', P12, true},
        {"a_9_8_7_ 8_6_5___", "87", 'l', ERH, false},
        {"6_7_8_9_ 6_______", "10", 'l', ERH, true},
        {"a.a.9.a. c_a_9___ 8.8.7.8. 6_5_6_7_", "0101", 'L', P25, true},
        {"5_______ ........ 6_______ ........", "0001", 'i', TRI, false}},
        "4 0 1p 2m 3", 0.15, Kit::Lion, Jeu::Orgue, TRI}},
    {"urgence", {66, MIYAKO, {
        {"5656 8_7_ 5656 a_9_", "00", 'L', P25, true},
        {"a9a9 8_6_ 7878 6_5_", "81", 'l', P12, true},
        {"a_a_c_c_ a_9_8_6_", "10", 'L', P25, true}},
        "0 1p 0 2m", 0.1, Kit::Lion, Jeu::Orgue, P25}},
    {"compte", {62, MIYAKO, {
        // A heartbeat under the tick-tock, and a semitone that will not
        // settle; the clock stops for the last two bars and the heart goes on.
        {"5_6_5_6_ 5_6_5_6_ 8_7_8_7_", "010", 't', P12, false},
        {"6_5_6_5_ 9_8_7_6_", "10", 't', P12, false}},
        "0 1p", 0.2, Kit::Tictac, Jeu::Orgue, TRI}},
    {"record", {72, MAJEURE, {
        {"5_7_8_a_ 9_8_7___ 6_7_8_9_ 8_______", "0957", 'f', P25, true},
        {"a_9_a_c_ b_a_9___ 8_9_a_9_ 8_7_6_5_", "5907", 'f', P25, true},
        {"7_8_9_8_ 7_6_5___", "90", 'e', P12, true}},
        "0 1 2p", 0.25, Kit::Fete, Jeu::Koto, TRI}},
    {"generique", {69, MAJEURE, {
        {"5___7_8_ 9___8___ 7___6_5_ 6_______", "0957", 'c', KOTO, false},
        {"8___9_a_ c___a___ 9___8_7_ 8_______", "5057", 'c', FLU, false},
        {"5___7_8_ 9___8___ 7___6_7_ 5_______", "0950", 'r', FLU, false}},
        "0 1 0p 1m 2", 0.4, Kit::Brume, Jeu::Cloches, TRI}},
    {"etape", {74, MAJEURE, {
        {"5.7.8.a. c___d___ ________", "050", 'j', P25, true}},
        "0", 0.2, Kit::Fete, Jeu::Koto, TRI}},
    {"victoire", {74, MAJEURE, {
        {"5_7_8_a_ 9_8_a___ 8_9_a_c_ d___c_a_ c_d_e___ ________", "095750", 'f', P25, true}},
        "0", 0.25, Kit::Fete, Jeu::Koto, TRI}},
    {"defaite", {67, MINEURE, {
        {"a_9_8_7_ 5_______", "80", 'r', FLU, false}},
        "0", 0.4, Kit::Fete, Jeu::Koto, TRI}},
    {"reprise", {74, MAJEURE, {
        {"5.7.8.a_ c_______", "00", 'j', P25, true}},
        "0", 0.2, Kit::Fete, Jeu::Koto, TRI}},
    {"nouveau_record", {76, MAJEURE, {
        {"5789a_c_ d_c_e___ ________", "050", 'j', P25, true}},
        "0", 0.2, Kit::Fete, Jeu::Koto, TRI}},
};

int degre(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'e')
        return 10 + (c - 'a');
    throw std::runtime_error(std::string("bad degree ") + c);
}

std::string sansEspaces(const char *s)
{
    std::string r;
    for (; *s; s++)
        if (*s != ' ')
            r += *s;
    return r;
}

double hauteurDegre(const Morceau &m, int d)
{
    return m.tonique + m.gamme[d % 5] + 12 * (d / 5 - 1);
}

// The third of a chord root that the scale holds (major first), or none.
int tierce(const Morceau &m, int racine)
{
    for (int t : {4, 3}) {
        const int n = (racine + t) % 12;
        for (int k = 0; k < 5; k++)
            if (m.gamme[k] == n)
                return t;
    }
    return 0;
}

// One part of the form: a section and how it is played.
struct Partie {
    int section;
    char jeu; // ' ', 'p' (break) or 'm' (build)
    int fois; // how many times the section was heard before
};

std::vector<Partie> parties(const Morceau &m)
{
    std::vector<Partie> r;
    int vues[10] = {};
    for (const char *f = m.forme; *f; f++) {
        if (*f == ' ')
            continue;
        if (*f == 'p' || *f == 'm') {
            r.back().jeu = *f;
            continue;
        }
        const int s = *f - '0';
        if (s < 0 || s >= static_cast<int>(m.sections.size()))
            throw std::runtime_error(std::string("bad form ") + m.forme);
        r.push_back({s, ' ', vues[s]++});
    }
    return r;
}

// One drum row of the band, struck at `t` with `force` (0..1.3).
void frapper(Tampon &t, Kit kit, int rang, double tk, double force, int k, Hasard &h)
{
    switch (rang) {
    case 0: // the drum
        switch (kit) {
        case Kit::Marche: taiko(t, tk, 0.45 * force, h, 1.6); break;
        case Kit::Cerf: taiko(t, tk, 0.45 * force, h, 0.85); break;
        case Kit::Brume: taiko(t, tk, 0.6 * force, h, 0.6); break;
        case Kit::Bronze: taiko(t, tk, 0.65 * force, h, 0.55); break;
        case Kit::Lune: taiko(t, tk, 0.55 * force, h, 1.1); break;
        case Kit::Lion: taiko(t, tk, 0.6 * force, h, 0.75); break;
        case Kit::Tictac:
            // Lub-dub, on the strong hits only.
            if (force < 0.8)
                break;
            taiko(t, tk, 0.5 * force, h, 0.5);
            taiko(t, tk + 0.12, 0.35 * force, h, 0.55);
            break;
        default: taiko(t, tk, 0.55 * force, h, k == 0 ? 0.9 : 1.0); break;
        }
        break;
    case 1: // the small drum
        switch (kit) {
        case Kit::Marche: claveBois(t, tk, 0.2 * force, 0.6); break;
        case Kit::Cerf: shime(t, tk, 0.15 * force, h); break;
        case Kit::Lion: claveBois(t, tk, 0.18 * force, 0.9); break;
        case Kit::Tictac: break;
        default: shime(t, tk, 0.25 * force, h); break;
        }
        break;
    case 2: // wood, or the small gong of the dance
        switch (kit) {
        case Kit::Cerf: claveBois(t, tk, 0.13 * force, 1.6); break;
        case Kit::Brume: claveBois(t, tk, 0.14 * force, 0.7); break;
        case Kit::Bronze: kane(t, tk, 0.12 * force, h); break;
        case Kit::Lion: gong(t, tk, 0.18 * force, 0.3, 330.0, 2.0); break;
        default: claveBois(t, tk, 0.16 * force, k % 8 == 0 ? 1.0 : 1.25); break;
        }
        break;
    case 3: // the hi-hat, the shaker, or cymbals
        switch (kit) {
        case Kit::Marche:
        case Kit::Cerf: charleston(t, tk, 0.05 * force, h, 0.06); break;
        case Kit::Brume: charleston(t, tk, 0.035 * force, h); break;
        case Kit::Bronze: cymbales(t, tk, 0.05 * force, 0.15, h); break;
        case Kit::Lune:
        case Kit::Lion: cymbales(t, tk, 0.09 * force, 0.09, h); break;
        default: charleston(t, tk, 0.07 * force * (k % 4 == 2 ? 1.4 : 1.0), h); break;
        }
        break;
    default: // a bell, or open cymbals
        switch (kit) {
        case Kit::Marche: cloche(t, tk, 96, 0.06 * force, 0.3); break;
        case Kit::Cerf: cloche(t, tk, 98 + 2 * (k % 3), 0.05 * force, 0.8); break;
        case Kit::Brume: cloche(t, tk, 81, 0.08 * force, 1.5); break;
        case Kit::Bronze: cloche(t, tk, 70, 0.1 * force, 1.2); break;
        case Kit::Lune: cymbales(t, tk, 0.1 * force, 0.35, h); break;
        case Kit::Lion: cymbales(t, tk, 0.16 * force, 0.6, h); break;
        default: kane(t, tk, 0.12 * force, h); break;
        }
        break;
    }
}

double force(char c)
{
    return c == 'X' ? 1.0 : c == 'x' ? 0.55 : 0.0;
}

// The drums of one bar. `b` is the bar within its part, `mesures` its length.
void batterieMesure(Tampon &t, const Morceau &m, const Section &sec, const Partie &p, int numero, int b,
                    int mesures, bool apresMontee, double tb, double dc, Hasard &h)
{
    const Motif &motif = BATTERIES.at(sec.batterie);
    const char *rangs[5] = {motif.taiko, motif.shime, motif.bois, motif.charleston, motif.kane};
    const bool derniere = b == mesures - 1;

    // The downbeat after a fill or a build is accented with a crash (a
    // lighter one in the quiet bands; the clock has none).
    const double eclat = m.kit == Kit::Brume || m.kit == Kit::Cerf ? 0.5 : m.kit == Kit::Tictac ? 0.0 : 1.0;
    if (b == 0 && numero > 0 && p.jeu != 'p' && eclat > 0.0) {
        cymbales(t, tb, eclat * (apresMontee ? 0.22 : 0.14), apresMontee ? 1.2 : 0.7, h);
        if (m.kit == Kit::Lion)
            gong(t, tb, 0.45, 2.5, 70.0, -1.0);
    }
    // The big gong of the dance, every other bar, every bar at its height.
    if (m.kit == Kit::Lion && p.jeu != 'p' && b > 0 && (sec.batterie == 'L' || b % 2 == 0))
        gong(t, tb, 0.25, 1.6, 72.0, -1.0);

    if (p.jeu == 'p') {
        // A break: only the wood (the heart, for the clock) keeps the pulse,
        // softly, and in the last bar a roll that swells brings the band back.
        const bool coeur = m.kit == Kit::Tictac;
        for (int k = 0; k < 16; k++) {
            const double tk = tb + k * dc;
            if ((!derniere || coeur) && k % (coeur ? 8 : 4) == 0)
                frapper(t, m.kit, coeur ? 0 : 2, tk, coeur ? 1.0 : 0.45, k, h);
            if (derniere && k >= 8)
                frapper(t, m.kit, 1, tk, 0.3 + 0.7 * (k - 8) / 7.0, k, h);
        }
        if (m.kit == Kit::Lion && b == 0)
            gong(t, tb, 0.3, 4.0, 65.0, -1.5);
        return;
    }
    if (p.jeu == 'm') {
        // A build: the drum on every beat, the small drum rolling faster bar
        // by bar (quarters, eighths, then sixteenths) and growing louder.
        const int pas = b == 0 ? 4 : b == 1 ? 2 : 1;
        for (int k = 0; k < 16; k++) {
            const double tk = tb + k * dc;
            const double monte = static_cast<double>(b * 16 + k) / (mesures * 16);
            if (k % 4 == 0)
                frapper(t, m.kit, 0, tk, 0.7 + 0.4 * monte, k, h);
            if (k % pas == 0)
                frapper(t, m.kit, 1, tk, 0.3 + 0.9 * monte, k, h);
            if (derniere && k % 2 == 0)
                frapper(t, m.kit, 3, tk, 0.5 + 0.6 * monte, k, h);
        }
        return;
    }

    // The style's bar, varied: a pickup before the next bar, ghost notes on
    // the small drum, the drum displaced; which one depends on the bar and on
    // how often the section was heard, so no repeat is played the same.
    const int variante = (b + p.fois * 3 + numero) % 4;
    const Remplissage &fill = REMPLISSAGES[(numero + p.fois) % 3];
    for (int k = 0; k < 16; k++) {
        const double tk = tb + k * dc;
        const bool remplit = derniere && k >= 8 && m.kit != Kit::Tictac;
        for (int rang = 0; rang < 5; rang++) {
            double v = force(rangs[rang][k]);
            if (remplit) {
                if (rang == 0)
                    v = force(fill.taiko[k - 8]);
                else if (rang == 1)
                    v = force(fill.shime[k - 8]);
                else if (rang != 4)
                    v = 0.0;
            } else if (rang == 0 && variante == 1 && k == 14 && v == 0.0) {
                v = 0.55;
            } else if (rang == 1 && variante == 2 && v == 0.0 && k % 2 == 1 && (h.suivant() & 3) == 0) {
                v = 0.3;
            } else if (rang == 0 && variante == 3 && (k == 8 || k == 10) && rangs[0][8] != '.') {
                v = force(rangs[0][k == 8 ? 10 : 8]);
            }
            if (v == 0.0)
                continue;
            // Accents on the beats, lighter off-beats, and a hand's unevenness.
            const double accent = k % 4 == 0 ? 1.1 : k % 2 == 1 ? 0.85 : 1.0;
            const double main = 0.9 + 0.2 * ((h.suivant() >> 8) / 16777216.0);
            if (remplit && rang == 0) {
                // Down the toms.
                taiko(t, tk, 0.5 * v * main, h, 1.35 - 0.06 * (k - 8));
                continue;
            }
            frapper(t, m.kit, rang, tk, v * accent * main, k, h);
        }
    }
}

} // namespace

Tampon composerMusique(const std::string &id, double duree, bool boucle)
{
    const auto it = MORCEAUX.find(id);
    if (it == MORCEAUX.end())
        throw std::runtime_error("no music for " + id);
    const Morceau &m = it->second;
    Tampon sec(duree, boucle), envoi(duree, boucle);
    Hasard h(0x51ed2701u ^ static_cast<uint32_t>(id.size() * 2654435761u) ^ static_cast<uint32_t>(id[0]));

    const std::vector<Partie> forme = parties(m);
    int croches = 0;
    for (const Partie &p : forme)
        croches += static_cast<int>(sansEspaces(m.sections[static_cast<size_t>(p.section)].melodie).size());
    const double croche = duree / croches, double_croche = croche / 2.0;
    const double mesureDuree = 8 * croche;

    double t0 = 0.0;
    for (size_t numero = 0; numero < forme.size(); numero++) {
        const Partie &p = forme[numero];
        const Section &sec_ = m.sections[static_cast<size_t>(p.section)];
        const std::string mel = sansEspaces(sec_.melodie);
        const int mesures = static_cast<int>(mel.size()) / 8;
        const bool fin = numero + 1 == forme.size();
        const bool pause = p.jeu == 'p', montee = p.jeu == 'm';
        const bool apresMontee = numero > 0 && forme[numero - 1].jeu == 'm';

        // A gong opens the loops, and closes the jingles.
        if (boucle && numero == 0)
            gong(sec, t0, 0.5, 3.0, 80.0);
        if (!boucle && fin)
            gong(sec, t0 + (mesures - 1) * mesureDuree, 0.6, mesureDuree, 85.0);
        // A build rises on the wind to the next downbeat.
        if (montee)
            souffle(sec, t0, mesures * mesureDuree, 250.0, 7000.0, 0.1, h);

        // Melody; in a build it swells with the drums.
        for (size_t i = 0; i < mel.size(); i++) {
            if (mel[i] == '_' || mel[i] == '.')
                continue;
            size_t j = i + 1;
            while (j < mel.size() && mel[j] == '_')
                j++;
            const bool impulsions = sec_.timbre == Timbre::Pulse25 || sec_.timbre == Timbre::Pulse12;
            const double longueur = (j - i) * croche * (impulsions ? 0.9 : 1.0);
            const double vib = sec_.timbre == Timbre::Flute ? 0.25 : sec_.timbre == Timbre::Erhu ? 0.3 : 0.12;
            const double elan = montee ? 0.8 + 0.3 * static_cast<double>(i) / mel.size() : 1.0;
            Note n{t0 + i * croche, longueur, hauteurDegre(m, degre(mel[i])), 0.22 * elan, sec_.timbre,
                   j - i >= 3 ? vib : 0.0};
            if (sec_.timbre == Timbre::Koto)
                n.volume = 0.5 * elan;
            if (sec_.timbre == Timbre::Erhu)
                n.volume = 0.3 * elan;
            jouerNote(envoi, n, h);
            // A triangle an octave below doubles the long notes of the jingles.
            if (!boucle)
                jouerNote(sec, {n.debut, n.duree, n.hauteur - 12, 0.12, Timbre::Triangle}, h);
        }

        for (int b = 0; b < mesures; b++) {
            const double tb = t0 + b * mesureDuree;
            const char ca = sec_.accords[b % std::strlen(sec_.accords)];
            const int racine = ca >= 'a' ? 10 + (ca - 'a') : ca - '0';
            const double basse = m.tonique - 24 + racine;
            const int t3 = tierce(m, racine);
            const bool vif = sec_.batterie == 'f' || sec_.batterie == 'e' || sec_.batterie == 'd'
                || sec_.batterie == 'u' || sec_.batterie == 'l' || sec_.batterie == 'L';
            const bool fini = !boucle && fin && b == mesures - 1;
            const double niveauBasse = m.basse == Timbre::Triangle ? 0.33 : m.basse == Timbre::Koto ? 0.45 : 0.2;

            // Bass: root and fifth on the beats, in eighths when the music
            // runs, a held root under a break.
            if (fini) {
                jouerNote(sec, {tb, 8 * croche, basse, 0.35, Timbre::Triangle}, h);
            } else if (pause) {
                jouerNote(sec, {tb, 7.6 * croche, basse, niveauBasse, m.basse == SIN ? SIN : Timbre::Triangle}, h);
            } else if (vif || montee) {
                static const int pas[8] = {0, 0, 7, 0, 12, 0, 7, 0};
                for (int k = 0; k < 8; k++)
                    jouerNote(sec, {tb + k * croche, croche * 0.8, basse + pas[k], niveauBasse, m.basse}, h);
            } else {
                jouerNote(sec, {tb, 3.6 * croche, basse, niveauBasse, m.basse}, h);
                jouerNote(sec, {tb + 4 * croche, 3.6 * croche, basse + 7, niveauBasse * 0.9, m.basse}, h);
            }

            // Harmony: a chiptune arpeggio in sixteenths, or the band's own.
            const int accord[4] = {0, t3 ? t3 : 5, 7, 12};
            const double base = m.tonique - 12 + racine;
            if (fini) {
                for (int k = 0; k < 4; k++)
                    jouerNote(sec, {tb + k * 0.03, 6 * croche, base + accord[k], 0.3, Timbre::Koto}, h);
            } else if (sec_.arpege && !pause) {
                for (int k = 0; k < 16; k++)
                    jouerNote(sec, {tb + k * double_croche, double_croche * 0.7, base + 12 + accord[k % 4], 0.05,
                                    Timbre::Pulse12}, h);
            } else if (m.jeu == Jeu::Orgue || pause) {
                // Held reeds; under a break they carry the harmony alone.
                for (int k = 0; k < 3; k++)
                    jouerNote(sec, {tb, 7.8 * croche, base + accord[k], pause ? 0.09 : 0.06, Timbre::Orgue}, h);
            } else if (m.jeu == Jeu::Pipa) {
                // The lute's tremolo on the off-beats.
                for (int k = 0; k < 4; k++)
                    for (int r = 0; r < 3; r++)
                        jouerNote(sec, {tb + (2 * k + 1) * croche + r * croche / 4, croche / 4, base + 12 + accord[(k + r) % 3],
                                        0.22 - 0.05 * r, Timbre::Koto}, h);
            } else if (m.jeu == Jeu::Cloches) {
                for (int k = 0; k < 4; k++)
                    cloche(sec, tb + k * 2 * croche, base + 24 + accord[(k * 3) % 4], 0.07, 1.4);
            } else {
                for (int k = 0; k < 4; k++)
                    jouerNote(sec, {tb + k * 2 * croche + (k % 2) * 0.02, 1.8 * croche, base + accord[(k * 3) % 4],
                                    0.28, Timbre::Koto}, h);
            }

            if (!fini)
                batterieMesure(sec, m, sec_, p, static_cast<int>(numero), b, mesures, apresMontee && b == 0, tb,
                               double_croche, h);
        }
        t0 += mesures * mesureDuree;
    }

    echo(envoi, 3 * croche, 0.3, m.echo);
    sec.melanger(envoi, 1.0);
    if (!boucle)
        finir(sec, 0.12);
    return sec;
}

} // namespace son
