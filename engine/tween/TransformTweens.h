#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Fast: the shortest way on each axis. FastBeyond360: straight to the given angles, full turns
// included. WorldAxisAdd / LocalAxisAdd: rotate by the given angles about world / local axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Tweens of a Transform. Each targets the transform (Tweens::Kill(transform)) and is linked to
// its GameObject, so destroying the object kills the tween.
class TransformTweens {
public:
    static Tween Move(Transform* t, Vector3 to, float duration, bool snapping = false);
    static Tween MoveX(Transform* t, float to, float duration, bool snapping = false);
    static Tween MoveY(Transform* t, float to, float duration, bool snapping = false);
    static Tween MoveZ(Transform* t, float to, float duration, bool snapping = false);
    static Tween LocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
    static Tween LocalMoveX(Transform* t, float to, float duration, bool snapping = false);
    static Tween LocalMoveY(Transform* t, float to, float duration, bool snapping = false);
    static Tween LocalMoveZ(Transform* t, float to, float duration, bool snapping = false);

    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    static Tween ScaleX(Transform* t, float to, float duration);
    static Tween ScaleY(Transform* t, float to, float duration);
    static Tween ScaleZ(Transform* t, float to, float duration);

    // Euler angles in degrees.
    static Tween Rotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

    // `numJumps` arcs of height `power` above the straight path, landing on `to`.
    static Tween Jump(Transform* t, Vector3 to, float power, int numJumps, float duration, bool snapping = false);
    static Tween LocalJump(Transform* t, Vector3 to, float power, int numJumps, float duration,
                           bool snapping = false);

    // Shakes the local position around where it starts and returns there. `vibrato` shakes per
    // second, each turning up to `randomness` degrees away from straight back; `fadeOut` lets the
    // strength die down over the duration.
    static Tween ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
};

}  // namespace engine
