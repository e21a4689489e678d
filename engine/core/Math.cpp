/*
 * Implements the rotation, matrix and damping routines too long to sit inline in the header.
 * Angles come in and go out in degrees and are turned into radians only around the trigonometric
 * calls. Rotations are treated as unit quaternions, so the blends normalize their result before
 * returning it. Matrices act on column vectors, with translation in the last column, and the
 * functions keep no state of their own.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::Euler(float pitchDeg, float yawDeg, float rollDeg) {
    // A quaternion holds the sine and cosine of half the angle: a yaw of 90 degrees gives y = w =
    // sin 45° = 0.7071.
    float hx = pitchDeg * kDeg2Rad * 0.5f, hy = yawDeg * kDeg2Rad * 0.5f, hz = rollDeg * kDeg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    // The axis may have any length except nearly zero, where Normalized gives the zero vector and
    // no direction is left.
    Vector3 n = axis.Normalized();
    float h = deg * kDeg2Rad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-9f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation. Flipping b when the dot product is negative makes the blend
    // take the shorter way round.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to d = 1 the sine below nears zero and the division loses its precision. Over so small
    // an arc the straight blend is practically the same.
    if (d > 0.9995f) return Lerp(a, b, t);
    float th = std::acos(d), s = std::sin(th);
    // The weights keep the turning speed even: for rotations 90 degrees apart th is 45 degrees,
    // and t = 0.5 gives both weights 0.5412.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal; the cap keeps rounding from pushing acos out of
    // its domain.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // acos is very sensitive near 1, so rotations less than about 0.16 degrees apart count as
    // equal.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Angles a rounding error below a full turn snap to 0, so a tiny negative angle does not read
    // as almost 360.
    if (r >= 359.9999f) r = 0.0f;
    return r;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz.
    float sinx = 2.0f * (w * x - y * z);
    sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
    float ex, ey, ez;
    // At a pitch of ±90 degrees yaw and roll turn about the same axis and can't be told apart.
    // Roll is set to 0 and yaw takes the whole turn.
    if (std::fabs(sinx) > 0.99999f) {
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinx) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    // Each column is a scaled and rotated unit axis, so scale applies first, then rotation, then
    // translation.
    Vector3 cx = r * Vector3{s.x, 0, 0}, cy = r * Vector3{0, s.y, 0}, cz = r * Vector3{0, 0, s.z};
    float v[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
    std::copy(v, v + 16, out.m);
    return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float n, float f) {
    Matrix4x4 out;
    float t = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
    // A new matrix is the identity, and its 1 at (3, 3) would spoil w, which has to be just -z.
    std::fill(out.m, out.m + 16, 0.0f);
    out.at(0, 0) = t / aspect;
    out.at(1, 1) = t;
    // After the divide by w, depth runs from -1 at z = -n to 1 at z = -f.
    out.at(2, 2) = (f + n) / (n - f);
    out.at(2, 3) = 2.0f * f * n / (n - f);
    out.at(3, 2) = -1.0f;
    return out;
}

// View matrix for a camera looking along +z (the engine's forward), mapped to GL's -z.
Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    Vector3 f = (target - eye).Normalized();
    // up need not be perpendicular to f, but must not be parallel to it: the cross product would
    // vanish and leave no sideways axis.
    Vector3 r = Vector3::Cross(up, f).Normalized();
    Vector3 u = Vector3::Cross(f, r);
    Matrix4x4 out;
    out.at(0, 0) = -r.x; out.at(0, 1) = -r.y; out.at(0, 2) = -r.z; out.at(0, 3) = Vector3::Dot(r, eye);
    out.at(1, 0) = u.x;  out.at(1, 1) = u.y;  out.at(1, 2) = u.z;  out.at(1, 3) = -Vector3::Dot(u, eye);
    out.at(2, 0) = -f.x; out.at(2, 1) = -f.y; out.at(2, 2) = -f.z; out.at(2, 3) = Vector3::Dot(f, eye);
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(r, k) * o.at(k, c);
            out.at(r, c) = s;
        }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    // General 3x3 inverse plus translation; enough for TRS and view matrices.
    float a = at(0, 0), b = at(0, 1), c = at(0, 2), d = at(1, 0), e = at(1, 1), f = at(1, 2), g = at(2, 0),
          h = at(2, 1), i = at(2, 2);
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    // A matrix that flattens space has no inverse, so the identity is returned. A uniform scale
    // below 0.0001 falls under this limit too.
    if (std::fabs(det) < 1e-12f) return Identity();
    float inv = 1.0f / det;
    Matrix4x4 out;
    out.at(0, 0) = A * inv; out.at(0, 1) = -(b * i - c * h) * inv; out.at(0, 2) = (b * f - c * e) * inv;
    out.at(1, 0) = B * inv; out.at(1, 1) = (a * i - c * g) * inv;  out.at(1, 2) = -(a * f - c * d) * inv;
    out.at(2, 0) = C * inv; out.at(2, 1) = -(a * h - b * g) * inv; out.at(2, 2) = (a * e - b * d) * inv;
    Vector3 t{at(0, 3), at(1, 3), at(2, 3)};
    // The inverse translation is -(inverse 3x3 * t), so it needs the 3x3 part filled in first.
    for (int r = 0; r < 3; ++r) out.at(r, 3) = -(out.at(r, 0) * t.x + out.at(r, 1) * t.y + out.at(r, 2) * t.z);
    return out;
}

float Mathf::SmoothDamp(float cur, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime, x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = cur - target, orig = target, maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // The target is pulled in to match the clamped distance, which limits the speed; orig keeps
    // the real one for the overshoot test.
    target = cur - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the real target, from either side. The value then lands on it
    // and the spring stops.
    if ((orig - cur > 0.0f) == (out > orig)) {
        out = orig;
        velocity = (out - orig) / dt;
    }
    return out;
}

}  // namespace engine
