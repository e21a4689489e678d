#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Clips what is drawn under its object to the object's rectangle, and the hit area with it:
// a scrolling list shows the part of a slot that is in view and takes no touch beside it.
class RectMask : public Component {
public:
    // The screen rectangle the masks above `obj` (its own included) leave; false when none clips it.
    static bool ClipOf(const GameObject* obj, Rect& clip);
    // `r` cut down to `clip`, its texture corners `uv0` (bottom left) … `uv1` (top right) with it;
    // false when nothing is left.
    static bool Cut(Rect& r, Vector2& uv0, Vector2& uv1, const Rect& clip);
};

}  // namespace engine
