/*
 * Builds the tweens that move, scale, turn, hop and shake a Transform. Apart from the shake, the
 * public functions only choose accessors, an axis or a space and hand over to the shared builders
 * above them. Those builders wrap the transform in closures: a getter and setter, or a startup
 * that records the starting state and an apply that computes each value from it. Bind then keys
 * the tween to the transform and links it to the game object, so the tween dies with the object
 * whose raw pointer the closures hold.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// Rounds to whole units, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3. A snapped tween
// therefore also ends on whole units when its target is fractional.
Vector3 Snap(Vector3 v, bool snapping) {
    return snapping ? Vector3{std::round(v.x), std::round(v.y), std::round(v.z)} : v;
}
float Snap(float v, bool snapping) { return snapping ? std::round(v) : v; }

// Dereferences `t`, so callers must rule out null with Missing first.
Tween Bind(Transform* t, Tween tween) {
    return tween.SetTarget(t).SetLink(t->gameObject());
}

// When this is true the builders return an empty handle, on which chained setters do nothing, so
// callers need no check of their own.
bool Missing(Transform* t) {
    if (t) return false;
    Debug::LogWarning("tween: no transform to animate");
    return true;
}

// One axis of a vector property, the others left as they are when the tween writes.
template <class Get, class Set>
Tween AxisTween(Transform* t, int axis, float to, float duration, bool snapping, Get get, Set set) {
    if (Missing(t)) return {};
    // Returns a reference into the vector passed in, so the same lambda serves to read the axis
    // and to write it. Axis 0 is x, 1 is y and anything else is z.
    auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    return Bind(t, Tweens::To<float>(
                       [t, get, component] {
                           Vector3 v = get(t);
                           return component(v);
                       },
                       [t, get, set, component, snapping](float x) {
                           // Reads the vector afresh for every write, so an x tween and a y tween
                           // can run on one transform together. A vector kept from the start would
                           // undo the other tween's progress.
                           Vector3 v = get(t);
                           component(v) = Snap(x, snapping);
                           set(t, v);
                       },
                       to, duration));
}

// Accessor pairs that let the two templates serve world position, local position and scale with
// the same code. A getter and setter must come from the same pair, or values would be read in one
// space and written in another.
auto GetPos = [](Transform* t) { return t->position(); };
auto SetPos = [](Transform* t, Vector3 v) { t->SetPosition(v); };
auto GetLocal = [](Transform* t) { return t->localPosition(); };
auto SetLocal = [](Transform* t, Vector3 v) { t->SetLocalPosition(v); };
auto GetScale = [](Transform* t) { return t->localScale(); };
auto SetScale = [](Transform* t, Vector3 v) { t->SetLocalScale(v); };

// Writes all three axes on every update, so unlike AxisTween it overwrites whatever another tween
// did to the same property; the one applied last wins.
template <class Get, class Set>
Tween VectorTween(Transform* t, Vector3 to, float duration, bool snapping, Get get, Set set) {
    if (Missing(t)) return {};
    return Bind(t, Tweens::To<Vector3>([t, get] { return get(t); },
                                       [t, set, snapping](Vector3 v) { set(t, Snap(v, snapping)); }, to, duration));
}

Tween RotateTween(Transform* t, Vector3 to, float duration, RotateMode mode, bool local) {
    if (Missing(t)) return {};
    struct State {
        Quaternion startQ;
        Vector3 from, to;
    };
    // Shared because startup and apply are separate closures that must see the same start.
    auto s = std::make_shared<State>();
    auto startup = [t, s, to, mode, local] {
        s->startQ = local ? t->localRotation() : t->rotation();
        s->from = s->startQ.EulerAngles();
        s->to = to;
        // Turns the target into an offset from the start. From 350 to 10 degrees the difference is
        // 20, so the lerp runs from 350 to 370 instead of back through 340 degrees.
        if (mode == RotateMode::Fast)
            s->to = {s->from.x + Mathf::DeltaAngle(s->from.x, to.x), s->from.y + Mathf::DeltaAngle(s->from.y, to.y),
                     s->from.z + Mathf::DeltaAngle(s->from.z, to.z)};
    };
    auto apply = [t, s, mode, local](float e) {
        Quaternion q;
        // Both add modes scale the angles by `e` and apply them to the starting rotation, not the
        // current one, so nothing accumulates between updates. The multiplication order decides
        // the axes: on the left they are those of the surrounding space, on the right the object's
        // own.
        if (mode == RotateMode::WorldAxisAdd)
            q = Quaternion::Euler(s->to * e) * s->startQ;
        else if (mode == RotateMode::LocalAxisAdd)
            q = s->startQ * Quaternion::Euler(s->to * e);
        else
            q = Quaternion::Euler(Tweens::Lerp(s->from, s->to, e));
        if (local)
            t->SetLocalRotation(q);
        else
            t->SetRotation(q);
    };
    return Bind(t, Tweens::Custom(duration, startup, apply));
}

Tween JumpTween(Transform* t, Vector3 to, float power, int numJumps, float duration, bool snapping, bool local) {
    if (Missing(t)) return {};
    auto start = std::make_shared<Vector3>();
    // Fewer than one jump counts as one.
    const int jumps = numJumps < 1 ? 1 : numJumps;
    auto startup = [t, start, local] { *start = local ? t->localPosition() : t->position(); };
    auto apply = [t, start, to, power, jumps, snapping, local](float e) {
        Vector3 p = Tweens::Lerp(*start, to, e);
        // Each jump is a parabola that leaves and meets the straight path.
        float f = e * static_cast<float>(jumps);
        // Keeps only the progress within the current jump. With 2 jumps, e = 0.25 gives f = 0.5
        // and 4 * f * (1 - f) = 1, the full height; e = 0.5 gives f = 0, back on the path. Using
        // floor keeps f from going negative when an ease dips below 0.
        f -= std::floor(f);
        // From 1 on only the straight path counts, so an ease that overshoots the end adds no
        // extra arc.
        if (e < 1.0f) p.y += power * 4 * f * (1 - f);
        p = Snap(p, snapping);
        if (local)
            t->SetLocalPosition(p);
        else
            t->SetPosition(p);
    };
    return Bind(t, Tweens::Custom(duration, startup, apply));
}

// Draws points in a cube and keeps those inside the unit ball, since normalizing the corners too
// would favour the diagonals. Points very near the centre are redrawn to avoid dividing by almost
// zero. About half of the draws pass.
Vector3 RandomUnit(std::mt19937& rng) {
    std::uniform_real_distribution<float> d(-1, 1);
    for (;;) {
        Vector3 v{d(rng), d(rng), d(rng)};
        float m = v.SqrMagnitude();
        if (m > 1e-4f && m <= 1) return v / std::sqrt(m);
    }
}

}  // namespace

Tween TransformTweens::Move(Transform* t, Vector3 to, float duration, bool snapping) {
    return VectorTween(t, to, duration, snapping, GetPos, SetPos);
}
Tween TransformTweens::MoveX(Transform* t, float to, float duration, bool snapping) {
    return AxisTween(t, 0, to, duration, snapping, GetPos, SetPos);
}
Tween TransformTweens::MoveY(Transform* t, float to, float duration, bool snapping) {
    return AxisTween(t, 1, to, duration, snapping, GetPos, SetPos);
}
Tween TransformTweens::MoveZ(Transform* t, float to, float duration, bool snapping) {
    return AxisTween(t, 2, to, duration, snapping, GetPos, SetPos);
}
Tween TransformTweens::LocalMove(Transform* t, Vector3 to, float duration, bool snapping) {
    return VectorTween(t, to, duration, snapping, GetLocal, SetLocal);
}
Tween TransformTweens::LocalMoveX(Transform* t, float to, float duration, bool snapping) {
    return AxisTween(t, 0, to, duration, snapping, GetLocal, SetLocal);
}
Tween TransformTweens::LocalMoveY(Transform* t, float to, float duration, bool snapping) {
    return AxisTween(t, 1, to, duration, snapping, GetLocal, SetLocal);
}
Tween TransformTweens::LocalMoveZ(Transform* t, float to, float duration, bool snapping) {
    return AxisTween(t, 2, to, duration, snapping, GetLocal, SetLocal);
}

Tween TransformTweens::Scale(Transform* t, Vector3 to, float duration) {
    return VectorTween(t, to, duration, false, GetScale, SetScale);
}
Tween TransformTweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }
Tween TransformTweens::ScaleX(Transform* t, float to, float duration) {
    return AxisTween(t, 0, to, duration, false, GetScale, SetScale);
}
Tween TransformTweens::ScaleY(Transform* t, float to, float duration) {
    return AxisTween(t, 1, to, duration, false, GetScale, SetScale);
}
Tween TransformTweens::ScaleZ(Transform* t, float to, float duration) {
    return AxisTween(t, 2, to, duration, false, GetScale, SetScale);
}

Tween TransformTweens::Rotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
    return RotateTween(t, to, duration, mode, false);
}
Tween TransformTweens::LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
    return RotateTween(t, to, duration, mode, true);
}

Tween TransformTweens::Jump(Transform* t, Vector3 to, float power, int numJumps, float duration, bool snapping) {
    return JumpTween(t, to, power, numJumps, duration, snapping, false);
}
Tween TransformTweens::LocalJump(Transform* t, Vector3 to, float power, int numJumps, float duration,
                                 bool snapping) {
    return JumpTween(t, to, power, numJumps, duration, snapping, true);
}

Tween TransformTweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                                     bool snapping, bool fadeOut) {
    if (Missing(t)) return {};
    struct State {
        Vector3 origin;
        std::vector<Vector3> points;  // offsets at evenly spaced times; the last is 0
    };
    auto s = std::make_shared<State>();
    // The number of segments between points: 10 shakes per second over 0.5 seconds give 5. At
    // least 2 are needed to have one swing out and one back, and to keep `count - 1` below from
    // being zero.
    const int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    auto startup = [t, s, count, strength, randomness, fadeOut] {
        s->origin = t->localPosition();
        s->points.assign(1, Vector3{});
        auto* m = TweenManager::Current();
        std::mt19937 fallback;
        // Takes the manager's generator by reference, so its state moves on and the next shake
        // differs.
        std::mt19937& rng = m ? m->Random() : fallback;
        std::uniform_real_distribution<float> spread(0, std::clamp(randomness, 0.0f, 180.0f) * kDeg2Rad);
        Vector3 dir = RandomUnit(rng);
        for (int i = 1; i < count; ++i) {
            // Swing back the other way, turned aside by up to `randomness`.
            Vector3 back = -dir;
            Vector3 side = Vector3::Cross(back, RandomUnit(rng)).Normalized();
            float a = spread(rng);
            dir = (back * std::cos(a) + side * std::sin(a)).Normalized();
            // Fades in even steps: a count of 5 gives strengths of 1, 0.75, 0.5 and 0.25 before
            // the closing zero.
            float k = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count - 1) : 1.0f;
            s->points.push_back(dir * (strength * k));
        }
        s->points.push_back(Vector3{});
    };
    auto apply = [t, s, snapping](float e) {
        const auto& p = s->points;
        float x = Mathf::Clamp01(e) * static_cast<float>(p.size() - 1);
        // Capped so that `i + 1` stays a valid index. With 6 points, e = 1 gives x = 5 but i = 4,
        // and the lerp reaches the last point with a fraction of 1.
        size_t i = std::min(static_cast<size_t>(x), p.size() - 2);
        Vector3 off = Vector3::LerpUnclamped(p[i], p[i + 1], x - static_cast<float>(i));
        t->SetLocalPosition(Snap(s->origin + off, snapping));
    };
    // The points are evenly spaced in the eased fraction, so only a linear ease also spaces the
    // shakes evenly in time.
    return Bind(t, Tweens::Custom(duration, startup, apply)).SetEase(Ease::Linear);
}

}  // namespace engine
