// The festival music: twelve loops and five jingles. Each piece is a key and
// scale, sections written as pentatonic melodies on an eighth-note grid with a
// chord root per bar and a drum style, and a form that strings the sections.
// The tempo follows from the catalogue length and the number of bars, so a
// loop ends exactly on its downbeat.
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
    bool arpege; // chiptune arpeggio instead of plucked chords
};

struct Morceau {
    int tonique;
    const int *gamme;
    std::vector<Section> sections;
    const char *forme; // indexes into sections
    double echo;       // echo level of the lead
};

// Drum styles: one row per instrument, 16 sixteenths a bar; 'X' loud, 'x' soft.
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
    {'s', {"................", "................", "................", "................", "................"}},
};

const Timbre P25 = Timbre::Pulse25, P12 = Timbre::Pulse12, FLU = Timbre::Flute, KOTO = Timbre::Koto,
             TRI = Timbre::Triangle, CLO = Timbre::Cloche;

const std::map<std::string, Morceau> MORCEAUX = {
    {"titre", {74, MAJEURE, {
        {"........ ........", "00", 'e', P25, false},
        {"5_7_8_9_ a___9_8_ 7_8_9_87 6_______", "0957", 'f', P25, false},
        {"5_7_8_9_ a___c_b_ a_9_8_76 5_______", "0950", 'f', P25, true},
        {"9_9_a_9_ 8___7___ 8_8_9_8_ 7___6___", "5957", 'c', FLU, false},
        {"9_9_a_c_ d___c_a_ 9_a_9_87 8_______", "5077", 'f', FLU, true}},
        "0123412", 0.3}},
    {"niveau1", {77, MAJEURE, {
        {"5_5_7_8_ 9_8_7_8_ 5_5_7_8_ 6_______", "0057", 'f', P25, false},
        {"a_a_9_8_ 7_8_9___ 8_7_6_7_ 5_______", "9570", 'f', P25, true},
        {"8.8.9.a. 9.8.7.__ 8.8.9.a. c_______", "0505", 'e', P12, true},
        {"7_6_5_6_ 7___8___ 9_8_7_6_ 5___....", "5970", 'c', FLU, false},
        {"........ ........", "00", 'e', P25, false}},
        "4010213", 0.25}},
    {"niveau2", {72, MAJEURE, {
        {"5.7.8.7. 5.7.8.a. 9.8.7.6. 5_______", "0070", 'f', KOTO, false},
        {"9_a_9_8_ 7_6_5___ 6_7_8_9_ 8_______", "9507", 'f', P25, true},
        {"a.9.8.9. a.c.a.9. 8.7.6.7. 5_______", "5790", 'e', P12, true},
        {"5___6___ 7___8___ 9___7___ 6___....", "0957", 'c', FLU, false},
        {"........ ........", "00", 'e', P25, false}},
        "4010123", 0.25}},
    {"niveau3", {69, MAJEURE, {
        {"5___7___ 8___9_a_ 9___8___ 7_______", "0597", 'c', FLU, false},
        {"a___c___ b___a_9_ 8___9___ a_______", "5907", 'f', FLU, true},
        {"c_a_9_a_ c___d___ c_a_9_8_ 9_______", "5057", 'f', P25, true},
        {"8_9_a___ 9_8_7___ 6_7_8___ 5_______", "9570", 'c', P25, false},
        {"........ ........", "00", 'e', P25, false}},
        "4010123", 0.35}},
    {"niveau4", {69, MIYAKO, {
        {"5_______ 6___8___ 9___8_6_ 5_______", "0850", 'm', FLU, false},
        {"a___9___ 8___6___ 7_8_6___ 5_______", "8570", 'm', FLU, false},
        {"5.6.8.9. a_9_8___ 6.8.9.a. c_______", "0805", 'c', KOTO, false},
        {"........ 6_______ ........ 5_______", "0000", 'r', CLO, false}},
        "0123", 0.45}},
    {"niveau5", {70, MINEURE, {
        {"5_7_8___ 7_5_3___ 5_7_8_9_ a_______", "0537", 'c', P12, false},
        {"a_9_8_7_ 8___5___ 7_8_9_8_ 7_______", "a537", 'f', P12, true},
        {"a.a.c.a. 9_8_7___ 8.8.9.8. 5_______", "0a57", 'e', P25, true},
        {"5___3___ 5___7___ 8___7___ 5_______", "0350", 'r', FLU, false},
        {"........ ........", "00", 'e', P25, false}},
        "4301012", 0.3}},
    {"niveau6", {76, MAJEURE, {
        {"5_6_7_9_ 8_7_6_5_ 7_8_9_a_ 9_______", "0957", 'f', P25, true},
        {"a_c_d_c_ a_9_8___ 9_a_c_a_ 9_______", "5057", 'e', P25, true},
        {"c.a.9.a. c.d.c.a. 9.8.7.8. 5_______", "9570", 'f', P12, true},
        {"5___7___ 8___9___ a_______ 9_______", "5907", 'c', FLU, false},
        {"........ ........", "00", 'e', P25, false}},
        "4010123", 0.25}},
    {"boss", {64, MIYAKO, {
        {"5.5.6.5. 8_7_6___ 5.5.6.8. 9_______", "0108", 'd', P25, true},
        {"a_9_8_7_ 8_6_5___ 6_7_8_9_ 6_______", "8710", 'd', P12, true},
        {"a.a.9.a. c_a_9___ 8.8.7.8. 6_5_6_7_", "0101", 'u', P25, true},
        {"5_______ ........ 6_______ ........", "0001", 'e', TRI, false}},
        "0102", 0.15}},
    {"urgence", {66, MIYAKO, {
        {"5656 8_7_ 5656 a_9_", "00", 'u', P25, true},
        {"a9a9 8_6_ 7878 6_5_", "81", 'u', P12, true},
        {"a_a_c_c_ a_9_8_6_", "10", 'e', P25, true}},
        "0102", 0.1}},
    {"compte", {62, MIYAKO, {
        // A heartbeat under the tick-tock, and a semitone that will not settle.
        {"5_6_5_6_ 5_6_5_6_ 8_7_8_7_ 6_5_6_5_ 9_8_7_6_", "01010", 't', P12, false}},
        "0", 0.2}},
    {"record", {72, MAJEURE, {
        {"5_7_8_a_ 9_8_7___ 6_7_8_9_ 8_______", "0957", 'f', P25, true},
        {"a_9_a_c_ b_a_9___ 8_9_a_9_ 8_7_6_5_", "5907", 'f', P25, true},
        {"7_8_9_8_ 7_6_5___", "90", 'e', P12, true}},
        "012", 0.25}},
    {"generique", {69, MAJEURE, {
        {"5___7_8_ 9___8___ 7___6_5_ 6_______", "0957", 'c', KOTO, false},
        {"8___9_a_ c___a___ 9___8_7_ 8_______", "5057", 'c', FLU, false},
        {"5___7_8_ 9___8___ 7___6_7_ 5_______", "0950", 'r', FLU, false}},
        "01012", 0.4}},
    {"etape", {74, MAJEURE, {
        {"5.7.8.a. c___d___ ________", "050", 'j', P25, true}},
        "0", 0.2}},
    {"victoire", {74, MAJEURE, {
        {"5_7_8_a_ 9_8_a___ 8_9_a_c_ d___c_a_ c_d_e___ ________", "095750", 'f', P25, true}},
        "0", 0.25}},
    {"defaite", {67, MINEURE, {
        {"a_9_8_7_ 5_______", "80", 'r', FLU, false}},
        "0", 0.4}},
    {"reprise", {74, MAJEURE, {
        {"5.7.8.a_ c_______", "00", 'j', P25, true}},
        "0", 0.2}},
    {"nouveau_record", {76, MAJEURE, {
        {"5789a_c_ d_c_e___ ________", "050", 'j', P25, true}},
        "0", 0.2}},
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

} // namespace

Tampon composerMusique(const std::string &id, double duree, bool boucle)
{
    const auto it = MORCEAUX.find(id);
    if (it == MORCEAUX.end())
        throw std::runtime_error("no music for " + id);
    const Morceau &m = it->second;
    Tampon sec(duree, boucle), envoi(duree, boucle);
    Hasard h(0x51ed2701u ^ static_cast<uint32_t>(id.size() * 2654435761u) ^ static_cast<uint32_t>(id[0]));

    int croches = 0;
    for (const char *f = m.forme; *f; f++)
        croches += static_cast<int>(sansEspaces(m.sections[*f - '0'].melodie).size());
    const double croche = duree / croches, double_croche = croche / 2.0;

    double t0 = 0.0;
    for (const char *f = m.forme; *f; f++) {
        const Section &sec_ = m.sections[*f - '0'];
        const std::string mel = sansEspaces(sec_.melodie);
        const int mesures = static_cast<int>(mel.size()) / 8;
        const Motif &motif = BATTERIES.at(sec_.batterie);

        // A gong opens each section of the loops and closes the jingles.
        if (boucle && f == m.forme)
            gong(sec, t0, 0.5, 3.0, 80.0);
        else if (boucle && sec_.batterie == 'e')
            gong(sec, t0, 0.3, 2.0, 95.0);
        if (!boucle && !f[1])
            gong(sec, t0 + (mesures - 1) * 8 * croche, 0.6, 8 * croche, 85.0);

        // Melody.
        for (size_t i = 0; i < mel.size(); i++) {
            if (mel[i] == '_' || mel[i] == '.')
                continue;
            size_t j = i + 1;
            while (j < mel.size() && mel[j] == '_')
                j++;
            const double longueur = (j - i) * croche * (sec_.timbre == Timbre::Pulse25 || sec_.timbre == Timbre::Pulse12 ? 0.9 : 1.0);
            const double vib = sec_.timbre == Timbre::Flute ? 0.25 : 0.12;
            Note n{t0 + i * croche, longueur, hauteurDegre(m, degre(mel[i])), 0.22, sec_.timbre, j - i >= 3 ? vib : 0.0};
            if (sec_.timbre == Timbre::Koto)
                n.volume = 0.5;
            jouerNote(envoi, n, h);
            // A triangle an octave below doubles the long notes of the jingles.
            if (!boucle)
                jouerNote(sec, {n.debut, n.duree, n.hauteur - 12, 0.12, Timbre::Triangle}, h);
        }

        for (int b = 0; b < mesures; b++) {
            const double tb = t0 + b * 8 * croche;
            const char ca = sec_.accords[b % std::strlen(sec_.accords)];
            const int racine = ca >= 'a' ? 10 + (ca - 'a') : ca - '0';
            const double basse = m.tonique - 24 + racine;
            const int t3 = tierce(m, racine);
            const bool vif = sec_.batterie == 'f' || sec_.batterie == 'e' || sec_.batterie == 'd' || sec_.batterie == 'u';
            const bool fini = !boucle && !f[1] && b == mesures - 1;

            // Bass: root and fifth on the beats, in eighths when the music runs.
            if (fini) {
                jouerNote(sec, {tb, 8 * croche, basse, 0.35, Timbre::Triangle}, h);
            } else if (vif) {
                static const int pas[8] = {0, 0, 7, 0, 12, 0, 7, 0};
                for (int k = 0; k < 8; k++)
                    jouerNote(sec, {tb + k * croche, croche * 0.8, basse + pas[k], 0.33, Timbre::Triangle}, h);
            } else {
                jouerNote(sec, {tb, 3.6 * croche, basse, 0.35, Timbre::Triangle}, h);
                jouerNote(sec, {tb + 4 * croche, 3.6 * croche, basse + 7, 0.3, Timbre::Triangle}, h);
            }

            // Harmony: a chiptune arpeggio in sixteenths, or koto plucks.
            const int accord[4] = {0, t3 ? t3 : 5, 7, 12};
            const double base = m.tonique - 12 + racine;
            if (fini) {
                for (int k = 0; k < 4; k++)
                    jouerNote(sec, {tb + k * 0.03, 6 * croche, base + accord[k], 0.3, Timbre::Koto}, h);
            } else if (sec_.arpege) {
                for (int k = 0; k < 16; k++)
                    jouerNote(sec, {tb + k * double_croche, double_croche * 0.7, base + 12 + accord[k % 4], 0.05,
                                    Timbre::Pulse12}, h);
            } else {
                for (int k = 0; k < 4; k++)
                    jouerNote(sec, {tb + k * 2 * croche + (k % 2) * 0.02, 1.8 * croche, base + accord[(k * 3) % 4],
                                    0.28, Timbre::Koto}, h);
            }

            // Drums.
            if (fini)
                continue;
            for (int k = 0; k < 16; k++) {
                const double tk = tb + k * double_croche;
                auto force = [k](const char *ligne) { return ligne[k] == 'X' ? 1.0 : ligne[k] == 'x' ? 0.55 : 0.0; };
                if (double v = force(motif.taiko))
                    taiko(sec, tk, 0.55 * v, h, k == 0 ? 0.9 : 1.0);
                if (double v = force(motif.shime))
                    shime(sec, tk, 0.25 * v, h);
                if (double v = force(motif.bois))
                    claveBois(sec, tk, 0.16 * v, k % 8 == 0 ? 1.0 : 1.25);
                if (double v = force(motif.charleston))
                    charleston(sec, tk, 0.07 * v * (k % 4 == 2 ? 1.4 : 1.0), h);
                if (double v = force(motif.kane))
                    kane(sec, tk, 0.12 * v, h);
            }
        }
        t0 += mesures * 8 * croche;
    }

    echo(envoi, 3 * croche, 0.3, m.echo);
    sec.melanger(envoi, 1.0);
    if (!boucle)
        finir(sec, 0.12);
    return sec;
}

} // namespace son
