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
    static float MeasureWidth(const std::vector<Run>& runs, float fontSize);
    // Line height as a share of the font size, for fitting.
    static constexpr float kLineHeight = 1.17f;

    // What is drawn: the size after auto sizing and the runs with the wrapping breaks, for the
    // rectangle's current size.
    float drawnFontSize() const;
    std::vector<Run> DrawnRuns() const;
    using Measure = std::function<float(const std::vector<Run>& runs, float fontSize)>;
    static void SetMeasure(Measure measure);

    // Letters shown, tags not counted (a sprite counts as one); UTF-8 aware.
    static int VisibleLength(const std::string& markup);
    // The markup cut after `letters` visible letters, keeping every tag before the cut whole.
    static std::string VisiblePrefix(const std::string& markup, int letters);

private:
    // A line break in run `run` at byte `index`: the space there becomes one, or one goes in
    // before the ideograph there.
    struct Break {
        size_t run = 0, index = 0;
        bool insert = false;
    };
    struct Fit {
        std::string text;
        float fontSize = 0, fontSizeMin = 0;
        Vector2 box{};
        bool autoSize = false, wrap = false;
        float size = 0;
        std::vector<Break> breaks;
    };
    const Fit& Fitted() const;
    static std::vector<Break> Wrap(const std::vector<Run>& runs, float size, float width);
    static void ApplyBreaks(std::vector<Run>& runs, const std::vector<Break>& breaks);
    mutable Fit fit_;
};

}  // namespace engine
