/*
 * Supplies the building blocks for synthesis: noise, filters, envelopes and buffer finishing.
 * Generators run noise or tones through filters sample by sample, shape them with Strike, and
 * process the whole buffer at the end, with MakeSeamless before Finish for crossfaded loops. Noise
 * and filters carry state from call to call, so separate signals need separate objects.
 */
#include "game/scenes/art/SynthDsp.h"

#include <algorithm>
#include <cmath>

namespace game {

float SynthDsp::Noise::Next() {
    // xorshift32: cheap and good enough for audio noise.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly and map to -1 up to just below 1. A state of 0 would
    // stay 0 under these shifts and return -1 for ever.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// Next's range is first mapped to 0..1: Uniform(350, 2600) with Next() at 0 gives 1475.
float SynthDsp::Noise::Uniform(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

void SynthDsp::Biquad::BandPass(float centreHz, float q) {
    // The clamp keeps the frequency below half the sample rate. Only coefficients change here, not
    // the history, so a filter can be retuned in mid-sound. Gain at the centre is 1, and a larger
    // q narrows the band.
    float w = kTwoPi * std::clamp(centreHz, 20.0f, kRate * 0.45f) / kRate;
    float alpha = std::sin(w) / (2 * q);
    float a0 = 1 + alpha;
    b0_ = alpha / a0;
    b1_ = 0;
    b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
}

void SynthDsp::Biquad::LowPass(float cutoffHz, float q) {
    float w = kTwoPi * std::clamp(cutoffHz, 20.0f, kRate * 0.45f) / kRate;
    float alpha = std::sin(w) / (2 * q);
    float c = std::cos(w);
    float a0 = 1 + alpha;
    // These weights give a gain of 1 at zero frequency, so the lowest content passes at its own
    // level.
    b0_ = (1 - c) / 2 / a0;
    b1_ = (1 - c) / a0;
    b2_ = b0_;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

float SynthDsp::Biquad::Process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Older values must be shifted first, or x1_ and y1_ would be overwritten before being saved.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void SynthDsp::OnePoleLowPass::SetCutoff(float cutoffHz) {
    a_ = 1.0f - std::exp(-kTwoPi * std::max(cutoffHz, 1.0f) / kRate);
}

float SynthDsp::Strike(float t, float attack, float decay) {
    if (t < 0) return 0;
    // An attack of 0 starts at full level and avoids the division. The decay already runs during
    // the rise, so the peak is slightly under 1: attack 0.004 with decay 0.07 reaches about 0.94.
    float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    return rise * std::exp(-t / decay);
}

float SynthDsp::SoftSquare(float phase, int harmonics) {
    float s = 0;
    // harmonics is the highest order, not a count: 7 sums orders 1, 3, 5 and 7.
    for (int k = 1; k <= harmonics; k += 2) s += std::sin(phase * static_cast<float>(k)) / static_cast<float>(k * k);
    return s;
}

void SynthDsp::MixInto(std::vector<float>& dst, const std::vector<float>& src, int at, float gain) {
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::size_t j = static_cast<std::size_t>(at) + i;
        // dst never grows; whatever would land past its end is dropped.
        if (j >= dst.size()) break;
        dst[j] += src[i] * gain;
    }
}

void SynthDsp::Finish(std::vector<float>& buf, float peak, float fadeSeconds) {
    if (buf.empty()) return;
    double mean = 0;
    for (float v : buf) mean += v;
    mean /= static_cast<double>(buf.size());
    float maxAbs = 0;
    for (float& v : buf) {
        // The offset goes before the peak is measured, otherwise the scaled result would miss the
        // requested peak.
        v -= static_cast<float>(mean);
        maxAbs = std::max(maxAbs, std::fabs(v));
    }
    // A silent buffer stays silent instead of dividing by zero.
    float gain = maxAbs > 0 ? peak / maxAbs : 0;
    // At most half the buffer, so the two ramps cannot overlap. A fade of 0 skips both branches
    // and their divisions.
    std::size_t fade = std::min(buf.size() / 2, static_cast<std::size_t>(Samples(fadeSeconds)));
    for (std::size_t i = 0; i < buf.size(); ++i) {
        float g = gain;
        if (i < fade) g *= static_cast<float>(i) / static_cast<float>(fade);
        std::size_t fromEnd = buf.size() - 1 - i;
        if (fromEnd < fade) g *= static_cast<float>(fromEnd) / static_cast<float>(fade);
        buf[i] *= g;
    }
}

void SynthDsp::MakeSeamless(std::vector<float>& buf, int xfade) {
    std::size_t n = static_cast<std::size_t>(std::max(0, xfade));
    // Too short to blend: the buffer keeps its full length, tail included.
    if (n == 0 || buf.size() <= 2 * n) return;
    std::size_t len = buf.size() - n;
    // The tail past the loop end continues the sound that precedes the loop start, so blending
    // it into the head makes the wrap from the last sample to the first continuous.
    for (std::size_t i = 0; i < n; ++i) {
        // At i = 0 the weight is 0, so buf[0] becomes buf[len], the sample rendered right after
        // buf[len - 1], which is the last one kept.
        float w = static_cast<float>(i) / static_cast<float>(n);
        buf[i] = buf[i] * w + buf[len + i] * (1 - w);
    }
    buf.resize(len);
}

}  // namespace game
