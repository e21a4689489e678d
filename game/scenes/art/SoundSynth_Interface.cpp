/*
 * Computes short interface sounds and the menu music sample by sample from formulas, with no
 * recorded audio. A method sizes its buffer from a length in seconds, turns the index into a time,
 * sums sines or filtered noise under Strike envelopes, and ends with D::Finish, which centres,
 * scales and optionally fades the result. One-shots pass a fade time, while the loops pass 0,
 * because a fade would leave a dip at every wrap. Filters, noise and phases are locals, so calls
 * share no state.
 */
#include <cmath>

#include "game/scenes/art/SoundSynth.h"
#include "game/scenes/art/SynthDsp.h"

namespace game {

using D = SynthDsp;

namespace {
float Time(int i) { return static_cast<float>(i) / D::kRate; }

// Bell-like note: a sine with a soft octave and a quick fifth partial, decaying.
float Bell(float hz, float t, float decay) {
    // Negative time means the note has not begun, so callers delay a note simply by subtracting
    // its start from t.
    if (t < 0) return 0;
    // The upper partial sits at 3.01 rather than 3 times the pitch, so it drifts against the
    // others, and its own 50 ms decay leaves it mainly in the attack.
    float tone = std::sin(D::kTwoPi * hz * t) + 0.35f * std::sin(D::kTwoPi * hz * 2 * t) +
                 0.12f * std::sin(D::kTwoPi * hz * 3.01f * t) * std::exp(-t / 0.05f);
    return tone * D::Strike(t, 0.004f, decay);
}
}  // namespace

std::vector<float> SoundSynth::CoinLoop() {
    // Two coin "tings" per half second: the counter loop of the result screens.
    const int n = D::Samples(0.5f);
    std::vector<float> out(n);
    for (int i = 0; i < n; ++i) {
        float t = Time(i);
        // The second ting starts at 0.25 s and has fallen to about 1.5% (e^(-0.25/0.06)) by the
        // end, so the loop can wrap without a crossfade.
        out[i] = Bell(1568, t, 0.06f) + Bell(2093, t - 0.25f, 0.06f);
    }
    D::Finish(out, 0.55f, 0);
    return out;
}

std::vector<float> SoundSynth::ClockTickLoop() {
    const int n = D::Samples(1.0f);
    std::vector<float> out(n);
    D::Noise noise(900);
    D::Biquad tick, tock;
    tick.BandPass(2600, 5);
    tock.BandPass(1700, 5);
    for (int i = 0; i < n; ++i) {
        float t = Time(i);
        float click = noise.Next();
        // The envelope shapes the noise before the filter, so each narrow band-pass goes on
        // ringing after its few milliseconds of input. That ringing gives the tick and the tock
        // their pitch. The second strike is silent until 0.5 s.
        out[i] = tick.Process(click * D::Strike(t, 0.0005f, 0.004f)) +
                 tock.Process(click * D::Strike(t - 0.5f, 0.0005f, 0.004f));
    }
    D::Finish(out, 0.5f, 0);
    return out;
}

std::vector<float> SoundSynth::NoMoney() {
    // Two low, dull buzzes falling a little: "not enough".
    std::vector<float> out(D::Samples(0.36f));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        float hz = t < 0.18f ? 196 : 165;
        // Restarting the envelope clock at 0.18 s gives the second buzz its own attack from zero.
        float local = t < 0.18f ? t : t - 0.18f;
        float tone = 0;
        // Weights of 1/h² keep it dull: the fifth harmonic has only 0.04 of the fundamental's
        // strength.
        for (int h = 1; h <= 5; ++h) tone += std::sin(D::kTwoPi * hz * h * t) / static_cast<float>(h * h);
        out[i] = tone * D::Strike(local, 0.004f, 0.07f);
    }
    D::Finish(out, 0.5f, 0.01f);
    return out;
}

std::vector<float> SoundSynth::ButtonClick() {
    std::vector<float> out(D::Samples(0.06f));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        out[i] = std::sin(D::kTwoPi * 1400 * t) * D::Strike(t, 0.0005f, 0.008f) +
                 0.5f * std::sin(D::kTwoPi * 700 * t) * D::Strike(t, 0.0005f, 0.012f);
    }
    D::Finish(out, 0.6f, 0.002f);
    return out;
}

std::vector<float> SoundSynth::Buy(unsigned variant) {
    // Till: a mechanical clack, then two bright bells.
    D::Noise noise(1000 + variant);
    std::vector<float> out(D::Samples(0.6f));
    D::Biquad clack;
    clack.BandPass(1200, 2);
    // Only variant 1 gets the higher bell; other values share 1760 Hz but still differ in their
    // noise seed.
    const float base = variant == 1 ? 2093.0f : 1760.0f;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        // Here the filter runs on steady noise and the envelope follows it, so the clack stops
        // with its 10 ms decay. The bells enter at 50 and 90 ms, the second a major third up: 1760
        // Hz is answered by 2200 Hz.
        out[i] = clack.Process(noise.Next()) * D::Strike(t, 0.001f, 0.01f) * 2 + Bell(base, t - 0.05f, 0.18f) * 0.6f +
                 Bell(base * 1.25f, t - 0.09f, 0.22f) * 0.5f;
    }
    D::Finish(out, 0.7f, 0.004f);
    return out;
}

std::vector<float> SoundSynth::Popup() {
    std::vector<float> out(D::Samples(0.18f));
    float phase = 0;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        // The pitch glides from 600 Hz to about 924 Hz at 0.18 s. Adding up the phase keeps the
        // wave continuous; sin(2π·f(t)·t) would sweep twice as fast.
        phase += D::kTwoPi * (600 + 1800 * t) / D::kRate;
        out[i] = std::sin(phase) * D::Strike(t, 0.01f, 0.06f);
    }
    D::Finish(out, 0.6f, 0.004f);
    return out;
}

std::vector<float> SoundSynth::Jingle(const std::vector<float>& notesHz, float step, float tail) {
    // Three notes with step 0.1 and tail 0.3 give 0.6 s: the last starts at 0.2 s and has step
    // plus tail to ring. An empty list leaves just the tail, silent.
    const float seconds = step * static_cast<float>(notesHz.size()) + tail;
    std::vector<float> out(D::Samples(seconds));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        float v = 0;
        for (std::size_t k = 0; k < notesHz.size(); ++k) {
            bool last = k + 1 == notesHz.size();
            v += Bell(notesHz[k], t - step * static_cast<float>(k), last ? tail * 0.4f : step * 1.5f);
        }
        out[i] = v;
    }
    D::Finish(out, 0.7f, 0.01f);
    return out;
}

std::vector<float> SoundSynth::FeatureUnlock() {
    // A shimmering major chord that opens upward.
    std::vector<float> out(D::Samples(1.0f));
    const float chord[] = {523.25f, 659.26f, 783.99f, 1046.5f};
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        float v = 0;
        for (int k = 0; k < 4; ++k) {
            float start = 0.06f * static_cast<float>(k);
            // The 7 Hz tremolo uses the common t, not the note's own time, so all four notes swell
            // together.
            v += Bell(chord[k], t - start, 0.35f) * (1 + 0.2f * std::sin(D::kTwoPi * 7 * t));
        }
        out[i] = v;
    }
    D::Finish(out, 0.7f, 0.01f);
    return out;
}

std::vector<float> SoundSynth::MenuMusicLoop() {
    // Eight seconds of a calm pad (Am, F, C, G) with a soft bass and a plucked arpeggio.
    const float roots[] = {220.0f, 174.61f, 261.63f, 196.0f};
    // Equal-tempered ratios: 1.1892 is three semitones (minor, for the first chord) and 1.2599 is
    // four (major). The 1.4983 used below is the fifth, seven semitones.
    const float thirds[] = {1.1892f, 1.2599f, 1.2599f, 1.2599f};
    const float bar = 2.0f;
    const int n = D::Samples(4 * bar);
    const int xfade = D::Samples(0.3f);
    std::vector<float> out(n + xfade);
    D::OnePoleLowPass warm(1400);
    for (int i = 0; i < n + xfade; ++i) {
        float t = Time(i);
        // The extra 0.3 s rendered past the loop end wraps to the first chord: t = 8.1 gives 4 % 4
        // = 0. MakeSeamless therefore blends two passages of the same harmony.
        int b = static_cast<int>(t / bar) % 4;
        float tb = std::fmod(t, bar);
        float root = roots[b];
        float chordTones[] = {root, root * thirds[b], root * 1.4983f};
        float pad = 0;
        // Each tone has a copy 0.3% sharp, which beats slowly: 220 Hz against 220.66 Hz swells
        // about every 1.5 s.
        for (float hz : chordTones)
            pad += std::sin(D::kTwoPi * hz * t) + 0.5f * std::sin(D::kTwoPi * hz * 1.003f * t);
        // The pad rises from zero over the first 0.3 s of a bar and sinks to 0.3 over the last
        // 0.21 s, so chords change while it is quiet.
        pad *= std::min(1.0f, tb / 0.3f) * std::min(1.0f, (bar - tb) / 0.3f + 0.3f);
        float bass = std::sin(D::kTwoPi * root * 0.5f * t) * D::Strike(tb, 0.01f, 0.8f);
        float step = bar / 8;
        int note = static_cast<int>(tb / step);
        // Eight plucks per bar run through chord tones 0, 1, 2, 0, 1, 2, 0, 1, an octave above the
        // pad.
        float arp = Bell(chordTones[note % 3] * 2, std::fmod(tb, step), 0.12f);
        out[i] = warm.Process(pad * 0.25f + bass * 0.6f) + arp * 0.25f;
    }
    // This must come before Finish: it cuts the buffer to n samples and alters the head, so mean
    // and peak have to be measured afterwards.
    D::MakeSeamless(out, xfade);
    D::Finish(out, 0.5f, 0);
    return out;
}

}  // namespace game
