/*
 * Intersects the screen rectangles of the enabled masks above an object, and trims a quad and its
 * texture corners to such a rectangle.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectMask::ClipOf(const GameObject* obj, Rect& clip) {
    bool clipped = false;
    for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) {
        const auto* mask = t->gameObject()->GetComponent<RectMask>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const Rect r = RectTransform::ScreenRectOf(t->gameObject());
        if (!clipped) {
            clip = r;
            clipped = true;
            continue;
        }
        const float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
        const float x1 = std::min(clip.x + clip.width, r.x + r.width), y1 = std::min(clip.y + clip.height, r.y + r.height);
        // Masks that do not overlap give a zero-sized rectangle, not a negative one, and the
        // result still counts as clipped, so Cut then rejects every quad.
        clip = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
    }
    return clipped;
}

bool RectMask::Cut(Rect& r, Vector2& uv0, Vector2& uv1, const Rect& clip) {
    if (r.width <= 0 || r.height <= 0) return false;
    const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    const float x1 = std::min(r.x + r.width, clip.x + clip.width), y1 = std::min(r.y + r.height, clip.y + clip.height);
    if (x1 <= x0 || y1 <= y0) return false;
    // Texture units per pixel, taken before r changes: a quad 100 wide with u from 0 to 1, cut to
    // start 25 in, gets u 0.25 there.
    const float du = (uv1.x - uv0.x) / r.width, dv = (uv1.y - uv0.y) / r.height;
    const Vector2 from{uv0.x + (x0 - r.x) * du, uv0.y + (y0 - r.y) * dv};
    const Vector2 to{uv0.x + (x1 - r.x) * du, uv0.y + (y1 - r.y) * dv};
    uv0 = from;
    uv1 = to;
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace engine
