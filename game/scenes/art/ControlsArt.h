#pragma once

namespace game {

// The sprites of the on-screen controls, drawn by code in white so each image's colour tints
// them: a button disc, the steering arrows, throttle, brake and wheelie glyphs, the charge
// ring, the handlebar with its backdrop and its thumb.
class ControlsArt {
public:
    static constexpr const char* kDisc = "ControlDisc";
    static constexpr const char* kRing = "ControlRing";
    static constexpr const char* kArrowLeft = "ControlArrowLeft";
    static constexpr const char* kArrowRight = "ControlArrowRight";
    static constexpr const char* kThrottle = "ControlThrottle";
    static constexpr const char* kBrake = "ControlBrake";
    static constexpr const char* kWheelie = "ControlWheelie";
    static constexpr const char* kHandlebar = "ControlHandlebar";
    static constexpr const char* kThumb = "ControlThumb";
    static constexpr const char* kPill = "ControlPill";  // the handlebar's backdrop

    // Adds them to the sprite library (once; later calls do nothing).
    static void Register();
};

}  // namespace game
