/*
 * Pointer readings, one per frame, become a sideways tilt in g that follows the pointer while
 * engaged and falls steadily to zero afterwards.
 */
#include "game/ride/controls/MouseTilt.h"

#include <algorithm>
#include <cmath>

namespace game {

void MouseTilt::Reset() {
    known_ = false;
    idle_ = kRestAfter;
    x_ = movedX_ = 0;
    engaged_ = false;
}

void MouseTilt::Update(engine::Vector2 pointer, bool held, float dt, int screenWidth) {
    const bool moved = known_ && !(pointer == last_);
    movedX_ = known_ ? std::fabs(pointer.x - last_.x) : 0;
    known_ = true;
    last_ = pointer;
    idle_ = moved ? 0 : idle_ + dt;
    engaged_ = held || idle_ < kRestAfter;
    if (engaged_) {
        const float across = std::clamp(pointer.x / static_cast<float>(std::max(screenWidth, 1)), 0.0f, 1.0f);
        // A pointer at 0.75 of the width gives (0.75 - 0.5) * 2 * 0.4 = 0.2 g.
        x_ = (across - 0.5f) * 2 * kEdge;
        return;
    }
    const float step = kSettleRate * dt;
    x_ = x_ > 0 ? std::max(0.0f, x_ - step) : std::min(0.0f, x_ + step);
}

}  // namespace game
