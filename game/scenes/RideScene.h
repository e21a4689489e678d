#pragma once
#include <string>

#include "engine/data/JsonUtility.h"

namespace engine {
class Scene;
}

namespace game {

// Authored values of a riding scene (scenes/ride.json).
struct RideSceneData {
    std::string checkPointTemplate = "CheckPoint";
    std::string finishLineTemplate = "FinishLine";
    bool useMouse = false;
    float tiltDamping = 30;
};
ENGINE_JSON_RECORD(RideSceneData, checkPointTemplate, finishLineTemplate, useMouse, tiltDamping)

// The riding scenes "map1Day", "map2Day" and "map3Night": the mission catalogue, the input
// controller, the HUD and the run controller (which brings the bike).
class RideScene {
public:
    static inline const std::string kAsset = "scenes/ride";

    static void Register();
    static void Build(engine::Scene& scene, const RideSceneData& data);
    // The weather manager with the place's authored weather lists and the art's material groups.
    static void BuildWeather(engine::Scene& scene);
    // The effect manager with its particle templates; built after the run controller, whose
    // start chooses the weather the effects read.
    static void BuildEffects(engine::Scene& scene);
    // The authored values, or the built-in ones when the asset is missing or malformed.
    static RideSceneData LoadData();
};

}  // namespace game
