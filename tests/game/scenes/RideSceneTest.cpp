#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/scenes/RideScene.h"
#include "game/ride/run/RideFixture.h"

namespace game::testing {
namespace {

using RideSceneBuild = RideTest;

TEST_F(RideSceneBuild, EachRidingSceneBuildsTheRunTheBikeAndTheInput) {
    RideScene::Register();
    for (const char* name : {"map1Day", "map2Day", "map3Night"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine::SceneManager::IsRegistered(name));
        engine::SceneManager::LoadScene(name);
        Steps(2);
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), name);
        auto* run = engine::GameObject::FindObjectOfType<GameManager>();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run, GameManager::Instance());
        EXPECT_NE(engine::GameObject::FindObjectOfType<InputController>(), nullptr);
        engine::GameObject* bikeObject = engine::GameObject::FindWithTag("Motor");
        ASSERT_NE(bikeObject, nullptr);
        EXPECT_EQ(bikeObject->GetComponent<MotorMover>(), run->motorMover);
        EXPECT_NEAR(bikeObject->transform()->position().x, 1.48092f, 1e-5);
        EXPECT_GT(run->motorMover->GearRatio.size(), 2u);
    }
}

TEST_F(RideSceneBuild, AMissingSceneAssetGivesTheBuiltInValues) {
    RideSceneData data = RideScene::LoadData();
    EXPECT_FALSE(data.useMouse);
    EXPECT_FLOAT_EQ(data.tiltDamping, 30);
    engine::Assets::SetRoot("/nonexistent");
    data = RideScene::LoadData();
    EXPECT_FLOAT_EQ(data.tiltDamping, 30);
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
}

}  // namespace
}  // namespace game::testing
