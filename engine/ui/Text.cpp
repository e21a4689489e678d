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
        if (!v.empty() && *end == '\0' && n >= 0) tag = {TagKind::Sprite, tag.length, static_cast<int>(n), {}};
    } else if (body.rfind("color=", 0) == 0) {
        if (ColorUtility::TryParseHtmlString(Unquote(body.substr(6)), tag.color)) tag.kind = TagKind::ColorOpen;
    }
    return tag;
}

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
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
        if (!onLetter(i, n)) return;
        i += n;
    }
}

}  // namespace

std::vector<Text::Run> Text::Runs() const {
    std::vector<Run> runs;
    std::vector<Color> stack{color};
    auto shown = [this](Color c) {
        c.a *= color.a;
        return c;
    };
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
float EstimateWidth(const std::vector<Text::Run>& runs, float fontSize) {
    constexpr float kLetter = 0.6f;
    float line = 0, widest = 0;
    for (const Text::Run& run : runs) {
        if (run.sprite >= 0) {
            line += fontSize;
            continue;
        }
        for (unsigned char c : run.text) {
            if (c == '\n') {
                widest = std::max(widest, line);
                line = 0;
            } else if ((c & 0xC0) != 0x80) {
                line += kLetter * fontSize;
            }
        }
    }
    return std::max(widest, line);
}
}  // namespace

void Text::SetMeasure(Measure measure) { InstalledMeasure() = std::move(measure); }

float Text::MeasureWidth(const std::vector<Run>& runs, float size) {
    const Measure& measure = InstalledMeasure();
    return measure ? measure(runs, size) : EstimateWidth(runs, size);
}

float Text::preferredWidth() const { return MeasureWidth(Runs(), fontSize); }

}  // namespace engine
