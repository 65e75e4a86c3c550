// Loudness as a broadcast meter reads it (ITU-R BS.1770: K-weighting, 400 ms
// blocks, absolute and relative gates), true peak by 4x oversampling, and the
// DC offset. The sound tool levels every recording by these measures and the
// recordings test checks the built files with them. Signals are mono, so the
// figures are those of one channel (a dual-mono playback reads 3 LU higher).
#pragma once

#include <vector>

namespace sonie {

struct Mesures {
    double integree;   // LUFS, gated; -100 for silence
    double momentanee; // loudest 400 ms window, LUFS
    double courtTerme; // loudest 3 s window, LUFS
    double creteVraie; // dBTP
    double continu;    // mean sample value (linear)
};

// A loop is measured as it plays, round and round: the filters run over it
// twice and the windows wrap across its seam. A one-shot sound starts and ends
// in silence.
Mesures mesurer(const std::vector<float> &s, int taux, bool boucle);
// The loudness figures alone (peak and DC left at 0), for a levelling loop.
Mesures mesurerSonie(const std::vector<float> &s, int taux, bool boucle);

// The highest absolute value between and on the samples, linear, seen through
// a 4x interpolator; per sample (the larger of its own value and the three
// points after it) for a limiter that must keep every one under a ceiling.
std::vector<float> cretesVraies(const std::vector<float> &s, bool boucle);
double creteVraie(const std::vector<float> &s, bool boucle);

// One second-order section (transposed direct form II), and the designs the
// meter and the synthesiser build from it (Q of 1/sqrt(2) for Butterworth).
struct Biquad {
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double z1 = 0.0, z2 = 0.0;
    double operator()(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};
Biquad passeHautBiquad(int taux, double f, double q = 0.7071067811865476);
Biquad passeBasBiquad(int taux, double f, double q = 0.7071067811865476);
// A bell of `gainDb` around f.
Biquad pointeBiquad(int taux, double f, double q, double gainDb);

// Second-order Butterworth high-pass at `coupure` Hz, in place: takes the DC
// and the inaudible rumble out. A loop is filtered round twice so the seam
// carries the filter's state.
void passeHaut(std::vector<float> &s, int taux, double coupure, bool boucle);

double versDb(double lineaire);
double depuisDb(double db);

} // namespace sonie
