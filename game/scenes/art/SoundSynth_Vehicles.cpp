#include <cmath>

#include "game/scenes/art/SoundSynth.h"
#include "game/scenes/art/SynthDsp.h"

namespace game {

using D = SynthDsp;

namespace {
constexpr float kPeak = 0.8f;
constexpr float kFade = 0.004f;

float Time(int i) { return static_cast<float>(i) / D::kRate; }
}  // namespace

std::vector<float> SoundSynth::EngineLoop() {
    // One second of a twin, pitched by the engine-sound module from about 0.6x at idle to 2.2x
    // at the redline. Crank orders are multiples of half the firing rate (the uneven beat of a
    // twin); all of them stay below 1.2 kHz here, so even at the redline nothing nears the
    // output's Nyquist and nothing aliases. Both rates are whole hertz: the loop wraps exactly.
    const float fire = 80.0f;
    const int n = D::Samples(1.0f);
    const int xfade = D::Samples(0.05f);
    std::vector<float> out(n + xfade);
    D::Noise noise(7);
    D::Biquad exhaust, lowA, lowB;
    exhaust.BandPass(300, 0.8f);
    lowA.LowPass(2000, 0.6f);
    lowB.LowPass(2600, 0.6f);
    for (int i = 0; i < n + xfade; ++i) {
        const float t = Time(i);
        const float crank = D::kTwoPi * 0.5f * fire * t;
        float tone = 0;
        for (int k = 1; k <= 28; ++k) {
            const float order = 0.5f * static_cast<float>(k);
            // Whole orders carry the firing; a soft formant near the 3rd order keeps it throaty and
            // a weaker one near the 8th gives the intake's bark some presence.
            const float throat = 1.0f / (1.0f + 0.08f * (order - 3.0f) * (order - 3.0f));
            const float bark = 0.45f / (1.0f + 0.15f * (order - 8.0f) * (order - 8.0f));
            const float weight = (k % 2 == 0 ? 1.0f : 0.4f) * (throat + bark);
            tone += std::sin(crank * static_cast<float>(k) + 0.9f * static_cast<float>(k * k)) * weight /
                    std::sqrt(order);
        }
        // Each firing pushes a breath of exhaust noise.
        const float pulse = std::pow(0.5f + 0.5f * std::cos(2 * crank), 4.0f);
        const float breath = exhaust.Process(noise.Next()) * (0.3f + pulse);
        // Soft saturation rounds the peaks into warmth instead of buzz.
        const float v = std::tanh(1.3f * (0.45f * tone + 1.6f * breath));
        out[i] = lowB.Process(lowA.Process(v));
    }
    D::MakeSeamless(out, xfade);
    D::Finish(out, 0.7f, 0);
    return out;
}

std::vector<float> SoundSynth::RoadRushLoop() {
    // What riding sounds like apart from the engine: the wind round the helmet and the tyres'
    // low roar on asphalt. It drifts only slightly and slowly (half a decibel either way over
    // the loop's six seconds), so it never pumps.
    D::Noise noise(9);
    const float seconds = 6.0f;
    const int n = D::Samples(seconds);
    const int xfade = D::Samples(0.5f);
    std::vector<float> out(n + xfade);
    D::Biquad wind, tyres;
    tyres.LowPass(180, 0.8f);
    wind.BandPass(650, 0.7f);
    for (int i = 0; i < n + xfade; ++i) {
        const float t = Time(i);
        const float drift =
            1 + 0.03f * std::sin(D::kTwoPi * t / seconds) + 0.025f * std::sin(D::kTwoPi * 2 * t / seconds + 1.3f);
        out[i] = (wind.Process(noise.Next()) * 0.8f + tyres.Process(noise.Next()) * 2.2f) * drift;
    }
    D::MakeSeamless(out, xfade);
    D::Finish(out, 0.6f, 0);
    return out;
}

std::vector<float> SoundSynth::Crash(unsigned variant) {
    D::Noise noise(100 + variant);
    const float seconds = 1.3f + 0.2f * static_cast<float>(variant);
    std::vector<float> out(D::Samples(seconds));
    // Metal: a handful of inharmonic partials, different for every variant.
    struct Partial {
        float hz, decay, gain;
    };
    std::vector<Partial> partials;
    for (int p = 0; p < 7; ++p)
        partials.push_back({noise.Uniform(350, 2600), noise.Uniform(0.08f, 0.45f), noise.Uniform(0.2f, 0.6f)});
    D::Biquad crunch;
    crunch.LowPass(2200 + 500 * static_cast<float>(variant), 0.9f);
    D::Biquad glass;
    glass.BandPass(4200, 3);
    float thumpPhase = 0;
    const float v0 = static_cast<float>(variant);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        thumpPhase += D::kTwoPi * (26 + 9 * v0 + 50 * std::exp(-t / (0.04f + 0.02f * v0))) / D::kRate;
        float v = std::sin(thumpPhase) * D::Strike(t, 0.002f, 0.18f) * 1.4f;
        v += crunch.Process(noise.Next()) * D::Strike(t, 0.003f, 0.25f + 0.05f * static_cast<float>(variant));
        for (const Partial& p : partials) v += std::sin(D::kTwoPi * p.hz * t) * p.gain * D::Strike(t, 0.001f, p.decay) * 0.3f;
        // Falling debris: sparse little ticks after the main hit.
        if (t > 0.15f && noise.Next() > 0.9992f) v += 0.6f;
        v += glass.Process(noise.Next()) * D::Strike(t - 0.05f, 0.01f, 0.35f) * 0.35f;
        out[i] = v;
    }
    D::Finish(out, kPeak, kFade);
    return out;
}

std::vector<float> SoundSynth::Impact(unsigned variant) {
    D::Noise noise(200 + variant);
    std::vector<float> out(D::Samples(0.45f + 0.05f * static_cast<float>(variant)));
    const float ring = 600 + 260 * static_cast<float>(variant);
    D::Biquad knock;
    knock.LowPass(900 + 300 * static_cast<float>(variant));
    float phase = 0;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        phase += D::kTwoPi * (45 + 20 * static_cast<float>(variant) + 60 * std::exp(-t / 0.03f)) / D::kRate;
        float v = std::sin(phase) * D::Strike(t, 0.001f, 0.07f);
        v += knock.Process(noise.Next()) * D::Strike(t, 0.001f, 0.04f) * 1.5f;
        v += (std::sin(D::kTwoPi * ring * t) + 0.5f * std::sin(D::kTwoPi * ring * 1.47f * t)) *
             D::Strike(t, 0.001f, 0.09f) * 0.35f;
        out[i] = v;
    }
    D::Finish(out, kPeak, kFade);
    return out;
}

std::vector<float> SoundSynth::TrafficPass(unsigned variant) {
    // A vehicle going by: wind noise swelling and falling while its engine tone drops (Doppler).
    D::Noise noise(300 + variant);
    const float seconds = 0.9f + 0.25f * static_cast<float>(variant);
    std::vector<float> out(D::Samples(seconds));
    const float peakAt = 0.4f * seconds;
    const float toneHz = 95 + 25 * static_cast<float>(variant);
    D::Biquad wind;
    float phase = 0;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        float x = (t - peakAt) / (0.18f * seconds);
        float swell = 1.0f / (1.0f + x * x);
        wind.BandPass(700 + 900 * swell, 0.9f);
        float doppler = 1.0f + 0.12f * std::tanh(-x);
        phase += D::kTwoPi * toneHz * doppler / D::kRate;
        float v = wind.Process(noise.Next()) * swell * 2.0f;
        v += D::SoftSquare(phase, 7) * swell * 0.25f;
        out[i] = v;
    }
    D::Finish(out, 0.7f, 0.02f);
    return out;
}

std::vector<float> SoundSynth::Horn(float lowHz, float highHz, float seconds, int harmonics) {
    std::vector<float> out(D::Samples(seconds));
    D::OnePoleLowPass soften(2500);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        float v = D::SoftSquare(D::kTwoPi * lowHz * t, harmonics) + D::SoftSquare(D::kTwoPi * highHz * t, harmonics);
        v *= std::min(1.0f, t / 0.015f) * (1.0f + 0.03f * std::sin(D::kTwoPi * 6 * t));
        out[i] = soften.Process(v);
    }
    D::Finish(out, 0.6f, 0.04f);
    return out;
}

std::vector<float> SoundSynth::BikeHornLoop() {
    // The bike's own horn, held as long as the button: a buzzy diaphragm tone. Half a second
    // holds 280 whole cycles, so the loop wraps cleanly.
    const float hz = 560;
    std::vector<float> out(D::Samples(0.5f));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float phase = D::kTwoPi * hz * Time(i);
        float v = 0;
        for (int k = 1; k <= 6; ++k) v += std::sin(phase * static_cast<float>(k)) / static_cast<float>(k);
        out[i] = v;
    }
    D::Finish(out, 0.55f, 0);
    return out;
}

std::vector<float> SoundSynth::MetalScrapeLoop() {
    D::Noise noise(400);
    const int n = D::Samples(1.0f);
    const int xfade = D::Samples(0.1f);
    std::vector<float> out(n + xfade);
    D::Biquad screech, grind;
    screech.BandPass(3100, 4);
    grind.BandPass(900, 1.5f);
    float grit = 0;
    for (int i = 0; i < n + xfade; ++i) {
        float t = Time(i);
        // Slowly wandering pressure and random grit bursts, as metal dragged on asphalt.
        float pressure = 0.6f + 0.25f * std::sin(D::kTwoPi * 3 * t) + 0.15f * std::sin(D::kTwoPi * 7 * t);
        if (noise.Next() > 0.995f) grit = 1;
        grit *= 0.995f;
        float v = screech.Process(noise.Next()) * pressure * 0.8f + grind.Process(noise.Next()) * (0.5f + grit);
        out[i] = v;
    }
    D::MakeSeamless(out, xfade);
    D::Finish(out, 0.6f, 0);
    return out;
}

std::vector<float> SoundSynth::Explosion() {
    D::Noise noise(500);
    std::vector<float> out(D::Samples(2.4f));
    D::Biquad boom;
    D::OnePoleLowPass crackle(5000);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        boom.LowPass(200 + 1800 * std::exp(-t / 0.15f), 1.0f);
        float v = boom.Process(noise.Next()) * D::Strike(t, 0.005f, 0.6f) * 2.0f;
        if (noise.Next() > 0.998f - 0.002f * std::exp(-t)) v += crackle.Process(noise.Next()) * 0.5f;
        out[i] = v;
    }
    D::Finish(out, kPeak, 0.01f);
    return out;
}

std::vector<float> SoundSynth::Hit() {
    D::Noise noise(600);
    std::vector<float> out(D::Samples(0.3f));
    D::Biquad slap;
    slap.LowPass(500);
    float phase = 0;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        phase += D::kTwoPi * (45 + 40 * std::exp(-t / 0.02f)) / D::kRate;
        out[i] = std::sin(phase) * D::Strike(t, 0.001f, 0.06f) + slap.Process(noise.Next()) * D::Strike(t, 0, 0.015f);
    }
    D::Finish(out, kPeak, kFade);
    return out;
}

std::vector<float> SoundSynth::WheelieEnd() {
    // Front wheel back on the road: a tyre thump and the fork's short spring twang.
    D::Noise noise(700);
    std::vector<float> out(D::Samples(0.45f));
    D::Biquad tyre;
    tyre.LowPass(400);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        float t = Time(i);
        float v = tyre.Process(noise.Next()) * D::Strike(t, 0.002f, 0.05f) * 3.0f;
        v += std::sin(D::kTwoPi * 62 * t) * D::Strike(t, 0.002f, 0.09f);
        v += std::sin(D::kTwoPi * (240 - 80 * t) * t) * D::Strike(t - 0.02f, 0.005f, 0.12f) * 0.35f;
        out[i] = v;
    }
    D::Finish(out, 0.75f, kFade);
    return out;
}

std::vector<float> SoundSynth::RainLoop() {
    // Kept above the engine's body: the hiss lives between about 1.2 and 5 kHz, so rain sits
    // around the engine instead of on top of it.
    D::Noise noise(800);
    const int n = D::Samples(2.0f);
    const int xfade = D::Samples(0.2f);
    std::vector<float> out(n + xfade);
    D::Biquad hiss, air, drop;
    hiss.BandPass(2500, 0.6f);
    air.LowPass(4500, 0.7f);
    drop.BandPass(2400, 6);
    for (int i = 0; i < n + xfade; ++i) {
        float v = air.Process(hiss.Process(noise.Next())) * 0.5f;
        // Single drops ring the band-pass briefly.
        v += drop.Process(noise.Next() > 0.997f ? 1.0f : 0.0f) * 0.6f;
        out[i] = v;
    }
    D::MakeSeamless(out, xfade);
    D::Finish(out, 0.5f, 0);
    return out;
}

}  // namespace game
