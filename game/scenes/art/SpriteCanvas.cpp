/*
 * Rasterises flat shapes into a float colour buffer and copies the result into a texture. A shape
 * method supplies a bounding box and an inside test to Fill, which turns sample hits into coverage
 * and passes it to Blend, the one place that writes pixels. Drawing order matters, since later
 * shapes are composited over earlier ones. Finish only reads the buffer, so a canvas can be drawn
 * on further and finished again.
 */
#include "game/scenes/art/SpriteCanvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

using engine::Color;
using engine::Vector2;

namespace {
// Samples per pixel side: 16 inside tests per pixel, so edge coverage moves in steps of 1/16. Cost
// grows with the square of this.
constexpr int kSamples = 4;

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a, ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // Clamping the projection to the segment makes points beyond an end measure to that end, which
    // rounds the caps. A zero-length segment measures to a, so Line draws a dot.
    const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0;
    const Vector2 d = ap - ab * t;
    return std::sqrt(d.x * d.x + d.y * d.y);
}
}  // namespace

// At least 1 x 1, so the buffer is never empty. The header declares width_ and height_ before
// pixels_, and that order must stay because the buffer size is computed from them.
SpriteCanvas::SpriteCanvas(int width, int height, Color background)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background) {}

void SpriteCanvas::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    Color& dst = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    // Source-over with straight alpha: colour is stored unmultiplied, hence the division by outA
    // in mix. Opaque white at coverage 0.5 over a clear pixel gives alpha 0.5 and colour (1 · 0.5
    // + 0) / 0.5 = 1, so soft edges stay white instead of darkening.
    const float outA = a + dst.a * (1 - a);
    // Both layers are fully transparent here, and mix would divide by zero.
    if (outA <= 0) return;
    auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1 - a)) / outA; };
    dst = {mix(c.r, dst.r), mix(c.g, dst.g), mix(c.b, dst.b), outA};
}

Color SpriteCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void SpriteCanvas::Fill(Vector2 min, Vector2 max, const std::function<bool(float, float)>& inside, Color color) {
    // The box is clipped to the canvas, so shapes may hang over its edges. Rounding outward can
    // include a pixel the shape never touches; it scores no hits and Blend ignores it.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x))), x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y))), y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y)));
    constexpr float step = 1.0f / kSamples;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            // Samples sit at the centres of a 4 x 4 grid, at offsets 0.125, 0.375, 0.625 and
            // 0.875, so none falls on a pixel border.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step,
                                   static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step);
            Blend(x, y, color, static_cast<float>(hits) / (kSamples * kSamples));
        }
}

// With an inner radius of 0 the hole test always passes, leaving a full disc.
void SpriteCanvas::Circle(Vector2 c, float r, Color color) { Ring(c, 0, r, color); }

void SpriteCanvas::Ring(Vector2 c, float inner, float outer, Color color) {
    Fill(c - Vector2{outer, outer}, c + Vector2{outer, outer},
         [&](float x, float y) {
             const float d2 = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
             return d2 <= outer * outer && d2 >= inner * inner;
         },
         color);
}

void SpriteCanvas::RoundRect(Vector2 min, Vector2 max, float radius, Color color) {
    // Limiting the radius to half the shorter side keeps the clamp bounds below in order: a 20 x
    // 10 box with radius 8 uses 5 and becomes a pill.
    const float r = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
    Fill(min, max,
         [&](float x, float y) {
             if (x < min.x || x > max.x || y < min.y || y > max.y) return false;
             // (cx, cy) is the nearest point of the rectangle shrunk by r. Along the straight
             // sides the distance has one component; only in the corners do both count, which cuts
             // the arc. With r = 0 the two points coincide and the whole box is filled.
             const float cx = std::clamp(x, min.x + r, max.x - r), cy = std::clamp(y, min.y + r, max.y - r);
             return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
         },
         color);
}

void SpriteCanvas::Polygon(const std::vector<Vector2>& p, Color color) {
    // Fewer than three points enclose no area, and p[0] below needs a point to exist.
    if (p.size() < 3) return;
    Vector2 lo = p[0], hi = p[0];
    for (const Vector2& q : p) lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)}, hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    Fill(lo, hi,
         [&](float x, float y) {
             bool in = false;
             // j trails i and starts at the last point, so the closing edge is included. An edge
             // counts only if its ends lie on different sides of y, which skips horizontal edges
             // and so keeps the division away from zero.
             for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
                 if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                     in = !in;
             return in;
         },
         color);
}

void SpriteCanvas::Line(Vector2 a, Vector2 b, float width, Color color) {
    const float h = width * 0.5f;
    // Padding by half the width makes room for the round ends; a tighter box would cut them off.
    const Vector2 lo{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h}, hi{std::max(a.x, b.x) + h, std::max(a.y, b.y) + h};
    Fill(lo, hi, [&](float x, float y) { return DistanceToSegment({x, y}, a, b) <= h; }, color);
}

engine::TexturePtr SpriteCanvas::Finish(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(width_, height_, name);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) texture->SetPixel(x, y, Pixel(x, y));
    // Called once, after all pixels are set.
    texture->Apply();
    return texture;
}

}  // namespace game
