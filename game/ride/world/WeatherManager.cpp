/*
 * Draws one weather setting for the ride's time of day and pushes it into the global render
 * settings, the materials, the lens flare and the precipitation flags. SetRandomWeather does this
 * and keeps a copy in activeWeather; from then on LateUpdate only re-places the flare around the
 * moving camera. Time of day and location are read from GameStateManager's statics, so they must
 * be set beforehand, and the SceneObjectHolder instance must exist.
 */
#include "game/ride/world/WeatherManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/world/SceneObjectHolder.h"

namespace game {

const std::vector<Weather>& WeatherManager::ListForTimeOfDay() const {
    switch (GameStateManager::timeOfDay) {
        case TimeOfDay::Night: return nightWeatherList;
        case TimeOfDay::Evening: return eveningWeatherList;
        case TimeOfDay::Noon: break;
    }
    // Noon arrives here, as would a value outside the enum.
    return weatherList;
}

const std::vector<engine::MaterialPtr>& WeatherManager::MaterialsForLocation() const {
    switch (GameStateManager::location) {
        case Location::Desert: return affectedMaterialsForDesert;
        case Location::City: return affectedMaterialsForCity;
        case Location::Winter: return affectedMaterialsForWinter;
        case Location::Highway: break;
    }
    return affectedMaterialsForHighway;
}

void WeatherManager::SetRandomWeather() {
    const std::vector<Weather>& list = ListForTimeOfDay();
    // Returns before anything is touched, so sky, tints, flare, flags and activeWeather all keep
    // their values.
    if (list.empty()) {
        engine::Debug::LogWarning("no weather for this time of day; the scene keeps its looks");
        return;
    }
    // The integer Range leaves out its upper bound, so the index stays below size().
    const Weather& w = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    ApplySky(w);
    ApplyTints(w);
    ApplyLensFlare(w);
    ChoosePrecipitation(w);
    activeWeather = w;
}

void WeatherManager::ApplySky(const Weather& w) {
    // The sky camera clears to its sky: a gradient from the horizon's haze up to this colour.
    if (SceneObjectHolder::Instance()->skyCamera)
        if (auto* cam = SceneObjectHolder::Instance()->skyCamera->GetComponent<engine::Camera>())
            cam->backgroundColor = w.bottomColor;
    engine::RenderSettings::skyboxTint = w.bottomColor;
    engine::RenderSettings::fogColor = w.fogColor;
    engine::RenderSettings::ambientLight = w.ambientColor;
}

void WeatherManager::ApplyTints(const Weather& w) {
    // Alpha is fixed at 1 here, while the common and location groups below get the tint's own
    // alpha.
    for (const engine::MaterialPtr& m : affectedMaterialsEchoLogin)
        if (m) m->SetVector("_echoRGBA", {w.diffuseColor.r, w.diffuseColor.g, w.diffuseColor.b, 1});
    // Night keeps the paint bright enough to read under the street lamps and the ambient light;
    // a darker tint left traffic outside the headlight as black shapes.
    const float g = GameStateManager::timeOfDay == TimeOfDay::Noon      ? 0.85f
                    : GameStateManager::timeOfDay == TimeOfDay::Evening ? 0.55f
                                                                        : kNightCarTint;
    for (const engine::MaterialPtr& m : affectedMaterialsCars)
        if (m) m->SetColorMain({g, g, g, 1});
    using Group = const std::vector<engine::MaterialPtr>*;
    // MaterialsForLocation returns a reference to a member list, so the address taken here stays
    // valid through the loop.
    for (Group list : {Group{&affectedMaterialsCommon}, Group{&MaterialsForLocation()}})
        for (const engine::MaterialPtr& m : *list)
            if (m) m->SetColorMain(w.diffuseColor);
}

void WeatherManager::ApplyLensFlare(const Weather& w) {
    if (!lensFlare) lensFlare = SceneObjectHolder::Instance()->lensFlare;
    const bool show = GameStateManager::location != Location::City && w.hasLensFlare;
    // Stored even when there is no flare object, so the flag reflects the weather and location
    // alone.
    GameStateManager::isLensFlareActive = show;
    if (!lensFlare) return;
    lensFlare->SetActive(show);
    if (show) PlaceLensFlare(w.lensFlarePosition);
}

void WeatherManager::PlaceLensFlare(engine::Vector3 position) {
    const engine::Camera* cam = engine::Camera::main();
    // The offset is in world axes and ignores the camera's rotation: a camera at (0, 2, 1000) with
    // offset (-200, 220, 600) puts the flare at (-200, 222, 1600). Both callers check lensFlare
    // first.
    lensFlare->transform()->SetPosition((cam ? cam->transform()->position() : engine::Vector3{}) + position);
}

void WeatherManager::ChoosePrecipitation(const Weather& w) {
    bool rain = false, snow = false;
    // Outside the night case below, one draw in four brings precipitation: snow in Winter, rain
    // elsewhere.
    if (Globals::showWeatherEffects && w.hasWeatherEffects && engine::Random::Range(0, 4) == 0) {
        snow = GameStateManager::location == Location::Winter;
        rain = !snow;
    }
    if (GameStateManager::timeOfDay == TimeOfDay::Night) {
        rain = true;
        snow = false;
    }
    GameStateManager::isRaining = rain;
    GameStateManager::isSnowing = snow;
}

void WeatherManager::LateUpdate() {
    if (!engine::RenderSettings::worldSeen) return;  // the flare is only looked at
    if (lensFlare && lensFlare->activeSelf()) PlaceLensFlare(activeWeather.lensFlarePosition);
}

}  // namespace game
