#include "game/ride/controls/UIHandlebar.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ride/controls/InputController.h"

namespace game {

void UIHandlebar::Awake() {
    HandlebarGraphic::Awake();
    if (!uiWidget) uiWidget = GetComponent<engine::RectTransform>();
}

// Hidden while held (the steering type changed): nothing may stay pressed.
void UIHandlebar::OnDisable() {
    if (pointer_ == kNoPointer) return;
    pointer_ = kNoPointer;
    InputController::Instance()->isHandlebarPressed = false;
}

void UIHandlebar::OnPointerDown(engine::PointerEventData& e) {
    if (pointer_ != kNoPointer) return;  // another finger holds it
    pointer_ = e.pointerId;
    ControllerStates::SetDeviceInHand(ControlDevice::Screen);
    OnPress(true, e.position);
}

void UIHandlebar::OnPointerUp(engine::PointerEventData& e) {
    if (e.pointerId != pointer_) return;
    pointer_ = kNoPointer;
    OnPress(false, e.position);
}

void UIHandlebar::OnDrag(engine::PointerEventData& e) {
    if (e.pointerId == pointer_) UpdateTilt(e.position);
}

void UIHandlebar::OnPress(bool pressed, engine::Vector2 pointer) {
    InputController::Instance()->isHandlebarPressed = pressed;
    thumbReturn_.Kill();
    UpdateTilt(pointer);
    if (!pressed && thumbTrans)
        thumbReturn_ = engine::TransformTweens::LocalMoveX(thumbTrans, 0, kReturnSeconds).SetUpdate(true).SetLink(thumbTrans->gameObject());
}

// The thumb goes under the pointer (clamped to the screen), stops at 0.4 of the width, and its
// place across the widget is the steering; the sensitivity scales it like the tilt gain.
void UIHandlebar::UpdateTilt(engine::Vector2 pointer) {
    if (!thumbTrans || !uiWidget) return;
    auto* parent = thumbTrans->parent() ? thumbTrans->parent()->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vector2 screen{std::clamp(pointer.x, 0.0f, static_cast<float>(engine::Screen::width())),
                                 std::clamp(pointer.y, 0.0f, static_cast<float>(engine::Screen::height()))};
    engine::Vector2 local{};
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(parent, screen, local)) return;
    const float w = uiWidget->size().x;
    if (w <= 0) return;
    const float x = std::clamp(local.x, -kThumbLimit * w, kThumbLimit * w);
    engine::Vector3 at = thumbTrans->localPosition();
    at.x = x;
    thumbTrans->SetLocalPosition(at);
    InputController::Instance()->handlebarTilt =
        std::clamp(x * 2 / w * 2 * InputController::SensitivityGain() / 5.0f, -1.0f, 1.0f);
}

}  // namespace game
