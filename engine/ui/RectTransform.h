#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// Layout of a UI element inside its parent's rectangle. The anchors are fractions of the parent
// rectangle; the pivot a fraction of this one. The anchored position is the offset of the pivot
// from the anchor reference point and is stored as the transform's local position (x, y), so
// local-position tweens move UI elements too; the local scale scales about the pivot.
// An object of a canvas without a RectTransform fills its parent.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Size in layout units, given the parent's size.
    Vector2 size() const;
    // The rectangle in layout units relative to the pivot (x, y are the bottom-left corner).
    Rect rect() const;
    // The rectangle on screen in pixels (origin bottom left), parent chain and scales applied.
    Rect screenRect() const;
    // Stretches to fill the parent exactly.
    void Stretch();

    // Placement of an object's layout frame on screen.
    struct Frame {
        bool valid = false;       // false when the object is not under a canvas
        Vector2 origin{};         // screen position of the pivot
        Vector2 scale{1, 1};      // screen pixels per layout unit, per axis
        Vector2 size{};           // layout units
        Vector2 pivot{0.5f, 0.5f};
        Rect ScreenRect() const;
        // The rectangle's corners on screen, bottom left first and counter-clockwise, turned by
        // `degrees` (counter-clockwise) about the pivot. Layout ignores a turn; drawing uses it.
        std::array<Vector2, 4> Corners(float degrees) const;
    };
    static Frame FrameOf(const GameObject* obj);
    static Rect ScreenRectOf(const GameObject* obj) { return FrameOf(obj).ScreenRect(); }
    // A screen point in the rectangle's own space (layout units from its pivot, its scale
    // applied); false when the object is not laid out under a canvas.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screenPoint, Vector2& localPoint);
    // The root canvas above (or on) the object, or null.
    static Canvas* RootCanvasOf(const GameObject* obj);
};

}  // namespace engine
