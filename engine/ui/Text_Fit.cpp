#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

std::vector<Text::Break> Text::Wrap(const std::vector<Run>& runs, float size, float width) {
    std::vector<Break> breaks;
    const float space = MeasureWidth({{" ", -1, {}}}, size);
    std::vector<Run> word;
    bool gap = false, lineHasWord = false;
    Break gapAt;
    float x = 0;
    auto endWord = [&] {
        if (word.empty()) return;
        const float w = MeasureWidth(word, size);
        if (lineHasWord && gap && x + space + w > width) {
            breaks.push_back(gapAt);
            x = w;
        } else {
            x += (lineHasWord ? space : 0) + w;
        }
        lineHasWord = true;
        gap = false;
        word.clear();
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (run.sprite >= 0) {
            word.push_back(run);
            continue;
        }
        for (size_t i = 0; i < run.text.size(); ++i) {
            const char c = run.text[i];
            if (c == ' ') {
                endWord();
                gap = lineHasWord;
                gapAt = {r, i};
            } else if (c == '\n') {
                endWord();
                x = 0;
                lineHasWord = gap = false;
            } else {
                if (word.empty() || word.back().sprite >= 0 || !(word.back().color == run.color))
                    word.push_back({"", -1, run.color});
                word.back().text += c;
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
    for (const Break& b : breaks)
        if (b.run < runs.size() && b.index < runs[b.run].text.size()) runs[b.run].text[b.index] = '\n';
}

std::vector<Text::Run> Text::DrawnRuns() const {
    std::vector<Run> runs = Runs();
    ApplyBreaks(runs, Fitted().breaks);
    return runs;
}

}  // namespace engine
