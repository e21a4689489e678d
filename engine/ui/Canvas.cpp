/*
 * Works out how many screen pixels one layout unit covers and derives the canvas's layout size
 * from that. The screen is read on each call, so a resize needs no notification.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/UISystem.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width() <= 0 || Screen::height() <= 0)
        return 1;
    // Blend in log space so that halving one axis and doubling the other cancel out.
    float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    if (screenMatchMode == ScreenMatchMode::Expand) return std::pow(2.0f, std::min(w, h));
    // For a 1600x600 screen and an 800x600 reference, w is 1 and h is 0: a match of 0.5 gives
    // 2^0.5, about 1.41, while Expand gives 1.
    return std::pow(2.0f, Mathf::LerpUnclamped(w, h, Mathf::Clamp01(matchWidthOrHeight)));
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    // Each path of scaleFactor() yields a positive value, so this does not divide by zero.
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

void Canvas::OnEnable() {
    if (auto* ui = UISystem::Current()) ui->RegisterCanvas(this);
}

void Canvas::OnDisable() {
    if (auto* ui = UISystem::Current()) ui->UnregisterCanvas(this);
}

}  // namespace engine
