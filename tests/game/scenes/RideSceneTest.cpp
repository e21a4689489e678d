/*
 * Loads riding scenes by name and checks what they hold after a frame or two: the run, the bike,
 * the input, the road and the looks of the weather. The scene tests register the scenes first,
 * then load one, then step frames, and only then search for objects. Choices such as location and
 * game mode go in through static fields of GameStateManager, and the looks come out through static
 * render settings and shared materials. The last test reads the scene's data without loading a
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "game/ride/run/Utility.h"
#include "game/ride/world/WeatherManager.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/ride/world/MapLoop.h"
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
        // The objects are looked up only after two steps, once the load has had frames to take
        // effect.
        Steps(2);
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), name);
        auto* run = engine::GameObject::FindObjectOfType<GameManager>();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run, GameManager::Instance());
        EXPECT_NE(engine::GameObject::FindObjectOfType<InputController>(), nullptr);
        engine::GameObject* bikeObject = engine::GameObject::FindWithTag("Motor");
        ASSERT_NE(bikeObject, nullptr);
        // The bike is reached in two ways, by tag and through the run, and both must lead to the
        // same MotorMover.
        EXPECT_EQ(bikeObject->GetComponent<MotorMover>(), run->motorMover);
        EXPECT_NEAR(bikeObject->transform()->position().x, 1.48092f, 1e-5);
        EXPECT_GT(run->motorMover->GearRatio.size(), 2u);
    }
}

// The first mission rides in the City: its three-lane street, not the last ride's place.
TEST_F(RideSceneBuild, ACareerRideBuildsTheRoadOfItsMission) {
    GameStateManager::gameMode = GameMode::Career;
    // Location and difficulty start at values other than those expected below, so the checks pass
    // only if the mission replaces them.
    GameStateManager::location = Location::Highway;
    GameStateManager::difficultyMode = DifficultyMode::TwoWay;
    RideScene::Register();
    engine::SceneManager::LoadScene("map1Day");
    Steps(2);
    EXPECT_EQ(GameStateManager::location, Location::City);
    EXPECT_EQ(GameStateManager::difficultyMode, DifficultyMode::OneWay);
    MapLoop* road = engine::GameObject::FindObjectOfType<MapLoop>();
    ASSERT_NE(road, nullptr);
    // With lanes 2.96184 wide, the right border is two lanes from x = 0 and the left border one,
    // which makes three lanes.
    EXPECT_NEAR(road->TerrainRightBorder(), 5.92368f, 1e-3);
    EXPECT_NEAR(road->TerrainLeftBorder(), -2.96184f, 1e-3);
}

// The ride's looks come from a weather of the place's night list, and the art's materials show it.
TEST_F(RideSceneBuild, ANightRideTakesItsLooksFromTheWeatherOfItsPlace) {
    GameStateManager::location = Location::Desert;
    RideScene::Register();
    ASSERT_TRUE(Utility::UseScene("map3Night"));
    engine::SceneManager::LoadScene("map3Night");
    Steps(1);
    WeatherManager* weather = WeatherManager::Instance();
    ASSERT_FALSE(weather->nightWeatherList.empty());
    const Weather& w = weather->GetActiveWeather();
    bool fromNightList = false;
    // Weathers are matched by name, and one match anywhere in the list is enough.
    for (const Weather& n : weather->nightWeatherList) fromNightList = fromNightList || n.weatherName == w.weatherName;
    EXPECT_TRUE(fromNightList) << w.weatherName;
    EXPECT_EQ(engine::RenderSettings::fogColor, w.fogColor);
    EXPECT_EQ(engine::RenderSettings::ambientLight, w.ambientColor);
    const float g = WeatherManager::kNightCarTint;
    // The night tint is one grey level used for red, green and blue, with alpha left at 1.
    EXPECT_EQ(ArtMaterials::CarBody()->color(), (engine::Color{g, g, g, 1}));
    EXPECT_EQ(ArtMaterials::Road()->color(), w.diffuseColor);
    EXPECT_EQ(ArtMaterials::Scenery(Location::Desert)->color(), w.diffuseColor);
    EXPECT_TRUE(ArtMaterials::LitWindows()->unlit) << "lit rooms shine after dark";
    EXPECT_TRUE(GameStateManager::isRaining);
    EXPECT_FALSE(GameStateManager::isLensFlareActive);
    engine::GameObject* headlight = GameManager::Instance()->motorMover->spotLight;
    ASSERT_NE(headlight, nullptr);
    EXPECT_TRUE(headlight->activeInHierarchy());
    // Render settings are static and outlive the scene, so the night's fog and ambient light are
    // cleared for whatever runs next.
    engine::RenderSettings::Reset();
}

TEST_F(RideSceneBuild, AMissingSceneAssetGivesTheBuiltInValues) {
    RideSceneData data = RideScene::LoadData();
    EXPECT_FALSE(data.useMouse);
    EXPECT_FLOAT_EQ(data.tiltDamping, 30);
    // With a root that holds no assets, loading must still succeed and give the same damping of 30
    // as before.
    engine::Assets::SetRoot("/nonexistent");
    data = RideScene::LoadData();
    EXPECT_FLOAT_EQ(data.tiltDamping, 30);
    // The asset root is global, so it goes back to the real data directory for later tests.
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
}

}  // namespace
}  // namespace game::testing
