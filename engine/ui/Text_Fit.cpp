/*
 * Shrinks the font size in steps of 8% until the measured text fits its rectangle, and remembers
 * the answer together with the inputs it was computed from.
 */
#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

float Text::drawnFontSize() const {
    const RectTransform* rt = rectTransform();
    const Vector2 box = rt ? rt->size() : Vector2{};
    if (fit_.text == text && fit_.fontSize == fontSize && fit_.fontSizeMin == fontSizeMin && fit_.box == box &&
        fit_.autoSize == enableAutoSizing && fit_.wrap == wordWrap && fit_.size > 0)
        return fit_.size;
    fit_ = {text, fontSize, fontSizeMin, box, enableAutoSizing, wordWrap, fontSize};
    if (!enableAutoSizing || !rt || box.x <= 0 || box.y <= 0) return fit_.size;
    const std::vector<Run> runs = Runs();
    // From 36 the sizes tried are 36, 33.12, 30.47 and so on; the floor itself is not measured,
    // but used when nothing larger fits.
    for (float size = fontSize; size > fontSizeMin; size = std::max(fontSizeMin, size * 0.92f)) {
        fit_.size = size;
        const Extent e = MeasureRuns(runs, size, wordWrap ? box.x : 0);
        if (e.width <= box.x + 0.5f && static_cast<float>(e.lines) * kLineHeight * size <= box.y + 0.5f) return size;
    }
    fit_.size = std::min(fontSize, fontSizeMin);
    return fit_.size;
}

}  // namespace engine
