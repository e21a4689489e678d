#pragma once
#include <cstdint>
#include <vector>

namespace game {

// Building blocks for the sounds made at start: deterministic noise, simple filters, envelopes
// and buffer finishing. Noise has its own generator so that making sounds never draws from the
// game's random source (a seeded ride must replay the same whether sounds exist or not).
class SynthDsp {
public:
    static constexpr int kRate = 22050;
    static constexpr float kTwoPi = 6.28318530718f;

    class Noise {
    public:
        explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
        float Next();  // white, −1 … 1
        float Uniform(float lo, float hi);

    private:
        std::uint32_t state_;
    };

    // Two-pole resonant filter (band-pass or low-pass); coefficients may be retuned per sample.
    class Biquad {
    public:
        void BandPass(float centreHz, float q);
        void LowPass(float cutoffHz, float q = 0.7071f);
        float Process(float x);

    private:
        float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
        float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
    };

    class OnePoleLowPass {
    public:
        explicit OnePoleLowPass(float cutoffHz) { SetCutoff(cutoffHz); }
        void SetCutoff(float cutoffHz);
        float Process(float x) { return y_ += a_ * (x - y_); }

    private:
        float a_ = 1, y_ = 0;
    };

    static int Samples(float seconds) { return static_cast<int>(seconds * kRate + 0.5f); }
    // Attack then exponential decay (time constant `decay`), both in seconds; 0 before t = 0.
    static float Strike(float t, float attack, float decay);
    // Sine with harmonics falling by 1/k²: a rounded square-ish tone that is not buzzy.
    static float SoftSquare(float phase, int harmonics);

    // Adds `src` scaled by `gain` into `dst` starting at sample `at` (clipped to dst's end).
    static void MixInto(std::vector<float>& dst, const std::vector<float>& src, int at, float gain);
    // Removes DC, scales the peak to `peak` and fades the ends (for one-shots) so nothing clicks.
    static void Finish(std::vector<float>& buf, float peak, float fadeSeconds);
    // Turns a buffer that runs `xfade` samples past the loop length into a seamless loop by
    // blending its tail into its head; the result has length buf.size() − xfade.
    static void MakeSeamless(std::vector<float>& buf, int xfade);
};

}  // namespace game
