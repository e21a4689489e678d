#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// HTML-style colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex in either case) and the
// common colour names.
class ColorUtility {
public:
    // On failure returns false and leaves `color` as it was.
    static bool TryParseHtmlString(const std::string& text, Color& color);
    // Uppercase hex without '#'; channels are clamped to [0, 1] and rounded to bytes.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
