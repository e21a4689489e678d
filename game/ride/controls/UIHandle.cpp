/*
 * Trigger events on the widget set the controller's held flag and shift the thumb by the pointer's
 * offset from it.
 */
#include "game/ride/controls/UIHandle.h"

#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "game/ride/controls/InputController.h"

namespace game {

void UIHandle::Start() {
    if (!et) return;
    using engine::EventTriggerType;
    using engine::PointerEventData;
    et->AddListener(EventTriggerType::PointerDown, [this](PointerEventData& e) {
        InputController::Instance()->isHandlebarPressed = true;
        MoveThumb(e.position);
    });
    et->AddListener(EventTriggerType::PointerUp,
                    [](PointerEventData&) { InputController::Instance()->isHandlebarPressed = false; });
    et->AddListener(EventTriggerType::Drag, [this](PointerEventData& e) { MoveThumb(e.position); });
}

// The pointer in the thumb's own rectangle is how far the thumb must move to be under it.
void UIHandle::MoveThumb(engine::Vector2 pointer) {
    engine::Vector2 local{};
    // The thumb stays where it is when the pointer cannot be mapped into its rectangle.
    if (!thumbTrans || !engine::RectTransform::ScreenPointToLocalPointInRectangle(thumbTransRect, pointer, local)) return;
    const engine::Vector3 scale = thumbTrans->localScale();
    engine::Vector3 at = thumbTrans->localPosition();
    // The offset is in the thumb's own units, so its scale converts it to the parent's: an offset
    // of 10 at scale 2 moves the thumb by 20.
    thumbTrans->SetLocalPosition({at.x + local.x * scale.x, at.y + local.y * scale.y, at.z});
}

}  // namespace game
