#include "engine/platform/sdl_gl/GlFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>

#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr int kAtlasSize = 1024;

// Decodes one UTF-8 sequence at s[i] and moves i past it; bad bytes read as '?'.
char32_t NextCodepoint(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return U'?';
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'?';
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

}  // namespace

GlFont::~GlFont() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool GlFont::Bake(const std::string& path, int pixelSize) {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        Debug::LogError("Font: FreeType did not start");
        return false;
    }
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        Debug::LogError("Font: cannot read " + path);
        FT_Done_FreeType(lib);
        return false;
    }
    bakeSize_ = pixelSize;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    lineHeight_ = static_cast<float>(face->size->metrics.height) / 64.0f;
    ascender_ = static_cast<float>(face->size->metrics.ascender) / 64.0f;

    glyphs_.clear();
    std::vector<std::uint8_t>& atlas = atlas_;
    atlas.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    int penX = 1, penY = 1, rowH = 0;
    auto bake = [&](char32_t c) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) return;
        FT_GlyphSlot g = face->glyph;
        int w = static_cast<int>(g->bitmap.width), h = static_cast<int>(g->bitmap.rows);
        if (penX + w + 1 >= kAtlasSize) {
            penX = 1;
            penY += rowH + 1;
            rowH = 0;
        }
        if (penY + h + 1 >= kAtlasSize) return;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                atlas[static_cast<std::size_t>(penY + y) * kAtlasSize + penX + x] =
                    g->bitmap.buffer[y * g->bitmap.pitch + x];
        Glyph gl;
        float inv = 1.0f / kAtlasSize;
        gl.u0 = static_cast<float>(penX) * inv;
        gl.v0 = static_cast<float>(penY) * inv;
        gl.u1 = static_cast<float>(penX + w) * inv;
        gl.v1 = static_cast<float>(penY + h) * inv;
        gl.width = static_cast<float>(w);
        gl.height = static_cast<float>(h);
        gl.bearingX = static_cast<float>(g->bitmap_left);
        gl.bearingY = static_cast<float>(g->bitmap_top);
        gl.advance = static_cast<float>(g->advance.x) / 64.0f;
        glyphs_[c] = gl;
        penX += w + 1;
        rowH = std::max(rowH, h);
    };
    for (char32_t c = 32; c < 127; ++c) bake(c);
    for (char32_t c = 160; c < 384; ++c) bake(c);
    for (char32_t c : {U'€', U'•', U'…', U'–', U'—', U'“', U'”', U'‘', U'’', U'★', U'→', U'←'}) bake(c);
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return !glyphs_.empty();
}

bool GlFont::Load(const std::string& path, int pixelSize) {
    if (!Bake(path, pixelSize)) return false;
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, atlas_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    atlas_.clear();  // on the GPU now
    atlas_.shrink_to_fit();
    return true;
}

const GlFont::Glyph* GlFont::Find(char32_t c) const {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find(U'?');
    return it != glyphs_.end() ? &it->second : nullptr;
}

GlFont::Layout GlFont::LayOut(const std::vector<Run>& runs, float size) const {
    Layout out;
    float k = size / static_cast<float>(bakeSize_);
    float x = 0, y = 0, lineH = lineHeight_ * k;
    for (const Run& run : runs) {
        if (run.sprite >= 0) {
            float s = size * 0.9f;
            out.quads.push_back({x, y - size * 0.2f, x + s, y - size * 0.2f + s, 0, 0, 0, 0, run.color, run.sprite, out.lines - 1});
            x += s + size * 0.1f;
            continue;
        }
        std::string_view text = run.text;
        for (std::size_t i = 0; i < text.size();) {
            char32_t c = NextCodepoint(text, i);
            if (c == U'\n') {
                out.lineWidths.push_back(x);
                out.width = std::max(out.width, x);
                x = 0;
                y -= lineH;
                ++out.lines;
                continue;
            }
            const Glyph* g = Find(c);
            if (!g) continue;
            if (g->width > 0) {
                float x0 = x + g->bearingX * k, y1 = y + g->bearingY * k;
                out.quads.push_back(
                    {x0, y1 - g->height * k, x0 + g->width * k, y1, g->u0, g->v1, g->u1, g->v0, run.color, -1, out.lines - 1});
            }
            x += g->advance * k;
        }
    }
    out.lineWidths.push_back(x);
    out.width = std::max(out.width, x);
    out.height = lineH * static_cast<float>(out.lines);
    return out;
}

}  // namespace engine
