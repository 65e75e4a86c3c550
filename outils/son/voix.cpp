// The announcer: espeak-ng speaks each word at build time, then the voice is
// lowered, filtered to the band of a cabinet speaker, driven into a warm
// saturation, doubled and given the echo of a festival square.
#include "synthe.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace son {
namespace {

struct Parole {
    const char *mot;
    int vitesse; // words per minute
};
const std::map<std::string, Parole> PAROLES = {
    {"voix_pret", {"Ready?", 150}},
    {"voix_partez", {"Go!", 140}},
    {"voix_attention", {"Warning!", 150}},
    {"voix_bravo", {"Bravo!", 150}},
};

// espeak-ng's WAV on its standard output, as samples at its own rate.
std::vector<double> parler(const Parole &p, int &taux)
{
    const std::string commande = std::string("espeak-ng -v en-us+announcer -p 35 -s ") + std::to_string(p.vitesse)
        + " --stdout \"" + p.mot + "\"";
    FILE *f = popen(commande.c_str(), "r");
    if (!f)
        throw std::runtime_error("espeak-ng cannot be started");
    std::vector<unsigned char> octets;
    unsigned char bloc[4096];
    size_t n;
    while ((n = fread(bloc, 1, sizeof bloc, f)) > 0)
        octets.insert(octets.end(), bloc, bloc + n);
    if (pclose(f) != 0 || octets.size() < 44)
        throw std::runtime_error("espeak-ng failed for " + std::string(p.mot));
    taux = octets[24] | (octets[25] << 8) | (octets[26] << 16) | (octets[27] << 24);
    // Walk the chunks to the samples.
    size_t i = 12;
    while (i + 8 <= octets.size() && std::string(octets.begin() + i, octets.begin() + i + 4) != "data")
        i += 8 + (octets[i + 4] | (octets[i + 5] << 8) | (octets[i + 6] << 16) | (octets[i + 7] << 24));
    std::vector<double> s;
    for (i += 8; i + 1 < octets.size(); i += 2)
        s.push_back(static_cast<int16_t>(octets[i] | (octets[i + 1] << 8)) / 32768.0);
    // Drop the silence espeak-ng leaves around the word.
    size_t a = 0, b = s.size();
    while (a < b && std::fabs(s[a]) < 0.01)
        a++;
    while (b > a && std::fabs(s[b - 1]) < 0.01)
        b--;
    return std::vector<double>(s.begin() + a, s.begin() + b);
}

} // namespace

Tampon composerVoix(const std::string &id, double duree)
{
    const auto it = PAROLES.find(id);
    if (it == PAROLES.end())
        throw std::runtime_error("no words for " + id);
    int taux = 22050;
    const std::vector<double> brut = parler(it->second, taux);

    // Lower the voice by reading it slower; faster again if the word would
    // not leave room for its echo.
    const double debut = 0.02, place = duree - 0.35 - debut;
    double lent = 0.87;
    const double longueur = brut.size() / static_cast<double>(taux);
    if (longueur / lent > place)
        lent = longueur / place;

    Tampon t(duree, false);
    double passeHaut = 0.0, bas1 = 0.0, bas2 = 0.0, precedent = 0.0;
    const double pas = lent * taux / TAUX;
    const long n = static_cast<long>(brut.size() / pas);
    std::vector<double> v(static_cast<size_t>(n));
    for (long i = 0; i < n; i++) {
        const double x = i * pas;
        const size_t k = static_cast<size_t>(x);
        const double fr = x - k;
        double e = brut[k] * (1.0 - fr) + (k + 1 < brut.size() ? brut[k + 1] * fr : 0.0);
        // Band of a cabinet speaker: 180 Hz to about 4 kHz.
        passeHaut = 0.975 * (passeHaut + e - precedent);
        precedent = e;
        bas1 += 0.6 * (passeHaut - bas1);
        bas2 += 0.6 * (bas1 - bas2);
        v[static_cast<size_t>(i)] = std::tanh(bas2 * 3.5);
    }
    const long d = std::lround(debut * TAUX), doublure = std::lround(0.011 * TAUX);
    for (long i = 0; i < n; i++) {
        t.ajouter(d + i, v[static_cast<size_t>(i)]);
        t.ajouter(d + doublure + i, 0.45 * v[static_cast<size_t>(i)]);
    }
    echo(t, 0.13, 0.35, 0.4);
    finir(t, 0.08);
    return t;
}

} // namespace son
