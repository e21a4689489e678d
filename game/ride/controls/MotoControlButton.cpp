/*
 * Pointer events on the bound buttons become calls on the input controller or the bike, and a
 * table of held pointers per button decides when those calls are made. Bind fills the table and
 * adds the listeners; Release empties an entry when an arrow is hidden. OffAllBtn parks the held
 * pointers as suspended without running the up actions, and Resume, reached through ActiveButton,
 * presses again those that are still down. Start has to bind before ActiveButton does anything
 * useful, so started_ holds back the calls from OnEnable and the change listener until then.
 */
#include "game/ride/controls/MotoControlButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UISystem.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/camera/CameraMover.h"
#include "game/ride/controls/ControllerStates.h"
#include "game/ride/controls/InputController.h"

namespace game {

namespace {
using engine::EventTrigger;
using engine::EventTriggerType;

// A null button or one without children is skipped, so callers need no check of their own.
void ShowPressed(EventTrigger* button, bool pressed) {
    engine::Transform* t = button ? button->transform() : nullptr;
    if (t && t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(pressed);
}

// Looked up by tag on every call, so no bike pointer is kept here; the result is null without a
// tagged object, and callers test it.
MotorMover* Bike() {
    engine::GameObject* g = engine::GameObject::FindWithTag("Motor");
    return g ? g->GetComponent<MotorMover>() : nullptr;
}

CameraMover* Camera() {
    MotorMover* bike = Bike();
    return bike ? bike->gameObject()->GetComponentInChildren<CameraMover>(true) : nullptr;
}

InputController* Input() { return InputController::Instance(); }
}  // namespace

void MotoControlButton::Start() {
    Bind(arrowLeft_Left, [] { Input()->OnLeftButtonPressed(); }, [] { Input()->OnLeftButtonReleased(); });
    Bind(arrowRight_Left, [] { Input()->OnRightButtonPressed(); }, [] { Input()->OnRightButtonReleased(); });
    // The brake and throttle buttons feed the controller's left-hand flags. Press and release must
    // name the same side, or the flag raised here would stay set.
    Bind(brakeRight, [] { Input()->OnLeftBrakePressed(); }, [] { Input()->OnLeftBrakeReleased(); });
    Bind(throttleRight, [] { Input()->OnLeftThrottlePressed(); }, [] { Input()->OnLeftThrottleReleased(); });
    Bind(wheelie, [] { if (MotorMover* b = Bike()) b->StartWheelie(); }, [] { if (MotorMover* b = Bike()) b->EndWheelie(); });
    started_ = true;
    ActiveButton();
}

void MotoControlButton::OnEnable() {
    listener_ = ControllerStates::onControlsChanged.AddListener([this] {
        if (started_) ActiveButton();
    });
    // Changes made while this was disabled went unheard, because OnDisable removes the listener,
    // so the buttons are brought up to date here.
    if (started_) ActiveButton();
}

void MotoControlButton::OnDisable() { ControllerStates::onControlsChanged.RemoveListener(listener_); }

// A button goes down with its first pointer and up with its last, so two fingers on one
// button, or a finger sliding off while another holds it, never release it early.
void MotoControlButton::Bind(EventTrigger* button, std::function<void()> down, std::function<void()> up) {
    if (!button) return;
    held_[button].down = down;
    held_[button].up = up;
    button->AddListener(EventTriggerType::PointerDown, [this, button, down](engine::PointerEventData& e) {
        ControllerStates::SetDeviceInHand(ControlDevice::Screen);
        Held& h = held_[button];
        // A new press by the same pointer replaces its suspended one; otherwise Resume would treat
        // it as still waiting.
        h.suspended.erase(e.pointerId);
        const bool first = h.pointers.empty();
        h.pointers.insert(e.pointerId);
        if (!first) return;
        ShowPressed(button, true);
        down();
    });
    button->AddListener(EventTriggerType::PointerUp, [this, button](engine::PointerEventData& e) {
        Held& h = held_[button];
        h.suspended.erase(e.pointerId);
        // A pointer that is not in the set, such as one suspended by OffAllBtn, ends here without
        // an up action. With pointers 0 and 1 down, lifting 0 leaves {1} and returns; lifting 1
        // empties the set and goes on to the up action.
        if (!h.pointers.erase(e.pointerId) || !h.pointers.empty()) return;
        ShowPressed(button, false);
        h.up();
    });
}

void MotoControlButton::Release(EventTrigger* button) {
    auto it = held_.find(button);
    if (it == held_.end()) return;
    it->second.suspended.clear();
    if (it->second.pointers.empty()) return;
    // Cleared before the up action, so the finger's own PointerUp later finds nothing to erase and
    // the action does not run twice.
    it->second.pointers.clear();
    ShowPressed(button, false);
    it->second.up();
}

void MotoControlButton::ActiveButton() {
    const SteeringType shown = ControllerStates::ScreenSteeringType();
    const bool arrows = shown == SteeringType::Buttons;
    for (EventTrigger* arrow : {arrowLeft_Left, arrowRight_Left}) {
        if (!arrow) continue;
        if (!arrows) Release(arrow);
        arrow->gameObject()->SetActive(arrows);
    }
    if (handlebar) handlebar->SetActive(shown == SteeringType::Handlebar);
    Resume();
}

void MotoControlButton::Resume() {
    engine::UISystem* ui = engine::UISystem::Current();
    for (auto& [button, h] : held_) {
        // Suspended pointers of a hidden button are kept, so a later ActiveButton can still resume
        // them.
        if (h.suspended.empty() || !button->gameObject()->activeInHierarchy()) continue;  // still away
        std::set<int> still;
        for (int id : h.suspended)
            if (ui && ui->PressedObject(id) == button->gameObject()) still.insert(id);
        h.suspended.clear();
        if (still.empty()) continue;
        // If another pointer pressed the button in the meantime, its down action has already run
        // and must not run again.
        const bool first = h.pointers.empty();
        h.pointers.insert(still.begin(), still.end());
        if (!first) continue;
        ShowPressed(button, true);
        h.down();
    }
}

// The wheelie button is let go of too: its group hides with the HUD, and a pointer it kept
// would swallow the next press.
void MotoControlButton::OffAllBtn() {
    for (auto& [button, h] : held_) {
        ShowPressed(button, false);
        // Added to the set rather than assigned: a second call finds no held pointers and must not
        // lose those suspended by the first.
        h.suspended.insert(h.pointers.begin(), h.pointers.end());
        h.pointers.clear();
    }
}

void MotoControlButton::HornPointerDown() {
    if (MotorMover* b = Bike()) b->HornPressed();
}
void MotoControlButton::HornPointerUp() {
    if (MotorMover* b = Bike()) b->HornReleased();
}
void MotoControlButton::LookLeftPointerDown() {
    if (CameraMover* c = Camera()) c->LookLeft();
}
void MotoControlButton::LookRightPointerDown() {
    if (CameraMover* c = Camera()) c->LookRight();
}
void MotoControlButton::LookLeftPointerUp() {
    if (CameraMover* c = Camera()) c->LookForward();
}
void MotoControlButton::LookRightPointerUp() {
    if (CameraMover* c = Camera()) c->LookForward();
}

}  // namespace game
