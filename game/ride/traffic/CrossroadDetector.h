#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

// A trigger volume at a crossroad: flags whether the bike is inside one.
class CrossroadDetector : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // A crossroad trigger of `size` centred at `localCenter` on a road piece, so it loops with it.
    static CrossroadDetector* Place(engine::Transform* roadPiece, engine::Vector3 localCenter, engine::Vector3 size);
};

}  // namespace game
