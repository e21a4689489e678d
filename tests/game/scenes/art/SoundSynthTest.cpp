/*
 * Checks the synthesised sound set as data, without playing it. AllSounds builds each clip once
 * and shares the result between the tests, which measure length, level, end points and loop seams
 * directly on the samples. For questions of timbre, BandProfile reduces a clip to a unit-length
 * vector of 24 band powers, and Similarity compares two such vectors. Further tests cover
 * repeatability, unknown names and the steadiness of the road loop's wind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>

#include "engine/core/Random.h"
#include "engine/data/LogCapture.h"
#include "game/scenes/art/SoundSynth.h"
#include "game/scenes/art/SynthDsp.h"

namespace {

using game::SoundSynth;
using game::SynthSound;

// Synthesis takes a moment; every test reads the same set.
const std::map<std::string, SynthSound>& AllSounds() {
    // A function-local static is built on first use, so whichever test asks first pays for the
    // synthesis. The reference stays valid for the rest of the run, and the tests must treat the
    // clips as read-only.
    static const std::map<std::string, SynthSound> sounds = [] {
        std::map<std::string, SynthSound> m;
        for (const std::string& n : SoundSynth::Names()) m[n] = SoundSynth::Make(n);
        return m;
    }();
    return sounds;
}

// Average power spectrum in log-spaced bands (60 Hz … 10 kHz), normalised to unit length, from
// Hann-windowed 2048-sample frames.
std::vector<double> BandProfile(const SynthSound& s) {
    constexpr int kN = 2048;
    constexpr int kBands = 24;
    std::vector<double> bands(kBands, 0.0);
    std::vector<std::complex<double>> a(kN);
    // Frames advance by half their length. The start == 0 case lets a clip shorter than 2048
    // samples still give one frame, with zeros filling the rest. Otherwise only whole frames
    // count: of 5000 samples, frames start at 0, 1024 and 2048, and samples from 4096 on are left
    // out.
    for (std::size_t start = 0; start + kN <= s.samples.size() || start == 0; start += kN / 2) {
        for (int i = 0; i < kN; ++i) {
            std::size_t j = start + static_cast<std::size_t>(i);
            double x = j < s.samples.size() ? s.samples[j] : 0.0;
            // The Hann weight falls to zero at both ends of the frame, which keeps the cut edges
            // from smearing energy into distant bands.
            a[i] = x * (0.5 - 0.5 * std::cos(2 * M_PI * i / (kN - 1)));
        }
        // In-place radix-2 FFT.
        for (int i = 1, j = 0; i < kN; ++i) {
            // Here j counts in bit-reversed order: for i = 1, 2, 3 it is 1024, 512, 1536. Swapping
            // only when i < j moves each pair once; without that test the second visit would undo
            // the first.
            int bit = kN >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(a[i], a[j]);
        }
        // Each pass joins pairs of half-length transforms into one of length len, so after the
        // pass for 2048 the array holds the spectrum. It relies on the reordering above.
        for (int len = 2; len <= kN; len <<= 1) {
            std::complex<double> w = std::polar(1.0, -2 * M_PI / len);
            for (int i = 0; i < kN; i += len) {
                std::complex<double> u = 1;
                for (int k = 0; k < len / 2; ++k, u *= w) {
                    auto x = a[i + k], y = a[i + k + len / 2] * u;
                    a[i + k] = x + y;
                    a[i + k + len / 2] = x - y;
                }
            }
        }
        // Bin 0 is the constant offset and is skipped. The input is real, so the upper half
        // mirrors the lower and adds nothing.
        for (int k = 1; k < kN / 2; ++k) {
            double hz = static_cast<double>(k) * s.frequency / kN;
            if (hz < 60 || hz >= 10000) continue;
            // Equal ratios of frequency get equal widths: 650 Hz gives ln(10.83) / ln(166.7) * 24
            // = 11.2, so band 11. The range test above already bounds hz; the clamp covers
            // rounding at the edges.
            int b = static_cast<int>(std::log(hz / 60) / std::log(10000.0 / 60) * kBands);
            bands[std::clamp(b, 0, kBands - 1)] += std::norm(a[k]);
        }
        if (start + kN > s.samples.size()) break;
    }
    double norm = 0;
    for (double& v : bands) norm += v * v;
    norm = std::sqrt(norm);
    // Scaling to unit length cancels both loudness and the number of frames summed, so clips of
    // different lengths compare directly. A clip with no energy in range gives all zeros instead
    // of dividing by zero.
    for (double& v : bands) v = norm > 0 ? v / norm : 0;
    return bands;
}

double Similarity(const std::vector<double>& a, const std::vector<double>& b) {
    // For unit-length profiles the dot product is the cosine of the angle between them. Band
    // powers are never negative, so it runs from 0 (no shared band) to 1 (same shape). Both
    // vectors must have the same size.
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d += a[i] * b[i];
    return d;
}

// The name without its variant number: "carCrash3" → "carCrash".
std::string Family(const std::string& name) {
    std::string f = name;
    while (!f.empty() && std::isdigit(static_cast<unsigned char>(f.back()))) f.pop_back();
    return f;
}

TEST(SoundSynth, EverySoundIsAudibleUnclippedAndOfItsRolesLength) {
    struct Range {
        const char* name;
        float minSeconds, maxSeconds;
    };
    // Clicks are short, crashes and jingles long; loops have exact lengths (checked separately).
    const Range ranges[] = {{"buttonClick", 0.02f, 0.1f}, {"popup", 0.05f, 0.3f},  {"hit", 0.1f, 0.5f},
                            {"carImpact1", 0.2f, 0.8f},   {"carCrash1", 1.0f, 3.0f}, {"carCrash4", 1.0f, 3.0f},
                            {"trafficPass1", 0.6f, 2.0f}, {"truckHorn1", 0.5f, 2.0f}, {"explosion", 1.5f, 4.0f},
                            {"levelUp", 0.5f, 2.0f},      {"gameover", 0.8f, 3.0f}};
    for (const Range& r : ranges) {
        float len = AllSounds().at(r.name).length();
        EXPECT_GE(len, r.minSeconds) << r.name;
        EXPECT_LE(len, r.maxSeconds) << r.name;
    }
    // The map merges equal keys, so a name listed twice in Names() would make the sizes differ.
    ASSERT_EQ(AllSounds().size(), SoundSynth::Names().size());
    for (const auto& [name, s] : AllSounds()) {
        ASSERT_FALSE(s.samples.empty()) << name;
        // A clip's length is told before its samples exist; the two must agree.
        const SynthSound described = SoundSynth::Describe(name);
        EXPECT_EQ(described.frames, static_cast<int>(s.samples.size())) << name;
        EXPECT_TRUE(described.samples.empty()) << name;
        EXPECT_EQ(described.frequency, s.frequency) << name;
        EXPECT_EQ(described.loop, s.loop) << name;
        EXPECT_GT(s.frequency, 0) << name;
        float peak = 0;
        double energy = 0;
        for (float v : s.samples) {
            // This has to come before the peak: std::max(peak, NaN) keeps the old peak, so a NaN
            // would pass the peak checks unnoticed.
            ASSERT_TRUE(std::isfinite(v)) << name;
            peak = std::max(peak, std::fabs(v));
            energy += static_cast<double>(v) * v;
        }
        double rms = std::sqrt(energy / static_cast<double>(s.samples.size()));
        EXPECT_LE(peak, 0.9f) << name << " leaves no headroom for mixing";
        EXPECT_GE(peak, 0.3f) << name << " is too quiet";
        EXPECT_GT(rms, 0.01) << name;
    }
}

TEST(SoundSynth, OneShotsStartAndEndSilentAndLoopsWrapWithoutAClick) {
    // The table serves twice: it gives the exact loop lengths, and it decides which sounds must
    // loop at all. A sound absent from it must be a one-shot, so a new loop needs an entry here.
    const std::map<std::string, float> loopSeconds = {{"engineLoop", 1.0f}, {"roadRushLoop", 6.0f},
                                                      {"motorHorn", 0.5f},
                                                      {"metalScrapeLoop", 1.0f}, {"rain", 2.0f},
                                                      {"coinLoop", 0.5f}, {"clockTick", 1.0f},
                                                      {"menuMusic", 8.0f}};
    for (const auto& [name, s] : AllSounds()) {
        auto loop = loopSeconds.find(name);
        EXPECT_EQ(s.loop, loop != loopSeconds.end()) << name;
        if (!s.loop) {
            EXPECT_LT(std::fabs(s.samples.front()), 0.01f) << name;
            EXPECT_LT(std::fabs(s.samples.back()), 0.01f) << name;
            continue;
        }
        EXPECT_NEAR(s.length(), loop->second, 1e-3f) << name;
        // The wrap from the last sample to the first must be no bigger a step than the sound
        // makes anywhere inside itself.
        float largestStep = 0;
        for (std::size_t i = 1; i < s.samples.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(s.samples[i] - s.samples[i - 1]));
        EXPECT_LE(std::fabs(s.samples.front() - s.samples.back()), largestStep) << name;
    }
}

TEST(SoundSynth, SoundsOfDifferentKindsHaveDistinctSpectraAndVariantsAreNotCopies) {
    std::map<std::string, std::vector<double>> profile;
    for (const auto& [name, s] : AllSounds()) profile[name] = BandProfile(s);
    for (const auto& [a, sa] : AllSounds()) {
        for (const auto& [b, sb] : AllSounds()) {
            // Keeps one order of each pair and drops a sound paired with itself.
            if (a >= b) continue;
            if (Family(a) != Family(b)) {
                EXPECT_LT(Similarity(profile[a], profile[b]), 0.97) << a << " sounds like " << b;
                continue;
            }
            // Variants of one family may share a spectrum, so their waveforms are compared
            // instead. The result is the correlation over the shorter clip's length: a copy scores
            // 1 even if its volume differs, and an inverted copy scores -1, hence the fabs.
            double dot = 0, na = 0, nb = 0;
            std::size_t n = std::min(sa.samples.size(), sb.samples.size());
            for (std::size_t i = 0; i < n; ++i) {
                dot += sa.samples[i] * sb.samples[i];
                na += sa.samples[i] * sa.samples[i];
                nb += sb.samples[i] * sb.samples[i];
            }
            EXPECT_LT(std::fabs(dot) / std::sqrt(na * nb), 0.5) << a << " repeats " << b;
        }
    }
}

TEST(SoundSynth, NothingIsHissy) {
    // Share of the spectrum above about 5 kHz; plain white noise would put half its energy there.
    for (const auto& [name, s] : AllSounds()) {
        std::vector<double> p = BandProfile(s);
        double high = 0, all = 0;
        for (std::size_t b = 0; b < p.size(); ++b) {
            all += p[b] * p[b];
            // Band 21 begins at 60 * 166.7^(21/24), about 5.3 kHz. The shares are of squared band
            // power, which gives strong bands extra weight.
            if (b >= 21) high += p[b] * p[b];
        }
        // With an all-zero profile this is 0 / 0, and since NaN is not less than 0.05 the check
        // fails.
        EXPECT_LT(high / all, 0.05) << name;
    }
}

// The engine module plays this loop at up to about twice its pitch: content above 2.5 kHz
// would turn shrill there, and near the clip's Nyquist it would alias.
TEST(SoundSynth, TheEngineLoopIsBandLimitedAndStillHasBodyAndPresence) {
    std::vector<double> p = BandProfile(AllSounds().at("engineLoop"));
    double low = 0, mid = 0, high = 0, all = 0;
    for (std::size_t b = 0; b < p.size(); ++b) {
        // This is the band's lower edge, and the whole band is counted by it. Bands 0 to 6 are
        // low, 7 to 17 mid and 18 to 23 high; band 18 starts near 2.78 kHz, so content between 2.5
        // and 2.78 kHz still counts as mid.
        const double hz = 60 * std::pow(10000.0 / 60, static_cast<double>(b) / static_cast<double>(p.size()));
        const double e = p[b] * p[b];
        all += e;
        (hz < 250 ? low : hz < 2500 ? mid : high) += e;
    }
    EXPECT_LT(high / all, 0.01);
    EXPECT_GT(low / all, 0.3);
    EXPECT_GT(mid / all, 0.15);
}

TEST(SoundSynth, IsRepeatableLeavesTheGameRandomAloneAndRejectsUnknownNames) {
    engine::Random::InitState(42);
    auto before = engine::Random::GetState();
    SynthSound a = SoundSynth::Make("carCrash2");
    // Compared before AllSounds is touched, so the state covers this one Make call even when the
    // test runs alone and the cache is not built yet.
    EXPECT_EQ(engine::Random::GetState(), before);
    // Exact equality of floats is intended: a second synthesis of the same name must give the same
    // samples.
    EXPECT_EQ(a.samples, AllSounds().at("carCrash2").samples);

    LogCapture log;
    SynthSound none = SoundSynth::Make("kazoo");
    EXPECT_TRUE(none.samples.empty());
    EXPECT_EQ(none.length(), 0.0f);
    EXPECT_EQ(SoundSynth::Describe("kazoo").frames, 0);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "kazoo"));
}

}  // namespace

// A steady bed must not breathe audibly: the wind band of the loop (around 650 Hz, where the
// tyres' roar does not cover it) stays within about a decibel and a half over half-second
// windows, where a 2-s swell of ±4 dB reads as pumping.
TEST(SoundSynth, TheWindLoopHoldsItsLevel) {
    const SynthSound& s = AllSounds().at("roadRushLoop");
    game::SynthDsp::Biquad band;
    band.BandPass(650, 1);
    std::vector<float> wind;
    // The filter carries state from one sample to the next, so the clip goes through once and in
    // order.
    for (float v : s.samples) wind.push_back(band.Process(v));
    const std::size_t window = static_cast<std::size_t>(s.frequency / 2);
    float lo = 1e9f, hi = -1e9f;
    // After the filter has settled.
    for (std::size_t start = window; start + window <= wind.size(); start += window / 2) {
        double e = 0;
        for (std::size_t i = start; i < start + window; ++i) e += static_cast<double>(wind[i]) * wind[i];
        // Mean power in decibels; the offset of the scale does not matter because only the spread
        // between windows is tested. The windows start half a second in and overlap by half, which
        // gives 21 of them over the six-second loop.
        const float db = static_cast<float>(10 * std::log10(e / static_cast<double>(window)));
        lo = std::min(lo, db);
        hi = std::max(hi, db);
    }
    EXPECT_LT(hi - lo, 1.5f);
}
