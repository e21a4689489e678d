/*
 * Combines a graphic's own colour and rectangle with what its ancestors impose: group alpha for
 * drawing and mask clipping for hits.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawnColor() const {
    Color c = color;
    c.a *= CanvasGroup::AlphaAt(gameObject());
    return c;
}

Rect Graphic::screenRect() const { return RectTransform::ScreenRectOf(gameObject()); }

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::Raycast(Vector2 screenPos) const {
    if (!raycastTarget || !isActiveAndEnabled() || !screenRect().Contains(screenPos)) return false;
    Rect clip;
    // Without a clip the rectangle test above is enough; with one, the point must lie inside both.
    return !RectMask::ClipOf(gameObject(), clip) || clip.Contains(screenPos);
}

}  // namespace engine
