/*
 * Checks how the weather manager picks a setting for the ride and spreads it over the scene.
 * SetRandomWeather chooses from the list for the current time of day, then sets the fog, ambient
 * light, sky colour, material tints, lens flare and the rain or snow flags. Its inputs and some of
 * its results live in static game and render state, which outlives a test, so the fixture sets
 * that state before each test and restores it afterwards. Where chance decides, the generator is
 * seeded and the results are counted over many rides.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/RenderSettings.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/world/SceneObjectHolder.h"
#include "game/ride/world/WeatherManager.h"

namespace game {
namespace {

using engine::Color;
using engine::MaterialPtr;

MaterialPtr NewMaterial() { return std::make_shared<engine::Material>(); }

// Builds a setting whose colours can be told apart: the shade goes into red for fog, green for
// ambient and blue for bottom, so a colour sent to the wrong place fails the comparison.
// hasLensFlare keeps its default, which is true.
Weather Setting(const char* name, float shade, bool effects) {
    Weather w;
    w.weatherName = name;
    w.fogColor = {shade, 0, 0, 1};
    w.ambientColor = {0, shade, 0, 1};
    w.diffuseColor = {0.9f, 0.8f, shade, 1};
    w.bottomColor = {0, 0, shade, 1};
    w.lensFlarePosition = {-100, 200, 500};
    w.hasWeatherEffects = effects;
    return w;
}

// A riding scene's weather manager with one setting per time of day, its sky camera and flare,
// and one material in each tinted group.
class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed keeps a test's draws independent of the tests that ran before it.
        engine::Random::InitState(3);
        GameStateManager::timeOfDay = TimeOfDay::Noon;
        GameStateManager::location = Location::Highway;
        GameStateManager::isRaining = GameStateManager::isSnowing = GameStateManager::isLensFlareActive = false;
        Globals::showWeatherEffects = true;
        skyCamera = engine::GameObject::Create("SkyCamera")->AddComponent<engine::Camera>();
        flare = engine::GameObject::Create("LensFlare");
        flare->AddComponent<engine::LensFlare>();
        auto* holder = engine::GameObject::Create("SceneObjectHolder")->AddComponent<SceneObjectHolder>();
        holder->skyCamera = skyCamera->gameObject();
        holder->lensFlare = flare;
        weather = engine::GameObject::Create("WeatherManager")->AddComponent<WeatherManager>();
        weather->weatherList = {Setting("noon", 0.9f, true)};
        weather->eveningWeatherList = {Setting("evening", 0.6f, true)};
        // The night setting has its effects switched off, unlike the other two.
        weather->nightWeatherList = {Setting("night", 0.1f, false)};
        weather->affectedMaterialsCars = {car};
        weather->affectedMaterialsEchoLogin = {echo};
        weather->affectedMaterialsCommon = {common};
        weather->affectedMaterialsForHighway = {highway};
        weather->affectedMaterialsForCity = {city};
    }
    void TearDown() override {
        engine::RenderSettings::Reset();
        GameStateManager::timeOfDay = TimeOfDay::Noon;
        GameStateManager::location = Location::Highway;
        GameStateManager::isRaining = GameStateManager::isSnowing = GameStateManager::isLensFlareActive = false;
        Globals::showWeatherEffects = true;
    }

    // Built before SetUp runs, so the engine is there when the game objects are created.
    engine::Engine world;
    engine::Camera* skyCamera = nullptr;
    engine::GameObject* flare = nullptr;
    WeatherManager* weather = nullptr;
    MaterialPtr car = NewMaterial(), echo = NewMaterial(), common = NewMaterial(), highway = NewMaterial(),
                city = NewMaterial();
};

TEST_F(WeatherTest, TheTimeOfDayPicksTheListAndTheCarGrey) {
    struct Case {
        TimeOfDay timeOfDay;
        const char* name;
        float shade, carGrey;
    } cases[] = {{TimeOfDay::Noon, "noon", 0.9f, 0.85f},
                 {TimeOfDay::Evening, "evening", 0.6f, 0.55f},
                 {TimeOfDay::Night, "night", 0.1f, WeatherManager::kNightCarTint}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStateManager::timeOfDay = c.timeOfDay;
        weather->SetRandomWeather();
        EXPECT_EQ(weather->GetActiveWeather().weatherName, c.name);
        EXPECT_EQ(skyCamera->backgroundColor, (Color{0, 0, c.shade, 1}));
        EXPECT_EQ(engine::RenderSettings::fogColor, (Color{c.shade, 0, 0, 1}));
        EXPECT_EQ(engine::RenderSettings::ambientLight, (Color{0, c.shade, 0, 1}));
        EXPECT_EQ(car->color(), (Color{c.carGrey, c.carGrey, c.carGrey, 1}));
        // This group takes the diffuse colour through a shader vector, and its plain colour is not
        // what is checked.
        EXPECT_EQ(echo->GetVector("_echoRGBA"), (engine::Vector4{0.9f, 0.8f, c.shade, 1}));
    }
}

TEST_F(WeatherTest, OnlyTheCommonAndThisLocationsMaterialsTakeTheTint) {
    GameStateManager::location = Location::City;
    weather->SetRandomWeather();
    // The diffuse colour of the noon setting, with its shade of 0.9 as blue.
    const Color tint{0.9f, 0.8f, 0.9f, 1};
    EXPECT_EQ(common->color(), tint);
    EXPECT_EQ(city->color(), tint);
    // White is the colour a new material starts with, so the highway group was not touched.
    EXPECT_EQ(highway->color(), Color::White());
    EXPECT_EQ(car->color(), (Color{0.85f, 0.85f, 0.85f, 1})) << "cars take their grey, not the tint";
}

TEST_F(WeatherTest, TheLensFlareShowsOutsideTheCityOnlyWhenTheSettingHasOne) {
    weather->SetRandomWeather();
    EXPECT_TRUE(GameStateManager::isLensFlareActive);
    EXPECT_TRUE(flare->activeSelf());
    // The manager was never given the flare directly; it comes from the scene object holder.
    EXPECT_EQ(weather->lensFlare, flare);
    // No frame has run and there is no main camera yet, so this is the setting's position as it
    // stands.
    EXPECT_EQ(flare->transform()->position(), (engine::Vector3{-100, 200, 500}));

    weather->weatherList[0].hasLensFlare = false;
    weather->SetRandomWeather();
    EXPECT_FALSE(GameStateManager::isLensFlareActive);
    EXPECT_FALSE(flare->activeSelf());

    weather->weatherList[0].hasLensFlare = true;
    GameStateManager::location = Location::City;
    // Repeated because each call draws anew; the city must stay without a flare whatever is drawn.
    for (int i = 0; i < 3; ++i) {
        weather->SetRandomWeather();
        EXPECT_FALSE(GameStateManager::isLensFlareActive);
        EXPECT_FALSE(flare->activeSelf());
    }
}

TEST_F(WeatherTest, TheFlareKeepsItsPlaceAroundTheViewer) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({2, 1, 3000});
    weather->SetRandomWeather();
    world.Frame(1.0f / 60);
    // The setting's position is an offset from the main camera: -100 + 2, 200 + 1 and 500 + 3000.
    // It is applied when a frame runs, so the flare travels with the viewer.
    EXPECT_EQ(flare->transform()->position(), (engine::Vector3{-98, 201, 3500}));
}

// Counts rainy and snowy rides over many seeds.
struct Precipitation {
    int rain = 0, snow = 0;
};
// Seeds the generator with the ride's number before each draw, so the counts are the same on every
// run and two calls with the same settings agree. It also checks that no ride has rain and snow
// together.
Precipitation RideMany(WeatherManager* weather, int rides) {
    Precipitation p;
    for (int seed = 0; seed < rides; ++seed) {
        engine::Random::InitState(seed);
        weather->SetRandomWeather();
        p.rain += GameStateManager::isRaining;
        p.snow += GameStateManager::isSnowing;
        EXPECT_FALSE(GameStateManager::isRaining && GameStateManager::isSnowing);
    }
    return p;
}

TEST_F(WeatherTest, NightAlwaysRainsAndNeverSnowsEvenInWinterWithEffectsOff) {
    GameStateManager::timeOfDay = TimeOfDay::Night;
    GameStateManager::location = Location::Winter;
    for (bool effects : {false, true}) {
        Globals::showWeatherEffects = effects;
        // Both switches, the player-wide one and the setting's own, are turned together; neither
        // stops the rain at night.
        weather->nightWeatherList[0].hasWeatherEffects = effects;
        const Precipitation p = RideMany(weather, 40);
        EXPECT_EQ(p.rain, 40);
        EXPECT_EQ(p.snow, 0);
    }
}

TEST_F(WeatherTest, WithEffectsOffTheDayIsAlwaysDry) {
    // The noon and evening settings still allow effects, so this switch alone keeps the day dry.
    Globals::showWeatherEffects = false;
    for (TimeOfDay t : {TimeOfDay::Noon, TimeOfDay::Evening})
        for (Location l : {Location::Highway, Location::Winter}) {
            GameStateManager::timeOfDay = t;
            GameStateManager::location = l;
            const Precipitation p = RideMany(weather, 40);
            EXPECT_EQ(p.rain + p.snow, 0);
        }
}

TEST_F(WeatherTest, WithEffectsOnAboutOneDayInFourIsWetSnowingOnlyInWinter) {
    const Precipitation highway = RideMany(weather, 400);
    EXPECT_EQ(highway.snow, 0);
    // A quarter of 400 rides is 100, and 40 either way leaves ample room for chance while still
    // ruling out odds such as one in two.
    EXPECT_GT(highway.rain, 60);
    EXPECT_LT(highway.rain, 140);
    GameStateManager::location = Location::Winter;
    const Precipitation winter = RideMany(weather, 400);
    EXPECT_EQ(winter.rain, 0);
    EXPECT_GT(winter.snow, 60);
    EXPECT_LT(winter.snow, 140);
    // The reverse of the switch test: effects are on for the game, but this one setting refuses
    // them.
    weather->weatherList[0].hasWeatherEffects = false;
    EXPECT_EQ(RideMany(weather, 40).snow, 0) << "a setting without weather effects stays dry";
}

TEST_F(WeatherTest, AnEmptyListLeavesTheSceneAsItIs) {
    weather->eveningWeatherList.clear();
    GameStateManager::timeOfDay = TimeOfDay::Evening;
    // A colour that no setting here uses, so any write to the fog would show.
    engine::RenderSettings::fogColor = {0.3f, 0.3f, 0.3f, 1};
    weather->SetRandomWeather();
    EXPECT_EQ(engine::RenderSettings::fogColor, (Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(car->color(), Color::White());
    // Nothing was picked, so the active weather is still the unnamed default.
    EXPECT_TRUE(weather->GetActiveWeather().weatherName.empty());
}

}  // namespace
}  // namespace game
