/*
 * Turns pointer positions into a value and the value into anchors. A press or drag becomes a
 * fraction of the slider's screen rectangle, then a value through SetNormalizedValue and Set,
 * which is the one place that stores it, moves the anchors and notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(n))); }

void Slider::Set(float v, bool notify) {
    // The limits may be given in reverse order, so they are sorted before clamping.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, so an edited range or direction shows up; listeners come
    // after it and see the updated anchors.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    auto axis = [vertical](Vector2& v) -> float& { return vertical ? v.y : v.x; };
    if (fillRect) {
        // Reversed at 0.3, the fill spans 0.7 to 1 and the handle sits at 0.7.
        axis(fillRect->anchorMin) = reversed ? 1 - n : 0;
        axis(fillRect->anchorMax) = reversed ? 1 : n;
    }
    if (handleRect) axis(handleRect->anchorMin) = axis(handleRect->anchorMax) = reversed ? 1 - n : n;
}

void Slider::SetFromPointer(Vector2 p) {
    Rect r = RectTransform::ScreenRectOf(gameObject());
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const float len = vertical ? r.height : r.width;
    if (len <= 0) return;
    float n = vertical ? (p.y - r.y) / len : (p.x - r.x) / len;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
