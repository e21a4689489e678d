#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class MotorMover;

// The wheelie charge around the wheelie button: a three-quarter ring filled to the charge,
// gold while it refills, green once a wheelie is ready, pink while wheeling.
class WheelieChargeGauge : public engine::Component {
public:
    static constexpr float kRing = 0.75f;  // fill of a full charge

    engine::Image* gauge = nullptr;
    engine::Color charging{1, 0.78f, 0.2f, 1};
    engine::Color charged{0.3f, 0.95f, 0.55f, 1};
    engine::Color wheeling{1, 0.5882f, 1, 1};

    void Update() override;

private:
    engine::Ref<MotorMover> bike_;
};

}  // namespace game
