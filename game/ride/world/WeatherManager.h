#pragma once
#include <vector>

#include "engine/render/Material.h"
#include "game/common/SingleComponent.h"
#include "game/ride/world/Weather.h"

namespace engine {
class GameObject;
}

namespace game {

// Picks the ride's weather for the time of day and applies it: sky, fog and ambient colours,
// material tints, the sun's lens flare, rain and snow. The lists and material groups are set by
// the scene builder.
class WeatherManager : public SingleComponent<WeatherManager> {
public:
    static constexpr float kNightCarTint = 0.7f;  // the car materials' grey after dark

    std::vector<Weather> weatherList, eveningWeatherList, nightWeatherList;
    std::vector<engine::MaterialPtr> affectedMaterialsCars;       // grey by time of day
    std::vector<engine::MaterialPtr> affectedMaterialsEchoLogin;  // "_echoRGBA" takes the tint
    std::vector<engine::MaterialPtr> affectedMaterialsCommon;     // tinted in every location
    std::vector<engine::MaterialPtr> affectedMaterialsForHighway, affectedMaterialsForDesert,
        affectedMaterialsForCity, affectedMaterialsForWinter;
    Weather activeWeather;
    engine::GameObject* lensFlare = nullptr;  // from SceneObjectHolder when not set

    // Once per ride, when the run controller starts.
    void SetRandomWeather();
    const Weather& GetActiveWeather() const { return activeWeather; }

    void LateUpdate() override;

private:
    const std::vector<Weather>& ListForTimeOfDay() const;
    const std::vector<engine::MaterialPtr>& MaterialsForLocation() const;
    void ApplySky(const Weather& w);
    void ApplyTints(const Weather& w);
    void ApplyLensFlare(const Weather& w);
    // Around the viewer, as far off as the sky: the ride never comes closer.
    void PlaceLensFlare(engine::Vector3 position);
    static void ChoosePrecipitation(const Weather& w);
};

}  // namespace game
