#pragma once
#include "engine/core/Component.h"

namespace game {

// A trigger volume at a crossroad: flags whether the bike is inside one.
class CrossroadDetector : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
