#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A label. The string may carry inline tags: <sprite=N> places sprite N of the label's sprite
// sheet, <color=#RRGGBB|#RRGGBBAA|name>…</color> colours a span (spans nest). Any other tag, or
// a malformed one, is shown as written.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    std::string font;         // font name; empty is the default font
    std::string spriteSheet;  // sheet the <sprite=N> tags index
    bool enableAutoSizing = false;  // the font size follows the rectangle
    bool wordWrap = false;          // lines break between words to fit the rectangle's width

    // A span of letters in one colour, or one inline sprite (sprite >= 0, text empty).
    struct Run {
        std::string text;
        int sprite = -1;
        Color color;  // the tag's colour (or the label's), alpha times the label's alpha
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> Runs() const;
    // The letters without any tag (sprites left out).
    std::string PlainText() const;

    // Width of the widest line at the font size, in layout units. Measured by the backend's
    // font when one is installed, else estimated from an average letter width.
    float preferredWidth() const;
    using Measure = std::function<float(const std::vector<Run>& runs, float fontSize)>;
    static void SetMeasure(Measure measure);

    // Letters shown, tags not counted (a sprite counts as one); UTF-8 aware.
    static int VisibleLength(const std::string& markup);
    // The markup cut after `letters` visible letters, keeping every tag before the cut whole.
    static std::string VisiblePrefix(const std::string& markup, int letters);
};

}  // namespace engine
