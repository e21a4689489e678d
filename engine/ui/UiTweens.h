#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

// Tweens of UI components. Each targets the component (Tweens::Kill(component)) and is linked
// to it, so destroying the component or its object kills the tween. A null component gives an
// inactive handle.
class UiTweens {
public:
    static Tween Color(Graphic* g, engine::Color to, float duration);
    static Tween Fade(Graphic* g, float alpha, float duration);
    static Tween Fade(CanvasGroup* g, float alpha, float duration);
    static Tween FillAmount(Image* image, float to, float duration);
    static Tween AnchorPos(RectTransform* rt, Vector2 to, float duration, bool snapping = false);
    static Tween AnchorPosX(RectTransform* rt, float to, float duration, bool snapping = false);
    static Tween AnchorPosY(RectTransform* rt, float to, float duration, bool snapping = false);
    static Tween SizeDelta(RectTransform* rt, Vector2 to, float duration);
    static Tween SizeDeltaY(RectTransform* rt, float to, float duration);
    // Types `to` letter by letter from an empty label (inline tags appear whole).
    static Tween TypeText(Text* text, std::string to, float duration);
};

}  // namespace engine
