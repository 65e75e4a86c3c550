// The meter: K-weighting as two biquads whose coefficients follow from their
// analogue prototypes at any sample rate, gated block loudness, and a
// windowed-sinc 4x interpolator for the true peak.
#include "sonie.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sonie {
namespace {

constexpr double PI = 3.14159265358979323846;

// The head's acoustic effect: a shelf of about +4 dB above 1.5 kHz.
Biquad plateau(int taux)
{
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(PI * f0 / taux);
    const double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The low cut of the weighting (the "RLB" curve).
Biquad coupureBasse(int taux)
{
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(PI * f0 / taux);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Runs the filters over the signal; a loop goes round once first so that the
// filters start in the state its end leaves them.
template <size_t N>
std::vector<double> filtrer(const std::vector<float> &s, std::array<Biquad, N> f, bool boucle, size_t queue)
{
    auto pas = [&f](double x) {
        for (Biquad &b : f)
            x = b(x);
        return x;
    };
    if (boucle)
        for (float v : s)
            pas(v);
    std::vector<double> y(s.size() + queue, 0.0);
    for (size_t i = 0; i < y.size(); i++)
        y[i] = pas(i < s.size() ? s[i] : 0.0);
    return y;
}

double sonieDe(double moyenneCarree)
{
    return moyenneCarree > 0.0 ? -0.691 + 10.0 * std::log10(moyenneCarree) : -100.0;
}

// Polyphase windowed sinc (Kaiser): phase p gives the point p/4 after a sample
// from the 16 samples around it; phase 0 is the sample itself.
constexpr int PHASES = 4, DEMI = 8;

double besselI0(double x)
{
    double somme = 1.0, terme = 1.0;
    for (int k = 1; k < 30; k++) {
        terme *= (x / (2.0 * k)) * (x / (2.0 * k));
        somme += terme;
    }
    return somme;
}

struct Interpolateur {
    double h[PHASES][2 * DEMI];
    Interpolateur()
    {
        const double beta = 8.0, bord = PHASES * DEMI;
        for (int p = 0; p < PHASES; p++)
            for (int j = 0; j < 2 * DEMI; j++) {
                // Tap j weighs sample i + 1 - DEMI + j ... i + DEMI for the point i + p/4.
                const double m = PHASES * (j - DEMI + 1) - p; // distance in quarter samples
                const double x = m / PHASES;
                const double sinc = m == 0 ? 1.0 : std::sin(PI * x) / (PI * x);
                const double r = m / bord;
                const double fenetre = std::fabs(r) < 1.0 ? besselI0(beta * std::sqrt(1.0 - r * r)) / besselI0(beta) : 0.0;
                h[p][j] = sinc * fenetre;
            }
    }
};

} // namespace

Biquad passeHautBiquad(int taux, double f, double q)
{
    const double w = 2.0 * PI * f / taux, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    return {(1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

Biquad passeBasBiquad(int taux, double f, double q)
{
    const double w = 2.0 * PI * f / taux, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    return {(1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

Biquad pointeBiquad(int taux, double f, double q, double gainDb)
{
    const double a = std::pow(10.0, gainDb / 40.0), w = 2.0 * PI * f / taux, c = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q), a0 = 1.0 + alpha / a;
    return {(1.0 + alpha * a) / a0, -2.0 * c / a0, (1.0 - alpha * a) / a0, -2.0 * c / a0, (1.0 - alpha / a) / a0};
}

double versDb(double lineaire)
{
    return 20.0 * std::log10(std::max(lineaire, 1e-10));
}

double depuisDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

std::vector<float> cretesVraies(const std::vector<float> &s, bool boucle)
{
    static const Interpolateur interpolateur;
    const long n = static_cast<long>(s.size());
    // The signal with DEMI samples on each side: silence, or the loop's other end.
    std::vector<double> x(s.size() + 2 * DEMI, 0.0);
    for (long i = -DEMI; i < n + DEMI; i++)
        if (boucle || (i >= 0 && i < n))
            x[static_cast<size_t>(i + DEMI)] = s[static_cast<size_t>(((i % n) + n) % n)];
    std::vector<float> r(s.size());
    for (long i = 0; i < n; i++) {
        const double *fenetre = &x[static_cast<size_t>(i + 1)];
        double crete = std::fabs(fenetre[DEMI - 1]);
        for (int p = 1; p < PHASES; p++) {
            double v = 0.0;
            for (int j = 0; j < 2 * DEMI; j++)
                v += interpolateur.h[p][j] * fenetre[j];
            crete = std::max(crete, std::fabs(v));
        }
        r[static_cast<size_t>(i)] = static_cast<float>(crete);
    }
    return r;
}

double creteVraie(const std::vector<float> &s, bool boucle)
{
    const std::vector<float> c = cretesVraies(s, boucle);
    return c.empty() ? 0.0 : *std::max_element(c.begin(), c.end());
}

void passeHaut(std::vector<float> &s, int taux, double coupure, bool boucle)
{
    const std::vector<double> y = filtrer<1>(s, {passeHautBiquad(taux, coupure)}, boucle, 0);
    for (size_t i = 0; i < s.size(); i++)
        s[i] = static_cast<float>(y[i]);
}

Mesures mesurerSonie(const std::vector<float> &s, int taux, bool boucle)
{
    Mesures m{-100.0, -100.0, -100.0, 0.0, 0.0};
    if (s.empty())
        return m;
    // A one-shot sound is followed by silence: the filters ring out into it,
    // and windows reaching past that count it as silence.
    const size_t sonnerie = static_cast<size_t>(0.4 * taux);
    const std::vector<double> y =
        filtrer<2>(s, {plateau(taux), coupureBasse(taux)}, boucle, boucle ? 0 : sonnerie);
    const size_t n = y.size(), longueur = s.size();
    std::vector<double> cumul(n + 1, 0.0);
    for (size_t i = 0; i < n; i++)
        cumul[i + 1] = cumul[i] + y[i] * y[i];
    // Mean square of the window [debut, debut + largeur), wrapping for a loop.
    auto moyenne = [&](size_t debut, size_t largeur) {
        double somme = 0.0;
        for (size_t reste = largeur, a = debut; reste > 0;) {
            a %= n;
            const size_t k = std::min(reste, n - a);
            somme += cumul[a + k] - cumul[a];
            reste -= k;
            a += k;
            if (!boucle)
                break;
        }
        return somme / largeur;
    };
    const size_t bloc = static_cast<size_t>(0.4 * taux), saut = static_cast<size_t>(0.1 * taux);

    // Blocks lie within the sound (round it for a loop); a sound shorter than
    // one block is one block.
    std::vector<double> blocs;
    for (size_t a = 0; a < longueur && (boucle || a + bloc <= longueur || a == 0); a += saut)
        blocs.push_back(moyenne(a, bloc));
    double somme = 0.0;
    size_t compte = 0;
    for (double z : blocs)
        if (sonieDe(z) > -70.0) {
            somme += z;
            compte++;
        }
    if (compte > 0) {
        const double relatif = sonieDe(somme / compte) - 10.0;
        double somme2 = 0.0;
        size_t compte2 = 0;
        for (double z : blocs)
            if (sonieDe(z) > -70.0 && sonieDe(z) > relatif) {
                somme2 += z;
                compte2++;
            }
        m.integree = sonieDe(somme2 / compte2);
    }

    const size_t sautFin = static_cast<size_t>(0.01 * taux), trois = static_cast<size_t>(3 * taux);
    for (size_t a = 0; a < longueur; a += sautFin)
        m.momentanee = std::max(m.momentanee, sonieDe(moyenne(a, bloc)));
    for (size_t a = 0; a < longueur; a += saut)
        m.courtTerme = std::max(m.courtTerme, sonieDe(moyenne(a, trois)));

    return m;
}

Mesures mesurer(const std::vector<float> &s, int taux, bool boucle)
{
    Mesures m = mesurerSonie(s, taux, boucle);
    m.creteVraie = versDb(creteVraie(s, boucle));
    double total = 0.0;
    for (float v : s)
        total += v;
    m.continu = s.empty() ? 0.0 : total / s.size();
    return m;
}

} // namespace sonie
