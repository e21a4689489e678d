/*
 * Drives the audio player through a running engine and checks what sounds on each channel. The
 * fixture starts every test with empty preferences, collects debug output in log and offers
 * Playing to list the sources still sounding on a channel. Tests start clips, advance simulated
 * time and then look at the sources, the pool of free ones, the mixer values or the log. The last
 * two go through the playlist and the loading scene, which use the player indirectly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"
#include "engine/data/PrefStore.h"
#include "game/ride/bike/AudioManager.h"
#include "game/scenes/SoundBoardBuilder.h"
#include "game/shell/AudioController.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/PlayListAudioChannelSO.h"

namespace game::testing {
namespace {

using engine::AudioSource;
using Conf = AudioPlayer::AudCommonConf;

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
        // Preferences are wiped before and after each test, so a setting saved by one cannot
        // change the starting state of another.
        engine::PlayerPrefs::DeleteAll();
        engine::Debug::enabled = true;
        engine::Debug::SetSink([this](engine::Debug::Level, const std::string& line) { log.push_back(line); });
        player = AudioPlayer::Ins();
        world.Frame(0.02f);
    }
    void TearDown() override {
        // The sink writes to log through this. Members are destroyed in reverse order, log before
        // world, so the sink must be gone before the engine shuts down and might still report
        // something.
        engine::Debug::SetSink(nullptr);
        engine::Debug::enabled = false;
        engine::PlayerPrefs::DeleteAll();
    }

    std::vector<AudioSource*> Playing(const std::string& channel) {
        std::vector<AudioSource*> out;
        // The result of Find is used without a check, so the channel must exist. The list can also
        // hold entries that have stopped, hence the isPlaying filter.
        for (Audio* a : player->setting.Find(channel)->listCurrentAud)
            if (a->source->isPlaying()) out.push_back(a->source);
        return out;
    }
    static engine::AudioClipPtr Tone(const std::string& name, float seconds) {
        // Each sample is the constant 0.1; the tests depend on a clip's name and length, not on
        // how it sounds.
        return engine::AudioClip::Create(name, seconds, 8000, 1, [](double, int) { return 0.1f; });
    }

    engine::Engine world;
    AudioPlayer* player = nullptr;
    std::vector<std::string> log;
};

TEST_F(AudioPlayerTest, LivesUnderThePersistentRootAndSurvivesSceneLoads) {
    engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Elsewhere");
    world.Frame(0.02f);
    EXPECT_EQ(AudioPlayer::Ins(), player);
    EXPECT_EQ(player->gameObject()->transform()->parent()->gameObject()->name(), "DDOL");
}

TEST_F(AudioPlayerTest, ASecondPlayOfTheSameClipCutsTheFirstUnlessItMayStack) {
    auto click = Tone("click", 0.5f);
    player->PlayAudioClip(click, {.ChannelType = "UI"});
    // Well short of the clip's 0.5 s, so the first play is still sounding when the second arrives.
    // Had it gone on, its time would be about 0.2 instead of near zero.
    world.RunFor(0.2f);
    player->PlayAudioClip(click, {.ChannelType = "UI"});
    ASSERT_EQ(Playing("UI").size(), 1u);
    EXPECT_LT(Playing("UI")[0]->time(), 0.05f);  // restarted from the top

    player->PlayAudioClip(click, {.ChannelType = "UI", .CanStackPlay = true});
    EXPECT_EQ(Playing("UI").size(), 2u);
    // The count stays at two: the request neither adds a source nor cuts the ones already playing.
    player->PlayAudioClip(click, {.ChannelType = "UI", .IgnoreIfPlaying = true});
    EXPECT_EQ(Playing("UI").size(), 2u);
    // A clip with a different name, so its own restart rule could not have silenced the two
    // clicks; StopAll does.
    player->PlayAudioClip(Tone("other", 0.5f), {.ChannelType = "UI", .StopAll = true});
    ASSERT_EQ(Playing("UI").size(), 1u);
    EXPECT_EQ(Playing("UI")[0]->clip->name(), "other");
}

TEST_F(AudioPlayerTest, AOneShotGoesBackToThePoolAfterItsLengthAndReportsIt) {
    int configured = 0, called = 0;
    Conf conf{.ChannelType = "UI"};
    conf.OnComplete = [&] { ++configured; };
    // The completion callback in the configuration and the one passed with the call are separate,
    // and both must fire exactly once.
    player->PlayAudioClip(Tone("pop", 0.3f), conf, [&] { ++called; });
    world.RunFor(0.2f);
    EXPECT_EQ(called, 0);
    // Now 0.4 s in total, past the 0.3 s clip.
    world.RunFor(0.2f);
    EXPECT_EQ(configured, 1);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(player->setting.Find("UI")->listCurrentAud.empty());
    EXPECT_EQ(player->listAvailableAud.size(), 1u);
    // The pooled source is reused rather than a new one made.
    player->PlayAudioClip(Tone("pop", 0.3f), conf);
    EXPECT_TRUE(player->listAvailableAud.empty());
    EXPECT_EQ(player->gameObject()->GetComponents<AudioSource>().size(), 1u);
}

TEST_F(AudioPlayerTest, UnknownChannelsAreReportedAndPlayNothing) {
    player->PlayAudioClip(Tone("x", 0.2f), {.ChannelType = "Nowhere"});
    player->ChangeVol("Nowhere", 0.5f);
    // Exactly two lines, so nothing else was reported since the fixture was set up.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "AUDIO PLAYER => CANNOT FIND TYPE: Nowhere");
    EXPECT_EQ(log[1], "CANNOT FIND TYPE: Nowhere");
    EXPECT_TRUE(player->gameObject()->GetComponents<AudioSource>().empty());
}

TEST_F(AudioPlayerTest, ChannelVolumeInDecibelsUnderTheOneVolumeSetting) {
    AudioSetting::AudioType* bgm = player->setting.Find("BGM");
    float db = 0;
    player->ChangeVol("BGM", 0.5f);
    ASSERT_TRUE(bgm->audioMixer->GetFloat("V_BGM", db));
    // 20 * log10(0.5) = -6.02 dB. Zero has no logarithm, so volume 0 maps to a floor of -80 dB.
    EXPECT_NEAR(db, -6.0206f, 1e-3f);
    player->ChangeVol("BGM", 0);
    bgm->audioMixer->GetFloat("V_BGM", db);
    EXPECT_FLOAT_EQ(db, -80);

    // Puts the channel back to full volume, so the gain read below comes from the music setting
    // alone.
    player->ChangeVol("BGM", 1);
    SoundBoardBuilder::Ensure()->SetMusicVolume(0.4f);
    EXPECT_NEAR(bgm->audioMixerGroup->Gain(), 0.4f, 1e-5f);
}

TEST_F(AudioPlayerTest, AFadeLowersTheVolumeOverThreeQuartersOfASecondThenFrees) {
    bool faded = false;
    // Looping keeps the clip from ending by itself, so only the fade can stop it.
    Conf conf{.ChannelType = "BGM", .Loop = true, .Volume = 0.8f};
    player->PlayAudioClip(Tone("theme", 2), conf);
    // The pointer is still read after the fade: the source returns to the pool and is not
    // destroyed.
    AudioSource* s = Playing("BGM").at(0);
    player->StopEaseAudioClip("theme", conf, engine::Ease::Linear, [&] { faded = true; });
    world.RunFor(0.4f);
    // A linear fade from 0.8 over 0.75 s stands at 0.8 * (1 - 0.4 / 0.75), about 0.37, after 0.4
    // s.
    EXPECT_GT(s->volume, 0.2f);
    EXPECT_LT(s->volume, 0.6f);
    EXPECT_TRUE(s->isPlaying());
    world.RunFor(0.4f);
    EXPECT_TRUE(faded);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(player->setting.Find("BGM")->listCurrentAud.empty());
}

TEST_F(AudioPlayerTest, APlayListWithoutShuffleWrapsInOrder) {
    PlayListAudioChannelSO list;
    list.TypeChannel = "BGM";
    list.Clip = {"buttonClick", "popup", "coin"};
    list.Play();
    std::vector<std::string> heard;
    std::string last;
    // At most four simulated seconds, so a list that stalls fails the comparison below instead of
    // hanging the test.
    for (int i = 0; i < 400 && heard.size() < 4; ++i) {
        world.Frame(0.01f);
        auto playing = Playing("BGM");
        std::string now = playing.empty() ? "" : playing[0]->clip->name();
        // Only a change of name is recorded, since each clip is seen over many frames. The fourth
        // entry proves the wrap to the start.
        if (!now.empty() && now != last) heard.push_back(now);
        last = now;
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"buttonClick", "popup", "coin", "buttonClick"}));
    list.Stop();
    world.RunFor(1);
    EXPECT_TRUE(Playing("BGM").empty());
}

TEST_F(AudioPlayerTest, LoadingARideFadesTheMenuChannelAndLoadingTheMenuKeepsIt) {
    for (const char* name : {"Menu", "map1Day"})
        engine::SceneManager::Register(name, [](engine::Scene& scene) { LoadingScene::Create(scene, true); });
    engine::SceneManager::LoadScene("Menu");
    world.Frame(0.02f);
    AudioController::Ins().PlayBGMMenu();
    ASSERT_EQ(Playing("BGM").size(), 1u);
    LoadingScene::Instance()->LoadMenu();
    // Twice the length of the 0.75 s fade, so a fade begun by LoadMenu would have silenced the
    // music by now.
    world.RunFor(1.5f);
    EXPECT_EQ(Playing("BGM").size(), 1u);
    LoadingScene::Instance()->LoadScene("map1Day");
    world.RunFor(1.5f);
    EXPECT_TRUE(Playing("BGM").empty());
}

}  // namespace
}  // namespace game::testing
