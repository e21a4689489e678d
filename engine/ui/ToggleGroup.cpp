/*
 * Keeps the list of registered toggles and switches off the rest when one comes on. It uses
 * SwitchOff for this, so the group's own rule cannot block it.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // ActiveToggles returns a separate list, so callbacks that register or unregister toggles do
    // not invalidate this iteration.
    for (Toggle* t : ActiveToggles()) {
        if (t != on) t->SwitchOff(sendCallback);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : ActiveToggles()) t->SwitchOff(sendCallback);
}

}  // namespace engine
