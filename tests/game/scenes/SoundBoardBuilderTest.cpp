#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/run/RideFixture.h"
#include "game/ride/run/Utility.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/RideScene.h"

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

}  // namespace
}  // namespace game::testing
