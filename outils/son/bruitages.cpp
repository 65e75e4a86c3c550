// The sound effects, each built from the primitives to sound like what it
// names: coins ring, crackers pop, dragons burst, lanterns chime higher as the
// chain grows.
#include "synthe.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace son {
namespace {

using P = Timbre;

void arpege(Tampon &t, Hasard &h, double debut, double pas, std::initializer_list<double> notes, double volume,
            Timbre timbre, double tenue = 0.0)
{
    double tk = debut;
    for (double n : notes) {
        jouerNote(t, {tk, tenue > 0.0 ? tenue : pas * 0.9, n, volume, timbre}, h);
        tk += pas;
    }
}

const std::map<std::string, std::function<void(Tampon &, Hasard &, double)>> BRUITAGES = {
    {"credit", [](Tampon &t, Hasard &h, double) {
        // A coin dropped into the cabinet: it strikes the slot's metal, rolls
        // a moment and lands in the box, which answers with two temple bells.
        kane(t, 0.0, 0.35, h);
        crepitement(t, 0.03, 0.12, 400, 0.12, h);
        claveBois(t, 0.16, 0.3, 0.7);
        cloche(t, 0.18, 95, 0.3, 0.5);
        cloche(t, 0.27, 100, 0.3, 0.9);
        jouerNote(t, {0.27, 0.25, 88, 0.06, P::Pulse12, 0.15}, h);
    }},
    {"depart", [](Tampon &t, Hasard &h, double) {
        souffle(t, 0.0, 1.7, 300, 4000, 1.2, h);
        arpege(t, h, 0.1, 0.09, {62, 66, 69, 74, 78, 81, 86}, 0.2, P::Pulse25);
        cloche(t, 0.73, 93, 0.2, 0.9);
    }},
    {"curseur", [](Tampon &t, Hasard &h, double) {
        jouerNote(t, {0.0, 0.035, 81, 0.3, P::Pulse25}, h);
        claveBois(t, 0.0, 0.25, 1.4);
    }},
    {"valide", [](Tampon &t, Hasard &h, double) {
        jouerNote(t, {0.0, 0.06, 79, 0.3, P::Pulse25}, h);
        jouerNote(t, {0.07, 0.3, 86, 0.3, P::Pulse25, 0.1}, h);
        cloche(t, 0.07, 98, 0.2, 0.5);
    }},
    {"refus", [](Tampon &t, Hasard &h, double) {
        // Not now: two dull knocks on a temple block and a small gong muffled
        // by the hand, falling; a low pluck a semitone off its neighbour.
        claveBois(t, 0.0, 0.5, 0.42);
        claveBois(t, 0.13, 0.45, 0.38);
        gong(t, 0.13, 0.6, 0.45, 190, -2.0);
        jouerNote(t, {0.13, 0.2, 47, 0.3, P::Koto}, h);
        jouerNote(t, {0.14, 0.2, 48, 0.25, P::Koto}, h);
    }},
    {"code", [](Tampon &t, Hasard &h, double) {
        arpege(t, h, 0.0, 0.07, {72, 76, 79, 84, 88, 91, 96}, 0.25, P::Pulse12);
        cloche(t, 0.5, 96, 0.3, 0.9);
        cloche(t, 0.5, 103, 0.15, 0.9);
    }},
    {"decompte", [](Tampon &t, Hasard &h, double) {
        claveBois(t, 0.0, 0.5, 1.0);
        jouerNote(t, {0.0, 0.12, 76, 0.25, P::Pulse25}, h);
        cloche(t, 0.0, 88, 0.2, 0.6);
    }},
    {"tir", [](Tampon &t, Hasard &h, double) {
        // A small firecracker: a sharp pop of noise and a falling click.
        explosion(t, 0.0, 0.12, 0.8, 6000, h);
        charleston(t, 0.0, 0.5, h, 0.03);
        jouerNote(t, {0.0, 0.05, 84, 0.12, P::Carre, 0.0, -24}, h);
        crepitement(t, 0.02, 0.2, 60, 0.15, h);
    }},
    {"impact", [](Tampon &t, Hasard &h, double) {
        explosion(t, 0.0, 0.2, 0.7, 1500, h);
        jouerNote(t, {0.0, 0.08, 52, 0.3, P::Sinus, 0.0, -12}, h);
    }},
    {"esprit", [](Tampon &t, Hasard &h, double) {
        // Paper torn, then the spirit's whistle falling away.
        crepitement(t, 0.0, 0.2, 900, 0.35, h);
        souffle(t, 0.0, 0.25, 3000, 800, 0.8, h);
        jouerNote(t, {0.02, 0.3, 88, 0.12, P::Sinus, 0.0, -14}, h);
    }},
    {"dragon", [](Tampon &t, Hasard &h, double) {
        taiko(t, 0.0, 0.7, h, 0.8);
        explosion(t, 0.0, 1.3, 0.9, 3000, h);
        crepitement(t, 0.1, 1.1, 90, 0.25, h);
        cloche(t, 0.0, 67, 0.12, 1.0);
    }},
    {"petard_geant", [](Tampon &t, Hasard &h, double) {
        souffle(t, 0.0, 0.35, 1500, 6000, 0.6, h); // the fuse
        taiko(t, 0.3, 0.9, h, 0.6);
        explosion(t, 0.3, 2.3, 1.0, 5000, h);
        crepitement(t, 0.35, 2.0, 160, 0.3, h);
        gong(t, 0.32, 0.6, 2.35, 70);
    }},
    {"petite", [](Tampon &t, Hasard &h, double) {
        jouerNote(t, {0.0, 0.05, 93, 0.25, P::Pulse12}, h);
        cloche(t, 0.03, 100, 0.2, 0.35);
    }},
    {"perle", [](Tampon &t, Hasard &h, double) {
        arpege(t, h, 0.0, 0.06, {74, 78, 81, 86, 90, 93}, 0.22, P::Pulse25);
        cloche(t, 0.36, 98, 0.25, 0.6);
        souffle(t, 0.0, 0.9, 2000, 9000, 0.12, h);
    }},
    {"petard_gagne", [](Tampon &t, Hasard &h, double) {
        // A giant firecracker tucked into the kite: a fuse that hisses and
        // catches, a drum knock, and a rising pluck and bell to say it is yours.
        souffle(t, 0.0, 0.3, 3000, 5000, 0.4, h);
        crepitement(t, 0.0, 0.25, 300, 0.12, h);
        taiko(t, 0.18, 0.4, h, 1.3);
        jouerNote(t, {0.05, 0.12, 67, 0.35, P::Koto}, h);
        jouerNote(t, {0.18, 0.4, 74, 0.4, P::Koto}, h);
        cloche(t, 0.18, 86, 0.2, 0.6);
    }},
    {"vie", [](Tampon &t, Hasard &h, double) {
        arpege(t, h, 0.0, 0.1, {76, 79, 88, 84, 86, 91}, 0.28, P::Pulse25);
        cloche(t, 0.6, 91, 0.2, 0.8);
    }},
    {"touche", [](Tampon &t, Hasard &h, double) {
        // Hit: a crash, then the kite tumbling down in a falling glide.
        explosion(t, 0.0, 0.6, 0.8, 2500, h);
        jouerNote(t, {0.05, 1.1, 79, 0.3, P::Pulse25, 0.3, -30}, h);
        taiko(t, 0.0, 0.5, h, 0.7);
    }},
    {"reapparition", [](Tampon &t, Hasard &h, double) {
        souffle(t, 0.0, 1.0, 500, 6000, 0.7, h);
        jouerNote(t, {0.0, 0.9, 60, 0.2, P::Pulse12, 0.0, 24}, h);
        cloche(t, 0.85, 96, 0.25, 0.4);
    }},
    {"chaine_perdue", [](Tampon &t, Hasard &h, double) {
        // The chain's lanterns go out: their chime steps down the scale and
        // fades, each one snuffed with a breath and a fizzle.
        const double notes[3] = {91, 86, 81};
        for (int k = 0; k < 3; k++) {
            cloche(t, k * 0.11, notes[k], 0.3 * (1.0 - 0.25 * k), 0.45 - 0.08 * k);
            souffle(t, k * 0.11 + 0.02, 0.12, 4000, 900, 0.25, h);
        }
        crepitement(t, 0.3, 0.3, 120, 0.08, h);
    }},
    {"alerte", [](Tampon &t, Hasard &h, double) {
        // Three rounds of a two-tone horn call, nasal reed over a lower
        // octave, each over a drum and a cymbal clash, then the gong.
        for (int k = 0; k < 3; k++) {
            for (int d = 0; d < 2; d++) {
                const double note = d == 0 ? 81 : 76, debut = k * 0.6 + d * 0.3;
                jouerNote(t, {debut, 0.28, note, 0.22, P::Pulse12, 0.15, 0.3}, h);
                jouerNote(t, {debut, 0.28, note - 12, 0.18, P::Pulse25, 0.15}, h);
            }
            taiko(t, k * 0.6, 0.5, h, 0.8);
            cymbales(t, k * 0.6, 0.2, 0.12, h);
        }
        gong(t, 1.8, 1.0, 0.97, 110);
    }},
    {"phase", [](Tampon &t, Hasard &h, double) {
        gong(t, 0.0, 0.7, 2.0, 85);
        taiko(t, 0.0, 0.7, h, 0.7);
        souffle(t, 0.2, 1.6, 200, 3000, 0.6, h);
        jouerNote(t, {0.2, 1.4, 52, 0.18, P::Pulse25, 0.0, 12}, h);
    }},
    {"boss_detruit", [](Tampon &t, Hasard &h, double) {
        for (int k = 0; k < 6; k++)
            explosion(t, k * 0.22, 0.5, 0.6, 3000 + 500 * (k % 3), h);
        taiko(t, 1.35, 1.0, h, 0.5);
        explosion(t, 1.35, 2.2, 1.0, 4500, h);
        crepitement(t, 1.4, 2.1, 120, 0.3, h);
        gong(t, 1.36, 0.7, 2.2, 65);
    }},
    {"boss_fuite", [](Tampon &t, Hasard &h, double) {
        souffle(t, 0.0, 1.0, 3000, 300, 0.9, h);
        jouerNote(t, {0.0, 0.12, 79, 0.2, P::Pulse25}, h);
        jouerNote(t, {0.15, 0.12, 74, 0.2, P::Pulse25}, h);
        jouerNote(t, {0.3, 0.6, 79, 0.2, P::Pulse25, 0.0, -19}, h);
    }},
};

} // namespace

Tampon composerBruitage(const std::string &id, double duree)
{
    Tampon t(duree, false);
    Hasard h(0x7f4a7c15u + static_cast<uint32_t>(id.size()) * 977u + static_cast<uint32_t>(id.back()));
    const std::string lanterne = "lanterne_";
    if (id.compare(0, lanterne.size(), lanterne) == 0) {
        // The chime climbs the pentatonic scale with the chain, one step a
        // lantern, and gains sparkle as it rises.
        static const int pas[10] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
        const int n = std::stoi(id.substr(lanterne.size()));
        const double note = 79 + pas[n - 1];
        cloche(t, 0.0, note, 0.35, duree - 0.3);
        jouerNote(t, {0.0, 0.05, note + 12, 0.12, Timbre::Pulse12}, h);
        if (n >= 4)
            cloche(t, 0.06, note + 7, 0.15, duree - 0.4);
        if (n >= 7)
            cloche(t, 0.12, note + 12, 0.12, duree - 0.45);
    } else {
        const auto it = BRUITAGES.find(id);
        if (it == BRUITAGES.end())
            throw std::runtime_error("no effect for " + id);
        it->second(t, h, duree);
    }
    finir(t, 0.05);
    return t;
}

} // namespace son
