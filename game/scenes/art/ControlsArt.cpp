#include "game/scenes/art/ControlsArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/render/SpriteLibrary.h"

namespace game {

namespace {

using engine::Vector2;
// Signed distance to a shape (negative inside), in units of the sprite's height.
using Shape = std::function<float(Vector2)>;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float Circle(Vector2 p, Vector2 c, float r) { return Length(p - c) - r; }

float Ring(Vector2 p, Vector2 c, float r, float half) { return std::fabs(Length(p - c) - r) - half; }

float Segment(Vector2 p, Vector2 a, Vector2 b, float half) {
    const Vector2 pa = p - a, ba = b - a;
    const float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, 1.0f);
    return Length(pa - ba * h) - half;
}

float Polyline(Vector2 p, std::initializer_list<Vector2> points, float half) {
    float d = 1e9f;
    const Vector2* prev = nullptr;
    for (const Vector2& q : points) {
        if (prev) d = std::min(d, Segment(p, *prev, q, half));
        prev = &q;
    }
    return d;
}

// A triangle with rounded corners, pointing left (or right when mirrored).
float Arrow(Vector2 p, bool right) {
    if (right) p.x = 1 - p.x;
    const Vector2 a{0.24f, 0.5f}, b{0.7f, 0.8f}, c{0.7f, 0.2f};
    auto edge = [&](Vector2 u, Vector2 v) {  // distance to the line, positive outside
        const Vector2 n{u.y - v.y, v.x - u.x};  // outward for a clockwise triangle
        const float len = Length(n);
        return ((p.x - u.x) * n.x + (p.y - u.y) * n.y) / len;
    };
    return std::max({edge(a, b), edge(b, c), edge(c, a)}) - 0.02f;
}

// Two chevrons pointing up: open the throttle.
float Throttle(Vector2 p) {
    return std::min(Polyline(p, {{0.26f, 0.3f}, {0.5f, 0.52f}, {0.74f, 0.3f}}, 0.065f),
                    Polyline(p, {{0.26f, 0.52f}, {0.5f, 0.74f}, {0.74f, 0.52f}}, 0.065f));
}

// A disc between two arcs, the dashboard's brake sign.
float Brake(Vector2 p) {
    const Vector2 c{0.5f, 0.5f};
    const float disc = Ring(p, c, 0.16f, 0.05f);
    const Vector2 d = p - c;
    const float sideways = std::fabs(d.x) / std::max(Length(d), 1e-4f);  // cos of the angle from the side
    const float arcs = sideways > 0.72f ? Ring(p, c, 0.32f, 0.045f) : 1.0f;
    return std::min(disc, arcs);
}

// A bike standing on its rear wheel: both wheels, the frame between them, the rider leaning in.
float Wheelie(Vector2 p) {
    const Vector2 rear{0.28f, 0.26f}, front{0.72f, 0.66f}, seat{0.44f, 0.5f}, head{0.62f, 0.56f};
    const float wheels = std::min(Ring(p, rear, 0.14f, 0.04f), Ring(p, front, 0.13f, 0.04f));
    const float frame = Polyline(p, {rear, seat, head, front}, 0.04f);
    const float rider = std::min(Segment(p, seat, {0.4f, 0.74f}, 0.05f), Circle(p, {0.43f, 0.86f}, 0.065f));
    return std::min({wheels, frame, rider});
}

// A wide bar with raised ends and grips, in a sprite three times as wide as high.
float Handlebar(Vector2 p) {
    const float bar = Polyline(p, {{0.45f, 0.55f}, {0.95f, 0.38f}, {2.05f, 0.38f}, {2.55f, 0.55f}}, 0.06f);
    const float grips = std::min(Segment(p, {0.12f, 0.58f}, {0.5f, 0.56f}, 0.12f), Segment(p, {2.5f, 0.56f}, {2.88f, 0.58f}, 0.12f));
    const float clamp = Segment(p, {1.35f, 0.38f}, {1.65f, 0.38f}, 0.12f);
    return std::min({bar, grips, clamp});
}

void Add(const char* name, int width, int height, const Shape& shape) {
    auto t = std::make_shared<engine::Texture2D>(width, height, name);
    const float unit = static_cast<float>(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Vector2 p{(static_cast<float>(x) + 0.5f) / unit, (static_cast<float>(y) + 0.5f) / unit};
            const float coverage = std::clamp(0.5f - shape(p) * unit, 0.0f, 1.0f);
            t->SetPixel(x, y, {1, 1, 1, coverage});
        }
    t->Apply();
    engine::SpriteLibrary::Add(name, t);
}

}  // namespace

void ControlsArt::Register() {
    if (engine::SpriteLibrary::Find(kDisc)) return;
    constexpr int kSize = 128;
    const Vector2 c{0.5f, 0.5f};
    Add(kDisc, kSize, kSize, [c](Vector2 p) { return Circle(p, c, 0.48f); });
    Add(kRing, kSize, kSize, [c](Vector2 p) { return Ring(p, c, 0.455f, 0.03f); });
    Add(kArrowLeft, kSize, kSize, [](Vector2 p) { return Arrow(p, false); });
    Add(kArrowRight, kSize, kSize, [](Vector2 p) { return Arrow(p, true); });
    Add(kThrottle, kSize, kSize, Throttle);
    Add(kBrake, kSize, kSize, Brake);
    Add(kWheelie, kSize, kSize, Wheelie);
    Add(kHandlebar, kSize * 3, kSize, Handlebar);
    Add(kPill, kSize * 3, kSize, [](Vector2 p) { return Segment(p, {0.5f, 0.5f}, {2.5f, 0.5f}, 0.46f); });
    Add(kThumb, kSize, kSize, [c](Vector2 p) { return std::min(Ring(p, c, 0.4f, 0.06f), Circle(p, c, 0.22f)); });
}

}  // namespace game
