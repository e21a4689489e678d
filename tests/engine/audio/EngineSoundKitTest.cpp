#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixdown.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundKit.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/LogCapture.h"

using namespace engine;

namespace {

constexpr int kRate = 8000;

class EngineSound : public ::testing::Test {
protected:
    void SetUp() override {
        EngineSoundEvent e;
        e.clip = AudioClip::Create("hum", 1, kRate, 1,
                                   [](double t, int) { return 0.5f * static_cast<float>(std::sin(2 * M_PI * 100 * t)); });
        e.idleRpm = 1000;
        e.redlineRpm = 11000;
        e.idlePitch = 0.5f;
        e.redlinePitch = 2;
        e.loadLow = 0.44f;
        e.loadHigh = 0.56f;
        e.offLoadGain = 0.3f;
        EngineSoundKit::Define("twin", e);
        kit = GameObject::Create("Bike")->AddComponent<EngineSoundKit>();
        kit->Start("twin");
        kit->SetVolume("twin", 0.8f);
    }
    void TearDown() override { EngineSoundKit::ClearBank(); }

    AudioSource* Voice() const { return kit->Find("twin")->source.get(); }
    // Lets the glide settle, then mixes a block and gives its RMS.
    float SettledRms() {
        world.RunFrames(60);
        std::vector<float> out;
        mix.Mix(out, kRate / 10);
        mix.Mix(out, kRate / 10);
        double e = 0;
        for (float x : out) e += static_cast<double>(x) * x;
        return static_cast<float>(std::sqrt(e / static_cast<double>(out.size())));
    }

    Engine world;
    EngineSoundKit* kit = nullptr;
    AudioMixdown mix{kRate};
};

TEST_F(EngineSound, GainFollowsVolumeTimesLoadAndPitchFollowsRpm) {
    struct Case {
        float rpm, load, pitch, gain, clipPitch;
    };
    // Gain: 0.8 x (0.3 + 0.7 x load fraction); pitch: 0.5 … 2 over idle … redline, times the pitch sent.
    const Case cases[] = {{1000, 0.44f, 1, 0.24f, 0.5f}, {6000, 0.50f, 1, 0.52f, 1.25f},
                          {11000, 0.56f, 1, 0.8f, 2.0f}, {11000, 0.56f, 0.95f, 0.8f, 1.9f},
                          {500, 0.3f, 1, 0.24f, 0.5f},   {15000, 0.9f, 1, 0.8f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rpm << " rpm, load " << c.load);
        kit->SetRPM("twin", c.rpm);
        kit->SetLoad("twin", c.load);
        kit->SetPitch("twin", c.pitch);
        world.RunFrames(60);
        EXPECT_NEAR(Voice()->volume, c.gain, 1e-3f);
        EXPECT_NEAR(Voice()->pitch, c.clipPitch, 1e-3f);
    }
}

TEST_F(EngineSound, ChangesGlideInsteadOfJumping) {
    kit->SetLoad("twin", 0.44f);
    world.RunFrames(60);
    const float off = Voice()->volume;
    kit->SetLoad("twin", 0.56f);
    kit->SetRPM("twin", 11000);
    world.RunFrames(1);
    EXPECT_GT(Voice()->volume, off);
    EXPECT_LT(Voice()->volume, 0.8f * 0.9f);  // one frame covers only part of the step
    EXPECT_LT(Voice()->pitch, 1.5f);
    world.RunFrames(30);
    EXPECT_NEAR(Voice()->volume, 0.8f, 1e-3f);
    EXPECT_NEAR(Voice()->pitch, 2.0f, 1e-3f);
}

// The step of the glide is kept from frame to frame: a new frame time or a new glide must
// still be heard.
TEST_F(EngineSound, TheGlideFollowsTheFrameTimeAndTheEventsGlide) {
    kit->SetLoad("twin", 0.44f);
    world.RunFrames(60);
    kit->SetLoad("twin", 0.56f);
    world.Frame(0.5f);  // ten time constants: all but settled
    EXPECT_NEAR(Voice()->volume, 0.8f, 1e-3f);
    kit->SetLoad("twin", 0.44f);
    world.RunFrames(60);
    kit->Live("twin")->sound.glide = 0;  // no glide: the values are taken at once
    kit->SetLoad("twin", 0.56f);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(Voice()->volume, 0.8f);
}

TEST_F(EngineSound, TheMixIsClearlyLouderUnderLoadAndSilentAtVolumeZero) {
    kit->SetLoad("twin", 0.44f);
    const float coasting = SettledRms();
    kit->SetLoad("twin", 0.56f);
    const float pulling = SettledRms();
    EXPECT_GT(pulling, 2.5f * coasting);
    kit->SetVolume("twin", 0);
    EXPECT_LT(SettledRms(), 1e-4f);
}

// A caller sending every frame holds the voice: what it sends is what the name would send,
// and once the voice's object is gone nothing is taken.
TEST_F(EngineSound, AVoiceHeldTakesValuesAsByNameUntilItsObjectIsGone) {
    EngineSoundKit::Voice* held = kit->Live("twin");
    ASSERT_EQ(held, kit->Find("twin"));
    kit->SetVolume(held, -1);
    kit->SetRPM(held, 6000);
    kit->SetPitch(held, std::nanf(""));
    EXPECT_EQ(held->volume, 0);
    EXPECT_EQ(held->rpm, 6000);
    EXPECT_EQ(held->pitch, 1);
    GameObject::Destroy(Voice()->gameObject());
    world.RunFrames(1);
    kit->SetRPM(held, 9000);
    EXPECT_EQ(held->rpm, 6000);
}

TEST_F(EngineSound, PauseHoldsTheVoiceAndARestartKeepsOneVoice) {
    kit->Pause();
    EXPECT_TRUE(Voice()->isPaused());
    kit->UnPause();
    EXPECT_TRUE(Voice()->isPlaying());
    EXPECT_TRUE(Voice()->loop);
    kit->Start("twin");
    EXPECT_TRUE(Voice()->isPlaying());
    EXPECT_EQ(kit->gameObject()->transform()->childCount(), 1);
}

TEST_F(EngineSound, AnEventMissingFromTheBankStaysSilentAndIgnoresValues) {
    LogCapture log;
    kit->Start("V8");
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "V8"));
    EXPECT_EQ(kit->Find("V8"), nullptr);
    EXPECT_EQ(kit->Live("V8"), nullptr);
    kit->SetVolume("V8", 1);
    kit->SetRPM("V8", 5000);
    kit->SetLoad(kit->Live("V8"), 1);
    EXPECT_EQ(kit->Find("V8"), nullptr);
    EXPECT_EQ(kit->gameObject()->transform()->childCount(), 1);
}

}  // namespace
