// The announcer: espeak-ng speaks each word at build time in a low voice,
// then it is given chest and presence, evened by a gentle compressor
// and set in a small hall with the far echo of a festival square. Nothing
// distorts or doubles it: every word must stay clear over the fight.
#include "sonie.h"
#include "synthe.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <cmath>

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
    const std::string commande = std::string("espeak-ng -v en-us+paul -p 30 -s ") + std::to_string(p.vitesse)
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


// Evens the syllables: above the threshold (below the word's own peak) the
// level rises at a third of its rate; fast attack, unhurried release.
void comprimer(std::vector<double> &v)
{
    double crete = 0.0;
    for (double x : v)
        crete = std::max(crete, std::fabs(x));
    const double seuil = sonie::versDb(crete) - 22.0, rapport = 4.0;
    const double attaque = 1.0 - std::exp(-1.0 / (0.001 * TAUX)), relache = 1.0 - std::exp(-1.0 / (0.08 * TAUX));
    double enveloppe = 0.0;
    for (double &x : v) {
        const double a = std::fabs(x);
        enveloppe += (a > enveloppe ? attaque : relache) * (a - enveloppe);
        const double exces = sonie::versDb(enveloppe) - seuil;
        if (exces > 0.0)
            x *= sonie::depuisDb(-exces * (1.0 - 1.0 / rapport));
    }
}

// A small hall: four damped combs in parallel, then two all-passes that
// spread their echoes into a tail.
std::vector<double> salle(const std::vector<double> &v, size_t longueur)
{
    std::vector<double> humide(longueur, 0.0);
    for (double retard : {0.0297, 0.0371, 0.0411, 0.0437}) {
        const size_t d = static_cast<size_t>(retard * TAUX);
        double amorti = 0.0;
        std::vector<double> ligne(longueur, 0.0);
        for (size_t i = 0; i < longueur; i++) {
            const double x = i < v.size() ? v[i] : 0.0;
            const double retour = i >= d ? ligne[i - d] : 0.0;
            amorti += 0.45 * (retour - amorti);
            ligne[i] = x + 0.72 * amorti;
            humide[i] += 0.25 * retour;
        }
    }
    for (double retard : {0.005, 0.0017}) {
        const size_t d = static_cast<size_t>(retard * TAUX);
        std::vector<double> sortie(longueur, 0.0);
        for (size_t i = 0; i < longueur; i++) {
            const double passe = i >= d ? sortie[i - d] : 0.0;
            const double entree = i >= d ? humide[i - d] : 0.0;
            sortie[i] = -0.6 * humide[i] + entree + 0.6 * passe;
        }
        humide = sortie;
    }
    return humide;
}

} // namespace

Tampon composerVoix(const std::string &id, double duree)
{
    const auto it = PAROLES.find(id);
    if (it == PAROLES.end())
        throw std::runtime_error("no words for " + id);
    int taux = 22050;
    const std::vector<double> brut = parler(it->second, taux);

    // Read faster if the word would not leave room for its echo. The voice is
    // lowered by espeak-ng itself: slowing the reading down would lower its
    // formants too, and the words would blur.
    const double debut = 0.04, place = duree - 0.35 - debut;
    const double longueur = brut.size() / static_cast<double>(taux);
    const double lent = std::max(1.0, longueur / place);

    // Chest around 200 Hz, presence around 3 kHz, nothing under 90 Hz nor
    // over 8 kHz (where the reading from espeak-ng's rate leaves only images).
    std::vector<sonie::Biquad> filtres = {
        sonie::passeHautBiquad(TAUX, 90.0), sonie::pointeBiquad(TAUX, 200.0, 1.0, 2.5),
        sonie::pointeBiquad(TAUX, 3000.0, 1.2, 4.0), sonie::passeBasBiquad(TAUX, 8000.0),
        sonie::passeBasBiquad(TAUX, 8000.0)};
    const double pas = lent * taux / TAUX;
    const long n = static_cast<long>(brut.size() / pas);
    std::vector<double> v(static_cast<size_t>(n));
    for (long i = 0; i < n; i++) {
        const double x = i * pas;
        const size_t k = static_cast<size_t>(x);
        const double fr = x - k;
        double e = brut[k] * (1.0 - fr) + (k + 1 < brut.size() ? brut[k + 1] * fr : 0.0);
        for (sonie::Biquad &f : filtres)
            e = f(e);
        v[static_cast<size_t>(i)] = e;
    }
    comprimer(v);

    Tampon t(duree, false);
    const long d = std::lround(debut * TAUX);
    const std::vector<double> hall = salle(v, static_cast<size_t>(t.taille() - d));
    for (size_t i = 0; i < hall.size(); i++)
        t.ajouter(d + static_cast<long>(i), (i < v.size() ? v[i] : 0.0) + 0.18 * hall[i]);
    echo(t, 0.13, 0.3, 0.22);
    finir(t, 0.08);
    return t;
}

} // namespace son
