#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/sdl_gl/GlApi.h"

namespace engine {

// A font baked once at start into a single-channel atlas (FreeType rasterises the glyphs).
// Lays out runs of already-parsed text: letters in one colour, or one inline sprite.
class GlFont {
public:
    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float width = 0, height = 0, bearingX = 0, bearingY = 0, advance = 0;  // pixels at bake size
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

    GlFont() = default;
    ~GlFont();
    GlFont(const GlFont&) = delete;
    GlFont& operator=(const GlFont&) = delete;

    // Rasterises printable Latin glyphs into the atlas; false (logged) when the font file
    // cannot be read. Needs no GL context, so layout works without a window.
    bool Bake(const std::string& path, int pixelSize);
    // Bake, then hands the atlas to GL (needs the context).
    bool Load(const std::string& path, int pixelSize);
    bool loaded() const { return texture_ != 0; }
    bool baked() const { return !glyphs_.empty(); }
    GLuint texture() const { return texture_; }

    // Lines break at '\n'; a sprite takes a square of the line height.
    Layout LayOut(const std::vector<Run>& runs, float size) const;
    Layout LayOut(std::string_view text, float size, Color color) const { return LayOut({{std::string(text), -1, color}}, size); }
    float lineHeight(float size) const { return lineHeight_ * size / static_cast<float>(bakeSize_); }
    float ascender(float size) const { return ascender_ * size / static_cast<float>(bakeSize_); }

private:
    const Glyph* Find(char32_t c) const;
    GLuint texture_ = 0;
    int bakeSize_ = 32;
    float lineHeight_ = 32, ascender_ = 24;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::uint8_t> atlas_;
};

}  // namespace engine
