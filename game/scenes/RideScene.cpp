/*
 * Registers the riding scenes and assembles one from two sources: authored values read from JSON,
 * and the mode, location and time of day held in GameStateManager. Build works in a fixed order,
 * since the mission or mode settles the road, the road and weather are made for the resulting
 * location, and the effects come after the run controller. The scene's objects are created inside
 * one AwakeBatch.
 */
#include "game/scenes/RideScene.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"
#include "game/modes/MissionManager.h"
#include "game/modes/FinishLine.h"
#include "game/modes/HudBuilder.h"
#include "game/modes/HudData.h"
#include "game/ride/camera/EffectManager.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/world/WeatherData.h"
#include "game/ride/world/WeatherManager.h"
#include "game/scenes/SoundBoardBuilder.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/EffectArt.h"
#include "game/scenes/art/RideArt.h"
#include "game/ride/traffic/TrafficManager.h"

namespace game {

// The scene's name is not passed on, so all three names build in the same way and differ only
// through the state in GameStateManager, which must be set before the load. LoadData() runs inside
// the callback, so the values are read afresh each time a scene is built.
void RideScene::Register() {
    for (const char* name : {"map1Day", "map2Day", "map3Night"})
        engine::SceneManager::Register(name, [](engine::Scene& scene) { Build(scene, LoadData()); });
}

RideSceneData RideScene::LoadData() {
    // Starts out with the member initialisers of RideSceneData, so a failed read costs a warning
    // and not the scene.
    RideSceneData data;
    if (!engine::JsonUtility::FromJsonOverwrite(engine::Assets::LoadJson(kAsset), data))
        engine::Debug::LogWarning("riding scene data '" + kAsset + "' unusable; using built-in values");
    return data;
}

void RideScene::BuildWeather(engine::Scene& scene) {
    // Reads the current location, so Build calls this only after the mission or mode has been
    // applied.
    const WeatherData lists = WeatherData::Load(GameStateManager::location);
    engine::GameObject::Create("WeatherManager", &scene)->AddComponentWith<WeatherManager>([&](WeatherManager& w) {
        w.weatherList = lists.weatherList;
        w.eveningWeatherList = lists.eveningWeatherList;
        w.nightWeatherList = lists.nightWeatherList;
        w.affectedMaterialsCars = ArtMaterials::CarMaterials();
        w.affectedMaterialsCommon = ArtMaterials::CommonMaterials();
        // The groups of all four locations are assigned, not just that of the current ride.
        w.affectedMaterialsForHighway = ArtMaterials::LocationMaterials(Location::Highway);
        w.affectedMaterialsForDesert = ArtMaterials::LocationMaterials(Location::Desert);
        w.affectedMaterialsForCity = ArtMaterials::LocationMaterials(Location::City);
        w.affectedMaterialsForWinter = ArtMaterials::LocationMaterials(Location::Winter);
    });
}

void RideScene::Build(engine::Scene& scene, const RideSceneData& data) {
    SoundBoardBuilder::Ensure();
    // Lives until Build returns and so spans each object created below; it has to stay ahead of
    // the first Create call.
    engine::Engine::AwakeBatch batch;
    // Needed before the road, because a career ride asks it for the selected mission. Other modes
    // take the road from the mode alone.
    MissionManager* missions = engine::GameObject::Create("MissionManager", &scene)->AddComponent<MissionManager>();
    // The road is built for the place of the ride, which a career mission sets.
    if (GameStateManager::gameMode == GameMode::Career)
        GameManager::ApplyMissionRoad(missions->GetSelectedMission());
    else
        GameManager::ApplyModeRoad(GameStateManager::gameMode);
    // The segment name and location are read here, so this must follow the Apply call above or the
    // road would be built for the previous ride.
    RideArt::Build(scene, RoadLayout::FromSegment(GameManager::TrafficSegmentName(), GameStateManager::location),
                   GameStateManager::timeOfDay);
    BuildWeather(scene);
    engine::GameObject::Create("InputController", &scene)->AddComponentWith<InputController>([&](InputController& c) {
        c.useMouse = data.useMouse;
        c.tiltDamping = data.tiltDamping;
    });
    HudBuilder::Build(scene, HudData::Load());
    engine::GameObject::Create("TrafficManager", &scene)->AddComponent<TrafficManager>();
    engine::GameObject::Create("GameManager", &scene)->AddComponentWith<GameManager>([&](GameManager& gm) {
        // Checkpoint markers only mark a position for now; the finish line brings its effects.
        gm.checkPointTemplate = engine::Prefab(data.checkPointTemplate, [](engine::GameObject&) {});
        // The authored data supplies only the template's name; what it contains comes from
        // FinishLine::Build.
        gm.finishLineTemplate = engine::Prefab(data.finishLineTemplate, FinishLine::Build);
    });
    // After the run controller, so the weather is chosen when the effects start.
    BuildEffects(scene);
}

void RideScene::BuildEffects(engine::Scene& scene) {
    engine::GameObject* root = engine::GameObject::Create("EffectManager", &scene);
    root->AddComponentWith<EffectManager>([&](EffectManager& e) {
        e.rainTemplate = EffectArt::RainVolume();
        e.cameraRainLensTemplate = EffectArt::RainLens();
        e.snowTemplate = EffectArt::SnowVolume();
        // Unlike the templates above, the sparks and streaks are built under this object's
        // transform, so the root has to exist first.
        e.scrapeEffect = EffectArt::BuildSparks(root->transform());
        e.speedEffect = EffectArt::BuildSpeedStreaks(root->transform());
    });
}

}  // namespace game
