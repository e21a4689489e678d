#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ride/run/RideTypes.h"
#include "game/scenes/art/RoadArt.h"

namespace engine {
class Scene;
}

namespace game {

// The looks of a riding scene: the main and sky cameras with the shake, the sun and its lens
// flare, fog for the time of day (the weather colours sky, fog and ambient light), the head body
// for the crash camera, and the two road pieces that leapfrog along the ride (children of
// "Road", which stays at the origin).
class RideArt {
public:
    struct Built {
        engine::GameObject* mainCamera = nullptr;
        engine::GameObject* skyCamera = nullptr;
        engine::GameObject* sun = nullptr;
        engine::GameObject* lensFlare = nullptr;
        engine::GameObject* head = nullptr;
        std::vector<engine::GameObject*> roadPieces;  // each with its "end" marker
    };
    static Built Build(engine::Scene& scene, const RoadLayout& layout, TimeOfDay timeOfDay);
};

}  // namespace game
