#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundKit.h"
#include "engine/ui/Slider.h"
#include "engine/core/SceneManager.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/run/RideFixture.h"
#include "game/ride/run/Utility.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/RideScene.h"
#include "game/scenes/art/SynthDsp.h"

namespace game::testing {
namespace {

using SoundBoardScenes = RideTest;

TEST_F(SoundBoardScenes, TheBoardOfTheFirstSceneSurvivesEveryLoadAsTheOnlyOne) {
    MenuScene::Register();
    RideScene::Register();
    engine::SceneManager::LoadScene("Menu");
    Steps(2);
    auto boards = engine::GameObject::FindObjectsOfType<AudioManager>();
    ASSERT_EQ(boards.size(), 1u);
    AudioManager* board = boards.front();
    EXPECT_EQ(AudioManager::Instance(), board);
    EXPECT_TRUE(board->menuMusicSource->isPlaying());

    // Starting a ride stops the menu music; the riding scene finds the same board.
    engine::SceneManager::LoadScene(Utility::SelectScene());
    EXPECT_FALSE(board->menuMusicSource->isPlaying());
    Steps(2);
    boards = engine::GameObject::FindObjectsOfType<AudioManager>();
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards.front(), board);
    // The ride's engine loop lives in the riding scene.
    ASSERT_NE(board->motoAud.get(), nullptr);
    EXPECT_TRUE(board->motoAud->isPlaying());

    engine::SceneManager::LoadScene("Menu");
    Steps(2);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_EQ(board->motoAud.get(), nullptr);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<AudioManager>().front(), board);
}

TEST_F(SoundBoardScenes, TheRidesVolumeSliderSetsMusicAndEffectsAndCanSilenceTheEngine) {
    RideScene::Register();
    engine::SceneManager::LoadScene("map2Day");
    GameStateManager::gameState = GameState::Running;
    Run(1);
    MotorMover* bike = GameManager::Instance()->motorMover;
    ASSERT_NE(bike->engineSound, nullptr);
    const auto* voice = bike->engineSound->Find(bike->eventName);
    ASSERT_NE(voice, nullptr);
    EXPECT_GT(voice->volume, 0.3f);

    // On the pause panel, which is hidden until the ride pauses.
    auto* slider = engine::GameObject::FindObjectOfType<engine::Slider>(true);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->name(), "sliderVolume");
    EXPECT_FLOAT_EQ(slider->value(), 0.7f);  // the stored default
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicVolume", -1), 0.4f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SFXVolume", -1), 0.4f);
    slider->SetValue(0);
    Run(3);
    EXPECT_LT(voice->volume, 1e-3f);  // eased all the way down
}

// Level of a clip as heard through its source, over the whole clip or below `lowPassHz`.
float Heard(const engine::AudioSource& s, float lowPassHz = 0) {
    SynthDsp::Biquad low;
    if (lowPassHz > 0) low.LowPass(lowPassHz);
    double energy = 0;
    const std::vector<float>& x = s.clip->samples();
    for (float v : x) {
        const float y = lowPassHz > 0 ? low.Process(v) : v;
        energy += static_cast<double>(y) * y;
    }
    return static_cast<float>(std::sqrt(energy / static_cast<double>(x.size()))) * s.EffectiveGain({});
}

// At night it always rains: the rain and the wind sit under the engine, which leads the mix,
// and the rain leaves the engine's body (below about 800 Hz) to it.
TEST_F(SoundBoardScenes, AtFullThrottleTheEngineLeadsAndTheWeatherSitsUnderIt) {
    RideScene::Register();
    ASSERT_TRUE(Utility::UseScene("map3Night"));
    engine::SceneManager::LoadScene("map3Night");
    engine::Input::SetKey(engine::KeyCode::UpArrow, true);
    Run(5);  // past the countdown and up to speed
    MotorMover* bike = GameManager::Instance()->motorMover;
    ASSERT_TRUE(GameStateManager::isRaining);
    AudioManager* board = AudioManager::Instance();
    ASSERT_TRUE(board->rainSource->isPlaying());
    const engine::AudioSource& engineVoice = *bike->engineSound->Find(bike->eventName)->source.get();
    const float engine = Heard(engineVoice), rain = Heard(*board->rainSource), wind = Heard(*board->motoAud.get());
    EXPECT_GT(engine, 2 * rain) << "rain " << rain << " against the engine's " << engine;
    EXPECT_GT(engine, 2 * wind) << "wind " << wind << " against the engine's " << engine;
    EXPECT_GT(Heard(engineVoice, 800), 10 * Heard(*board->rainSource, 800));
}

}  // namespace
}  // namespace game::testing
