#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MotoControlButton;

// Builds the riding screen's on-screen controls into the HUD's two bottom control groups: the
// steering arrows and the handlebar on the left (for the left thumb), throttle, brake and the
// wheelie button with its charge ring on the right, clear of the dials and the read-outs.
// `host` carries the MotoControlButton that drives them.
class ControlsBuilder {
public:
    // Layout units (1280 x 720 reference) of each group's rectangle: the left one from the
    // bottom-left corner, the right one from the bottom-right corner, both centred there.
    static constexpr float kLeftX = 215, kLeftY = 100, kLeftW = 420, kLeftH = 170;
    static constexpr float kRightX = -160, kRightY = 335, kRightW = 300, kRightH = 330;

    static MotoControlButton* Build(engine::GameObject* host, engine::GameObject* left, engine::GameObject* right);
};

}  // namespace game
