/*
 * Turns simple measurements into the boxes, tubes and panels that bikes are made of, in a space
 * where x is across, y up and z forward. Geometry goes into separate builders: paint for panels,
 * accent for painted rims, lamp for lenses and metal for the rest. Tilted is the base for Beam,
 * while Profile makes panels from a side outline, and the other helpers build whole parts such as
 * wheels and forks. BuildPaint comes last, after the panels are added, because it fits the decal
 * to the bounds of the complete paint mesh.
 */
#include "game/scenes/art/BikePartKit.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

using engine::Color;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr Color kTyre{0.06f, 0.06f, 0.065f, 1};
constexpr Color kWheelWell{0.07f, 0.07f, 0.08f, 1};
constexpr Color kCaliper{0.75f, 0.55f, 0.1f, 1};
constexpr Color kSteel = BikePartKit::kSteel;
constexpr Color kBlack = BikePartKit::kBlack;
constexpr Color kHeadLens = BikePartKit::kHeadLens;
constexpr Color kMirror{0.55f, 0.62f, 0.7f, 1};
// Rims whose colour has no alpha wear the paint.
bool Painted(Color c) { return c.a < 0.5f; }
}  // namespace

// The front section is at the +z end, and a positive pitch lowers that end. The builder's
// transform is reset afterwards, so one set by the caller does not survive this call.
void BikePartKit::Tilted(engine::MeshBuilder& b, Vector3 c, Vector2 front, Vector2 back, float depth, float pitch,
                         Color color) {
    b.SetTransform(Matrix4x4::TRS(c, Quaternion::Euler(pitch, 0, 0), Vector3::One()));
    b.TaperedBox({}, front, back, depth, color);
    b.ResetTransform();
}

// Turns only in the y-z plane. If the ends differ in x, the box stays parallel to the bike and
// sits at the mean x: ends at 0.12 and 0.11 give 0.115. Ends that differ in x alone add nothing.
void BikePartKit::Beam(engine::MeshBuilder& b, Vector3 from, Vector3 to, Vector2 fromSection, Vector2 toSection,
                       Color color) {
    const Vector3 d = to - from;
    const float length = std::sqrt(d.y * d.y + d.z * d.z);
    if (length <= 0) return;
    // Turned so that the box's front end lies at `to`.
    const float pitch = -std::atan2(d.y, d.z) * engine::kRad2Deg;
    Tilted(b, (from + to) * 0.5f, toSection, fromSection, length, pitch, color);
}

// Outline points are (z, y) and must run from the nose up over the top and back underneath; the
// other direction turns the faces inward. The sides are fans from the first point, so that point
// needs a straight view of the whole outline. Fewer than three points add nothing.
void BikePartKit::Profile(engine::MeshBuilder& b, std::initializer_list<Vector2> outline, float bottomHalfWidth,
                          float topHalfWidth, Color color, float x) {
    const std::vector<Vector2> p(outline);
    if (p.size() < 3) return;
    float lo = p[0].y, hi = p[0].y;
    for (const Vector2& q : p) lo = std::min(lo, q.y), hi = std::max(hi, q.y);
    auto half = [&](const Vector2& q) {
        // Width depends on height alone. With half widths 0.21 at y = 0.64 and 0.15 at y = 1.0, a
        // point at 0.82 gets 0.18. A flat outline takes the bottom width instead of dividing by
        // zero.
        const float t = hi > lo ? (q.y - lo) / (hi - lo) : 0;
        return bottomHalfWidth + (topHalfWidth - bottomHalfWidth) * t;
    };
    auto at = [&](const Vector2& q, float side) { return Vector3{x + side * half(q), q.y, q.x}; };
    const std::size_t n = p.size();
    // The two sides as fans, wound to face out; then the band around the edge.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        b.Triangle(at(p[0], 1), at(p[i + 1], 1), at(p[i], 1), color);
        b.Triangle(at(p[0], -1), at(p[i], -1), at(p[i + 1], -1), color);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2& a = p[i];
        // The remainder joins the last point to the first and closes the band.
        const Vector2& c = p[(i + 1) % n];
        b.Quad(at(a, -1), at(a, 1), at(c, 1), at(c, -1), color);
    }
}

// Draws a digit centred on c, with `across` as the reading direction, a unit vector along x or z.
// The bars are boxes that can't turn, so a slanted direction would give thick blocks instead of
// thin strokes.
void BikePartKit::Digit(engine::MeshBuilder& b, Vector3 c, Vector3 across, float height, int digit, Color color) {
    // Segments a (top) b c (right, top down) d (bottom) e f (left, bottom up) g (middle).
    static constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // Keeps the index inside the table: below 0 draws 0 and above 9 draws 9.
    const unsigned char on = kSegments[std::clamp(digit, 0, 9)];
    const float w = height * 0.55f, t = height * 0.14f, thin = 0.006f;
    const Vector3 up = Vector3::Up();
    const Vector3 normal = Vector3::Cross(across, up);
    auto bar = [&](Vector3 at, bool horizontal) {
        const Vector3 along = horizontal ? across * w : up * (height * 0.5f);
        const Vector3 side = horizontal ? up * t : across * t;
        // One length along each axis. The signs are dropped below, so a negative `across` still
        // gives a positive box size.
        const Vector3 size = along + side + normal * thin;
        b.Box(c + at, {std::abs(size.x), std::abs(size.y), std::abs(size.z)}, color);
    };
    const float hx = w * 0.5f, hy = height * 0.5f, qy = height * 0.25f;
    // One bit per segment, from a in the lowest up to g.
    if (on & 0x01) bar(up * hy, true);
    if (on & 0x02) bar(across * hx + up * qy, false);
    if (on & 0x04) bar(across * hx - up * qy, false);
    if (on & 0x08) bar(up * -hy, true);
    if (on & 0x10) bar(across * -hx - up * qy, false);
    if (on & 0x20) bar(across * -hx + up * qy, false);
    if (on & 0x40) bar({}, true);
}

// Stands the wheel on y = 0 with its axle at height r. `brake` is the disc's radius, and zero or
// less leaves the brake out.
void BikePartKit::Wheel(float z, float r, float width, WheelStyle style, Color rim, float brake) {
    const float h = width * 0.5f;
    // Painted rims go white into the accent builder; others keep their own colour in metal.
    engine::MeshBuilder& rims = Painted(rim) ? accent : metal;
    const Color rimColor = Painted(rim) ? Color::White() : rim;
    metal.Tube({-h, r, z}, {h, r, z}, r, 22, kTyre);
    // Each layer stands a little proud of the one under it, so it shows on both sides.
    rims.Tube({-h - 0.004f, r, z}, {h + 0.004f, r, z}, r * 0.78f, 22, rimColor);
    // Covers the rim's middle and leaves a ring from 0.72 to 0.78 of the radius. A Disc wheel
    // skips it and keeps its full face.
    if (style != WheelStyle::Disc) metal.Tube({-h - 0.008f, r, z}, {h + 0.008f, r, z}, r * 0.72f, 22, kWheelWell);
    const int spokes = style == WheelStyle::Spokes ? 18 : style == WheelStyle::Alloy ? 5 : 0;
    const float spokeWidth = style == WheelStyle::Spokes ? 0.006f : r * 0.11f;
    for (int i = 0; i < spokes; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(spokes);
        for (float side : {-1.0f, 1.0f}) {
            // Spokes are 0.006 thick, so this offset rests them on the dark layer's face at h +
            // 0.008. They reach from 0.17 to 0.73 of the radius, just meeting hub and ring.
            rims.SetTransform(Matrix4x4::TRS({side * (h + 0.011f), r, z}, Quaternion::Euler(angle, 0, 0), Vector3::One()));
            // From the hub out to the rim, along the turned y axis.
            rims.TaperedBox({0, r * 0.45f, 0}, {0.006f, r * 0.56f}, {0.006f, r * 0.56f}, spokeWidth, rimColor);
            rims.ResetTransform();
        }
    }
    metal.Tube({-h - 0.03f, r, z}, {h + 0.03f, r, z}, r * 0.16f, 12, kSteel);
    if (brake > 0) {
        // On the +x side only, starting 0.002 outside the spokes' outer face so the two don't
        // overlap.
        metal.Tube({h + 0.016f, r, z}, {h + 0.024f, r, z}, brake, 20, kSteel);
        metal.Tube({h + 0.025f, r, z}, {h + 0.027f, r, z}, brake * 0.55f, 12, kBlack);
        metal.Box({h + 0.03f, r + brake * 0.55f, z - brake * 0.55f}, {0.04f, brake * 0.5f, brake * 0.45f}, kCaliper);
    }
}

// s is half the distance between the legs. They stand at -s and s whatever the x of the two
// points, so both points should lie on the centre line.
void BikePartKit::Fork(Vector3 axle, Vector3 top, float s, float legRadius, Color color) {
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 low{side * s, axle.y, axle.z}, high{side * s, top.y, top.z};
        metal.Tube(low, high, legRadius, 10, color);
        // The slider: the thicker lower third, dark.
        metal.Tube(low, Vector3::Lerp(low, high, 0.38f), legRadius * 1.35f, 10, kBlack);
    }
    metal.Box(top, {2 * s + 0.09f, 0.035f, 0.08f}, kBlack);
    metal.Box(Vector3::Lerp(axle, top, 0.82f), {2 * s + 0.07f, 0.03f, 0.07f}, kBlack);
}

// hw is half the width, and sweep pulls the ends back from the middle piece.
void BikePartKit::Bars(Vector3 c, float hw, float sweep, bool mirrors) {
    const Vector3 left{c.x - hw, c.y, c.z - sweep}, right{c.x + hw, c.y, c.z - sweep};
    const Vector3 innerLeft{c.x - hw * 0.35f, c.y, c.z}, innerRight{c.x + hw * 0.35f, c.y, c.z};
    metal.Tube(left, innerLeft, 0.012f, 8, kSteel);
    metal.Tube(innerLeft, innerRight, 0.014f, 8, kSteel);
    metal.Tube(innerRight, right, 0.012f, 8, kSteel);
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 end = side < 0 ? left : right;
        metal.Tube(end + Vector3{-side * 0.02f, 0, 0.01f}, end + Vector3{-side * 0.15f, 0, 0.02f}, 0.02f, 8, kBlack);
        // Levers ahead of the grips.
        metal.Tube(end + Vector3{-side * 0.12f, 0, 0.04f}, end + Vector3{-side * 0.02f, -0.01f, 0.09f}, 0.006f, 4, kSteel);
        if (!mirrors) continue;
        const Vector3 foot = Vector3::Lerp(c, end, 0.72f), head = foot + Vector3{side * 0.08f, 0.2f, 0.03f};
        metal.Tube(foot, head, 0.007f, 5, kBlack);
        metal.Box(head + Vector3{side * 0.04f, 0.02f, 0}, {0.12f, 0.065f, 0.025f}, kBlack);
        // The glass is set into the rear face of its housing, so it shows towards the rider.
        metal.Box(head + Vector3{side * 0.04f, 0.02f, -0.014f}, {0.1f, 0.05f, 0.004f}, kMirror);
    }
}

// c is the centre of the shell's front edge: the shell reaches back from it and the lens stands
// 0.008 ahead.
void BikePartKit::RoundLamp(Vector3 c, float radius, Color shell) {
    metal.Tube(c - Vector3{0, 0, radius * 1.1f}, c, radius, 16, shell);
    lamp.Tube(c, c + Vector3{0, 0, 0.008f}, radius * 0.84f, 16, kHeadLens);
}

// facing is 1 for a lens seen from the front and -1 from behind. It moves the black surround to
// the other side, leaving the lens 0.008 proud and framed by 0.01 all round.
void BikePartKit::Lens(Vector3 c, Vector2 size, float facing, Color color) {
    lamp.Box(c, {size.x, size.y, 0.012f}, color);
    metal.Box(c - Vector3{0, 0, facing * 0.012f}, {size.x + 0.02f, size.y + 0.02f, 0.02f}, kBlack);
}

void BikePartKit::Silencer(Vector3 from, Vector3 to, float radius, Color color) {
    metal.Tube(from, to, radius, 12, color);
    const Vector3 d = (to - from).Normalized();
    // Dark outlet, from just inside the end to just beyond it. `to` is therefore the open end.
    metal.Tube(to - d * 0.01f, to + d * 0.012f, radius * 0.7f, 12, kBlack);
}

engine::MeshPtr BikePartKit::BuildPaint(std::string name) {
    // A copy, because the texture coordinates are rewritten below.
    engine::Mesh mesh = *paint.Build(name);
    if (mesh.vertices.empty()) return std::make_shared<const engine::Mesh>(std::move(mesh));
    // The bounds cover all paint, mirrors and winglets included, so a panel that reaches further
    // shifts the decal on the others.
    const Vector3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
    // The lower limit avoids dividing by zero on a flat mesh.
    const float length = std::max(hi.z - lo.z, 1e-3f), height = std::max(hi.y - lo.y, 1e-3f);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 p = mesh.vertices[i];
        // Faces within about 53 degrees of straight sideways carry the decal. The rest take the
        // texture's corner, which lies in the blank border.
        const bool side = std::abs(mesh.normals[i].x) > 0.6f;
        // A margin inside the texture, so filtering never reaches the blank border.
        mesh.uvs[i] = side ? Vector2{0.03f + 0.94f * (p.z - lo.z) / length, 0.03f + 0.94f * (p.y - lo.y) / height}
                           : Vector2{0, 0};
    }
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

}  // namespace game
