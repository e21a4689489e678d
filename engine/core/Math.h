/*
 * Supplies the small value types and scalar helpers that the engine computes with: vectors,
 * rotations, colours, rectangles and matrices. The types are plain aggregates of floats or close
 * to it, passed mostly by value, and their operators build new values. Short operations are inline
 * here, while the longer rotation, matrix and damping routines are only declared. Blends called
 * Lerp clamp t to 0 … 1, and the LerpUnclamped variants extrapolate.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this before a call such as std::sin, which takes radians.
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Compares the components exactly, with no tolerance; results of different calculations may
    // differ by rounding.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when lengths are only compared; the limit has to be squared as well.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        // Vectors too short to have a reliable direction give zero instead of a division by almost
        // nothing. Callers can therefore get a result whose length is not 1.
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: Cross(a, b) is -Cross(b, a), and Cross(Right(), Up()) is Forward().
    // Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.Magnitude();
        // Returning target itself avoids overshoot and rounding drift, so callers can test for
        // arrival with ==. The zero test also keeps a negative maxDelta from dividing by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        // From 0 towards 10 along one axis with maxDelta 3, the steps are 3, 6, 9 and then 10.
        return cur + d / m * maxDelta;
    }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

struct Quaternion {
    // The default is the identity rotation, not all zeros, so a fresh value leaves vectors
    // unchanged.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quaternion&) const = default;
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Rotation order z, then x, then y (roll, pitch, yaw), angles in degrees.
    static Quaternion Euler(float pitchDeg, float yawDeg, float rollDeg);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    // Negating the vector part inverts only a unit quaternion; one of another length has to be
    // normalized first.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    Quaternion Normalized() const;
    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    // Inline: the transforms of every object run through these each frame.
    Quaternion operator*(Quaternion o) const {
        // The product applies o first and then this rotation, so a child's world rotation is
        // parent * local.
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        // Expands q * v * inverse(q) into two cross products, which is cheaper than two full
        // quaternion products. It holds for unit quaternions only; others would scale the vector
        // too.
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr bool operator==(const Color&) const = default;
    // Alpha is scaled along with the colour, so halving an opaque colour also makes it half
    // transparent. Nothing is clamped, here or in the sums.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Lighter or darker by `k`, as opaque (or as see-through) as before.
    constexpr Color Shaded(float k) const { return {r * k, g * k, b * k, a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static Color Lerp(Color a, Color b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // The left and lower bounds belong to the rectangle, the far ones don't, so a point on the
    // border of two adjoining rectangles is in just one. An empty rectangle contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// 4x4 column-major matrix, as the renderer consumes it.
struct Matrix4x4 {
    // Starts as the identity, so code that fills in only the upper three rows keeps a valid affine
    // bottom row.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ);
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up);
    // The right-hand matrix acts first: (a * b) moves a point by b and then by a.
    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Skips the bottom row and the divide by w, so it suits affine matrices but not a perspective
    // projection.
    Vector3 MultiplyPoint(Vector3 p) const;
    Matrix4x4 InverseAffine() const;
    // Columns lie one after another, so the translation at (0, 3), (1, 3), (2, 3) is m[12], m[13],
    // m[14].
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
};

namespace Mathf {
// NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Works for a falling range too: a = 10, b = 0, v = 2.5 gives 0.75. An empty range gives 0 instead
// of dividing by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + Sign(target - cur) * maxDelta;
}
inline bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value, so 1000 and 1000.0005 match. The tiny
    // floor lets 0 match 0 under the strict <; against zero the test is otherwise practically
    // exact.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8);
}
// floor rounds downwards, so negative values wrap upwards: Repeat(-30, 360) is 330. Clamp catches
// rounding at the ends; length must not be 0.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    // One full swing is twice the length: with length 3, t = 4 is on the way back and gives 3 - |4
    // - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
inline float DeltaAngle(float cur, float target) {
    float d = Repeat(target - cur, 360.0f);
    // Picks the shorter way round, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350
    // is -20.
    return d > 180.0f ? d - 360.0f : d;
}
// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve has zero slope at both ends, so motion starts and stops gently: t = 0.25 becomes
    // 0.15625, while 0.5 stays 0.5.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
// Critically damped spring towards target; velocity is carried between calls.
float SmoothDamp(float cur, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
inline float Abs(float v) { return std::fabs(v); }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
// Whole numbers that stop at the ends of int instead of wrapping; NaN counts as 0.
inline int SaturatingInt(double v) {
    // Only NaN differs from itself. It has to be caught here, as it would pass both range tests
    // and reach the cast.
    if (!(v == v)) return 0;
    // Converting an out-of-range double to int is undefined behaviour, so both ends are handled
    // before the cast, which then drops the fraction: -2.7 becomes -2.
    if (v >= 2147483647.0) return 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int constant.
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}
// The sum is made in double, which holds the sum of two ints exactly, so nothing overflows before
// the clamp.
inline int SaturatingAdd(int a, int b) { return SaturatingInt(static_cast<double>(a) + b); }
// Large products may be rounded in double, but only far beyond the int range, where the result
// saturates anyway.
inline int SaturatingMul(int a, int b) { return SaturatingInt(static_cast<double>(a) * b); }
}  // namespace Mathf

}  // namespace engine
