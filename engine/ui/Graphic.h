#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Something the UI draws in its object's rectangle. Raycast targets take pointer events (and
// block what lies below them) while active and enabled.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The colour as drawn: alpha multiplied by the canvas groups above.
    Color drawnColor() const;
    Rect screenRect() const;
    RectTransform* rectTransform() const;
    // Whether a pointer at `screenPos` hits this graphic.
    bool Raycast(Vector2 screenPos) const;
};

}  // namespace engine
