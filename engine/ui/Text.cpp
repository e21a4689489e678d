/*
 * Splits inline markup into coloured letter runs and sprites, counts or cuts it by visible
 * letters, and measures the runs. Walk drives all the markup readers, so they agree on what is a
 * tag and what is shown as text; its callbacks return false to stop early. Measuring goes through
 * one shared function if it has been installed, and otherwise estimates widths from the font size.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>

#include "engine/data/ColorUtility.h"

namespace engine {

namespace {

enum class TagKind { None, Sprite, ColorOpen, ColorClose };

struct Tag {
    TagKind kind = TagKind::None;
    size_t length = 0;
    int sprite = -1;
    Color color;
};

std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads a known tag starting at `pos` ('<'); kind None when the text there is not one.
Tag ReadTag(const std::string& s, size_t pos) {
    Tag tag;
    size_t close = s.find('>', pos);
    if (close == std::string::npos) return tag;
    const std::string body = s.substr(pos + 1, close - pos - 1);
    tag.length = close - pos + 1;
    if (body == "/color") {
        tag.kind = TagKind::ColorClose;
    } else if (body.rfind("sprite=", 0) == 0) {
        const std::string v = Unquote(body.substr(7));
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        // The whole value must be a number: "3" passes, while "3x", "-1" and an empty value leave
        // kind None and so appear as plain text.
        if (!v.empty() && *end == '\0' && n >= 0) tag = {TagKind::Sprite, tag.length, static_cast<int>(n), {}};
    } else if (body.rfind("color=", 0) == 0) {
        if (ColorUtility::TryParseHtmlString(Unquote(body.substr(6)), tag.color)) tag.kind = TagKind::ColorOpen;
    }
    return tag;
}

// Judges by the lead byte alone; a stray continuation byte counts as one letter, so a walk over
// malformed text still moves forward.
size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Walks the markup: `onTag` for each known tag, `onLetter` for each visible letter (its bytes).
template <class OnTag, class OnLetter>
void Walk(const std::string& s, OnTag onTag, OnLetter onLetter) {
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            Tag tag = ReadTag(s, i);
            if (tag.kind != TagKind::None) {
                if (!onTag(tag, i)) return;
                i += tag.length;
                continue;
            }
        }
        // Capped at what remains, so a character cut off at the end of the string is not read past
        // it.
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
        if (!onLetter(i, n)) return;
        i += n;
    }
}

}  // namespace

std::vector<Text::Run> Text::Runs() const {
    std::vector<Run> runs;
    // The label's own colour stays at the bottom and is never popped, so an unmatched closing tag
    // leaves the colour as it was.
    std::vector<Color> stack{color};
    auto shown = [this](Color c) {
        c.a *= color.a;
        return c;
    };
    // The base colour is returned unscaled, since it holds the label's alpha already; an alpha of
    // 0.5 would otherwise become 0.25.
    auto current = [&] { return stack.size() == 1 ? color : shown(stack.back()); };
    Walk(
        text,
        [&](const Tag& tag, size_t) {
            if (tag.kind == TagKind::ColorOpen) stack.push_back(tag.color);
            if (tag.kind == TagKind::ColorClose && stack.size() > 1) stack.pop_back();
            if (tag.kind == TagKind::Sprite) runs.push_back({"", tag.sprite, current()});
            return true;
        },
        [&](size_t at, size_t n) {
            Color c = current();
            // A letter joins the last run only if that run is letters of the same colour, so tags
            // that change nothing do not split the text.
            if (runs.empty() || runs.back().sprite >= 0 || !(runs.back().color == c)) runs.push_back({"", -1, c});
            runs.back().text.append(text, at, n);
            return true;
        });
    return runs;
}

std::string Text::PlainText() const {
    std::string out;
    for (const Run& r : Runs()) out += r.text;
    return out;
}

int Text::VisibleLength(const std::string& markup) {
    int count = 0;
    Walk(
        markup,
        [&](const Tag& tag, size_t) {
            count += tag.kind == TagKind::Sprite;
            return true;
        },
        [&](size_t, size_t) {
            ++count;
            return true;
        });
    return count;
}

// The callbacks move end past each accepted letter or tag and stop at the first letter or sprite
// beyond the limit. Colour tags cost nothing, so those directly after the last counted letter are
// kept too, and a limit of 0 still keeps leading ones.
std::string Text::VisiblePrefix(const std::string& markup, int letters) {
    size_t end = 0;
    int count = 0;
    Walk(
        markup,
        [&](const Tag& tag, size_t at) {
            if (tag.kind == TagKind::Sprite) {
                if (count >= letters) return false;
                ++count;
            }
            end = at + tag.length;
            return true;
        },
        [&](size_t at, size_t n) {
            if (count >= letters) return false;
            ++count;
            end = at + n;
            return true;
        });
    return markup.substr(0, end);
}

}  // namespace engine

namespace engine {

namespace {
Text::Measure& InstalledMeasure() {
    static Text::Measure measure;
    return measure;
}

// DejaVu Sans averages a little over half an em per letter; a sprite is one em square.
constexpr float kLetter = 0.6f;

// Scripts written without spaces may break before any of their letters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// The estimate: every letter as wide, words kept whole, lines filled greedily.
Text::Extent EstimateLayout(const std::vector<Text::Run>& runs, float fontSize, float maxWidth) {
    Text::Extent out;
    const float letter = kLetter * fontSize;
    // Here line is the width placed so far, word the unbroken piece being gathered, and gap the
    // spaces waiting between them.
    float line = 0, word = 0, gap = 0;
    auto endWord = [&] {
        if (word <= 0) return;
        // At font size 10 a letter is 6 wide: with a limit of 40, two words of 3 letters need 18 +
        // 6 + 18 = 42, so the second starts a new line and the gap is dropped. A word wider than
        // the limit is still placed whole.
        if (maxWidth > 0 && line > 0 && line + gap + word > maxWidth) {
            out.width = std::max(out.width, line);
            ++out.lines;
            line = word;
        } else {
            line += (line > 0 ? gap : 0) + word;
        }
        word = gap = 0;
    };
    for (const Text::Run& run : runs) {
        if (run.sprite >= 0) {
            word += fontSize;
            continue;
        }
        for (size_t i = 0; i < run.text.size();) {
            const auto b = static_cast<unsigned char>(run.text[i]);
            const size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            // Keeps the payload bits of the lead byte, such as 0x7F >> 3 = 0x0F for a 3-byte
            // letter; each later byte adds 6 bits.
            char32_t c = n == 1 ? b : b & (0x7F >> n);
            for (size_t k = 1; k < n && i + k < run.text.size(); ++k)
                c = (c << 6) | (static_cast<unsigned char>(run.text[i + k]) & 0x3F);
            i += n;
            if (c == U'\n') {
                endWord();
                out.width = std::max(out.width, line);
                ++out.lines;
                line = 0;
            } else if (c == U' ') {
                endWord();
                gap += letter;
            } else if (BreaksAnywhere(c)) {
                endWord();
                word = letter;
                endWord();
            } else {
                word += letter;
            }
        }
    }
    // The last word may have no space or newline after it, so it is placed here.
    endWord();
    out.width = std::max(out.width, line);
    return out;
}
}  // namespace

void Text::SetMeasure(Measure measure) { InstalledMeasure() = std::move(measure); }

Text::Extent Text::MeasureRuns(const std::vector<Run>& runs, float size, float maxWidth) {
    const Measure& measure = InstalledMeasure();
    return measure ? measure(runs, size, maxWidth) : EstimateLayout(runs, size, maxWidth);
}

float Text::preferredWidth() const { return MeasureRuns(Runs(), fontSize).width; }

}  // namespace engine
