#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Toggle;
}

namespace game {

// Wraps the toggle of its object: `ToggleOn` runs when it is switched on, `ToggleOff` when it is
// switched off (an unset action does nothing).
class ToggleHelper : public engine::Component {
public:
    engine::Toggle* toggle = nullptr;
    std::function<void()> ToggleOn;
    std::function<void()> ToggleOff;

    void Awake() override;

    bool isOn() const;
    // Switched on and highlighted once: switching it on runs ToggleOn, and a toggle that was on
    // already runs it directly.
    void SetToggleOn();
    void SetToggleOff();
};

}  // namespace game
