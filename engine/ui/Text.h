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
    // The font size shrinks (not below fontSizeMin) until the text fits its rectangle.
    bool enableAutoSizing = false;
    float fontSizeMin = 12;
    // Lines break between words (or between ideographs) so that the text keeps to its width.
    bool wordWrap = false;
    // An edge around the letters (not the sprites) so that they read over any picture; none
    // while its alpha is 0. The width is in layout units.
    Color outlineColor = Color::Clear();
    float outlineWidth = 2;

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

    // The size of laid-out runs: the widest line and the number of lines.
    struct Extent {
        float width = 0;
        int lines = 1;
    };
    // Lays runs out at a font size, in layout units: lines break at '\n' and, with a `maxWidth`
    // above 0, between words or ideographs to keep within it. The backend's font answers when it
    // has installed its measure, else an estimate from an average letter width does.
    using Measure = std::function<Extent(const std::vector<Run>& runs, float fontSize, float maxWidth)>;
    static void SetMeasure(Measure measure);
    static Extent MeasureRuns(const std::vector<Run>& runs, float fontSize, float maxWidth = 0);
    // Width of the widest line at the font size, without wrapping.
    float preferredWidth() const;
    // Line height as a share of the font size, for fitting.
    static constexpr float kLineHeight = 1.17f;
    // The font size drawn: with auto sizing the largest (down to fontSizeMin) at which the text,
    // wrapped when it wraps, fits its rectangle's current size.
    float drawnFontSize() const;

    // Letters shown, tags not counted (a sprite counts as one); UTF-8 aware.
    static int VisibleLength(const std::string& markup);
    // The markup cut after `letters` visible letters, keeping every tag before the cut whole.
    static std::string VisiblePrefix(const std::string& markup, int letters);

private:
    struct Fit {
        std::string text;
        float fontSize = 0, fontSizeMin = 0;
        Vector2 box{};
        bool autoSize = false, wrap = false;
        float size = 0;
    };
    mutable Fit fit_;
};

}  // namespace engine
