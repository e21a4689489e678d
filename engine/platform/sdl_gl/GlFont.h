#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/sdl_gl/GlApi.h"

namespace engine {

// A font with fallbacks for the scripts it lacks, rasterised glyph by glyph into one
// single-channel atlas as texts need them (FreeType), and shaped by HarfBuzz, so joined Arabic
// letters and Devanagari clusters come out as they are written. Lays out runs of already-parsed
// text: letters in one colour, or one inline sprite.
class GlFont {
public:
    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float width = 0, height = 0, bearingX = 0, bearingY = 0;  // pixels at bake size
    };
    // One laid-out glyph, in pixels at the requested size: x right, y up, origin at the first
    // line's baseline. Sprites have `sprite` >= 0 and no atlas rectangle.
    struct Quad {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
        Color color;
        int sprite = -1;
        int line = 0;
    };
    struct Run {
        std::string text;
        int sprite = -1;
        Color color = Color::White();
    };
    struct Layout {
        std::vector<Quad> quads;
        float width = 0, height = 0;  // extent of all lines
        int lines = 1;
        std::vector<float> lineWidths;
    };

    // Fonts tried, in order, for a character the main font lacks (missing files are skipped).
    static const std::vector<std::string>& FallbackFonts();

    GlFont();
    ~GlFont();
    GlFont(const GlFont&) = delete;
    GlFont& operator=(const GlFont&) = delete;

    // Opens the font and its fallbacks; false (logged) when the main font cannot be read. Needs no
    // GL context, so layout works without a window.
    bool Bake(const std::string& path, int pixelSize);
    // Bake, then makes the atlas texture (needs the context).
    bool Load(const std::string& path, int pixelSize);
    // The atlas texture of a baked font (needs the context); false when nothing is baked.
    bool MakeTexture();
    bool loaded() const { return texture_ != 0; }
    bool baked() const;
    GLuint texture() const { return texture_; }
    // Hands glyphs rasterised since the last call to GL; call before drawing what LayOut gave.
    void Upload();

    // Lines break at '\n', and between words (or between ideographs) where a line would grow wider
    // than `maxWidth` (0: no limit); a sprite takes a square of the line height. Characters no font
    // has show as '?'.
    Layout LayOut(const std::vector<Run>& runs, float size, float maxWidth = 0) const;
    Layout LayOut(std::string_view text, float size, Color color) const { return LayOut({{std::string(text), -1, color}}, size); }
    float lineHeight(float size) const { return lineHeight_ * size / static_cast<float>(bakeSize_); }
    float ascender(float size) const { return ascender_ * size / static_cast<float>(bakeSize_); }

private:
    struct Faces;
    // One shaped line segment of one run, appended to `out` at pen position x on line `line`.
    void PlaceLine(std::u32string_view line, const Run& run, float k, float y, float& x, Layout& out) const;
    const Glyph* GlyphOf(int face, unsigned glyphIndex) const;
    Layout Compute(const std::vector<Run>& runs, float size, float maxWidth) const;

    GLuint texture_ = 0;
    int bakeSize_ = 32;
    float lineHeight_ = 32, ascender_ = 24;
    std::unique_ptr<Faces> faces_;
    // The atlas and what is in it; filled lazily by the const layout calls.
    mutable std::unordered_map<std::uint64_t, Glyph> glyphs_;
    mutable std::vector<std::uint8_t> atlas_;
    mutable int penX_ = 1, penY_ = 1, rowH_ = 0;
    mutable bool dirty_ = false;
    mutable std::unordered_map<std::string, Layout> layouts_;
};

}  // namespace engine
