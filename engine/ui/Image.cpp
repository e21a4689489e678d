/*
 * Limits the fill amount and converts it into the covered part of the rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float v) { fillAmount_ = std::clamp(v, 0.0f, 1.0f); }

Rect Image::filledFraction() const {
    if (type != ImageType::Filled) return {0, 0, 1, 1};
    const float f = fillAmount_;
    // At 0.25, origin 1 covers x from 0.75 to 1; other origins cover 0 to 0.25.
    if (fillMethod == FillMethod::Horizontal) return fillOrigin == 1 ? Rect{1 - f, 0, f, 1} : Rect{0, 0, f, 1};
    if (fillMethod == FillMethod::Vertical) return fillOrigin == 1 ? Rect{0, 1 - f, 1, f} : Rect{0, 0, 1, f};
    return {0, 0, 1, 1};
}

}  // namespace engine
