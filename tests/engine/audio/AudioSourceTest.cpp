/*
 * Checks the play state and play head of audio sources by stepping the engine, with no device
 * attached. Helpers build a silent-by-default source, the test starts or pauses it, and RunFor
 * advances it in steps of 0.05 s. Because progress comes in whole steps, times are compared with a
 * tolerance of 0.06 s, slightly more than one step. The last test advances nothing and checks how
 * volume, mixer, distance and mute combine into one gain.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
AudioClipPtr Clip(float seconds) {
    return AudioClip::Create("tone", seconds, 1000, 1, [](double, int) { return 0.5f; });
}
// Sources play on awake by default, so this is turned off in the setup callback, before the
// component wakes. Tests can then set pitch or volume first and choose the moment of Play
// themselves.
AudioSource* MakeSource(float clipSeconds, bool loop = false) {
    return GameObject::Create("src")->AddComponentWith<AudioSource>([&](AudioSource& s) {
        s.playOnAwake = false;
        s.clip = Clip(clipSeconds);
        s.loop = loop;
    });
}
}  // namespace

TEST(AudioSource, PlaysForTheClipLengthWithoutADevice) {
    Engine engine;
    AudioSource* s = MakeSource(1.0f);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    engine.RunFor(0.9f, 0.05f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.9f, 0.06f);
    // This brings the total to 1.1 s, past the end of the 1 s clip, and a finished source reports
    // time 0 again.
    engine.RunFor(0.2f, 0.05f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
}

TEST(AudioSource, LoopPitchAndPauseMoveThePlayHead) {
    Engine engine;
    AudioSource* looped = MakeSource(0.5f, true);
    AudioSource* fast = MakeSource(1.0f);
    AudioSource* held = MakeSource(1.0f);
    fast->pitch = 2;
    for (AudioSource* s : {looped, fast, held}) s->Play();
    // A paused source reports that it is not playing but keeps its position, so UnPause carries on
    // from there, while Stop rewinds to 0.
    held->Pause();
    EXPECT_FALSE(held->isPlaying());
    EXPECT_TRUE(held->isPaused());
    engine.RunFor(0.6f, 0.05f);
    EXPECT_TRUE(looped->isPlaying());
    // 0.6 s into a 0.5 s loop leaves the play head at 0.1 s.
    EXPECT_NEAR(looped->time(), 0.1f, 0.06f);  // wrapped round the end of the clip
    EXPECT_FALSE(fast->isPlaying());           // a second of sound at double speed
    EXPECT_FLOAT_EQ(held->time(), 0);
    held->UnPause();
    engine.RunFor(0.3f, 0.05f);
    EXPECT_TRUE(held->isPlaying());
    EXPECT_NEAR(held->time(), 0.3f, 0.06f);
    held->Stop();
    EXPECT_FALSE(held->isPlaying());
    EXPECT_FLOAT_EQ(held->time(), 0);
}

TEST(AudioSource, GamePauseDoesNotHoldSoundButTheListenerDoes) {
    Engine engine;
    AudioSource* s = MakeSource(2.0f);
    s->Play();
    // With scaled time, half a second would move the play head by only 0.00000005 s, so reaching
    // 0.5 s proves that the scale is ignored.
    Time::SetTimeScale(1e-7f);  // sound runs in real time, like the engine's
    engine.RunFor(0.5f, 0.05f);
    EXPECT_NEAR(s->time(), 0.5f, 0.06f);
    AudioListener::pause = true;
    engine.RunFor(0.5f, 0.05f);
    EXPECT_NEAR(s->time(), 0.5f, 0.06f);
    AudioListener::pause = false;
    Time::SetTimeScale(1);
}

TEST(AudioSource, PlayOnAwakeAndRefusalWhenInactive) {
    Engine engine;
    // The clip is set inside the callback because playing on awake needs it already in place.
    auto* auto_ = GameObject::Create("a")->AddComponentWith<AudioSource>([](AudioSource& s) { s.clip = Clip(1); });
    EXPECT_TRUE(auto_->isPlaying());
    auto_->gameObject()->SetActive(false);  // disabling stops it
    EXPECT_FALSE(auto_->isPlaying());
    AudioSource* s = MakeSource(1);
    s->SetEnabled(false);
    // Play on a disabled source is refused, and enabling it afterwards does not make up for the
    // lost call.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    s->SetEnabled(true);
    s->clip = nullptr;
    s->Play();  // nothing to play: stays quiet, no crash
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSource, OneShotsEndOnTheirOwnAndWithStop) {
    Engine engine;
    AudioSource* s = MakeSource(5);
    // One-shots run beside the source's own clip, which is never started here. After 0.3 s the 0.2
    // s shot is gone and the 1 s shot remains.
    s->PlayOneShot(Clip(0.2f), 0.5f);
    s->PlayOneShot(Clip(1.0f));
    EXPECT_EQ(s->oneShots().size(), 2u);
    engine.RunFor(0.3f, 0.05f);
    EXPECT_EQ(s->oneShots().size(), 1u);
    s->Stop();
    EXPECT_TRUE(s->oneShots().empty());
}

// Sources left alone once quiet must still move on when played again, and the one-shots that
// ended stay reported for exactly one frame.
TEST(AudioSource, AQuietSourceMovesOnWhenPlayedAgain) {
    Engine engine;
    AudioSource* s = MakeSource(0.2f);
    // This clip outlasts both of the first two waits, so the other source goes quiet while sound
    // is still being advanced.
    AudioSource* other = MakeSource(1.0f);
    s->Play();
    other->Play();
    engine.RunFor(0.3f, 0.05f);
    EXPECT_FALSE(s->isPlaying());
    // Matching ids tell that the latest play is the one that ended.
    EXPECT_EQ(s->endedPlayId(), s->playId());
    engine.RunFor(0.3f, 0.05f);  // quiet a while, another still playing
    // The 0.12 s shot survives the next 0.1 s with 0.02 s left. One more step ends it and reports
    // it, and the step after that clears the report.
    s->PlayOneShot(Clip(0.12f));
    engine.RunFor(0.1f, 0.05f);
    EXPECT_EQ(s->oneShots().size(), 1u);
    engine.RunFor(0.05f, 0.05f);
    EXPECT_EQ(s->endedShots().size(), 1u);
    engine.RunFor(0.05f, 0.05f);
    EXPECT_TRUE(s->endedShots().empty());
    s->Play();
    engine.RunFor(0.1f, 0.05f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1f, 0.06f);
}

TEST(AudioSource, EffectiveGainCombinesVolumeMuteMixerAndDistance) {
    Engine engine;
    AudioMixer mixer;
    mixer.ExposeParameter("SFXVolume", -20);
    AudioMixerGroup* sfx = mixer.AddGroup("SFX");
    sfx->volumeParameter = "SFXVolume";
    AudioSource* s = MakeSource(1);
    s->volume = 0.5f;
    EXPECT_FLOAT_EQ(s->EffectiveGain({}), 0.5f);
    s->outputAudioMixerGroup = sfx;
    // -20 dB is a gain of 0.1, and 0.5 * 0.1 = 0.05.
    EXPECT_NEAR(s->EffectiveGain({}), 0.05f, 1e-6);
    s->spatialBlend = 1;
    s->minDistance = 2;
    // The argument is the listener's position, 8 units from the source. Beyond the minimum
    // distance the gain falls as minimum over distance, so 2 / 8 = 0.25.
    EXPECT_NEAR(s->EffectiveGain({8, 0, 0}), 0.05f * 0.25f, 1e-6);
    // The same rule would still leave a faint 2 / 600 here, so an exact zero shows that sound is
    // cut off at long range.
    EXPECT_FLOAT_EQ(s->EffectiveGain({600, 0, 0}), 0);
    s->mute = true;
    EXPECT_FLOAT_EQ(s->EffectiveGain({}), 0);
}
