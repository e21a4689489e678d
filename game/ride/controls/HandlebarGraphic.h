#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

// What both on-screen handlebar widgets share: the thumb and its parent, and the graphic that
// turns with the smoothed steering every physics step. The thumb's parent is moved onto the
// handlebar at the first step and stays unturned, so the thumb slides straight.
class HandlebarGraphic : public engine::Component {
public:
    static constexpr float kTurnDegrees = 15;  // at full lock

    engine::Transform* thumbParentTrans = nullptr;
    engine::Transform* thumbTrans = nullptr;
    engine::Transform* trans = nullptr;
    bool initialized = false;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace game
