/*
 * Holds the on state and passes its changes to the check graphic, the listeners and the group. Set
 * obeys the group's rule and ignores repeats; SwitchOff skips the rule, which lets the group turn
 * the others off when one comes on.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* g) {
    if (auto* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    // The last one on in a strict group stays on.
    if (!on && isOn_ && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    if (on == isOn_) return;
    isOn_ = on;
    if (graphic) graphic->SetEnabled(on);
    // The others go off first, so with notify set their callbacks run before this one's; isOn_ is
    // already true by then.
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SwitchOff(bool notify) {
    if (!isOn_) return;
    isOn_ = false;
    if (graphic) graphic->SetEnabled(false);
    if (notify) onValueChanged.Invoke(false);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (graphic) graphic->SetEnabled(isOn_);
    if (auto* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnDisable() {
    // The base call clears the pressed state, which this override would otherwise leave set.
    Selectable::OnDisable();
    if (auto* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (auto* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace engine
