/*
 * Draws the UI icons, the mode and steering pictures and the menu backdrop in code, and registers
 * them as sprites. Small functions return a Shape; Painter samples it at each pixel and blends a
 * colour over what is already there, so the order of Paint calls decides what covers what. Each
 * picture function makes such calls and ends in Done, apart from Backdrop, which computes its
 * pixels directly. UiIcons::Ensure runs them and stores the results, and SteeringPicture gives the
 * name under which a steering picture is stored.
 */
#include "game/scenes/UiIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture2D.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;

// Shapes as signed distances (negative inside) in a unit square, y up, painted over one another
// with a pixel of soft edge.
using Shape = std::function<float(Vector2)>;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Shape Circle(Vector2 c, float r) {
    return [=](Vector2 p) { return Length(p - c) - r; };
}

Shape Ring(Vector2 c, float r, float width) {
    return [=](Vector2 p) { return std::fabs(Length(p - c) - r) - width / 2; };
}

// The half size includes the rounding: the straight edges stay where they are whatever the radius,
// which should not exceed the smaller half size. A positive angle turns the box anticlockwise, as
// y points up.
Shape Box(Vector2 c, Vector2 half, float radius = 0, float angleDeg = 0) {
    const float a = angleDeg * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
    return [=](Vector2 p) {
        Vector2 d = p - c;
        d = {d.x * cs + d.y * sn, -d.x * sn + d.y * cs};
        const Vector2 q{std::fabs(d.x) - half.x + radius, std::fabs(d.y) - half.y + radius};
        const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // The first term measures outside the rounded core, the second inside it. For half {0.1,
        // 0.32} and radius 0.04, a point 0.15 to the right of the centre has q = {0.09, -0.28},
        // which gives 0.09 + 0 - 0.04 = 0.05.
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape Segment(Vector2 a, Vector2 b, float width) {
    return [=](Vector2 p) {
        const Vector2 ab = b - a, ap = p - a;
        // t marks the nearest point along the segment, held to 0..1 so that the ends come out
        // round. Equal end points would divide zero by zero, so a and b must differ.
        const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        return Length(ap - ab * t) - width / 2;
    };
}

Shape Triangle(Vector2 a, Vector2 b, Vector2 c) {
    return [=](Vector2 p) {
        auto edge = [&](Vector2 u, Vector2 v) {
            const Vector2 e = v - u, n{e.y, -e.x};
            const float len = Length(n);
            return ((p.x - u.x) * n.x + (p.y - u.y) * n.y) / len;
        };
        // Winding either way: inside is where all three agree.
        const float d1 = edge(a, b), d2 = edge(b, c), d3 = edge(c, a);
        // Edge distances are negative inside an anticlockwise triangle and positive inside a
        // clockwise one, so one of the two maxima is negative there. No point lies beyond all
        // three edges at once, so the other never adds a false inside.
        const float outer = std::max({d1, d2, d3}), inner = std::max({-d1, -d2, -d3});
        return std::min(outer, inner);
    };
}

Shape Union(Shape a, Shape b) {
    return [=](Vector2 p) { return std::min(a(p), b(p)); };
}

Shape Minus(Shape a, Shape b) {
    return [=](Vector2 p) { return std::max(a(p), -b(p)); };
}

// Owns one square texture and paints on it. The texture is cleared first because Paint blends with
// what it reads back, and it is held by shared pointer, so what Done returns outlives a temporary
// Painter.
class Painter {
public:
    explicit Painter(int size, const std::string& name) : tex_(std::make_shared<engine::Texture2D>(size, size, name)) {
        tex_->Fill(Color::Clear());
    }
    Painter& Paint(const Shape& shape, Color c) {
        const int n = tex_->width();
        const float px = 1.0f / static_cast<float>(n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const Vector2 p{(static_cast<float>(x) + 0.5f) * px, (static_cast<float>(y) + 0.5f) * px};
                // Turns the distance, in pixels, into coverage: 1 from half a pixel inside, 0.5 on
                // the edge, 0 from half a pixel outside.
                const float cover = std::clamp(0.5f - shape(p) / px, 0.0f, 1.0f) * c.a;
                if (cover <= 0) continue;
                const Color under = tex_->GetPixel(x, y);
                // Source-over blending with colours that are not premultiplied, hence the division
                // by a in mix. Half coverage of an empty pixel gives alpha 0.5 with the full
                // colour, so soft edges carry no dark fringe.
                const float a = cover + under.a * (1 - cover);
                auto mix = [&](float top, float low) { return a > 0 ? (top * cover + low * under.a * (1 - cover)) / a : 0; };
                tex_->SetPixel(x, y, {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), a});
            }
        return *this;
    }
    engine::TexturePtr Done() {
        tex_->Apply();
        return tex_;
    }

private:
    engine::TexturePtr tex_;
};

const Color kInk{0.92f, 0.94f, 0.98f, 1};
const Color kDark{0.1f, 0.11f, 0.14f, 1};
const Color kAccent{1, 0.78f, 0.2f, 1};

engine::TexturePtr Cash() {
    const Color green{0.3f, 0.72f, 0.36f, 1};
    return Painter(96, UiIcons::kCash)
        .Paint(Box({0.5f, 0.5f}, {0.46f, 0.28f}, 0.06f), green)
        .Paint(Box({0.5f, 0.5f}, {0.38f, 0.2f}, 0.04f), green.Shaded(0.75f))
        .Paint(Circle({0.5f, 0.5f}, 0.14f), green.Shaded(1.25f))
        .Paint(Circle({0.2f, 0.5f}, 0.05f), green.Shaded(1.2f))
        .Paint(Circle({0.8f, 0.5f}, 0.05f), green.Shaded(1.2f))
        .Done();
}

engine::TexturePtr Gold() {
    return Painter(96, UiIcons::kGold)
        .Paint(Circle({0.5f, 0.5f}, 0.46f), {0.85f, 0.6f, 0.1f, 1})
        .Paint(Circle({0.5f, 0.52f}, 0.4f), kAccent)
        .Paint(Ring({0.5f, 0.52f}, 0.3f, 0.05f), {0.9f, 0.65f, 0.12f, 1})
        .Paint(Box({0.5f, 0.52f}, {0.06f, 0.16f}, 0.03f), {1, 0.93f, 0.6f, 1})
        .Done();
}

engine::TexturePtr Gear() {
    Shape gear = Circle({0.5f, 0.5f}, 0.33f);
    // Each bar crosses the whole disc, so four of them at 0, 45, 90 and 135 degrees make eight
    // teeth, reaching 0.11 beyond it.
    for (int i = 0; i < 4; ++i) gear = Union(gear, Box({0.5f, 0.5f}, {0.07f, 0.44f}, 0.03f, 45.0f * static_cast<float>(i)));
    return Painter(96, UiIcons::kGear).Paint(Minus(gear, Circle({0.5f, 0.5f}, 0.14f)), kInk).Done();
}

// Two upright bars with rounded ends.
engine::TexturePtr Pause() {
    return Painter(96, UiIcons::kPause)
        .Paint(Box({0.33f, 0.5f}, {0.1f, 0.32f}, 0.04f), kInk)
        .Paint(Box({0.67f, 0.5f}, {0.1f, 0.32f}, 0.04f), kInk)
        .Done();
}

// The spread is the distance of the tips from the middle: 0.4 puts them at 0.1 and 0.9, with the
// bases 0.12 further in. The two triangles wind in opposite ways, which Triangle accepts.
void Arrows(Painter& p, float y, float spread) {
    p.Paint(Triangle({0.5f - spread, y}, {0.5f - spread + 0.12f, y + 0.09f}, {0.5f - spread + 0.12f, y - 0.09f}), kAccent);
    p.Paint(Triangle({0.5f + spread, y}, {0.5f + spread - 0.12f, y + 0.09f}, {0.5f + spread - 0.12f, y - 0.09f}), kAccent);
}

engine::TexturePtr Tilt() {
    Painter p(128, "steer_tilt");
    p.Paint(Box({0.5f, 0.52f}, {0.34f, 0.18f}, 0.05f, -18), kInk)
        .Paint(Box({0.5f, 0.52f}, {0.28f, 0.13f}, 0.02f, -18), kDark)
        .Paint(Circle({0.5f, 0.52f}, 0.05f), kAccent);
    Arrows(p, 0.15f, 0.4f);
    return p.Paint(Segment({0.2f, 0.15f}, {0.8f, 0.15f}, 0.04f), kAccent).Done();
}

engine::TexturePtr Buttons() {
    Painter p(128, "steer_buttons");
    for (float x : {0.27f, 0.73f}) p.Paint(Box({x, 0.5f}, {0.19f, 0.19f}, 0.05f), kInk);
    return p.Paint(Triangle({0.16f, 0.5f}, {0.34f, 0.62f}, {0.34f, 0.38f}), kDark)
        .Paint(Triangle({0.84f, 0.5f}, {0.66f, 0.62f}, {0.66f, 0.38f}), kDark)
        .Done();
}

engine::TexturePtr Handlebar() {
    return Painter(128, "steer_handlebar")
        .Paint(Segment({0.12f, 0.62f}, {0.3f, 0.55f}, 0.07f), kInk)
        .Paint(Segment({0.3f, 0.55f}, {0.7f, 0.55f}, 0.07f), kInk)
        .Paint(Segment({0.7f, 0.55f}, {0.88f, 0.62f}, 0.07f), kInk)
        .Paint(Segment({0.06f, 0.64f}, {0.2f, 0.6f}, 0.11f), kAccent)
        .Paint(Segment({0.8f, 0.6f}, {0.94f, 0.64f}, 0.11f), kAccent)
        .Paint(Box({0.5f, 0.38f}, {0.05f, 0.16f}, 0.02f), kInk)
        .Paint(Circle({0.5f, 0.55f}, 0.07f), kInk)
        .Paint(Circle({0.5f, 0.55f}, 0.035f), kDark)
        .Done();
}

engine::TexturePtr Gamepad() {
    return Painter(128, "steer_gamepad")
        .Paint(Circle({0.27f, 0.45f}, 0.2f), kInk)
        .Paint(Circle({0.73f, 0.45f}, 0.2f), kInk)
        .Paint(Box({0.5f, 0.52f}, {0.26f, 0.16f}, 0.08f), kInk)
        .Paint(Box({0.27f, 0.5f}, {0.1f, 0.03f}), kDark)
        .Paint(Box({0.27f, 0.5f}, {0.03f, 0.1f}), kDark)
        .Paint(Circle({0.72f, 0.56f}, 0.04f), kAccent)
        .Paint(Circle({0.8f, 0.48f}, 0.04f), {0.85f, 0.3f, 0.3f, 1})
        .Paint(Circle({0.64f, 0.48f}, 0.04f), {0.3f, 0.6f, 0.9f, 1})
        .Paint(Circle({0.72f, 0.4f}, 0.04f), {0.35f, 0.8f, 0.4f, 1})
        .Done();
}

engine::TexturePtr EndlessRoad() {
    Painter p(128, "mode_endless");
    p.Paint(Triangle({0.08f, 0.1f}, {0.92f, 0.1f}, {0.5f, 0.86f}), {0.32f, 0.34f, 0.4f, 1});
    for (int i = 0; i < 4; ++i) {
        // Each dash is higher, shorter and thinner than the last, for depth: from 0.1 long and
        // 0.05 wide at 0.12 to 0.04 long and 0.02 wide at 0.69.
        const float y0 = 0.12f + 0.19f * static_cast<float>(i), len = 0.1f - 0.02f * static_cast<float>(i);
        p.Paint(Segment({0.5f, y0}, {0.5f, y0 + len}, 0.05f - 0.01f * static_cast<float>(i)), kAccent);
    }
    return p.Done();
}

engine::TexturePtr Stopwatch() {
    return Painter(128, "mode_timetrial")
        .Paint(Box({0.5f, 0.9f}, {0.08f, 0.05f}, 0.02f), kInk)
        .Paint(Circle({0.5f, 0.46f}, 0.38f), kInk)
        .Paint(Circle({0.5f, 0.46f}, 0.31f), kDark)
        .Paint(Segment({0.5f, 0.46f}, {0.5f, 0.7f}, 0.05f), kAccent)
        .Paint(Segment({0.5f, 0.46f}, {0.66f, 0.38f}, 0.05f), kAccent)
        .Paint(Circle({0.5f, 0.46f}, 0.05f), kInk)
        .Done();
}

engine::TexturePtr SunsetHill() {
    Painter p(128, "mode_relax");
    for (int i = 0; i < 8; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 7;
        p.Paint(Segment({0.5f + 0.3f * std::cos(a), 0.42f + 0.3f * std::sin(a)},
                        {0.5f + 0.4f * std::cos(a), 0.42f + 0.4f * std::sin(a)}, 0.04f),
                kAccent);
    }
    // The hills are discs centred below the picture, with tops at 0.35 and 0.27. Painted after the
    // sun, they hide part of its lower edge, which reaches down to 0.2.
    return p.Paint(Circle({0.5f, 0.42f}, 0.22f), kAccent)
        .Paint(Circle({0.3f, -0.35f}, 0.7f), {0.3f, 0.62f, 0.45f, 1})
        .Paint(Circle({0.85f, -0.45f}, 0.72f), {0.22f, 0.5f, 0.38f, 1})
        .Done();
}

// A dusk sky over a dark road: light at the horizon, lane marks running to it.
engine::TexturePtr Backdrop() {
    auto tex = std::make_shared<engine::Texture2D>(256, 256, UiIcons::kBackdrop);
    const Color top{0.06f, 0.08f, 0.16f, 1}, horizon{0.32f, 0.2f, 0.28f, 1}, road{0.05f, 0.05f, 0.07f, 1};
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const float v = static_cast<float>(y) / 255, u = static_cast<float>(x) / 255;
            Color c;
            if (v > 0.42f) {
                // The power below 1 makes the horizon's glow fade quickly at first: at v = 0.5,
                // 14% of the way up the sky, k is already about 0.30.
                const float k = std::pow((v - 0.42f) / 0.58f, 0.6f);
                c = horizon + (top - horizon) * k;
            } else {
                c = road + (horizon.Shaded(0.5f) - road) * std::pow(v / 0.42f, 3.0f);
                // Lane marks converging on the middle of the horizon.
                const float spread = (0.42f - v) / 0.42f;
                // Not on the edge rows: a filtered sprite may wrap them onto the other side.
                for (float lane : {-0.5f, 0.5f}) {
                    if (y < 2) break;
                    const float cx = 0.5f + lane * spread * 0.9f;
                    // The root packs the dashes closer towards the horizon. The last of the nine
                    // cycles, nearest the viewer, spans spread 0.79 to 1 and is lit up to about
                    // 0.90.
                    const float dash = std::fmod(std::pow(spread, 0.5f) * 9, 1.0f);
                    if (std::fabs(u - cx) < 0.004f + 0.012f * spread && dash < 0.55f) c = c + Color{0.25f, 0.24f, 0.2f, 0};
                }
            }
            c.a = 1;
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    return tex;
}

}  // namespace

void UiIcons::Ensure() {
    // One sprite stands for the whole set, so later calls return before drawing anything.
    if (engine::SpriteLibrary::Find(kGold)) return;
    engine::TexturePtr cash = Cash(), gold = Gold();
    engine::SpriteLibrary::Add(kCash, cash);
    engine::SpriteLibrary::Add(kGold, gold);
    // The sheets reuse the single sprites' textures. Order matters to whoever picks by index: gold
    // comes first, then cash.
    engine::SpriteLibrary::AddSheet(kRewardSheet, {gold, cash});
    engine::SpriteLibrary::AddSheet(kCashSheet, {cash});
    engine::SpriteLibrary::Add(kGear, Gear());
    engine::SpriteLibrary::Add(kPause, Pause());
    // These register under the names given to their Painters, so the four steer_ names must match
    // the list in SteeringPicture.
    for (const engine::TexturePtr& t : {Tilt(), Buttons(), Handlebar(), Gamepad(), EndlessRoad(), Stopwatch(), SunsetHill()})
        engine::SpriteLibrary::Add(t->name(), t);
    engine::SpriteLibrary::Add(kBackdrop, Backdrop());
}

const std::string& UiIcons::SteeringPicture(int steeringType) {
    static const std::array<std::string, 4> names{"steer_tilt", "steer_buttons", "steer_handlebar", "steer_gamepad"};
    // Types out of range are clamped, so -1 gives steer_tilt and 9 gives steer_gamepad. The list
    // is static, so the returned reference stays valid.
    return names[static_cast<size_t>(std::clamp(steeringType, 0, 3))];
}

}  // namespace game
