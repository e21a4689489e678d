/*
 * Builds the animations that move, scale, resize, turn, jump or shake a transform, and the fixed
 * effects made from them. Forms with a start value place the target first and then call the form
 * without one, and by-speed forms measure from the target's current state before calling the
 * by-time form. That order matters, because the distance is read back from the target. World or
 * local space is chosen by one flag that must stay the same for placing, measuring and moving. The
 * composed effects at the end are sequences tied to their transform, and they run without the
 * real-time option.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/common/TweenPresets.h"

namespace game {

using engine::TransformTweens;
using engine::UiTweens;
using Tween = engine::Tween;
using Sequence = engine::Sequence;
using engine::Vector2;
using engine::Vector3;

namespace {
// Reading and writing positions through this pair keeps a preset's start, distance and movement in
// the same space.
Vector3 PositionOf(const engine::Transform* t, bool local) { return local ? t->localPosition() : t->position(); }
void SetPosition(engine::Transform* t, Vector3 p, bool local) {
    if (local)
        t->SetLocalPosition(p);
    else
        t->SetPosition(p);
}
// A sequence that Tweens::Kill(trans) reaches and that dies with the object.
Sequence SequenceOn(engine::Transform* t) {
    // The target is what lets a later Kill on the transform find the sequence; the link ties its
    // life to the game object, so it does not go on using a destroyed transform.
    Sequence s = engine::Tweens::NewSequence();
    s.SetTarget(t).SetLink(t->gameObject());
    return s;
}
}  // namespace

Tween TweenPresets::TweenScaleTime(engine::Transform* t, Vector3 to, float duration, bool u) {
    return TransformTweens::Scale(t, to, duration).SetUpdate(u);
}
Tween TweenPresets::TweenScaleTime(engine::Transform* t, Vector3 start, Vector3 to, float duration, bool u) {
    // The start scale shows at once, before the tween's first update.
    if (t) t->SetLocalScale(start);
    return TweenScaleTime(t, to, duration, u);
}
Tween TweenPresets::TweenScale(engine::Transform* t, float to, float duration, bool u) {
    return TransformTweens::Scale(t, to, duration).SetUpdate(u);
}
Tween TweenPresets::TweenScale(engine::Transform* t, float start, float to, float duration, bool u) {
    // Expands the single number to all three axes, matching the uniform scale the tween drives.
    if (t) t->SetLocalScale({start, start, start});
    return TweenScale(t, to, duration, u);
}
Tween TweenPresets::TweenScaleY(engine::Transform* t, float to, float duration, bool u) {
    return TransformTweens::ScaleY(t, to, duration).SetUpdate(u);
}
Tween TweenPresets::TweenScaleY(engine::Transform* t, float start, float to, float duration, bool u) {
    if (t) {
        // Reads the scale first so that x and z can be written back unchanged.
        Vector3 s = t->localScale();
        t->SetLocalScale({s.x, start, s.z});
    }
    return TweenScaleY(t, to, duration, u);
}
Tween TweenPresets::TweenScaleVelocity(engine::Transform* t, float to, float velocity, bool u) {
    // A missing transform gives a distance of 0 instead of a null access. With x at 1, a target of
    // 1.5 and a velocity of 2, the duration is 0.5 / 2 = 0.25 seconds.
    const float from = t ? t->localScale().x : to;
    return TweenScale(t, to, DurationFor(to - from, velocity), u);
}
Tween TweenPresets::TweenScaleVelocity(engine::Transform* t, float start, float to, float velocity, bool u) {
    // Has to happen before the next call, which takes the current x scale as its starting point.
    if (t) t->SetLocalScale({start, start, start});
    return TweenScaleVelocity(t, to, velocity, u);
}

Tween TweenPresets::TweenSizeDelta(engine::RectTransform* rt, Vector2 to, float duration, bool u) {
    return UiTweens::SizeDelta(rt, to, duration).SetUpdate(u);
}
Tween TweenPresets::TweenSizeDelta(engine::RectTransform* rt, Vector2 start, Vector2 to, float duration, bool u) {
    if (rt) rt->sizeDelta = start;
    return TweenSizeDelta(rt, to, duration, u);
}
Tween TweenPresets::TweenSizeDeltaY(engine::RectTransform* rt, float to, float duration, bool u) {
    return UiTweens::SizeDeltaY(rt, to, duration).SetUpdate(u);
}
Tween TweenPresets::TweenSizeDeltaY(engine::RectTransform* rt, float start, float to, float duration, bool u) {
    // Writes the y component directly, leaving the x size alone.
    if (rt) rt->sizeDelta.y = start;
    return TweenSizeDeltaY(rt, to, duration, u);
}

Tween TweenPresets::TweenMoveTime(engine::Transform* t, Vector3 to, float duration, bool local, bool u) {
    // Picks the library call for the space; the time choice is then applied to whichever tween was
    // made.
    Tween move = local ? TransformTweens::LocalMove(t, to, duration) : TransformTweens::Move(t, to, duration);
    return move.SetUpdate(u);
}
Tween TweenPresets::TweenMoveTime(engine::Transform* t, Vector3 start, Vector3 to, float duration, bool local, bool u) {
    if (t) SetPosition(t, start, local);
    return TweenMoveTime(t, to, duration, local, u);
}
Tween TweenPresets::TweenMoveVelocity(engine::Transform* t, Vector3 to, float velocity, bool local, bool u) {
    // Measured in the space of the move: under a scaled parent, the local and world distances to a
    // point differ and would give different durations.
    const Vector3 from = t ? PositionOf(t, local) : to;
    // From (0, 0, 0) to (3, 4, 0) the distance is 5, so a velocity of 10 gives 0.5 seconds.
    return TweenMoveTime(t, to, DurationFor(Vector3::Distance(from, to), velocity), local, u);
}
Tween TweenPresets::TweenMoveVelocity(engine::Transform* t, Vector3 start, Vector3 to, float velocity, bool local,
                                      bool u) {
    // Placing the transform first makes the called form measure from `start`, not from where the
    // transform was.
    if (t) SetPosition(t, start, local);
    return TweenMoveVelocity(t, to, velocity, local, u);
}
Tween TweenPresets::TweenMoveVelocityX(engine::Transform* t, float to, float velocity, bool local, bool u) {
    // Only the x difference counts, and a missing transform makes it 0. There is no by-time preset
    // for one axis here, so the library is called directly below.
    const float d = DurationFor(to - (t ? PositionOf(t, local).x : to), velocity);
    return (local ? TransformTweens::LocalMoveX(t, to, d) : TransformTweens::MoveX(t, to, d)).SetUpdate(u);
}
Tween TweenPresets::TweenMoveVelocityX(engine::Transform* t, float start, float to, float velocity, bool local,
                                       bool u) {
    if (t) {
        // The y and z kept here are read in the space they are written back in; mixing the two
        // would shift the transform under a moved parent.
        Vector3 p = PositionOf(t, local);
        SetPosition(t, {start, p.y, p.z}, local);
    }
    return TweenMoveVelocityX(t, to, velocity, local, u);
}
Tween TweenPresets::TweenMoveVelocityY(engine::Transform* t, float to, float velocity, bool local, bool u) {
    // Same as the x form, but measured on y: from 8 down to 2 at a velocity of 3 takes 2 seconds.
    const float d = DurationFor(to - (t ? PositionOf(t, local).y : to), velocity);
    return (local ? TransformTweens::LocalMoveY(t, to, d) : TransformTweens::MoveY(t, to, d)).SetUpdate(u);
}
Tween TweenPresets::TweenMoveVelocityY(engine::Transform* t, float start, float to, float velocity, bool local,
                                       bool u) {
    if (t) {
        Vector3 p = PositionOf(t, local);
        // Replaces y and keeps x and z in the chosen space.
        SetPosition(t, {p.x, start, p.z}, local);
    }
    return TweenMoveVelocityY(t, to, velocity, local, u);
}

Tween TweenPresets::TweenMoveAnchorTime(engine::RectTransform* rt, Vector2 to, float duration, bool u) {
    return UiTweens::AnchorPos(rt, to, duration).SetUpdate(u);
}
Tween TweenPresets::TweenMoveAnchorTime(engine::RectTransform* rt, Vector2 start, Vector2 to, float duration, bool u) {
    if (rt) rt->SetAnchoredPosition(start);
    return TweenMoveAnchorTime(rt, to, duration, u);
}
Tween TweenPresets::TweenMoveAnchorTimeX(engine::RectTransform* rt, float to, float duration, bool u) {
    return UiTweens::AnchorPosX(rt, to, duration).SetUpdate(u);
}
Tween TweenPresets::TweenMoveAnchorTimeX(engine::RectTransform* rt, float start, float to, float duration, bool u) {
    // Keeps the current y, since the setter takes both components at once.
    if (rt) rt->SetAnchoredPosition({start, rt->anchoredPosition().y});
    return TweenMoveAnchorTimeX(rt, to, duration, u);
}
Tween TweenPresets::TweenMoveAnchorTimeY(engine::RectTransform* rt, float to, float duration, bool u) {
    return UiTweens::AnchorPosY(rt, to, duration).SetUpdate(u);
}
Tween TweenPresets::TweenMoveAnchorTimeY(engine::RectTransform* rt, float start, float to, float duration, bool u) {
    // Keeps the current x, for the same reason as in the x form.
    if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, start});
    return TweenMoveAnchorTimeY(rt, to, duration, u);
}
Tween TweenPresets::TweenMoveAnchorVelocity(engine::RectTransform* rt, Vector2 to, float velocity, bool u) {
    // Falls back to `to` when there is no target, so the distance and the duration are 0.
    const Vector2 from = rt ? rt->anchoredPosition() : to;
    return TweenMoveAnchorTime(rt, to, DurationFor(Vector2::Distance(from, to), velocity), u);
}
Tween TweenPresets::TweenMoveAnchorVelocity(engine::RectTransform* rt, Vector2 start, Vector2 to, float velocity,
                                            bool u) {
    // The start has to be in place before the call below reads the anchored position.
    if (rt) rt->SetAnchoredPosition(start);
    return TweenMoveAnchorVelocity(rt, to, velocity, u);
}
Tween TweenPresets::TweenMoveAnchorVelocityX(engine::RectTransform* rt, float to, float velocity, bool u) {
    // Only x is compared, so an offset on y does not lengthen the move.
    const float from = rt ? rt->anchoredPosition().x : to;
    return TweenMoveAnchorTimeX(rt, to, DurationFor(to - from, velocity), u);
}
Tween TweenPresets::TweenMoveAnchorVelocityX(engine::RectTransform* rt, float start, float to, float velocity, bool u) {
    // Sets x for the measurement that follows and leaves y as it is.
    if (rt) rt->SetAnchoredPosition({start, rt->anchoredPosition().y});
    return TweenMoveAnchorVelocityX(rt, to, velocity, u);
}
Tween TweenPresets::TweenMoveAnchorVelocityY(engine::RectTransform* rt, float to, float velocity, bool u) {
    // The y counterpart: going from 100 to -100 at a velocity of 400 takes 0.5 seconds.
    const float from = rt ? rt->anchoredPosition().y : to;
    return TweenMoveAnchorTimeY(rt, to, DurationFor(to - from, velocity), u);
}
Tween TweenPresets::TweenMoveAnchorVelocityY(engine::RectTransform* rt, float start, float to, float velocity, bool u) {
    if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, start});
    return TweenMoveAnchorVelocityY(rt, to, velocity, u);
}

Tween TweenPresets::TweenJumpTime(engine::Transform* t, Vector3 to, float power, int numJumps, float duration,
                                  bool local, bool u) {
    // `power` and `numJumps` go to the library unchanged; only the space is decided here.
    Tween jump = local ? TransformTweens::LocalJump(t, to, power, numJumps, duration)
                       : TransformTweens::Jump(t, to, power, numJumps, duration);
    return jump.SetUpdate(u);
}
Tween TweenPresets::TweenJumpTime(engine::Transform* t, Vector3 start, Vector3 to, float power, int numJumps,
                                  float duration, bool local, bool u) {
    if (t) SetPosition(t, start, local);
    return TweenJumpTime(t, to, power, numJumps, duration, local, u);
}
Tween TweenPresets::TweenJumpVelocity(engine::Transform* t, Vector3 to, float power, int numJumps, float velocity,
                                      bool local, bool u) {
    // The straight-line distance sets the duration, so a higher arc or more jumps means faster
    // motion along the path, not a longer tween.
    const Vector3 from = t ? PositionOf(t, local) : to;
    return TweenJumpTime(t, to, power, numJumps, DurationFor(Vector3::Distance(from, to), velocity), local, u);
}
Tween TweenPresets::TweenJumpVelocity(engine::Transform* t, Vector3 start, Vector3 to, float power, int numJumps,
                                      float velocity, bool local, bool u) {
    // Comes first so that the jump's distance is measured from `start`.
    if (t) SetPosition(t, start, local);
    return TweenJumpVelocity(t, to, power, numJumps, velocity, local, u);
}

Tween TweenPresets::TweenRotate(engine::Transform* t, Vector3 to, float duration, engine::RotateMode mode, bool local,
                                bool u) {
    Tween turn =
        local ? TransformTweens::LocalRotate(t, to, duration, mode) : TransformTweens::Rotate(t, to, duration, mode);
    return turn.SetUpdate(u);
}
Tween TweenPresets::TweenRotate(engine::Transform* t, Vector3 start, Vector3 to, float duration,
                                engine::RotateMode mode, bool local, bool u) {
    // The angles are set in the space TweenRotate will turn in, so the turn begins at `start` in
    // its own terms.
    if (t) {
        if (local)
            t->SetLocalEulerAngles(start);
        else
            t->SetEulerAngles(start);
    }
    return TweenRotate(t, to, duration, mode, local, u);
}

Tween TweenPresets::TweenShake(engine::Transform* t, float duration, float strength, int vibrato, float randomness,
                               bool snapping, bool fadeOut, bool u) {
    // The only preset here whose default arguments shape the motion itself; they are declared in
    // the header, and this call passes them on in the library's order.
    return TransformTweens::ShakePosition(t, duration, strength, vibrato, randomness, snapping, fadeOut).SetUpdate(u);
}

Tween TweenPresets::ScaleToShow(engine::GameObject* obj) {
    // Three floats select the overload with a start value: scale 0 to 1 in 0.4 seconds. OutBack
    // overshoots 1 slightly and then settles. A null object is passed on as a null transform.
    return TweenScale(obj ? obj->transform() : nullptr, 0.0f, 1.0f, 0.4f).SetEase(engine::Ease::OutBack);
}

Tween TweenPresets::ScaleToHide(engine::GameObject* obj) {
    // The mirror of ScaleToShow: from 1 to 0 in 0.4 seconds, with InBack growing a little before
    // it shrinks. The scale is set to 1 first, whatever it was.
    return TweenScale(obj ? obj->transform() : nullptr, 1.0f, 0.0f, 0.4f).SetEase(engine::Ease::InBack);
}

Sequence TweenPresets::ShakeFail(engine::Transform* trans) {
    if (!trans) return {};
    // The angles are captured once, so each step of the swing holds the same x and y.
    const Vector3 e = trans->localEulerAngles();
    Sequence s = SequenceOn(trans);
    // Swings to 15 degrees, across to -15 and back to 0 in 0.4 seconds in all. The middle step
    // covers 30 degrees, so it gets twice the time, which keeps the speed at 150 degrees per
    // second when z starts at 0.
    s.Append(TransformTweens::LocalRotate(trans, {e.x, e.y, 15}, 0.1f))
        .Append(TransformTweens::LocalRotate(trans, {e.x, e.y, -15}, 0.2f))
        .Append(TransformTweens::LocalRotate(trans, {e.x, e.y, 0}, 0.1f));
    return s;
}

Sequence TweenPresets::ScaleConfirm(engine::Transform* trans, std::function<void()> onComplete) {
    if (!trans) return {};
    Sequence s = SequenceOn(trans);
    // Swells to 1.35 in 0.2 seconds and returns to 1 in 0.1. The end value is absolute, so the
    // transform finishes at scale 1 even if it began at another size.
    s.Append(TransformTweens::Scale(trans, 1.35f, 0.2f)).Append(TransformTweens::Scale(trans, 1.0f, 0.1f));
    // Appended last, so it runs after both steps, about 0.3 seconds in. The test keeps an empty
    // function out of the sequence, as calling one would throw.
    if (onComplete) s.AppendCallback(std::move(onComplete));
    return s;
}

Tween TweenPresets::JumpTo(engine::Transform* trans, Vector3 to) { return TweenJumpTime(trans, to, 3, 1, 0.5f); }

Sequence TweenPresets::FallToGroundAnim(engine::Transform* trans) {
    if (!trans) return {};
    // Ends tweens already targeting this transform, such as an earlier landing still playing, so
    // that two of them do not drive the scale together. It must come before SequenceOn, or it
    // would kill the new sequence as well.
    engine::Tweens::Kill(trans);
    Sequence s = SequenceOn(trans);
    // Squashes wide and low, stretches narrow and tall, then settles at 1, in 0.25 seconds in all.
    // Because the last step is absolute, an interrupted landing leaves no lasting distortion once
    // a new one finishes.
    s.Append(TransformTweens::Scale(trans, Vector3{1.1f, 0.9f, 1}, 0.1f))
        .Append(TransformTweens::Scale(trans, Vector3{0.9f, 1.1f, 1}, 0.1f))
        .Append(TransformTweens::Scale(trans, 1.0f, 0.05f));
    return s;
}

}  // namespace game
