#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Scripts written without spaces may break before any of their letters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// The code point of the UTF-8 sequence at s[i] (its lead byte's bits only when cut short).
char32_t CodePoint(const std::string& s, size_t i, size_t& length) {
    const auto b = static_cast<unsigned char>(s[i]);
    length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (i + length > s.size()) length = 1;
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}

}  // namespace

std::vector<Text::Break> Text::Wrap(const std::vector<Run>& runs, float size, float width) {
    std::vector<Break> breaks;
    const float space = MeasureWidth({{" ", -1, {}}}, size);
    std::vector<Run> word;
    bool lineHasWord = false;
    // Where the next word may go to a new line, and the width the gap takes when it does not.
    bool gap = false;
    float gapWidth = 0;
    Break gapAt;
    float x = 0;
    auto endWord = [&] {
        if (word.empty()) return;
        const float w = MeasureWidth(word, size);
        if (lineHasWord && gap && x + gapWidth + w > width) {
            breaks.push_back(gapAt);
            x = w;
        } else {
            x += (lineHasWord ? gapWidth : 0) + w;
        }
        lineHasWord = true;
        gap = false;
        gapWidth = 0;
        word.clear();
    };
    auto append = [&](const Run& run, const std::string& bytes) {
        if (word.empty() || word.back().sprite >= 0 || !(word.back().color == run.color)) word.push_back({"", -1, run.color});
        word.back().text += bytes;
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (run.sprite >= 0) {
            word.push_back(run);
            continue;
        }
        for (size_t i = 0, n = 0; i < run.text.size(); i += n) {
            const char32_t c = CodePoint(run.text, i, n);
            if (c == U' ') {
                endWord();
                gap = lineHasWord;
                gapWidth = space;
                gapAt = {r, i, false};
            } else if (c == U'\n') {
                endWord();
                x = 0;
                lineHasWord = gap = false;
            } else if (BreaksAnywhere(c)) {
                endWord();
                if (!gap) {
                    gap = lineHasWord;
                    gapWidth = 0;
                    gapAt = {r, i, true};
                }
                append(run, run.text.substr(i, n));
                endWord();
            } else {
                append(run, run.text.substr(i, n));
            }
        }
    }
    endWord();
    return breaks;
}

const Text::Fit& Text::Fitted() const {
    const RectTransform* rt = rectTransform();
    const Vector2 box = rt ? rt->size() : Vector2{};
    if (fit_.text == text && fit_.fontSize == fontSize && fit_.fontSizeMin == fontSizeMin && fit_.box == box &&
        fit_.autoSize == enableAutoSizing && fit_.wrap == wordWrap && fit_.size > 0)
        return fit_;
    fit_ = {text, fontSize, fontSizeMin, box, enableAutoSizing, wordWrap, fontSize, {}};
    if (!rt || box.x <= 0 || box.y <= 0 || (!enableAutoSizing && !wordWrap)) return fit_;
    const std::vector<Run> runs = Runs();
    for (float size = fontSize;; size = std::max(fontSizeMin, size * 0.92f)) {
        fit_.size = size;
        fit_.breaks = wordWrap ? Wrap(runs, size, box.x) : std::vector<Break>{};
        if (!enableAutoSizing || size <= fontSizeMin) break;
        std::vector<Run> drawn = runs;
        ApplyBreaks(drawn, fit_.breaks);
        int lines = 1;
        for (const Run& r : drawn) lines += static_cast<int>(std::count(r.text.begin(), r.text.end(), '\n'));
        if (MeasureWidth(drawn, size) <= box.x + 0.5f && lines * kLineHeight * size <= box.y + 0.5f) break;
    }
    return fit_;
}

float Text::drawnFontSize() const { return Fitted().size; }

void Text::ApplyBreaks(std::vector<Run>& runs, const std::vector<Break>& breaks) {
    // From the back, so that an inserted break leaves the places of those before it alone.
    for (auto b = breaks.rbegin(); b != breaks.rend(); ++b) {
        if (b->run >= runs.size() || b->index >= runs[b->run].text.size()) continue;
        if (b->insert)
            runs[b->run].text.insert(b->index, 1, '\n');
        else
            runs[b->run].text[b->index] = '\n';
    }
}

std::vector<Text::Run> Text::DrawnRuns() const {
    std::vector<Run> runs = Runs();
    ApplyBreaks(runs, Fitted().breaks);
    return runs;
}

}  // namespace engine
