/*
 * Builds the fan by casting rays from a centre to the rectangle's border. The method and origin
 * fix the centre, the sweep and the starting angle; the angles to visit are then gathered, sorted
 * and turned into border points. The sort matters because neighbouring points form a triangle,
 * which Area relies on too.
 */
#include "engine/platform/RadialFill.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The nearest side the ray faces gives the hit. Sides almost parallel to the ray are skipped to
// avoid dividing by nearly zero.
Vector2 HitEdge(Rect r, Vector2 c, float deg) {
    float a = deg * kDeg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    return c + d * std::max(t, 0.0f);
}

}  // namespace

RadialFill RadialFill::Of(Rect r, FillMethod method, int origin, bool clockwise, float amount) {
    RadialFill out;
    amount = Mathf::Clamp01(amount);
    // Wraps any origin into 0 to 3, negative ones too: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    // Radial360 origins: bottom, right, top, left.
    float k = static_cast<float>(origin), sweep = 360, startCw = -90 + 90 * k;
    Vector2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    out.centre = {r.x + r.width / 2, r.y + r.height / 2};
    if (method == FillMethod::Radial90) {
        sweep = 90, startCw = 90 - 90 * k;
        out.centre = corners[origin];
    } else if (method == FillMethod::Radial180) {
        sweep = 180, startCw = 180 - 90 * k;
        Vector2 mids[4] = {{out.centre.x, r.y}, {r.x, out.centre.y}, {out.centre.x, r.y + r.height}, {r.x + r.width, out.centre.y}};
        out.centre = mids[origin];
    } else if (method != FillMethod::Radial360) {
        return out;
    }
    if (amount <= 0) return out;
    // A full turn starts at the origin edge either way; a partial one (90, 180) starts at the
    // edge the direction leaves from.
    float dir = clockwise ? -1.0f : 1.0f;
    // For Radial90 at origin 0, clockwise runs from 90 degrees down to 0, and counterclockwise
    // from 0 up to 90.
    float start = clockwise || sweep >= 360 ? startCw : startCw - sweep;
    float span = sweep * amount;
    std::vector<float> angles;
    // A span of 90 gives 0, 10 and so on to 80, and the line after the loop adds the exact end.
    for (float s = 0; s < span; s += 10) angles.push_back(s);
    angles.push_back(span);
    // Corners must be vertices or the fan would cut them off.
    for (const Vector2& p : corners) {
        Vector2 d = p - out.centre;
        // A corner that is itself the centre has no direction.
        if (d.Magnitude() < 1e-4f) continue;
        float deg = std::atan2(d.y, d.x) / kDeg2Rad;
        // Degrees travelled from the start in the fill's direction; 720 keeps the fmod argument
        // positive. With start -90, a corner at 45 gives 135 counterclockwise and 225 clockwise.
        float rel = std::fmod((deg - start) * dir + 720.0f, 360.0f);
        if (rel > 0 && rel < span) angles.push_back(rel);
    }
    std::sort(angles.begin(), angles.end());
    for (float s : angles) out.edge.push_back(HitEdge(r, out.centre, start + dir * s));
    return out;
}

float RadialFill::Area() const {
    float a = 0;
    // Written as i + 1 because size() - 1 would wrap around on an empty edge.
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        Vector2 p = edge[i] - centre, q = edge[i + 1] - centre;
        a += std::fabs(p.x * q.y - p.y * q.x) * 0.5f;
    }
    return a;
}

}  // namespace engine
