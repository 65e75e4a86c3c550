// Sound primitives of the synthesiser: buffers that may wrap around (loops),
// oscillators, envelopes, drums, bells and filters. Everything is computed from
// the arguments and a seeded generator, so every render gives the same samples.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace son {

// Sample rate of the track being rendered on this thread: the loops are
// rendered at a lower rate than the rest (see principal.cpp).
inline thread_local int TAUX = 44100;
constexpr double PI = 3.14159265358979323846;

// A track being rendered. A looping track wraps every write around its end,
// so the tails of the last notes sound under the first ones and the seam is
// continuous by construction.
struct Tampon {
    std::vector<float> s;
    bool boucle = false;

    Tampon(double secondes, bool enBoucle)
        : s(static_cast<size_t>(std::lround(secondes * TAUX)), 0.f), boucle(enBoucle) {}
    long taille() const { return static_cast<long>(s.size()); }
    void ajouter(long i, double v)
    {
        const long n = taille();
        if (boucle)
            s[static_cast<size_t>(((i % n) + n) % n)] += static_cast<float>(v);
        else if (i >= 0 && i < n)
            s[static_cast<size_t>(i)] += static_cast<float>(v);
    }
    void melanger(const Tampon &autre, double gain)
    {
        for (size_t i = 0; i < s.size() && i < autre.s.size(); i++)
            s[i] += static_cast<float>(autre.s[i] * gain);
    }
};

// Seeded generator (xorshift32): the noise of every drum and effect.
struct Hasard {
    uint32_t x;
    explicit Hasard(uint32_t graine) : x(graine ? graine : 0x9e3779b9u) {}
    uint32_t suivant()
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }
    double bruit() { return (suivant() >> 8) * (2.0 / 16777216.0) - 1.0; } // -1..1
};

double frequence(double midi);

// Orgue: a mouth organ's reeds, held chords; Erhu: a bowed two-string fiddle.
enum class Timbre { Pulse25, Pulse12, Carre, Triangle, Flute, Koto, Cloche, Sinus, Orgue, Erhu };

// One note: start and length in seconds, midi pitch (fractional allowed),
// volume, with a short release after its length.
struct Note {
    double debut, duree, hauteur, volume;
    Timbre timbre;
    double vibrato = 0.0;   // depth in semitones, after a delay
    double glisse = 0.0;    // semitones slid over the note
};
void jouerNote(Tampon &t, const Note &n, Hasard &h);

// Percussion, each at a time in seconds with a volume.
void taiko(Tampon &t, double debut, double volume, Hasard &h, double hauteur = 1.0);
void shime(Tampon &t, double debut, double volume, Hasard &h);
void claveBois(Tampon &t, double debut, double volume, double hauteur = 1.0);
// A gong; `glisse` semitones of pitch bend over its length (the opera gong
// falls as it rings, the small one of the dragon dance rises).
void gong(Tampon &t, double debut, double volume, double duree, double fondamentale = 90.0, double glisse = 0.0);
// Hand cymbals struck together: a clash of inharmonic metal, choked short
// (`duree` about 0.1 s) or left to ring.
void cymbales(Tampon &t, double debut, double volume, double duree, Hasard &h);
void kane(Tampon &t, double debut, double volume, Hasard &h);
void charleston(Tampon &t, double debut, double volume, Hasard &h, double duree = 0.04);
void crepitement(Tampon &t, double debut, double duree, double densite, double volume, Hasard &h);
void explosion(Tampon &t, double debut, double duree, double volume, double clarte, Hasard &h);
// Band-passed noise whose centre slides from f0 to f1 (whoosh, wind).
void souffle(Tampon &t, double debut, double duree, double f0, double f1, double volume, Hasard &h);
void cloche(Tampon &t, double debut, double hauteur, double volume, double duree);

// Feedback echo over the whole buffer (twice round for loops, so the seam
// carries the echoes of the end).
void echo(Tampon &t, double retard, double retour, double melange);
// How a track's loudness is read: over its whole length (music, voices) or
// at its loudest 400 ms (what the ear compares at a hit).
enum class Mesure { Integree, Momentanee };
// Takes the DC and the rumble out, brings the track to `cible` LUFS by its
// measure and holds its true peak under `plafond` dBTP.
void niveler(Tampon &t, Mesure mesure, double cible, double plafond);
// High-pass (Hz) of every voice and of every finished track.
constexpr double COUPURE_CONTINU = 25.0;
// Fades the last `secondes` of a one-shot track to silence.
void finir(Tampon &t, double secondes);

// Builders of the four kinds of recordings, each for one id of the catalogue.
Tampon composerMusique(const std::string &id, double duree, bool boucle);
Tampon composerBruitage(const std::string &id, double duree);
Tampon composerVoix(const std::string &id, double duree);

} // namespace son
