/*
 * Turns the frame's particles, sprites, 3D texts and lens flares into coloured quads. Each pass
 * walks its own list in frame_, appends to the shared batch quads_ and flushes it, so a pass
 * expects to find the batch empty. Particles, sprites and texts are built in world space and need
 * quadMvp_ set beforehand; flares are placed in window pixels and bring their own projection. The
 * passes that blend additively put ordinary alpha blending back, which DrawTexts relies on because
 * it sets no blend function itself.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/sdl_gl/GlRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

// Goes over the systems twice, alpha-blended ones first and additive ones second, because one
// flush can use only one blend function. A system without a material counts as alpha-blended.
void GlRenderer::DrawParticles(const View& v, const Camera& cam) {
    for (int additive = 0; additive < 2; ++additive) {
        for (const ParticleSystem* ps : frame_.particles) {
            if (!cam.DrawsLayer(ps->gameObject()->layer)) continue;
            bool add = ps->material && ps->material->additive;
            if (add != (additive == 1)) continue;
            for (const ParticleSystem::Particle& p : ps->particles()) {
                float h = p.size * 0.5f;
                Color c = p.color;
                // Fades linearly with age: at age 1 of a lifetime of 4, 75% of the alpha is left.
                c.a *= 1.0f - p.age / p.lifetime;
                Vector3 a, b, cc, d;
                if (ps->stretch > 0 && p.velocity.SqrMagnitude() > 1e-6f) {
                    // The streak is speed times stretch long, so speed 10 at stretch 0.1 gives 1
                    // unit. Its side is perpendicular to both the motion and the line of sight,
                    // which turns its width to the camera. Nearly still particles have no usable
                    // direction and take the other branch.
                    Vector3 along = p.velocity * (ps->stretch * 0.5f);
                    Vector3 side = Vector3::Cross(p.velocity, p.position - v.position).Normalized() * h;
                    a = p.position - along - side, b = p.position - along + side;
                    cc = p.position + along + side, d = p.position + along - side;
                } else {
                    Vector3 r = v.right * h, u = v.up * h;
                    a = p.position - r - u, b = p.position + r - u, cc = p.position + r + u, d = p.position - r + u;
                }
                quads_.Add(a, b, cc, d, {0, 0}, {1, 1}, c, GlQuadBatch::SoftDisc);
            }
        }
        // Must not return here: without alpha-blended particles the additive round still has to
        // run.
        if (quads_.empty()) continue;
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        quads_.Flush(quadMvp_, white_);
        ++stats_.drawCalls;
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::DrawSprites(const Camera& cam) {
    for (const SpriteRenderer* s : frame_.sprites) {
        if (!cam.DrawsLayer(s->gameObject()->layer)) continue;
        TexturePtr tex = s->sprite.empty() ? nullptr : SpriteLibrary::Find(s->sprite);
        // The fallback also keeps the divisions below from dividing by zero. A texture 200 pixels
        // wide at 100 per unit gives a half width of 1.
        float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
        float hw = tex ? static_cast<float>(tex->width()) / ppu * 0.5f : 0.5f;
        float hh = tex ? static_cast<float>(tex->height()) / ppu * 0.5f : 0.5f;
        Matrix4x4 w = s->transform()->localToWorldMatrix();
        auto P = [&](float x, float y) { return w.MultiplyPoint({x, y, 0}); };
        // Without a texture the sprite still shows, as a solid square of one local unit in its own
        // colour.
        quads_.Add(P(-hw, -hh), P(hw, -hh), P(hw, hh), P(-hw, hh), {0, 0}, {1, 1}, s->color,
                   tex ? GlQuadBatch::Textured : GlQuadBatch::Solid, tex ? TextureOf(tex) : 0);
    }
    if (quads_.empty()) return;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    quads_.Flush(quadMvp_, white_);
    ++stats_.drawCalls;
}

void GlRenderer::DrawTexts(const View& /*v*/, const Camera& cam) {
    if (!font_->loaded()) return;
    for (const TextMesh* t : frame_.texts) {
        if (!cam.DrawsLayer(t->gameObject()->layer)) continue;
        const float px = 40;
        GlFont::Layout lay = font_->LayOut(t->text, px, t->color);
        // Layout is done at a fixed pixel size, then scaled so that one line is characterSize
        // local units high: 0.5 over a line height of 50 gives 0.01.
        float k = t->characterSize / font_->lineHeight(px);
        // The anchor counts row by row from the top left, so 5 is column 2, row 1: right, middle.
        int col = static_cast<int>(t->anchor) % 3, row = static_cast<int>(t->anchor) / 3;
        float ox = -lay.width * 0.5f * static_cast<float>(col);
        float top = font_->ascender(px);
        // Shifts the block so that its top, middle or bottom lies on the origin. With an ascender
        // of 30 and a height of 50 the shifts are -30, -5 and 20.
        float oy = row == 0 ? -top : row == 1 ? -top + lay.height * 0.5f : -top + lay.height;
        Matrix4x4 w = t->transform()->localToWorldMatrix();
        auto P = [&](float x, float y) { return w.MultiplyPoint({(x + ox) * k, (y + oy) * k, 0}); };
        for (const GlFont::Quad& q : lay.quads) {
            if (q.sprite >= 0) continue;
            quads_.Add(P(q.x0, q.y0), P(q.x1, q.y0), P(q.x1, q.y1), P(q.x0, q.y1), {q.u0, q.v0}, {q.u1, q.v1},
                       q.color, GlQuadBatch::FontAlpha, font_->texture());
        }
    }
    if (quads_.empty()) return;
    quads_.Flush(quadMvp_, white_);
    ++stats_.drawCalls;
}

void GlRenderer::DrawFlares(const Camera& cam, int width, int height) {
    bool any = false;
    Matrix4x4 ortho = PixelProjection(width, height);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (const LensFlare* f : frame_.flares) {
        if (f->brightness <= 0) continue;
        Vector3 at = cam.WorldToScreenPoint(f->transform()->position());
        if (at.z <= 0) continue;  // behind the camera
        float sx = at.x, sy = at.y;
        // A light up to a fifth of the window outside still counts, since its glow can reach in.
        if (sx < -w * 0.2f || sx > w * 1.2f || sy < -h * 0.2f || sy > h * 1.2f) continue;
        float b = std::min(f->brightness, 2.0f);
        float base = h * 0.35f * b;
        Vector2 center{w * 0.5f, h * 0.5f};
        struct Ghost {
            float along, size, alpha;
        };
        // The first number is the way from the light (0) through the window's centre (1) and
        // beyond. With the light at x = 100 and the centre at 500, 1.3 lands at 620.
        const Ghost ghosts[] = {{0, 1.0f, 0.55f}, {0, 0.25f, 0.9f}, {0.6f, 0.18f, 0.25f}, {1.3f, 0.3f, 0.15f},
                                {1.8f, 0.1f, 0.3f}};
        for (const Ghost& g : ghosts) {
            Vector2 at = Vector2{sx, sy} + (center - Vector2{sx, sy}) * g.along;
            float s = base * g.size;
            Color c = f->color;
            // Above brightness 1 only the size still grows, up to the cap of 2.
            c.a = g.alpha * std::min(b, 1.0f);
            quads_.AddRect({at.x - s, at.y - s, 2 * s, 2 * s}, {0, 0}, {1, 1}, c, GlQuadBatch::SoftDisc);
        }
        any = true;
    }
    if (!any) return;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    quads_.Flush(ortho, white_);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ++stats_.drawCalls;
}

}  // namespace engine
