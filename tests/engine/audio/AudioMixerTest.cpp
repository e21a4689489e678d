/*
 * Checks how mixer parameters turn into gains and how clips turn into samples, without a sound
 * device. A parameter is exposed with a starting value, changed by name and read back as a linear
 * gain, and groups look up their gain through the parameter they name. Routing multiplies a
 * group's gain with that of its parent, even across mixers. The clip tests cover reading between
 * samples, the ends of a clip and samples that are generated on first use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/data/LogCapture.h"

using namespace engine;

TEST(AudioMixer, ExposedParametersInDecibels) {
    AudioMixer m;
    m.ExposeParameter("MusicVolume", 0);
    float v = 99;
    EXPECT_TRUE(m.GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FLOAT_EQ(m.GainOf("MusicVolume"), 1);
    struct Case {
        // Gain is 10^(dB/20): -20 dB gives 10^-1 = 0.1, and 6.0206 dB gives about 2. From -80 dB
        // down the expected gain is silence.
        float db, gain;
    } cases[] = {{-6.0206f, 0.5f}, {-20, 0.1f}, {-80, 0}, {-100, 0}, {6.0206f, 2}};
    for (const Case& c : cases) {
        ASSERT_TRUE(m.SetFloat("MusicVolume", c.db));
        EXPECT_NEAR(m.GainOf("MusicVolume"), c.gain, 1e-4) << c.db << " dB";
    }
    // Clearing goes back to the exposed value of 0 dB, so the gain drops from the last case's 2 to
    // 1.
    EXPECT_TRUE(m.ClearFloat("MusicVolume"));
    EXPECT_FLOAT_EQ(m.GainOf("MusicVolume"), 1);
}

TEST(AudioMixer, UnknownOrBadValuesChangeNothing) {
    AudioMixer m;
    m.ExposeParameter("SFXVolume", -10);
    // A marker value: a failed GetFloat must leave the caller's variable untouched.
    float v = 42;
    EXPECT_FALSE(m.SetFloat("Nope", 0));
    EXPECT_FALSE(m.GetFloat("Nope", v));
    EXPECT_FLOAT_EQ(v, 42);
    EXPECT_FALSE(m.SetFloat("SFXVolume", std::nanf("")));
    ASSERT_TRUE(m.GetFloat("SFXVolume", v));
    EXPECT_FLOAT_EQ(v, -10);
    // An unknown parameter counts as full gain, not as silence.
    EXPECT_FLOAT_EQ(m.GainOf("Nope"), 1);
}

TEST(AudioMixer, GroupsFollowTheirParameter) {
    AudioMixer m;
    m.ExposeParameter("SFXVolume", 0);
    AudioMixerGroup* g = m.AddGroup("SFX");
    EXPECT_EQ(m.AddGroup("SFX"), g);
    EXPECT_EQ(m.FindGroup("SFX"), g);
    EXPECT_EQ(m.FindGroup("Music"), nullptr);
    EXPECT_FLOAT_EQ(g->Gain(), 1);  // no parameter yet
    g->volumeParameter = "SFXVolume";
    m.SetFloat("SFXVolume", -80);
    // The formula alone would give 0.0001 at -80 dB, so an exact zero shows that this level is
    // treated as silence.
    EXPECT_FLOAT_EQ(g->Gain(), 0);
}

TEST(AudioMixer, AGroupRoutedIntoAnotherMixerHearsBoth) {
    AudioMixer master, channels;
    // The third argument makes the value a linear gain instead of decibels. The product is then
    // 0.5 * 0.5 = 0.25, while 0.5 dB would have given about 0.53. It also makes the later 0 mean
    // silence, where 0 dB would mean full gain.
    master.ExposeParameter("MusicVolume", 0.5f, true);
    channels.ExposeParameter("V_BGM", -6.0206f);
    AudioMixerGroup* music = master.AddGroup("Music");
    music->volumeParameter = "MusicVolume";
    AudioMixerGroup* bgm = channels.AddGroup("BGM");
    bgm->volumeParameter = "V_BGM";
    bgm->parent = music;
    EXPECT_NEAR(bgm->Gain(), 0.25f, 1e-4f);
    master.SetFloat("MusicVolume", 0);
    EXPECT_FLOAT_EQ(bgm->Gain(), 0);
}

TEST(AudioClip, LengthAndInterpolatedSamples) {
    auto clip = AudioClip::Create("ramp", 0.5f, 100, 2, [](double t, int ch) { return ch == 0 ? static_cast<float>(t) : 2.0f; });
    EXPECT_EQ(clip->samplesPerChannel(), 50);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // 0.105 s at 100 samples a second is position 10.5, halfway between 0.10 and 0.11.
    EXPECT_NEAR(clip->SampleAt(0.105, 0), 0.105f, 1e-4);  // between two samples
    EXPECT_FLOAT_EQ(clip->SampleAt(0.1, 1), 1.0f);        // generator output is clipped to 1
    EXPECT_FLOAT_EQ(clip->SampleAt(0.6, 0), 0);            // past the end
    EXPECT_FLOAT_EQ(clip->SampleAt(0.1, 5), clip->SampleAt(0.1, 1));  // unknown channel reads the last
    // Within the last sample's span a one-shot fades to silence, a loop toward its first sample.
    AudioClip loop("loop", {0.5f, 0.5f, 0.5f, 0.5f}, 4, 1);
    // 0.875 s at 4 samples a second is position 3.5. Halfway from the last sample to silence is
    // 0.25, and halfway to the loop's first sample, also 0.5, stays at 0.5.
    EXPECT_FLOAT_EQ(loop.SampleAt(0.875, 0), 0.25f);
    EXPECT_FLOAT_EQ(loop.SampleAt(0.875, 0, true), 0.5f);
    AudioClip odd("odd", std::vector<float>(5, 0.1f), 10, 2);  // half a frame is dropped
    EXPECT_EQ(odd.samplesPerChannel(), 2);
}

TEST(AudioClip, ALazyClipIsMadeOnceWhenFirstReadAndKeepsTheLengthItWasGiven) {
    std::atomic<int> made{0};
    // Four samples at a rate of 4 make one second, so the length is known before the generator
    // runs.
    AudioClip clip("lazy", 4, 4, 1, [&] {
        ++made;
        return std::vector<float>{0.5f, 0.5f};  // shorter than promised
    });
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);
    EXPECT_FALSE(clip.ready());
    EXPECT_EQ(made, 0);
    LogCapture log;
    std::vector<std::thread> readers;
    // Four threads compete for the first read, and the generator must still run once. The counter
    // is atomic because the generator runs on one of these threads.
    for (int i = 0; i < 4; ++i) readers.emplace_back([&] { clip.samples(); });
    for (auto& t : readers) t.join();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(clip.ready());
    // The two missing samples are filled with silence, which keeps the promised length, and a
    // warning names the clip.
    EXPECT_EQ(clip.samples(), (std::vector<float>{0.5f, 0.5f, 0, 0}));
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "lazy"));
}
