#pragma once
#include "engine/core/Component.h"

namespace game {

// Turns its object, a windmill's rotor, about the rotor's own vertical axis (its axle).
class WindMillRotator : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 150;

    void Update() override;
};

}  // namespace game
