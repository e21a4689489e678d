/*
 * Draws the UI back to front into the shared batch quads_, in window pixels with y upwards. ListUi
 * has to run before DrawUi in a frame: it stores the graphics in uiList_ and the index of the last
 * one that hides the whole window in backdrop_. DrawUi starts from that one, sets uiClip_ and
 * uiClipped_ for each graphic and passes it to DrawImage or DrawText. Both send their upright
 * rectangles through AddUiRect, which applies that clip.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/platform/RadialFill.h"
#include "engine/platform/sdl_gl/GlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

void GlRenderer::ListUi(int width, int height) {
    UISystem* ui = UISystem::Current();
    // The list holds plain pointers, so the graphics must stay alive until DrawUi has used them.
    uiList_ = ui ? ui->DrawList() : std::vector<Graphic*>{};
    backdrop_ = -1;
    // Searches from the front-most graphic, so the first hit hides the most. Testing before the
    // decrement keeps the unsigned index from wrapping, also for an empty list.
    for (std::size_t i = uiList_.size(); i-- > 0;) {
        const auto* img = dynamic_cast<const Image*>(uiList_[i]);
        if (img && Covers(*img, width, height)) {
            backdrop_ = static_cast<int>(i);
            break;
        }
    }
}

// Says yes only when nothing behind could show through. A sprite may have transparent parts and a
// filled image may be partial, so both are refused whatever their size.
bool GlRenderer::Covers(const Image& image, int width, int height) {
    if (!image.sprite.empty() || image.type == ImageType::Filled || image.drawnColor().a < 1) return false;
    const float degrees = image.transform()->eulerAngles().z;
    // An angle just below a full turn, such as 359.995, also counts as unturned.
    if (std::fabs(degrees) > 0.01f && std::fabs(degrees - 360) > 0.01f) return false;
    auto whole = [&](Rect r) {
        return r.x <= 0 && r.y <= 0 && r.x + r.width >= static_cast<float>(width) &&
               r.y + r.height >= static_cast<float>(height);
    };
    Rect clip;
    // A masked image covers the window only if its mask does too; clip is read only when ClipOf
    // has reported one.
    return whole(image.screenRect()) && (!RectMask::ClipOf(image.gameObject(), clip) || whole(clip));
}

void GlRenderer::DrawUi(int width, int height) {
    UISystem* ui = UISystem::Current();
    if (!ui || uiList_.empty()) return;
    Matrix4x4 ortho = PixelProjection(width, height);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    auto first = uiList_.begin();
    // With backdrop_ at 4 in a list of 10, graphics 0 to 3 are skipped, 4 becomes the clear colour
    // and 5 to 9 are drawn.
    if (backdrop_ >= 0) {
        // An opaque plain image over the whole window hides all before it: it is a clear.
        first += backdrop_;
        const Color c = (*first)->drawnColor();
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ++first;
    }
    // Back to front in one batch: runs split only where the texture changes.
    for (Graphic* g : std::span(first, uiList_.end())) {
        // Has to be set before the graphic is drawn, because DrawImage and AddUiRect read the clip
        // from these members.
        uiClipped_ = RectMask::ClipOf(g->gameObject(), uiClip_);
        if (auto* img = dynamic_cast<Image*>(g))
            DrawImage(*img);
        else if (auto* txt = dynamic_cast<Text*>(g))
            DrawText(*txt);
    }
    uiClipped_ = false;
    Rect focus;
    if (ui->focus().FocusRect(focus)) DrawFocusFrame(focus, height);
    if (!quads_.empty()) {
        quads_.Flush(ortho, white_);
        ++stats_.drawCalls;
    }
}

// A light frame just outside the focused element, edged in dark so it reads on any colour, over
// everything: where the keyboard is stands apart from what is chosen.
void GlRenderer::DrawFocusFrame(Rect r, int screenHeight) {
    // A window 720 high gives a frame of 3 pixels; one 240 high would give 1 and is raised to 2.
    const float t = std::max(2.0f, std::round(static_cast<float>(screenHeight) / 240.0f));
    auto frame = [&](Rect f, float w, Color c) {
        // The two long bars take the corners and the other two fit between them. Nothing overlaps,
        // so a translucent colour is not blended twice.
        const Rect sides[] = {{f.x - w, f.y - w, f.width + 2 * w, w},
                              {f.x - w, f.y + f.height, f.width + 2 * w, w},
                              {f.x - w, f.y, w, f.height},
                              {f.x + f.width, f.y, w, f.height}};
        for (const Rect& side : sides) quads_.AddRect(side, {0, 0}, {1, 1}, c, GlQuadBatch::Solid, 0);
    };
    // Growing the rectangle by t puts this dark line around the outside of the light frame.
    frame({r.x - t, r.y - t, r.width + 2 * t, r.height + 2 * t}, 1, {0, 0, 0, 0.7f});
    frame(r, t, {0.55f, 0.92f, 1, 1});
}

void GlRenderer::AddUiRect(Rect r, Vector2 uv0, Vector2 uv1, Color color, GlQuadBatch::Mode mode, GLuint texture,
                           const GlQuadBatch::Edge& edge) {
    // The rectangle and uvs are copies, so Cut can change them without touching the caller's. The
    // edge's box is left alone: it bounds the whole letter in the atlas, however little of it
    // shows.
    if (uiClipped_ && !RectMask::Cut(r, uv0, uv1, uiClip_)) return;
    quads_.AddRect(r, uv0, uv1, color, mode, texture, edge);
}

namespace {
// Fans and turned images are not cut: within a mask they are drawn whole or, wholly outside, not at all.
bool Outside(const Rect& r, const Rect& clip) {
    // Rectangles that merely touch the clip count as outside.
    return r.x >= clip.x + clip.width || r.x + r.width <= clip.x || r.y >= clip.y + clip.height || r.y + r.height <= clip.y;
}
}  // namespace

// Takes one of three ways: a fan of triangles for radial fills, a turned quad, or an upright
// rectangle. Only the last is cut to the mask.
void GlRenderer::DrawImage(const Image& image) {
    Color c = image.drawnColor();
    Rect r = image.screenRect();
    // The uv calculation for fans divides by the width and height, so empty rectangles must leave
    // here.
    if (c.a <= 0.002f || r.width <= 0 || r.height <= 0) return;
    TexturePtr sprite = image.sprite.empty() ? nullptr : SpriteLibrary::Find(image.sprite);
    GLuint tex = sprite ? TextureOf(sprite) : 0;
    // Drawn at more than half its size, an image needs none of its smaller copies.
    const bool sharp = sprite && r.width * 2 > static_cast<float>(sprite->width()) &&
                       r.height * 2 > static_cast<float>(sprite->height());
    auto mode = !sprite ? GlQuadBatch::Solid : sharp ? GlQuadBatch::TexturedSharp : GlQuadBatch::Textured;
    if (uiClipped_ && Outside(r, uiClip_)) return;
    if (image.type == ImageType::Filled && image.fillMethod != FillMethod::Horizontal &&
        image.fillMethod != FillMethod::Vertical) {
        RadialFill fan = RadialFill::Of(r, image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount());
        auto uv = [&](Vector2 p) { return Vector2{(p.x - r.x) / r.width, (p.y - r.y) / r.height}; };
        // Each neighbouring pair of edge points makes a triangle with the centre. Comparing i + 1
        // makes an empty edge yield none, where size() - 1 would wrap.
        for (std::size_t i = 0; i + 1 < fan.edge.size(); ++i) {
            Vector2 a = fan.centre, b = fan.edge[i], d = fan.edge[i + 1];
            // A triangle as a quad with two equal corners; uvs per corner keep the sprite in place.
            quads_.AddTriangle({a.x, a.y, 0}, {b.x, b.y, 0}, {d.x, d.y, 0}, uv(a), uv(b), uv(d), c, mode, tex);
        }
        return;
    }
    // A turned element (the on-screen handlebar) is drawn whole, turned about its pivot.
    const float degrees = image.transform()->eulerAngles().z;
    // A horizontal or vertical fill is left out here and goes on to the upright path below.
    if (image.type != ImageType::Filled && std::fabs(degrees) > 0.01f && std::fabs(degrees - 360) > 0.01f) {
        auto q = RectTransform::FrameOf(image.gameObject()).Corners(degrees);
        quads_.Add({q[0].x, q[0].y, 0}, {q[1].x, q[1].y, 0}, {q[2].x, q[2].y, 0}, {q[3].x, q[3].y, 0}, {0, 0}, {1, 1}, c,
                   mode, tex);
        return;
    }
    Rect f = image.filledFraction();
    if (f.width <= 0 || f.height <= 0) return;
    // The same fraction cuts the rectangle and the uvs, so the sprite is revealed, not squeezed: a
    // quarter of a 200 pixel width shows 50 pixels with u from 0 to 0.25.
    Rect shown{r.x + f.x * r.width, r.y + f.y * r.height, f.width * r.width, f.height * r.height};
    AddUiRect(shown, {f.x, f.y}, {f.x + f.width, f.y + f.height}, c, mode, tex);
}

void GlRenderer::DrawText(const Text& text) {
    if (!font_->loaded() || text.text.empty()) return;
    RectTransform::Frame frame = RectTransform::FrameOf(text.gameObject());
    Rect r = frame.ScreenRect();
    float groupAlpha = CanvasGroup::AlphaAt(text.gameObject());
    if (groupAlpha <= 0.002f) return;
    std::vector<GlFont::Run> runs;
    for (const Text::Run& run : text.Runs()) {
        Color c = run.color;
        c.a *= groupAlpha;
        runs.push_back({run.text, run.sprite, c});
    }
    float px = text.drawnFontSize() * frame.scale.y;
    GlFont::Layout lay = font_->LayOut(runs, px, text.wordWrap ? r.width : 0);
    font_->Upload();
    int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    float lineH = font_->lineHeight(px), asc = font_->ascender(px);
    // Top of the text block. In a rectangle at y = 100, 60 high, a block 20 high gets 160, 140 or
    // 120 for top, middle and bottom.
    float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + lay.height) / 2 : r.y + lay.height;
    // One ascender below the top, then raised by a quarter of the rest of the line: with a line of
    // 48 and an ascender of 40, by 2 pixels.
    float baseline = top - asc + (lineH - asc) * 0.25f;
    auto placed = [&](const GlFont::Quad& q) {
        float lineW = q.line < static_cast<int>(lay.lineWidths.size()) ? lay.lineWidths[q.line] : lay.width;
        // Each line is aligned by its own width. A line of 120 in a width of 200 starts at 0, 40
        // or 80.
        float ox = r.x + (r.width - lineW) * 0.5f * static_cast<float>(col);
        return Rect{ox + q.x0, baseline + q.y0, q.x1 - q.x0, q.y1 - q.y0};
    };
    // The edge first, every letter's, so that no letter's edge covers its neighbour: one quad a
    // letter, grown by the edge's width, whose shader gathers the letter around each pixel.
    if (text.outlineColor.a > 0 && text.outlineWidth > 0) {
        const float w = text.outlineWidth * frame.scale.y;
        for (const GlFont::Quad& q : lay.quads) {
            if (q.sprite >= 0) continue;
            Color edge = text.outlineColor;
            // The edge fades along with its letter.
            edge.a *= q.color.a;
            const Rect at = placed(q);
            // A quad without area has nothing to outline and would divide by zero below.
            if (at.width <= 0 || at.height <= 0) continue;
            // uv per pixel along each side (v may run downwards).
            const Vector2 per{(q.u1 - q.u0) / at.width, (q.v1 - q.v0) / at.height};
            GlQuadBatch::Edge e;
            // The shader compares against a low and a high corner, so the uvs are sorted first.
            e.box[0] = std::min(q.u0, q.u1), e.box[1] = std::min(q.v0, q.v1);
            e.box[2] = std::max(q.u0, q.u1), e.box[3] = std::max(q.v0, q.v1);
            // The edge's width in uv. A letter 10 pixels wide over 0.05 of the atlas with an edge
            // of 2 gives 0.01; growing the quad and its uvs by matching amounts keeps the letter
            // in place.
            e.step[0] = per.x * w, e.step[1] = per.y * w;
            AddUiRect({at.x - w, at.y - w, at.width + 2 * w, at.height + 2 * w},
                      {q.u0 - per.x * w, q.v0 - per.y * w}, {q.u1 + per.x * w, q.v1 + per.y * w}, edge,
                      GlQuadBatch::FontEdge, font_->texture(), e);
        }
    }
    for (const GlFont::Quad& q : lay.quads) {
        const Rect at = placed(q);
        if (q.sprite >= 0) {
            TexturePtr s = SpriteLibrary::FindInSheet(text.spriteSheet, q.sprite);
            // White keeps the sprite's own colours; only the text's alpha applies.
            Color tint{1, 1, 1, q.color.a};
            if (s)
                AddUiRect(at, {0, 0}, {1, 1}, tint, GlQuadBatch::Textured, TextureOf(s));
            else
                AddUiRect(at, {0, 0}, {1, 1}, q.color, GlQuadBatch::SoftDisc);
            continue;
        }
        AddUiRect(at, {q.u0, q.v0}, {q.u1, q.v1}, q.color, GlQuadBatch::FontAlpha, font_->texture());
    }
}

}  // namespace engine
