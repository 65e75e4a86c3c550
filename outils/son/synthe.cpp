// Sound primitives: oscillators, drums, bells, noises and the final levelling.
#include "synthe.h"
#include "sonie.h"

#include <algorithm>
#include <deque>

namespace son {

// Turns notes, drums and noises into samples and finishes the track they make. The generators work
// sample by sample, advancing phases counted in cycles and shaping them with decaying envelopes,
// then add the result into a Tampon, which clips or wraps what falls outside it. Notes pass
// through poser's high-pass first, while drums, metals and noises are added directly. TAUX must be
// set before the buffer is built and stay put during the render. The shared Hasard advances with
// each draw, so adding or reordering noisy sounds changes the later ones. echo, niveler and finir
// rewrite the whole buffer, so they come after the sounds.
double frequence(double midi)
{
    // Pitch 69 gives 440 Hz and 12 semitones double it, so 81 gives 880. Fractions are fine, and
    // glides and vibrato rely on them.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

namespace {

// Correction of a band-limited step (PolyBLEP), so the pulse voices stay clean
// in the high notes.
double blep(double t, double dt)
{
    // t is the phase in 0..1 and dt the phase step per sample. Only the sample on each side of the
    // wrap is corrected: at t = 0 this gives -1, which pulls a fresh +1 down to the middle of the
    // jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Centred: the mean of a pulse of this width is taken off, so a narrow pulse
// carries no DC.
double impulsion(double ph, double dt, double largeur)
{
    // For a width of 0.25 the mean is -0.5, so the two levels become 1.5 and -0.5.
    double v = (ph < largeur ? 1.0 : -1.0) - (2.0 * largeur - 1.0);
    v += blep(ph, dt);
    // Shifts the phase so that q is 0 where the pulse falls. That edge goes down, hence the
    // correction is subtracted there and added at the rising one.
    double q = ph + 1.0 - largeur;
    q -= std::floor(q);
    v -= blep(q, dt);
    return v;
}

long echantillon(double secondes)
{
    return std::lround(secondes * TAUX);
}

// Adds one voice to the track through a DC-blocking high-pass, so that no
// voice leaves an offset or a rumble under the others.
void poser(Tampon &t, long debut, std::vector<float> &voix)
{
    voix.resize(voix.size() + static_cast<size_t>(0.03 * TAUX), 0.f); // room for the filter's tail
    // Filters as a one-shot even for a looping track: the voice starts from silence, and its tail
    // is wrapped later by ajouter.
    sonie::passeHaut(voix, TAUX, COUPURE_CONTINU, false);
    for (size_t i = 0; i < voix.size(); i++)
        t.ajouter(debut + static_cast<long>(i), voix[i]);
}

// A plucked string (Karplus-Strong) from a burst of seeded noise.
void corde(Tampon &t, const Note &n, Hasard &h)
{
    // Only the pitch, times and volume of the note are read here; vibrato and glisse have no
    // effect on a string.
    const double f = frequence(n.hauteur);
    // The line's length is the period of the string: 440 Hz at 44100 gives 100 samples. At least
    // two are needed, as each step averages two neighbours.
    const int longueur = std::max(2, static_cast<int>(std::lround(TAUX / f)));
    std::vector<double> ligne(static_cast<size_t>(longueur));
    double lisse = 0.0;
    for (double &v : ligne) {
        // Smoothing the noise takes the harshest highs out of the pluck.
        lisse = 0.5 * lisse + 0.5 * h.bruit();
        v = lisse;
    }
    const long total = echantillon(n.duree + 0.6);
    // The string rings freely until 0.15 s after the note's length, then is damped harder for the
    // remaining 0.45 s.
    const long etouffe = echantillon(n.duree + 0.15);
    std::vector<float> voix(static_cast<size_t>(total));
    size_t k = 0;
    for (long i = 0; i < total; i++) {
        const size_t suivant = (k + 1) % ligne.size();
        const double amorti = i < etouffe ? 0.996 : 0.96;
        const double v = ligne[k];
        // Averaging with the next sample is a mild low-pass applied on each trip round the line,
        // so high partials die before low ones. The factor below 1 makes the whole string fade.
        ligne[k] = amorti * 0.5 * (v + ligne[suivant]);
        k = suivant;
        double attaque = std::min(1.0, i / 40.0);
        voix[static_cast<size_t>(i)] = static_cast<float>(v * n.volume * attaque);
    }
    poser(t, echantillon(n.debut), voix);
}

} // namespace

void jouerNote(Tampon &t, const Note &n, Hasard &h)
{
    // The string keeps its own delay line and envelope, so it leaves before the oscillator loop.
    if (n.timbre == Timbre::Koto) {
        corde(t, n, h);
        return;
    }
    const bool cloche = n.timbre == Timbre::Cloche;
    const bool souple = n.timbre == Timbre::Flute || n.timbre == Timbre::Orgue || n.timbre == Timbre::Erhu;
    const double attaque = n.timbre == Timbre::Orgue ? 0.09 : n.timbre == Timbre::Erhu ? 0.05 : souple ? 0.03 : 0.004;
    const double relache = cloche ? 0.8 : (souple ? 0.1 : 0.05);
    // The fiddle's body: a broad resonance and no sizzle.
    sonie::Biquad caisse = sonie::pointeBiquad(TAUX, 1100.0, 0.8, 6.0), doux = sonie::passeBasBiquad(TAUX, 3500.0);
    // The voice outlasts the note by its release: a 0.5 s pulse note takes 0.55 s, a bell 1.3 s.
    const long total = echantillon(n.duree + relache);
    const long tenue = echantillon(n.duree);
    std::vector<float> voix(static_cast<size_t>(total));
    double ph = 0.0, phm = 0.0, souffle = 0.0;
    for (long i = 0; i < total; i++) {
        const double s = static_cast<double>(i) / TAUX;
        // The slide is linear over the note and stays at its end pitch during the release. The
        // floor of 1 ms avoids dividing by a zero length.
        double hauteur = n.hauteur + n.glisse * std::min(1.0, s / std::max(1e-3, n.duree));
        // Vibrato waits 0.12 s, then deepens to its full depth over the next 0.25 s, so the pitch
        // does not jump when it enters.
        if (n.vibrato > 0.0 && s > 0.12)
            hauteur += n.vibrato * std::min(1.0, (s - 0.12) * 4.0) * std::sin(2.0 * PI * 5.5 * s);
        const double f = frequence(hauteur);
        const double dt = f / TAUX;
        // Envelope: attack, a gentle fall while held, then the release.
        double env = std::min(1.0, s / attaque);
        // The bell falls to about 5% by the end of its length and simply goes on decaying; the
        // other timbres hold a level and need the linear release below.
        if (cloche)
            env *= std::exp(-s * 3.0 / std::max(0.2, n.duree));
        else
            env *= 0.75 + 0.25 * std::exp(-s * 6.0);
        if (i >= tenue && !cloche)
            env *= std::max(0.0, 1.0 - static_cast<double>(i - tenue) / (total - tenue));
        double v = 0.0;
        switch (n.timbre) {
        case Timbre::Pulse25: v = impulsion(ph, dt, 0.25) * 0.8; break;
        case Timbre::Pulse12: v = impulsion(ph, dt, 0.125) * 0.8; break;
        case Timbre::Carre: v = impulsion(ph, dt, 0.5) * 0.7; break;
        // Runs from 1 at phase 0 to -1 at 0.5 and back. It has no jump, so it needs no step
        // correction.
        case Timbre::Triangle: v = 4.0 * std::fabs(ph - 0.5) - 1.0; break;
        case Timbre::Sinus: v = std::sin(2.0 * PI * ph); break;
        case Timbre::Flute:
            // Breath: noise smoothed from sample to sample, so this state must live outside the
            // loop.
            souffle = 0.9 * souffle + 0.1 * h.bruit();
            v = std::sin(2.0 * PI * ph) + 0.25 * std::sin(4.0 * PI * ph) + 0.08 * std::sin(6.0 * PI * ph)
                + souffle * 0.6;
            break;
        case Timbre::Cloche: {
            // Frequency modulation by a sine at 3.5 times the pitch, which gives inharmonic
            // partials. The index decays from 2.5, so the strike is bright and the tail nears a
            // pure sine.
            const double indice = 2.5 * std::exp(-s * 5.0);
            v = std::sin(2.0 * PI * ph + indice * std::sin(2.0 * PI * phm));
            phm += dt * 3.5;
            phm -= std::floor(phm);
            break;
        }
        case Timbre::Orgue:
            // Reeds beat a little against a second set tuned a hair apart.
            v = 0.6 * std::sin(2.0 * PI * ph) + 0.35 * std::sin(4.0 * PI * ph) + 0.25 * std::sin(6.0 * PI * ph)
                + 0.12 * std::sin(8.0 * PI * ph) + 0.3 * std::sin(2.0 * PI * phm);
            // At 440 Hz the second set runs 1.32 Hz higher, which is the rate of the beating.
            phm += dt * 1.003;
            phm -= std::floor(phm);
            break;
        case Timbre::Erhu: {
            // A rising saw that drops from 1 to -1 at the wrap, so the step correction is
            // subtracted.
            double scie = 2.0 * ph - 1.0 - blep(ph, dt);
            scie += 0.05 * h.bruit(); // the bow's rosin
            // Both filters carry state from one sample to the next: run each exactly once per
            // sample, in order.
            v = 0.5 * doux(caisse(scie));
            break;
        }
        case Timbre::Koto: break;
        }
        voix[static_cast<size_t>(i)] = static_cast<float>(v * env * n.volume);
        // The phase is accumulated rather than computed from the time, so that a sliding pitch
        // bends without clicks. Wrapping keeps it in the 0..1 range that blep expects.
        ph += dt;
        ph -= std::floor(ph);
    }
    poser(t, echantillon(n.debut), voix);
}

void taiko(Tampon &t, double debut, double volume, Hasard &h, double hauteur)
{
    const long d = echantillon(debut), n = echantillon(0.5);
    double ph = 0.0, ph2 = 0.0, bas = 0.0;
    for (long i = 0; i < n; i++) {
        const double s = static_cast<double>(i) / TAUX;
        // At hauteur 1 the skin drops from 150 Hz towards 55 Hz, mostly within the first tenth of
        // a second.
        const double f = hauteur * (55.0 + 95.0 * std::exp(-s * 28.0));
        ph += f / TAUX;
        ph2 += 1.58 * f / TAUX;
        // A one-pole low-pass on the noise, which dulls the stick's hit; its envelope below is
        // gone in a few hundredths of a second.
        bas += 0.15 * (h.bruit() - bas);
        const double peau = std::sin(2.0 * PI * ph) * std::exp(-s * 7.0)
            + 0.25 * std::sin(2.0 * PI * ph2) * std::exp(-s * 18.0);
        const double frappe = bas * std::exp(-s * 60.0) * 1.5;
        t.ajouter(d + i, volume * (peau + frappe) * std::min(1.0, i / 20.0));
    }
}

void shime(Tampon &t, double debut, double volume, Hasard &h)
{
    const long d = echantillon(debut), n = echantillon(0.15);
    double ph = 0.0, bp = 0.0, lp = 0.0;
    for (long i = 0; i < n; i++) {
        const double s = static_cast<double>(i) / TAUX;
        // The head's tone falls from 380 Hz towards 240 Hz.
        ph += (240.0 + 140.0 * std::exp(-s * 40.0)) / TAUX;
        // Snare-like rattle: noise through a two-pole band around 3 kHz.
        const double x = h.bruit();
        // lp is updated from the previous bp, then bp from the new lp. Swapping the two lines
        // changes the filter.
        lp += 0.35 * bp;
        bp += 0.35 * (x - lp - 0.4 * bp);
        const double v = std::sin(2.0 * PI * ph) * std::exp(-s * 30.0) + 0.5 * bp * std::exp(-s * 45.0);
        t.ajouter(d + i, volume * v);
    }
}

void claveBois(Tampon &t, double debut, double volume, double hauteur)
{
    const long d = echantillon(debut), n = echantillon(0.09);
    for (long i = 0; i < n; i++) {
        const double s = static_cast<double>(i) / TAUX;
        // The pitches are fixed, so the phase can come straight from the time. hauteur multiplies
        // both partials and keeps their ratio.
        const double v = std::sin(2.0 * PI * 880.0 * hauteur * s) * std::exp(-s * 55.0)
            + 0.45 * std::sin(2.0 * PI * 1420.0 * hauteur * s) * std::exp(-s * 90.0);
        t.ajouter(d + i, volume * v * std::min(1.0, i / 8.0));
    }
}

void gong(Tampon &t, double debut, double volume, double duree, double fondamentale, double glisse)
{
    static const double partiels[][3] = {
        // ratio, level, decay speed
        {1.0, 1.0, 1.0}, {1.483, 0.6, 1.3}, {1.932, 0.5, 1.7}, {2.546, 0.35, 2.2},
        {2.966, 0.3, 2.6}, {3.720, 0.2, 3.5}, {4.431, 0.15, 4.5}, {5.31, 0.1, 6.0}};
    const long d = echantillon(debut), n = echantillon(duree);
    double phases[8] = {};
    for (long i = 0; i < n; i++) {
        const double s = static_cast<double>(i) / TAUX;
        // The bend is quick at first and reaches 95% of glisse at the end: with 12 semitones the
        // factor goes from 1 to about 1.93.
        const double courbe = std::pow(2.0, glisse * (1.0 - std::exp(-3.0 * s / duree)) / 12.0);
        double v = 0.0;
        for (int k = 0; k < 8; k++) {
            const auto &p = partiels[k];
            // A slow wobble of the pitch gives the gong its shimmer.
            const double f = fondamentale * courbe * p[0] * (1.0 + 0.002 * std::sin(2.0 * PI * 0.7 * s * p[0]));
            // Partials near half the sample rate are left out, since they would fold back as false
            // tones.
            if (f >= 0.45 * TAUX)
                continue;
            phases[k] += f / TAUX;
            phases[k] -= std::floor(phases[k]);
            // The third column speeds up the decay: the fundamental is at 5% by the end, while
            // higher partials vanish sooner.
            v += p[1] * std::sin(2.0 * PI * phases[k]) * std::exp(-s * p[2] * 3.0 / duree);
        }
        // A ramp over the last 50 ms brings what still rings to silence.
        const double fin = std::min(1.0, (n - i) / (0.05 * TAUX));
        t.ajouter(d + i, volume * 0.35 * v * std::min(1.0, i / 200.0) * fin);
    }
}

void cymbales(Tampon &t, double debut, double volume, double duree, Hasard &h)
{
    // Six detuned square partials, as in metal that does not ring true, over
    // noise; both high-passed so only the sizzle and the clang are left.
    static const double partiels[6] = {587.0, 845.0, 1031.0, 1367.0, 1735.0, 2452.0};
    // The extra 0.05 s holds the closing ramp, which starts once duree is over.
    const long d = echantillon(debut), n = echantillon(duree + 0.05);
    double ph[6] = {};
    sonie::Biquad haut1 = sonie::passeHautBiquad(TAUX, 2500.0), haut2 = sonie::passeHautBiquad(TAUX, 2500.0);
    sonie::Biquad corps = sonie::pointeBiquad(TAUX, 4200.0, 1.5, 6.0);
    for (long i = 0; i < n; i++) {
        const double s = static_cast<double>(i) / TAUX;
        double v = 0.0;
        for (int k = 0; k < 6; k++) {
            ph[k] += partiels[k] / TAUX;
            ph[k] -= std::floor(ph[k]);
            v += ph[k] < 0.5 ? 0.15 : -0.15;
        }
        v += 0.6 * h.bruit();
        v = corps(haut2(haut1(v)));
        // Two decays added: a fast one for the clash and a slow one, down to about 5% of its start
        // at duree, for the ring.
        const double env = std::min(1.0, i / 30.0) * (0.35 * std::exp(-s * 40.0) + 0.65 * std::exp(-s * 3.0 / duree));
        const double fin = s > duree ? std::max(0.0, 1.0 - (s - duree) / 0.05) : 1.0;
        t.ajouter(d + i, volume * v * env * fin);
    }
}

void kane(Tampon &t, double debut, double volume, Hasard &h)
{
    const long d = echantillon(debut), n = echantillon(0.2);
    for (long i = 0; i < n; i++) {
        const double s = static_cast<double>(i) / TAUX;
        // The 200 per second decay applies to the noise alone, a brief tick at the strike; the
        // three tones share the slower decay below.
        const double v = std::sin(2.0 * PI * 1870.0 * s) + 0.6 * std::sin(2.0 * PI * 2730.0 * s)
            + 0.4 * std::sin(2.0 * PI * 4110.0 * s) + 0.3 * h.bruit() * std::exp(-s * 200.0);
        t.ajouter(d + i, volume * 0.4 * v * std::exp(-s * 22.0));
    }
}

void charleston(Tampon &t, double debut, double volume, Hasard &h, double duree)
{
    // Three times duree is enough for the decay below to reach exp(-6), about 0.25%.
    const long d = echantillon(debut), n = echantillon(duree * 3.0);
    double lp = 0.0;
    for (long i = 0; i < n; i++) {
        const double s = static_cast<double>(i) / TAUX;
        const double x = h.bruit();
        lp += 0.3 * (x - lp);
        // Noise minus its own low-pass leaves the highs.
        t.ajouter(d + i, volume * (x - lp) * std::exp(-s / duree * 2.0));
    }
}

void crepitement(Tampon &t, double debut, double duree, double densite, double volume, Hasard &h)
{
    const long d = echantillon(debut), n = echantillon(duree);
    // densite is the mean number of crackles per second, turned into a chance per sample.
    const double p = densite / TAUX;
    for (long i = 0; i < n; i++) {
        // The top 24 bits give a uniform number from 0 up to, but not including, 1. One draw is
        // spent on each sample, hit or not.
        if ((h.suivant() >> 8) * (1.0 / 16777216.0) >= p)
            continue;
        // Each crackle has 30% to 100% of the volume, and the whole thins out linearly to the end.
        const double force = volume * (0.3 + 0.7 * (h.suivant() >> 8) / 16777216.0)
            * (1.0 - static_cast<double>(i) / n);
        // From 60 to 259 samples, so a late crackle can run past duree; crackles may also overlap.
        const long longueur = 60 + (h.suivant() % 200);
        for (long k = 0; k < longueur; k++)
            t.ajouter(d + i + k, force * h.bruit() * std::exp(-k / 40.0));
    }
}

void explosion(Tampon &t, double debut, double duree, double volume, double clarte, Hasard &h)
{
    const long d = echantillon(debut), n = echantillon(duree);
    double lp1 = 0.0, lp2 = 0.0, ph = 0.0;
    for (long i = 0; i < n; i++) {
        const double s = static_cast<double>(i) / TAUX;
        // The noise darkens as it fades: the cutoff starts at 80 + clarte Hz and sinks towards 80
        // Hz.
        const double coupure = 80.0 + clarte * std::exp(-s * 6.0 / duree);
        const double a = 1.0 - std::exp(-2.0 * PI * coupure / TAUX);
        lp1 += a * (h.bruit() - lp1);
        // The second pass through the same cutoff makes the slope steeper.
        lp2 += a * (lp1 - lp2);
        // A sub-bass tone sliding from 80 Hz towards 30 Hz.
        ph += (30.0 + 50.0 * std::exp(-s * 8.0)) / TAUX;
        const double env = std::min(1.0, i / 60.0) * std::exp(-s * 4.0 / duree);
        const double fin = std::min(1.0, (n - i) / (0.03 * TAUX));
        t.ajouter(d + i, volume * env * fin * (2.2 * lp2 + 0.6 * std::sin(2.0 * PI * ph)));
    }
}

void souffle(Tampon &t, double debut, double duree, double f0, double f1, double volume, Hasard &h)
{
    const long d = echantillon(debut), n = echantillon(duree);
    double lp = 0.0, bp = 0.0;
    for (long i = 0; i < n; i++) {
        const double u = static_cast<double>(i) / n;
        // Moves by equal ratios, as pitch is heard: from 200 to 800 Hz the midpoint is 400. f0 and
        // f1 must both be above zero.
        const double f = f0 * std::pow(f1 / f0, u);
        // This filter holds steady only below a sixth of the rate.
        const double g = 2.0 * std::sin(PI * std::min({f, 8000.0, TAUX / 6.0}) / TAUX);
        const double x = h.bruit();
        lp += g * bp;
        bp += g * (x - lp - 0.5 * bp);
        // The half sine starts and ends at zero, so no other fade is needed.
        t.ajouter(d + i, volume * bp * std::sin(PI * u));
    }
}

void cloche(Tampon &t, double debut, double hauteur, double volume, double duree)
{
    // The bell timbre draws no noise, so this generator only satisfies the signature and its seed
    // does not affect the sound.
    Hasard h(1);
    jouerNote(t, {debut, duree, hauteur, volume, Timbre::Cloche}, h);
}

void echo(Tampon &t, double retard, double retour, double melange)
{
    // A delay of at least one sample means a one-shot reads only wet samples already computed.
    const long n = t.taille(), d = std::max(1L, std::lround(retard * TAUX));
    std::vector<float> humide(t.s.size(), 0.f);
    // On the first round of a loop, the wet samples read from before the seam are still zero; the
    // second round fills in their feedback.
    const int tours = t.boucle ? 2 : 1;
    for (int tour = 0; tour < tours; tour++) {
        for (long i = 0; i < n; i++) {
            long j = i - d;
            double v = 0.0;
            // The wet signal feeds on itself: with retour 0.3 and melange 0.2 a click returns at
            // 0.2, 0.06, 0.018. retour must stay below 1 for the echoes to die out. In a loop, the
            // delay must not exceed the track's length.
            if (j >= 0)
                v = t.s[j] + retour * humide[j];
            else if (t.boucle)
                v = t.s[j + n] + retour * humide[j + n];
            humide[i] = static_cast<float>(v);
        }
    }
    // The dry track is changed only now, because the rounds above read it unaltered.
    for (long i = 0; i < n; i++)
        t.s[i] += static_cast<float>(melange * humide[i]);
}

namespace {

// Holds every true peak under `plafond` (linear): the gain each sample needs,
// taken as the least over a look-ahead on both sides, released slowly and
// smoothed over less than the look-ahead, so it never rises above what any
// sample needs and never moves abruptly.
std::vector<float> limiter(const std::vector<float> &s, bool boucle, double plafond)
{
    const std::vector<float> cretes = sonie::cretesVraies(s, boucle);
    const long n = static_cast<long>(s.size()), avance = std::max(1L, echantillon(0.002));
    // Maps an index beyond either end: round the seam for a loop, onto the nearest end sample
    // otherwise.
    auto a = [&](long i) { return static_cast<size_t>(boucle ? ((i % n) + n) % n : std::clamp(i, 0L, n - 1)); };
    std::vector<double> requis(s.size());
    // A peak of 1.0 under a ceiling of 0.8 needs a gain of 0.8; quieter samples need none.
    for (size_t i = 0; i < requis.size(); i++)
        requis[i] = cretes[i] > plafond ? plafond / cretes[i] : 1.0;
    // Least over [i - avance, i + avance], by a monotone queue.
    std::vector<double> moindre(s.size());
    std::deque<long> file;
    for (long j = -avance; j < n + avance; j++) {
        // Older entries that need no less gain than the new one can never be the least again. The
        // queue therefore rises from front to back, and its front is the window's minimum.
        while (!file.empty() && requis[a(file.back())] >= requis[a(j)])
            file.pop_back();
        file.push_back(j);
        // The window around i is complete only once j is avance samples ahead, hence the start at
        // -avance and the negative i skipped.
        const long i = j - avance;
        if (i < 0)
            continue;
        while (file.front() < i - avance)
            file.pop_front();
        moindre[static_cast<size_t>(i)] = requis[a(file.front())];
    }
    const double retour = 1.0 - std::exp(-1.0 / (0.08 * TAUX));
    std::vector<double> gain(s.size());
    double g = 1.0;
    // A loop goes round twice so that a release still under way at its end carries on into its
    // start.
    for (int tour = 0; tour < (boucle ? 2 : 1); tour++)
        for (size_t i = 0; i < gain.size(); i++) {
            // Drops at once to the needed gain and climbs back with a time constant of 80 ms,
            // never above moindre.
            g = std::min(moindre[i], g + (1.0 - g) * retour);
            gain[i] = g;
        }
    // Half the look-ahead on each side: every gain averaged at a peak already allows for that
    // peak, so the mean does too.
    const long demi = avance / 2;
    double somme = 0.0;
    for (long k = -demi; k <= demi; k++)
        somme += gain[a(k)];
    std::vector<float> sortie(s.size());
    for (long i = 0; i < n; i++) {
        sortie[static_cast<size_t>(i)] = static_cast<float>(s[static_cast<size_t>(i)] * somme / (2 * demi + 1));
        // Slides the sum to the next sample, after its use: one gain enters on the right, one
        // leaves on the left.
        somme += gain[a(i + demi + 1)] - gain[a(i - demi)];
    }
    return sortie;
}

} // namespace

void niveler(Tampon &t, Mesure mesure, double cible, double plafond)
{
    sonie::passeHaut(t.s, TAUX, COUPURE_CONTINU, t.boucle);
    // Each trial restarts from this copy, so limiting never piles up on an earlier trial.
    const std::vector<float> brut = t.s;
    // Loudness (LUFS) of the track raised by `gain` dB and limited.
    auto essayer = [&](double gain) {
        std::vector<float> s = brut;
        const float g = static_cast<float>(sonie::depuisDb(gain));
        for (float &v : s)
            v *= g;
        // The trial is written into the track itself, so whichever one runs last is the result;
        // that is why the search can just stop.
        t.s = limiter(s, t.boucle, sonie::depuisDb(plafond));
        const sonie::Mesures m = sonie::mesurerSonie(t.s, TAUX, t.boucle);
        return mesure == Mesure::Integree ? m.integree : m.momentanee;
    };
    // The limiter takes loudness off as the gain grows: the gain is found by
    // secants from the unlimited guess, which a few rounds settle.
    const sonie::Mesures m = sonie::mesurerSonie(brut, TAUX, t.boucle);
    // A track at -22 aimed at -16 first tries +6 dB. If the limiter holds it to -17, the second
    // trial is +7 dB.
    double g0 = cible - (mesure == Mesure::Integree ? m.integree : m.momentanee), l0 = essayer(g0);
    if (std::fabs(cible - l0) < 0.05)
        return;
    double g1 = g0 + (cible - l0), l1 = essayer(g1);
    for (int tour = 0; tour < 6 && std::fabs(cible - l1) >= 0.05; tour++) {
        // Loudness gained per dB of gain, from the last two trials: half a unit for 1 dB means a
        // miss of 0.5 asks for 1 dB more. The lower bound keeps a nearly flat slope from causing a
        // huge step; the upper one keeps steps at 0.05 dB or more, so g1 - g0 is not zero next
        // time.
        const double pente = std::clamp((l1 - l0) / (g1 - g0), 0.05, 1.0);
        g0 = g1;
        l0 = l1;
        g1 = g0 + (cible - l0) / pente;
        l1 = essayer(g1);
    }
}

void finir(Tampon &t, double secondes)
{
    // A fade longer than the track covers all of it; a zero one skips the loop and its division.
    const long n = t.taille(), f = std::min(n, std::lround(secondes * TAUX));
    // Counts back from the end: the last sample is multiplied by 0, the middle of the fade by 0.5.
    for (long i = 0; i < f; i++)
        t.s[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(PI * i / f));
}

} // namespace son
