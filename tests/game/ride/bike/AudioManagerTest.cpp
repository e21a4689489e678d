/*
 * Checks the sound board that the builder creates: its source lists, pausing and stopping by
 * group, stored volumes and the choice among sound variants. The fixture clears the preferences,
 * builds the board and runs one frame; the tests then call the board directly and look at the play
 * state, clip time or gain of its sources. Volumes travel from the preference store through the
 * board to the mixer, and some tests change the store or the mixer in between to check that link.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/PrefStore.h"
#include "game/ride/bike/AudioManager.h"
#include "game/scenes/SoundBoardBuilder.h"

namespace game::testing {
namespace {

using engine::AudioSource;

// The board as the first scene builds it, with an empty store.
class SoundBoard : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
        // Cleared before the board is built, so that it starts from the default volumes, such as
        // 0.7 for effects.
        engine::PlayerPrefs::DeleteAll();
        board = SoundBoardBuilder::Ensure();
        world.Frame(0.02f);
    }
    void TearDown() override { engine::PlayerPrefs::DeleteAll(); }
    // Advances in steps of 20 ms, so 0.3 s is 15 frames.
    void Run(float seconds) { world.RunFor(seconds, 0.02f); }

    engine::Engine world;
    AudioManager* board = nullptr;
};

TEST_F(SoundBoard, ListsItsSourcesInTheBoardOrderEachWithItsClip) {
    // Asserted because fixed positions up to 28, the last of the 29 entries, are read below.
    ASSERT_EQ(board->sfxList.size(), 29u);
    EXPECT_EQ(board->sfxList[0].first, board->carCrash1Source);
    EXPECT_FLOAT_EQ(board->sfxList[0].second, 0.7f);
    EXPECT_EQ(board->sfxList[16].first, board->metalScrapeLoopSource);
    EXPECT_FLOAT_EQ(board->sfxList[16].second, 0.4f);
    EXPECT_EQ(board->sfxList[23].first, board->buySourceList.front());
    EXPECT_FLOAT_EQ(board->sfxList[23].second, 0.8f);
    EXPECT_EQ(board->sfxList[28].first, board->popup);
    ASSERT_EQ(board->musicList.size(), 2u);
    EXPECT_EQ(board->musicList[0].first, board->menuMusicSource);
    for (const auto& [source, volume] : board->sfxList) {
        ASSERT_NE(source, nullptr);
        EXPECT_NE(source->clip, nullptr) << source->name();
        EXPECT_FALSE(source->isPlaying()) << source->name();
    }
    EXPECT_TRUE(board->metalScrapeLoopSource->loop);
    EXPECT_FALSE(board->carCrash1Source->loop);
    ASSERT_NE(board->reverbZone, nullptr);
    EXPECT_FALSE(board->reverbZone->activeSelf());
    // Every bike of the catalogue has an engine loop.
    EXPECT_EQ(board->bikeSounds.size(), 10u);
}

TEST_F(SoundBoard, TheScrapeLoopNeverRestartsWhilePlaying) {
    AudioSource* scrape = board->metalScrapeLoopSource;
    board->StopMetalScrapeLoop();  // silent: nothing happens
    EXPECT_FALSE(scrape->isPlaying());
    board->PlayMetalScrapeLoop();
    // The id tells one start of playback from another. If it is unchanged after the second Play
    // call, the loop went on instead of beginning again.
    const unsigned started = scrape->playId();
    Run(0.3f);
    board->PlayMetalScrapeLoop();
    EXPECT_EQ(scrape->playId(), started);
    EXPECT_NEAR(scrape->time(), 0.3f, 0.03f);
    board->StopMetalScrapeLoop();
    EXPECT_FALSE(scrape->isPlaying());
}

TEST_F(SoundBoard, GroupsAndTheEngineLoopPauseResumeAndStopTogether) {
    board->SpawnMotoSpeedSfx(board->bikeSounds.front().eventName);
    AudioSource* loop = board->motoAud.get();
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(loop->transform()->position(), engine::Vector3(0, 0, 0));
    board->PlayCarCrash();
    board->PlayMenuMusic();
    AudioSource* music = board->menuMusicSource;
    // Any of the four crash sources may have been picked, so the test counts those playing instead
    // of naming one.
    auto crashing = [&] {
        int n = 0;
        for (AudioSource* s : {board->carCrash1Source, board->carCrash2Source, board->carCrash3Source,
                               board->carCrash4Source})
            n += s->isPlaying();
        return n;
    };
    EXPECT_EQ(crashing(), 1);

    // The first flag covers effects and the second music. The crash therefore plays on here, yet
    // the engine loop is paused even with the effects flag off.
    board->PauseAll(false, true);
    EXPECT_TRUE(music->isPaused());
    EXPECT_EQ(crashing(), 1);
    EXPECT_TRUE(loop->isPaused());
    board->UnPauseAll();
    board->PauseAll();
    // A paused source does not count as playing. That the count returns to 1 after UnPauseAll()
    // shows the crash was held and not stopped.
    EXPECT_EQ(crashing(), 0);
    EXPECT_TRUE(loop->isPaused());
    const float held = loop->time();
    Run(0.2f);
    EXPECT_FLOAT_EQ(loop->time(), held);
    board->UnPauseAll();
    EXPECT_EQ(crashing(), 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(loop->isPlaying());

    board->StopAll(true, false);
    EXPECT_EQ(crashing(), 0);
    EXPECT_TRUE(music->isPlaying());
    board->StopAll();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundBoard, ABikeWithoutASoundPairGetsNoEngineLoop) {
    board->SpawnMotoSpeedSfx("nope");
    EXPECT_EQ(board->motoAud.get(), nullptr);
    // Searches the scene as well as the handle, so an object created and then dropped would be
    // noticed.
    EXPECT_EQ(engine::GameObject::Find("MotoSpeedSfx"), nullptr);
}

TEST_F(SoundBoard, VolumesLiveInTheStoreAndReachTheMixer) {
    EXPECT_FLOAT_EQ(board->SfxVolume(), 0.7f);
    board->SetSfxVolume(0.3f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SFXVolume", 0), 0.3f);
    EXPECT_FLOAT_EQ(board->carImpact1Source->outputAudioMixerGroup->Gain(), 0.3f);
    // Written straight to the store. The MusicVolume() call below picks it up, after which the
    // board's field and the mixer gain must both agree with it.
    engine::PlayerPrefs::SetFloat("MusicVolume", 0.5f);
    EXPECT_FLOAT_EQ(board->MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(board->musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(board->menuMusicSource->outputAudioMixerGroup->Gain(), 0.5f);

    board->SetClockTickVolume(0.5f);
    // The tick's volume is the effects volume times the argument, here 0.3 * 0.5 = 0.15.
    EXPECT_FLOAT_EQ(board->clockTickSource->volume, 0.3f * 0.5f);
    EXPECT_TRUE(AudioManager::SfxIsOn());
    EXPECT_TRUE(AudioManager::MusicIsOn());
    engine::PlayerPrefs::SetInt("SFXMute", 1);
    EXPECT_FALSE(AudioManager::SfxIsOn());
    // The stored volume is still 0.3, but with the mute set the same call now gives 0.
    board->SetClockTickVolume(0.5f);
    EXPECT_FLOAT_EQ(board->clockTickSource->volume, 0);
}

// The volume is read every physics step and sent on only when new: a value stored behind the
// board's back, or a mixer put in its place, must still get it.
TEST_F(SoundBoard, TheMixerHearsEveryNewEffectsVolumeAndANewMixerTheCurrentOne) {
    board->SetSfxVolume(0.3f);
    // Reads the volume once so that 0.3 has already been sent; the 0.6 stored next must then be
    // recognised as new.
    board->SfxVolume();
    engine::PlayerPrefs::SetFloat("SFXVolume", 0.6f);
    EXPECT_FLOAT_EQ(board->SfxVolume(), 0.6f);
    EXPECT_FLOAT_EQ(board->carImpact1Source->outputAudioMixerGroup->Gain(), 0.6f);

    board->mixer = std::make_shared<engine::AudioMixer>("Another");
    board->mixer->ExposeParameter("SFXVolume", 1, true);
    // The volume is still 0.6, which only the old mixer has received. Comparing the number alone
    // would skip the send and leave the new mixer without it.
    board->SfxVolume();
    float sent = 0;
    ASSERT_TRUE(board->mixer->GetFloat("SFXVolume", sent));
    EXPECT_FLOAT_EQ(sent, 0.6f);
}

TEST_F(SoundBoard, VariantsComeFromTheirOwnFamily) {
    for (HornType type : {HornType::Car, HornType::Bus, HornType::Truck}) {
        // Silences the horn of the previous pass, so the counts below belong to this type alone.
        board->StopAll();
        board->PlayHorn(type);
        int car = board->carHorn1Source->isPlaying() + board->carHorn2Source->isPlaying();
        int bus = board->busHorn1Source->isPlaying() + board->busHorn2Source->isPlaying();
        int truck = board->truckHorn1Source->isPlaying() + board->truckHorn2Source->isPlaying();
        // The sum is compared with a bool, so the right family must have exactly one horn playing
        // and the others none.
        EXPECT_EQ(car, type == HornType::Car);
        EXPECT_EQ(bus, type == HornType::Bus);
        EXPECT_EQ(truck, type == HornType::Truck);
    }
    // Purchases cycle through the buy sources.
    std::vector<AudioSource*> played;
    for (int i = 0; i < 3; ++i) {
        // Stopping the buy sources first means that only the one started by this purchase is
        // collected. Three purchases give sources 0, 1 and 0, a cycle of two.
        for (AudioSource* s : board->buySourceList) s->Stop();
        board->PlayBuy();
        for (AudioSource* s : board->buySourceList)
            if (s->isPlaying()) played.push_back(s);
    }
    EXPECT_EQ(played, (std::vector<AudioSource*>{board->buySourceList[0], board->buySourceList[1],
                                                  board->buySourceList[0]}));
}

}  // namespace
}  // namespace game::testing
