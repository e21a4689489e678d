#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "game/ride/controls/HandlebarGraphic.h"

namespace engine {
class RectTransform;
}

namespace game {

// The on-screen handlebar: a finger or the mouse drags its thumb sideways and the thumb's place
// steers (full lock a quarter of the width from the centre; the thumb stops at 0.4 of it). Only
// the pointer that pressed it steers; the thumb springs back to the centre when let go.
class UIHandlebar : public HandlebarGraphic,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IInitializePotentialDragHandler,
                    public engine::IDragHandler {
public:
    static constexpr float kThumbLimit = 0.4f;   // of the width, each side
    static constexpr float kReturnSeconds = 0.12f;

    engine::RectTransform* uiWidget = nullptr;  // its own widget, for the width

    void Awake() override;
    void OnDisable() override;

    void OnPress(bool pressed, engine::Vector2 pointer);
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(engine::PointerEventData& e) override;

private:
    void UpdateTilt(engine::Vector2 pointer);
    static constexpr int kNoPointer = -1000;
    int pointer_ = kNoPointer;
    engine::Tween thumbReturn_;
};

}  // namespace game
