// The MP3 tool: encodes every WAV track that the sound tool wrote (the
// tracks that are not loops) as MP3 for the Windows program, on all cores.
//   mp3 <WAV folder> <output folder>
// Each file starts with an Info frame whose LAME header holds the encoder's
// delay and padding, so that a decoder gives back exactly the samples of the
// source: every track keeps its catalogue length.
#include <lame/lame.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// VBR quality 4 of 0..9 (about 70 kbit/s for this mono material): clean for
// the effects' high partials at a fraction of the Ogg's size on disk.
constexpr float QUALITE_VBR = 4.0f;

struct Pcm {
    int taux = 0;
    std::vector<float> s;
};

uint32_t mot(const std::string &o, size_t i, int n)
{
    uint32_t v = 0;
    for (int k = n - 1; k >= 0; k--)
        v = (v << 8) | static_cast<unsigned char>(o[i + static_cast<size_t>(k)]);
    return v;
}

// Reads the sound tool's plain WAV: 16-bit PCM, mono, one data chunk.
Pcm lireWav(const fs::path &chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    const std::string o((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (o.size() < 44 || o.compare(0, 4, "RIFF") != 0 || o.compare(8, 8, "WAVEfmt ") != 0 ||
        mot(o, 20, 2) != 1 || mot(o, 22, 2) != 1 || mot(o, 34, 2) != 16 || o.compare(36, 4, "data") != 0 ||
        mot(o, 40, 4) != o.size() - 44)
        throw std::runtime_error("not a 16-bit mono PCM WAV");
    Pcm p;
    p.taux = static_cast<int>(mot(o, 24, 4));
    p.s.resize((o.size() - 44) / 2);
    for (size_t i = 0; i < p.s.size(); i++)
        p.s[i] = static_cast<int16_t>(mot(o, 44 + 2 * i, 2)) / 32768.0f;
    return p;
}

std::vector<unsigned char> encoder(const Pcm &p)
{
    lame_global_flags *lame = lame_init();
    if (!lame)
        throw std::runtime_error("LAME did not start");
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, p.taux);
    lame_set_out_samplerate(lame, p.taux);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_quality(lame, QUALITE_VBR);
    lame_set_bWriteVbrTag(lame, 1);
    lame_set_write_id3tag_automatic(lame, 0); // no tag with the encoder's version: same bytes on every machine
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("LAME refused its settings");
    }
    const size_t bloc = 4096;
    std::vector<unsigned char> mp3;
    std::vector<unsigned char> tampon(5 * bloc / 4 + 7200); // LAME's worst case for one block
    for (size_t pos = 0; pos < p.s.size(); pos += bloc) {
        const int n = static_cast<int>(std::min(bloc, p.s.size() - pos));
        const int k = lame_encode_buffer_ieee_float(lame, p.s.data() + pos, p.s.data() + pos, n, tampon.data(),
                                                    static_cast<int>(tampon.size()));
        if (k < 0) {
            lame_close(lame);
            throw std::runtime_error("LAME failed to encode");
        }
        mp3.insert(mp3.end(), tampon.begin(), tampon.begin() + k);
    }
    const int k = lame_encode_flush(lame, tampon.data(), static_cast<int>(tampon.size()));
    if (k >= 0)
        mp3.insert(mp3.end(), tampon.begin(), tampon.begin() + k);
    // The first frame was left empty for the Info frame, known only now.
    unsigned char info[2880];
    const size_t n = lame_get_lametag_frame(lame, info, sizeof info);
    lame_close(lame);
    if (k < 0 || n == 0 || n > sizeof info || n > mp3.size())
        throw std::runtime_error("LAME gave no Info frame");
    std::copy(info, info + n, mp3.begin());
    return mp3;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: mp3 <WAV folder> <output folder>\n";
        return 2;
    }
    std::vector<fs::path> sources;
    for (const auto &e : fs::directory_iterator(argv[1])) {
        if (e.path().extension() == ".wav")
            sources.push_back(e.path());
    }
    std::sort(sources.begin(), sources.end());
    if (sources.empty()) {
        std::cerr << "mp3: no WAV file in " << argv[1] << "\n";
        return 1;
    }
    const fs::path dossier = argv[2];
    // A fresh folder: a track gone from the catalogue leaves no file behind.
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    std::atomic<size_t> suivant{0};
    std::atomic<bool> echec{false};
    auto ouvrier = [&]() {
        for (size_t i; (i = suivant++) < sources.size();) {
            const fs::path &source = sources[i];
            try {
                const std::vector<unsigned char> mp3 = encoder(lireWav(source));
                const fs::path chemin = dossier / source.filename().replace_extension(".mp3");
                std::ofstream sortie(chemin, std::ios::binary);
                sortie.write(reinterpret_cast<const char *>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
                if (!sortie)
                    throw std::runtime_error("cannot write " + chemin.string());
            } catch (const std::exception &e) {
                std::cerr << "mp3: " << source.filename().string() << ": " << e.what() << "\n";
                echec = true;
            }
        }
    };
    std::vector<std::thread> fils;
    const unsigned n = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    for (unsigned k = 0; k < n; k++)
        fils.emplace_back(ouvrier);
    for (auto &f : fils)
        f.join();
    return echec ? 1 : 0;
}
