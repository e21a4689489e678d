/*
 * Turns the change event of a toggle into one of two actions; until Awake has found a toggle, the
 * other methods do nothing.
 */
#include "game/progress/ToggleHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace game {

void ToggleHelper::Awake() {
    toggle = GetComponent<engine::Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.AddListener([this](bool on) {
        // The action is picked at the moment of change, so it may be set or replaced after Awake.
        const std::function<void()>& action = on ? ToggleOn : ToggleOff;
        if (action) action();
    });
}

bool ToggleHelper::isOn() const { return toggle && toggle->isOn(); }

void ToggleHelper::SetToggleOn() {
    if (!toggle) return;
    if (!toggle->isOn())
        toggle->SetIsOn(true);
    else if (ToggleOn)
        ToggleOn();
}

void ToggleHelper::SetToggleOff() {
    if (toggle) toggle->SetIsOn(false);
}

}  // namespace game
