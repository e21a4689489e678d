#pragma once
#include "engine/core/Math.h"

namespace game {

// Stands in for the accelerometer on a desktop without one: the pointer's place across the
// screen tilts like the device would (the edges give ±0.4 g), but only while the player moves
// it or holds a mouse button. A resting pointer lets the tilt settle back to level.
class MouseTilt {
public:
    static constexpr float kRestAfter = 0.5f;   // seconds without motion that count as resting
    static constexpr float kSettleRate = 1.6f;  // g per second back to level
    static constexpr float kEdge = 0.4f;

    // One frame: the pointer, whether a button holds the tilt, the frame time, the screen width.
    void Update(engine::Vector2 pointer, bool held, float dt, int screenWidth);
    // Forgets the pointer: its next reading counts as no motion (a new ride, a returning window).
    void Reset();

    float x() const { return x_; }              // the stand-in accelerometer x
    bool engaged() const { return engaged_; }   // moving, or held
    float movedX() const { return movedX_; }    // horizontal pixels moved this frame

private:
    bool known_ = false;
    engine::Vector2 last_{};
    float idle_ = kRestAfter;
    float x_ = 0;
    float movedX_ = 0;
    bool engaged_ = false;
};

}  // namespace game
