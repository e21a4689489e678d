/*
 * Picks a window's opening rectangle by raising the request to the least size, shrinking it if it
 * overflows the usable area, and centring the result.
 */
#include "engine/platform/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowFit::Area WindowFit::Place(int width, int height, Area usable) {
    width = std::max(width, kMinWidth);
    height = std::max(height, kMinHeight);
    if (usable.width <= 0 || usable.height <= 0) return {usable.x, usable.y, width, height};
    if (width > usable.width || height > usable.height) {
        // The tighter side sets one factor for both, which keeps the shape: 1280 x 720 on 1024 x
        // 768 gives k = 0.72, hence 922 x 518, placed 51 across and 125 down.
        const float k = std::min(kShareOfDisplay * static_cast<float>(usable.width) / static_cast<float>(width),
                                 kShareOfDisplay * static_cast<float>(usable.height) / static_cast<float>(height));
        width = static_cast<int>(std::lround(static_cast<float>(width) * k));
        height = static_cast<int>(std::lround(static_cast<float>(height) * k));
        // A display smaller than the least size still gets the whole window on it.
        width = std::min(std::max(width, kMinWidth), usable.width);
        height = std::min(std::max(height, kMinHeight), usable.height);
    }
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

}  // namespace engine
