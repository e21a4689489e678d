#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Scene;
}

namespace game {

// The garage the menu shows its bike in: a dim workshop corner, a lit turntable and the camera.
struct GarageStand {
    engine::GameObject* camera = nullptr;    // tagged "MainCamera"
    engine::Transform* turntable = nullptr;  // the turning top; the bikes stand on it
    engine::GameObject* frontPivot = nullptr;  // ahead of and behind the bike, for its lens flares
    engine::GameObject* rearPivot = nullptr;
    // Where the camera stands for a close look, the usual view and the whole stand; each looks
    // at `target`.
    engine::Vector3 closePosition, normalPosition, farPosition, target;
};

class GarageStandArt {
public:
    static GarageStand Build(engine::Scene& scene);
};

}  // namespace game
