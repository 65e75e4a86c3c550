// The sound tool: reads the rows of the track catalogue, composes and renders
// every track at its catalogue length on all cores, levels it and writes it
// into the resource tree: the loops as WAV, everything else as Ogg Vorbis.
// Given a third folder, it also writes there every track that is not a loop
// as plain 16-bit WAV: the source of the other systems' formats (MP3).
//   sons <catalogue.js> <output folder> [<PCM folder>]
#include "synthe.h"

#include <vorbis/vorbisenc.h>

#include <atomic>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

namespace {

struct Rangee {
    std::string id, type;
    double duree;
};

std::vector<Rangee> lireCatalogue(const std::string &chemin)
{
    std::ifstream f(chemin);
    std::stringstream texte;
    texte << f.rdbuf();
    const std::string s = texte.str();
    const std::regex rangee("\\[\\s*\"([a-z0-9_]+)\",\\s*\"(musique|jingle|bruitage|voix)\",\\s*([0-9.]+)");
    std::vector<Rangee> r;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), rangee); it != std::sregex_iterator(); ++it)
        r.push_back({(*it)[1], (*it)[2], std::stod((*it)[3])});
    return r;
}

// Loudness of each recording (LUFS, one channel). Music by its whole length:
// the loops sit at -18 and the jingles a little over them. Voices and effects
// by their loudest 400 ms: the announcer on top of everything it starts with,
// the kills in order of size, the held fire low enough to be a texture.
// The true peak of each (dBTP) leaves the mix its headroom, and the encoder
// room for its ringing: the music plays alone on its channel, the voice and
// the four effect channels sum over it.
struct Niveau {
    son::Mesure mesure;
    double cible, plafond;
};
const std::map<std::string, double> EFFETS = {
    {"credit", -19}, {"depart", -19}, {"curseur", -24}, {"valide", -21}, {"refus", -21},
    {"code", -19}, {"decompte", -20}, {"tir", -32}, {"impact", -28}, {"esprit", -24},
    {"dragon", -21}, {"petard_geant", -16}, {"petite", -25}, {"perle", -20}, {"petard_gagne", -20},
    {"vie", -18}, {"touche", -18}, {"reapparition", -21}, {"chaine_perdue", -22}, {"alerte", -18},
    {"phase", -19}, {"boss_detruit", -17}, {"boss_fuite", -20},
};
Niveau niveauDe(const Rangee &r)
{
    if (r.type == "musique")
        return {son::Mesure::Integree, -18.0, -5.0};
    if (r.type == "jingle")
        return {son::Mesure::Integree, -17.0, -4.0};
    if (r.type == "voix")
        return {son::Mesure::Momentanee, -13.2, -3.5};
    const std::string lanterne = "lanterne_";
    if (r.id.compare(0, lanterne.size(), lanterne) == 0) // a little brighter as the chain grows
        return {son::Mesure::Momentanee, -23.0 + 0.2 * (std::stoi(r.id.substr(lanterne.size())) - 1), -7.0};
    const auto it = EFFETS.find(r.id);
    if (it == EFFETS.end())
        throw std::runtime_error("no level for " + r.id);
    return {son::Mesure::Momentanee, it->second, -7.0};
}

// The loops play through the low-latency sound-effect path, which loops
// without a gap but takes plain PCM: 16-bit WAV at 24 kHz keeps them at a
// tenth of the size of CD rate while the band stays above 11 kHz.
constexpr int TAUX_BOUCLE = 24000;
// Vorbis quality (-0.1..1): about 64 kbit/s mono, clean for this material.
constexpr float QUALITE = 0.2f;

uint32_t empreinte(const std::string &s)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

void ecrireWav(const std::string &chemin, const std::vector<float> &s)
{
    const uint32_t octets = static_cast<uint32_t>(s.size() * 2);
    std::string entete = "RIFF";
    auto mot32 = [&entete](uint32_t v) {
        for (int k = 0; k < 4; k++)
            entete += static_cast<char>((v >> (8 * k)) & 0xff);
    };
    auto mot16 = [&entete](uint16_t v) {
        entete += static_cast<char>(v & 0xff);
        entete += static_cast<char>(v >> 8);
    };
    mot32(36 + octets);
    entete += "WAVEfmt ";
    mot32(16);
    mot16(1); // PCM
    mot16(1); // mono
    mot32(static_cast<uint32_t>(son::TAUX));
    mot32(static_cast<uint32_t>(son::TAUX * 2));
    mot16(2);
    mot16(16);
    entete += "data";
    mot32(octets);
    std::string donnees(octets, '\0');
    for (size_t i = 0; i < s.size(); i++) {
        const long v = std::lround(std::max(-1.0f, std::min(1.0f, s[i])) * 32767.0f);
        donnees[2 * i] = static_cast<char>(v & 0xff);
        donnees[2 * i + 1] = static_cast<char>((v >> 8) & 0xff);
    }
    std::ofstream sortie(chemin, std::ios::binary);
    sortie << entete << donnees;
    if (!sortie)
        throw std::runtime_error("cannot write " + chemin);
}

std::string encoderOgg(const std::string &id, const std::vector<float> &s)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, son::TAUX, QUALITE) != 0)
        throw std::runtime_error("vorbis encoder refused its settings");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", id.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, static_cast<int>(empreinte(id) & 0x7fffffff)); // fixed serial: same bytes every build

    std::string sortie;
    auto ecrirePage = [&sortie](const ogg_page &og) {
        sortie.append(reinterpret_cast<const char *>(og.header), static_cast<size_t>(og.header_len));
        sortie.append(reinterpret_cast<const char *>(og.body), static_cast<size_t>(og.body_len));
    };
    ogg_packet entete, commentaire, livre;
    vorbis_analysis_headerout(&vd, &vc, &entete, &commentaire, &livre);
    ogg_stream_packetin(&os, &entete);
    ogg_stream_packetin(&os, &commentaire);
    ogg_stream_packetin(&os, &livre);
    ogg_page og;
    while (ogg_stream_flush(&os, &og))
        ecrirePage(og);

    const size_t bloc = 4096;
    bool fin = false;
    for (size_t pos = 0; !fin;) {
        const size_t n = std::min(bloc, s.size() - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float **tampon = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            std::copy(s.begin() + pos, s.begin() + pos + n, tampon[0]);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og))
                    ecrirePage(og);
                if (ogg_page_eos(&og))
                    fin = true;
            }
        }
        if (n == 0)
            fin = true;
    }
    while (ogg_stream_flush(&os, &og))
        ecrirePage(og);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return sortie;
}

void ecrireOgg(const std::string &chemin, const std::string &id, const std::vector<float> &s)
{
    std::ofstream sortie(chemin, std::ios::binary);
    sortie << encoderOgg(id, s);
    if (!sortie)
        throw std::runtime_error("cannot write " + chemin);
}

son::Tampon composer(const Rangee &r)
{
    if (r.type == "musique" || r.type == "jingle")
        return son::composerMusique(r.id, r.duree, r.type == "musique");
    if (r.type == "voix")
        return son::composerVoix(r.id, r.duree);
    return son::composerBruitage(r.id, r.duree);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: sons <catalogue.js> <output folder> [<PCM folder>]\n";
        return 2;
    }
    const std::vector<Rangee> rangees = lireCatalogue(argv[1]);
    if (rangees.size() != 54) {
        std::cerr << "sons: " << rangees.size() << " tracks in the catalogue, 54 expected\n";
        return 1;
    }
    const std::string dossier = argv[2];
    // A fresh folder: no file of an earlier format lingers in the resources.
    const std::string dossierPcm = argc == 4 ? argv[3] : "";
    for (const std::string &d : {dossier, dossierPcm}) {
        if (d.empty())
            continue;
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
    }
    std::atomic<size_t> suivant{0};
    std::atomic<bool> echec{false};
    auto ouvrier = [&]() {
        for (size_t i; (i = suivant++) < rangees.size();) {
            const Rangee &r = rangees[i];
            try {
                const bool boucle = r.type == "musique";
                son::TAUX = boucle ? TAUX_BOUCLE : 44100;
                son::Tampon t = composer(r);
                const Niveau niveau = niveauDe(r);
                son::niveler(t, niveau.mesure, niveau.cible, niveau.plafond);
                if (boucle)
                    ecrireWav(dossier + "/" + r.id + ".wav", t.s);
                else
                    ecrireOgg(dossier + "/" + r.id + ".ogg", r.id, t.s);
                if (!boucle && !dossierPcm.empty())
                    ecrireWav(dossierPcm + "/" + r.id + ".wav", t.s);
            } catch (const std::exception &e) {
                std::cerr << "sons: " << r.id << ": " << e.what() << "\n";
                echec = true;
            }
        }
    };
    // The catalogue opens with the long loops, so the threads stay balanced.
    std::vector<std::thread> fils;
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned k = 0; k < n; k++)
        fils.emplace_back(ouvrier);
    for (auto &f : fils)
        f.join();
    return echec ? 1 : 0;
}
