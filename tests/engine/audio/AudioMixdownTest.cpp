#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <atomic>

#include "engine/audio/AudioMixdown.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

constexpr int kRate = 1000;

AudioSource* Source(float level, float seconds, bool loop = false) {
    auto clip = AudioClip::Create("dc", seconds, kRate, 1, [=](double, int) { return level; });
    auto* s = GameObject::Create("s")->AddComponentWith<AudioSource>([&](AudioSource& a) {
        a.clip = clip;
        a.loop = loop;
    });
    return s;
}

// Mixes two blocks and returns the second, after the start-of-sound ramp.
std::vector<float> Steady(AudioMixdown& m, int frames = 100) {
    std::vector<float> out;
    m.Mix(out, frames);
    m.Mix(out, frames);
    return out;
}

float Peak(const std::vector<float>& v) {
    float p = 0;
    for (float x : v) p = std::max(p, std::fabs(x));
    return p;
}

}  // namespace

TEST(AudioMixdown, LevelFollowsVolumeAndMixerDecibels) {
    Engine engine;
    AudioMixer mixer;
    mixer.ExposeParameter("SFXVolume", 0);
    AudioMixerGroup* sfx = mixer.AddGroup("SFX");
    sfx->volumeParameter = "SFXVolume";
    AudioSource* s = Source(0.4f, 5);
    s->outputAudioMixerGroup = sfx;
    AudioMixdown m(kRate);
    std::vector<float> first;
    m.Mix(first, 100);
    EXPECT_NEAR(first[0], 0, 1e-6);  // fades in, no click
    EXPECT_NEAR(first[198], 0.4f, 0.01f);
    EXPECT_NEAR(Steady(m)[50], 0.4f, 1e-4);
    s->volume = 0.5f;
    mixer.SetFloat("SFXVolume", -6.0206f);
    EXPECT_NEAR(Steady(m)[51], 0.1f, 1e-4);
    mixer.SetFloat("SFXVolume", -80);
    EXPECT_NEAR(Peak(Steady(m)), 0, 1e-6);
}

TEST(AudioMixdown, PitchLoopAndEndOfClip) {
    Engine engine;
    AudioSource* once = Source(0.3f, 0.1f);  // 100 frames of sound
    AudioMixdown m(kRate);
    std::vector<float> out;
    m.Mix(out, 200);
    EXPECT_GT(std::fabs(out[2 * 90]), 0.1f);  // still sounding (fading in over the block)
    EXPECT_FLOAT_EQ(out[2 * 120], 0);  // ended, not repeated
    once->Stop();

    AudioSource* fast = Source(0.3f, 0.1f);
    fast->pitch = 2;
    m.Mix(out, 200);
    EXPECT_FLOAT_EQ(out[2 * 60], 0);  // done after 50 frames at double speed
    fast->Stop();

    Source(0.3f, 0.1f, true);
    m.Mix(out, 200);
    m.Mix(out, 200);
    EXPECT_NEAR(out[2 * 150], 0.3f, 1e-4);  // loops on
}

TEST(AudioMixdown, PausesAreSilent) {
    Engine engine;
    AudioSource* s = Source(0.5f, 5);
    AudioMixdown m(kRate);
    EXPECT_GT(Peak(Steady(m)), 0.4f);
    s->Pause();
    EXPECT_FLOAT_EQ(Peak(Steady(m)), 0);
    s->UnPause();
    AudioListener::pause = true;
    EXPECT_FLOAT_EQ(Peak(Steady(m)), 0);
    s->ignoreListenerPause = true;  // menu sounds play through the game's pause
    EXPECT_GT(Peak(Steady(m)), 0.4f);
    AudioListener::pause = false;
}

TEST(AudioMixdown, LoudStacksAreRoundedOffNotClipped) {
    Engine engine;
    for (int i = 0; i < 4; ++i) Source(0.9f, 5);
    AudioMixdown m(kRate);
    std::vector<float> out = Steady(m);
    EXPECT_LT(Peak(out), 1.0f);
    EXPECT_GT(Peak(out), 0.95f);
}

TEST(AudioMixdown, AClipStillBeingMadeIsSilentThenJoinsAtItsSourcesPlayHead) {
    Engine engine;
    int made = 0;
    auto clip = std::make_shared<const AudioClip>("lazy", kRate, kRate, 1, [&] {
        ++made;
        return std::vector<float>(kRate, 0.25f);
    });
    auto* s = GameObject::Create("s")->AddComponentWith<AudioSource>([&](AudioSource& a) {
        a.clip = clip;
        a.loop = true;
    });
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    engine.RunFrames(3);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(made, 0);  // playing without a device makes nothing

    AudioMixdown m(kRate);
    std::vector<float> out;
    m.Mix(out, 100);
    EXPECT_EQ(Peak(out), 0.0f);
    AudioClip::WaitForBackground();
    EXPECT_TRUE(clip->ready());
    EXPECT_NEAR(Peak(Steady(m)), 0.25f, 1e-3f);
    EXPECT_EQ(made, 1);
}
TEST(AudioMixdown, EveryWayASoundEndsFadesOutInsteadOfCutting) {
    struct Case {
        const char* name;
        void (*end)(AudioSource*, Engine&);
    } cases[] = {
        {"stop", [](AudioSource* s, Engine&) { s->Stop(); }},
        {"pause", [](AudioSource* s, Engine&) { s->Pause(); }},
        {"the game's pause", [](AudioSource*, Engine&) { AudioListener::pause = true; }},
        {"its object destroyed with the scene",
         [](AudioSource* s, Engine& e) {
             GameObject::Destroy(s->gameObject());
             e.Frame(0);
         }},
        {"a restart", [](AudioSource* s, Engine&) { s->Play(); }},
    };
    for (const Case& c : cases) {
        Engine engine;
        AudioSource* s = Source(0.5f, 5, true);
        s->fadeOutSeconds = 0.05f;  // 50 frames
        AudioMixdown m(kRate);
        Steady(m);
        c.end(s, engine);
        std::vector<float> out;
        m.Mix(out, 100);
        AudioListener::pause = false;
        EXPECT_NEAR(out[0], 0.5f, 0.02f) << c.name;  // the first frame still sounds
        float biggestStep = 0;
        for (int i = 1; i < 100; ++i) biggestStep = std::max(biggestStep, std::fabs(out[2 * i] - out[2 * (i - 1)]));
        EXPECT_LT(biggestStep, 0.02f) << c.name;
        if (std::string(c.name) == "a restart") {
            EXPECT_NEAR(out[2 * 99], 0.5f, 0.02f) << c.name;  // the new start took over
        } else {
            EXPECT_NEAR(out[2 * 25], 0.25f, 0.02f) << c.name;
            EXPECT_FLOAT_EQ(out[2 * 60], 0) << c.name;
        }
    }
}

TEST(AudioMixdown, ALoopWithAFadeInRisesOverIt) {
    Engine engine;
    AudioSource* s = Source(0.5f, 5, true);
    s->fadeInSeconds = 0.3f;
    AudioMixdown m(kRate);
    std::vector<float> out;
    m.Mix(out, 100);
    EXPECT_LT(out[2 * 99], 0.2f);
    m.Mix(out, 100);
    m.Mix(out, 100);
    EXPECT_NEAR(out[2 * 99], 0.5f, 0.01f);
}

// A frame may last longer than a click: the sound must still be heard, once, from its start.
TEST(AudioMixdown, ASoundThatEndsBeforeTheNextBlockIsStillHeardOnce) {
    Engine engine;
    AudioSource* click = Source(0.3f, 0.03f);   // 30 ms
    AudioSource* cut = Source(0.3f, 0.03f);     // stopped by the game, not played out
    AudioSource* shooter = Source(0, 1);
    shooter->Stop();
    shooter->PlayOneShot(AudioClip::Create("shot", 0.03f, kRate, 1, [](double, int) { return 0.2f; }));
    click->Advance(0.1);  // a long frame: all of it before the device asks for sound
    cut->Advance(0.01);
    cut->Stop();
    shooter->Advance(0.1);
    ASSERT_FALSE(click->isPlaying());
    ASSERT_TRUE(shooter->oneShots().empty());

    AudioMixdown m(kRate);
    std::vector<float> out;
    m.Mix(out, 100);
    EXPECT_NEAR(Peak(out), 0.5f, 0.05f);  // the click and the one-shot together, not the cut one
    EXPECT_FLOAT_EQ(out[2 * 50], 0);      // and only for their length
    m.Mix(out, 100);
    EXPECT_FLOAT_EQ(Peak(out), 0);  // not again
}

// The device hears of a sound a frame after it began: the sound still starts from its top.
TEST(AudioMixdown, ASoundBegunLastFrameStartsFromItsTop) {
    Engine engine;
    auto rising = AudioClip::Create("rise", 0.2f, kRate, 1, [](double t, int) { return static_cast<float>(t); });
    auto* s = GameObject::Create("s")->AddComponentWith<AudioSource>([&](AudioSource& a) { a.clip = rising; });
    s->Advance(0.05);
    AudioMixdown m(kRate);
    std::vector<float> out;
    m.Mix(out, 100);
    EXPECT_NEAR(out[2 * 40], 0.04f, 0.003f);  // 40 ms into the clip, not 90
}

// The device renders on its own thread whenever it needs sound; a long frame brings no sync.
// What was playing plays on, a looping sound without end, and what the next sync changes is heard.
TEST(AudioMixdownThread, SoundsPlayOnBetweenSyncsAndRenderBesideThem) {
    Engine engine;
    AudioSource* loop = Source(0.3f, 0.5f, true);
    loop->Play();
    AudioMixdown m(kRate);
    m.Sync();
    std::vector<float> out;
    for (int block = 0; block < 20; ++block) {  // two seconds, four times the clip, no sync
        m.Render(out, 100);
        if (block > 0) {
            EXPECT_NEAR(Peak(out), 0.3f, 0.01f) << block;
        }
    }

    // A render thread beside a main thread that keeps changing the sources.
    std::atomic<bool> stop{false};
    std::atomic<int> blocks{0};
    std::atomic<float> loudest{0};
    std::thread device([&] {
        std::vector<float> buffer;
        while (!stop) {
            m.Render(buffer, 50);
            loudest = std::max(loudest.load(), Peak(buffer));
            ++blocks;
        }
    });
    AudioSource* shot = Source(0.2f, 0.05f);
    for (int i = 0; i < 200 || blocks < 20; ++i) {
        if (i % 20 == 0) shot->Play();
        loop->volume = i % 2 ? 1.0f : 0.5f;
        m.Sync();
        std::this_thread::yield();
    }
    stop = true;
    device.join();
    EXPECT_GT(loudest.load(), 0.1f);
}
