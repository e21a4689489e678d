#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite drawn in the rectangle. Filled images show only `fillAmount` of it, growing from
// `fillOrigin` (for Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; radial: the
// starting edge, clockwise or not).
class Image : public Graphic {
public:
    std::string sprite;  // sprite name; empty draws a plain rectangle in `color`
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float v);

    // The part of the rectangle a linear fill covers, as fractions of the rectangle
    // (x, y, width, height); the whole rectangle for other types and for radial fills.
    Rect filledFraction() const;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
