/*
 * Turns runs of UTF-8 text into positioned glyph quads, with the glyph images packed into one
 * CPU-side atlas that is copied to a GL texture. Bake opens the fonts and empties the atlas; until
 * it succeeds, LayOut returns an empty layout. LayOut answers from a cache keyed by its inputs or
 * calls Compute, which breaks lines and has PlaceLine shape the pieces. PlaceLine gets its glyphs
 * from GlyphOf, which rasterises new ones and marks the atlas dirty. Upload moves a dirty atlas to
 * the texture, so it belongs between layout and drawing.
 */
#include "engine/platform/sdl_gl/GlFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr int kAtlasSize = 2048;
// Distinct texts kept laid out; a HUD changes a few numbers a frame, so this is plenty.
constexpr std::size_t kLayoutCacheSize = 1024;

// Decodes one UTF-8 sequence at s[i] and moves i past it; bad bytes read as '?'.
char32_t NextCodepoint(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return U'?';
    // The lead byte keeps 5, 4 or 3 payload bits for 1, 2 or 3 following bytes. For C3 A9, C3 & 1F
    // gives 3, and (3 << 6) | 29 gives E9.
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // A broken sequence ends before the byte that does not fit, so that byte is decoded on its
        // own next time.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'?';
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

// Marks and joiners shape with the letter before them, whatever font that letter came from.
bool StaysWithPrevious(char32_t c) {
    // The zero-width non-joiner and joiner are format characters, not marks, so the category test
    // below would miss them.
    if (c == 0x200C || c == 0x200D) return true;
    const hb_unicode_general_category_t cat = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Glyph indices are per font, so the face goes in the upper 32 bits: face 1, glyph 5 gives
// 0x100000005.
std::uint64_t Key(int face, unsigned glyph) { return (static_cast<std::uint64_t>(face) << 32) | glyph; }

// Scripts written without spaces may break between any two of their letters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// A line cut into pieces that wrapping keeps whole: words, single spaces, single ideographs.
std::vector<std::u32string> Pieces(const std::u32string& line) {
    std::vector<std::u32string> out;
    std::u32string word;
    for (char32_t c : line) {
        if (c == U' ' || BreaksAnywhere(c)) {
            if (!word.empty()) out.push_back(std::move(word));
            // A moved-from string has an unspecified value; clearing it makes it a proper empty
            // word again.
            word.clear();
            out.push_back(std::u32string(1, c));
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

}  // namespace

// Owns the FreeType library and the opened fonts. The two vectors run in parallel: an index from
// FaceFor picks from both, and 0 is the main font because Bake opens it first.
struct GlFont::Faces {
    FT_Library lib = nullptr;
    std::vector<FT_Face> faces;
    std::vector<hb_font_t*> shapers;

    // Faces belong to the library, so it goes last; each shaper holds its own reference to its
    // face.
    ~Faces() {
        for (hb_font_t* f : shapers) hb_font_destroy(f);
        for (FT_Face f : faces) FT_Done_Face(f);
        if (lib) FT_Done_FreeType(lib);
    }
    bool Open(const std::string& path, int pixelSize) {
        FT_Face face = nullptr;
        if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) return false;
        // The size has to be set before the shaper is created, because HarfBuzz takes its scale
        // from the face then. A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        faces.push_back(face);
        shapers.push_back(hb_ft_font_create_referenced(face));
        return true;
    }
    // The first font that has the character, or -1.
    int FaceFor(char32_t c) const {
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (FT_Get_Char_Index(faces[i], c) != 0) return static_cast<int>(i);
        return -1;
    }
};

const std::vector<std::string>& GlFont::FallbackFonts() {
    static const std::vector<std::string> fonts{
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",                 // Chinese, Japanese, Korean
        "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",  // Hindi
    };
    return fonts;
}

GlFont::GlFont() = default;

GlFont::~GlFont() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool GlFont::baked() const { return faces_ && !faces_->faces.empty(); }

bool GlFont::Bake(const std::string& path, int pixelSize) {
    // Replacing faces_ closes the fonts of an earlier bake. Glyphs are keyed by face index and
    // layouts hold atlas positions, so both caches are emptied with it.
    faces_ = std::make_unique<Faces>();
    glyphs_.clear();
    layouts_.clear();
    if (FT_Init_FreeType(&faces_->lib) != 0) {
        Debug::LogError("Font: FreeType did not start");
        faces_.reset();
        return false;
    }
    if (!faces_->Open(path, pixelSize)) {
        Debug::LogError("Font: cannot read " + path);
        faces_.reset();
        return false;
    }
    for (const std::string& fallback : FallbackFonts()) {
        std::error_code ec;
        if (!std::filesystem::exists(fallback, ec) || !faces_->Open(fallback, pixelSize))
            Debug::LogWarning("Font: no fallback " + fallback + "; its scripts show as '?'");
    }
    bakeSize_ = pixelSize;
    FT_Face main = faces_->faces.front();
    // FreeType gives these metrics in 1/64 pixel: 2560 is 40 pixels. Only the main font counts, so
    // fallback letters do not change the line spacing.
    lineHeight_ = static_cast<float>(main->size->metrics.height) / 64.0f;
    ascender_ = static_cast<float>(main->size->metrics.ascender) / 64.0f;
    atlas_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    // One pixel in from the edge; with the gap GlyphOf leaves after each glyph, linear filtering
    // does not pick up a neighbour's pixels.
    penX_ = penY_ = 1;
    rowH_ = 0;
    return true;
}

bool GlFont::Load(const std::string& path, int pixelSize) { return Bake(path, pixelSize) && MakeTexture(); }

bool GlFont::MakeTexture() {
    if (!baked()) return false;
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, atlas_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    dirty_ = false;
    return true;
}

void GlFont::Upload() {
    if (!dirty_ || !texture_) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kAtlasSize, kAtlasSize, GL_RED, GL_UNSIGNED_BYTE, atlas_.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    dirty_ = false;
}

// Returns the atlas entry, rasterising the glyph on first use, or null if FreeType cannot load it.
// The pointer holds only until glyphs_ is cleared, which a later call does when the atlas is full.
const GlFont::Glyph* GlFont::GlyphOf(int face, unsigned index) const {
    if (auto it = glyphs_.find(Key(face, index)); it != glyphs_.end()) return &it->second;
    FT_Face f = faces_->faces[face];
    if (FT_Load_Glyph(f, index, FT_LOAD_RENDER) != 0) return nullptr;
    FT_GlyphSlot g = f->glyph;
    const int w = static_cast<int>(g->bitmap.width), h = static_cast<int>(g->bitmap.rows);
    // Glyphs fill rows from left to right, and a new row starts below the tallest glyph of the
    // last one. With penX_ 2030 and w 20, 2051 >= 2048 starts a new row.
    if (penX_ + w + 1 >= kAtlasSize) {
        penX_ = 1;
        penY_ += rowH_ + 1;
        rowH_ = 0;
    }
    if (penY_ + h + 1 >= kAtlasSize) {
        // Full: start the atlas over; what is still shown comes back on the next layouts.
        Debug::LogWarning("Font: glyph atlas full, starting it over");
        glyphs_.clear();
        layouts_.clear();
        std::fill(atlas_.begin(), atlas_.end(), 0);
        penX_ = penY_ = 1;
        rowH_ = 0;
    }
    for (int y = 0; y < h; ++y)
        std::memcpy(&atlas_[static_cast<std::size_t>(penY_ + y) * kAtlasSize + penX_], g->bitmap.buffer + y * g->bitmap.pitch,
                    static_cast<std::size_t>(w));
    Glyph gl;
    const float inv = 1.0f / kAtlasSize;
    gl.u0 = static_cast<float>(penX_) * inv;
    gl.v0 = static_cast<float>(penY_) * inv;
    gl.u1 = static_cast<float>(penX_ + w) * inv;
    gl.v1 = static_cast<float>(penY_ + h) * inv;
    gl.width = static_cast<float>(w);
    gl.height = static_cast<float>(h);
    gl.bearingX = static_cast<float>(g->bitmap_left);
    gl.bearingY = static_cast<float>(g->bitmap_top);
    penX_ += w + 1;
    rowH_ = std::max(rowH_, h);
    dirty_ = true;
    return &glyphs_.emplace(Key(face, index), gl).first->second;
}

void GlFont::PlaceLine(std::u32string_view line, const Run& run, float k, float y, float& x, Layout& out) const {
    // Split into stretches that one font can draw, then shape each stretch.
    std::size_t start = 0;
    while (start < line.size()) {
        int face = faces_->FaceFor(line[start]);
        std::u32string stretch;
        std::size_t end = start;
        while (end < line.size()) {
            char32_t c = line[end];
            int f = faces_->FaceFor(c);
            // A mark or joiner stays in its letter's stretch even if another font is found first
            // for it, since shaping the two apart would lose its placement.
            if (end > start && f != face && !(StaysWithPrevious(c) && face >= 0)) break;
            if (f < 0 && face < 0) c = U'?';
            stretch.push_back(c);
            ++end;
        }
        if (face < 0) face = 0;  // only '?' in this stretch
        hb_buffer_t* buf = hb_buffer_create();
        hb_buffer_add_utf32(buf, reinterpret_cast<const std::uint32_t*>(stretch.data()), static_cast<int>(stretch.size()), 0,
                            static_cast<int>(stretch.size()));
        // Takes direction and script from the text. Right-to-left glyphs come back in visual
        // order, so x only has to grow.
        hb_buffer_guess_segment_properties(buf);
        hb_shape(faces_->shapers[face], buf, nullptr, 0);
        unsigned n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
        for (unsigned i = 0; i < n; ++i) {
            // After shaping, codepoint holds a glyph index of this font, no longer a character.
            const Glyph* g = GlyphOf(face, info[i].codepoint);
            const float ox = static_cast<float>(pos[i].x_offset) / 64.0f, oy = static_cast<float>(pos[i].y_offset) / 64.0f;
            // Blank glyphs such as the space get no quad, but x still advances below.
            if (g && g->width > 0) {
                const float x0 = x + (ox + g->bearingX) * k, y1 = y + (oy + g->bearingY) * k;
                // The atlas is stored top row first while y points up, so the lower edge gets v1
                // and the upper one v0.
                out.quads.push_back(
                    {x0, y1 - g->height * k, x0 + g->width * k, y1, g->u0, g->v1, g->u1, g->v0, run.color, -1, out.lines - 1});
            }
            x += static_cast<float>(pos[i].x_advance) / 64.0f * k;
        }
        hb_buffer_destroy(buf);
        start = end;
    }
}

GlFont::Layout GlFont::Compute(const std::vector<Run>& runs, float size, float maxWidth) const {
    Layout out;
    const float k = size / static_cast<float>(bakeSize_);
    const float lineH = lineHeight_ * k;
    float x = 0, y = 0;
    auto newLine = [&](float width) {
        out.lineWidths.push_back(width);
        out.width = std::max(out.width, width);
        x = 0;
        y -= lineH;
        ++out.lines;
    };
    // The width a line ends with, without a space it ends on.
    float lastSpace = 0;
    for (const Run& run : runs) {
        if (run.sprite >= 0) {
            // At size 20 the sprite is 18 wide, spans y from -4 to 14 around the baseline and
            // advances x by 20.
            const float s = size * 0.9f;
            out.quads.push_back({x, y - size * 0.2f, x + s, y - size * 0.2f + s, 0, 0, 0, 0, run.color, run.sprite, out.lines - 1});
            x += s + size * 0.1f;
            continue;
        }
        std::u32string line;
        auto flush = [&] {
            if (maxWidth <= 0) {
                PlaceLine(line, run, k, y, x, out);
            } else {
                for (const std::u32string& piece : Pieces(line)) {
                    if (piece == U" ") {
                        // When wrapping, a space that would open a line is dropped, so it does not
                        // indent the text.
                        if (x > 0) {
                            lastSpace = x;
                            PlaceLine(piece, run, k, y, x, out);
                        }
                        continue;
                    }
                    Layout probe;
                    float w = 0;
                    // Measured in a throwaway layout first: at x 90 a piece 20 wide passes a limit
                    // of 100 and breaks. At x 0 it is placed even if too wide, since a new line
                    // would not help.
                    PlaceLine(piece, run, k, 0, w, probe);
                    if (x > 0 && x + w > maxWidth) newLine(lastSpace > 0 ? lastSpace : x);
                    lastSpace = 0;
                    PlaceLine(piece, run, k, y, x, out);
                }
            }
            line.clear();
        };
        for (std::size_t i = 0; i < run.text.size();) {
            const char32_t c = NextCodepoint(run.text, i);
            if (c != U'\n') {
                line.push_back(c);
                continue;
            }
            flush();
            newLine(x);
            lastSpace = 0;
        }
        flush();
    }
    // The last line is closed here, so lineWidths has one entry per line.
    out.lineWidths.push_back(x);
    out.width = std::max(out.width, x);
    out.height = lineH * static_cast<float>(out.lines);
    return out;
}

GlFont::Layout GlFont::LayOut(const std::vector<Run>& runs, float size, float maxWidth) const {
    if (!baked()) return {};
    std::string key;
    for (const Run& r : runs) {
        key += r.text;
        key.push_back('\x1f');
        key.append(reinterpret_cast<const char*>(&r.sprite), sizeof r.sprite);
        key.append(reinterpret_cast<const char*>(&r.color), sizeof r.color);
    }
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key.append(reinterpret_cast<const char*>(&maxWidth), sizeof maxWidth);
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    // Compute can empty layouts_ through GlyphOf, so no iterator or reference into it may be held
    // across this call.
    Layout layout = Compute(runs, size, maxWidth);
    if (layouts_.size() >= kLayoutCacheSize) layouts_.clear();
    layouts_.emplace(std::move(key), layout);
    return layout;
}

}  // namespace engine
