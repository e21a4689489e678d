/*
 * Declares one shared object that starts the game's ready-made animations on transforms, UI
 * elements and plain values. Most presets come in pairs, with and without a start value, and many
 * also in a by-time and a by-speed form; the richer forms reduce to the simpler ones, which call
 * the tweening library. Callers reach the object through Instance and get back a handle that they
 * can ease further, stop with KillTween or ignore. The only stored state is the typing speed, read
 * from a JSON asset, so presets do not remember the tweens they start.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/JsonUtility.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace engine {
// Pointers to these types are enough for the signatures below, so their headers are not pulled in
// here. A source file that touches a target's members has to include the full header itself.
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

// Ready-made animations over the tweening library. Every preset takes `isUsingUnscaleTime`
// (true: real time, running through a pause); the forms with a start value set it first. A
// by-speed preset lasts the distance to cover divided by `velocity` (absolute difference for
// one value, straight-line distance for positions and jumps); a velocity of zero or less
// finishes at once. Missing targets give inactive handles.
class TweenPresets {
public:
    // Seconds for each visible letter, used by TweenRunTextVelocity; a larger value means slower
    // text. The shared instance is mutable, so a change affects later calls, but not a tween whose
    // duration is already worked out.
    float secondPerLetter = 0.05f;  // running text

    // The shared instance, loaded from the resources; the first access sets up the library.
    static TweenPresets& Instance();

    using Tween = engine::Tween;
    using Sequence = engine::Sequence;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Color = engine::Color;

    // The fourth argument decides between this overload and the next: a bool selects this one, a
    // float the one with `start`. Write durations as floats, since an int in that place converts
    // equally well to either and the call is ambiguous.
    Tween TweenFillImageTime(engine::Image* img, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenFillImageTime(engine::Image* img, float start, float to, float duration,
                             bool isUsingUnscaleTime = false);
    // `velocity` is in fill units per second, so a full sweep from 0 to 1 at 0.5 takes 2 seconds.
    Tween TweenFillImageVelocity(engine::Image* img, float to, float velocity, bool isUsingUnscaleTime = false);
    Tween TweenFillImageVelocity(engine::Image* img, float start, float to, float velocity,
                                 bool isUsingUnscaleTime = false);

    // The alpha presets take an alpha target and leave the color channels to the TweenColorImage
    // and TweenerColorText presets.
    Tween TweenChangeAlphaImage(engine::Image* img, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenChangeAlphaImage(engine::Image* img, float start, float to, float duration,
                                bool isUsingUnscaleTime = false);
    Tween TweenChangeAlphaText(engine::Text* txt, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenChangeAlphaText(engine::Text* txt, float start, float to, float duration,
                               bool isUsingUnscaleTime = false);
    // Fades the group's own alpha value, not the colors of the elements under it.
    Tween TweenChangeAlphaCanvasGroup(engine::CanvasGroup* cg, float to, float duration,
                                      bool isUsingUnscaleTime = false);
    Tween TweenChangeAlphaCanvasGroup(engine::CanvasGroup* cg, float start, float to, float duration,
                                      bool isUsingUnscaleTime = false);

    Tween TweenColorImage(engine::Image* img, Color to, float duration, bool isUsingUnscaleTime = false);
    // `start` is written to the image at the call, even if the returned tween is delayed
    // afterwards.
    Tween TweenColorImage(engine::Image* img, Color start, Color to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenerColorText(engine::Text* txt, Color to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenerColorText(engine::Text* txt, Color start, Color to, float duration, bool isUsingUnscaleTime = false);

    // Types `text` into the label from empty, at an even pace.
    Tween TweenRunTextTime(engine::Text* txt, const std::string& text, float duration, bool isUsingUnscaleTime = false);
    // Takes no speed argument: the duration is the visible length of `text` times secondPerLetter.
    // Twenty visible letters at 0.05 take 1 second, and an empty text takes 0.
    Tween TweenRunTextVelocity(engine::Text* txt, const std::string& text, bool isUsingUnscaleTime = false);

    // The Vector3 forms allow a different scale on each axis; TweenScale takes one number for all
    // three.
    Tween TweenScaleTime(engine::Transform* t, Vector3 to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenScaleTime(engine::Transform* t, Vector3 start, Vector3 to, float duration,
                         bool isUsingUnscaleTime = false);
    Tween TweenScale(engine::Transform* t, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenScale(engine::Transform* t, float start, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenScaleY(engine::Transform* t, float to, float duration, bool isUsingUnscaleTime = false);
    // Sets y to `start` and keeps the current x and z.
    Tween TweenScaleY(engine::Transform* t, float start, float to, float duration, bool isUsingUnscaleTime = false);
    // Uniform scale; the distance is measured on x.
    Tween TweenScaleVelocity(engine::Transform* t, float to, float velocity, bool isUsingUnscaleTime = false);
    // Puts all three axes at `start` first, so the distance measured on x is `to` minus `start`.
    Tween TweenScaleVelocity(engine::Transform* t, float start, float to, float velocity,
                             bool isUsingUnscaleTime = false);

    Tween TweenSizeDelta(engine::RectTransform* rt, Vector2 to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenSizeDelta(engine::RectTransform* rt, Vector2 start, Vector2 to, float duration,
                         bool isUsingUnscaleTime = false);
    // Animates the height component of sizeDelta; the width component is not written.
    Tween TweenSizeDeltaY(engine::RectTransform* rt, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenSizeDeltaY(engine::RectTransform* rt, float start, float to, float duration,
                          bool isUsingUnscaleTime = false);

    // `isLocal` comes before `isUsingUnscaleTime`, so a single trailing true means local space,
    // not real time. It applies to `start`, `to` and the measured distance alike.
    Tween TweenMoveTime(engine::Transform* t, Vector3 to, float duration, bool isLocal = false,
                        bool isUsingUnscaleTime = false);
    Tween TweenMoveTime(engine::Transform* t, Vector3 start, Vector3 to, float duration, bool isLocal = false,
                        bool isUsingUnscaleTime = false);
    Tween TweenMoveVelocity(engine::Transform* t, Vector3 to, float velocity, bool isLocal = false,
                            bool isUsingUnscaleTime = false);
    Tween TweenMoveVelocity(engine::Transform* t, Vector3 start, Vector3 to, float velocity, bool isLocal = false,
                            bool isUsingUnscaleTime = false);
    // Moves along x only, and the duration counts only the x distance. As the fourth argument, a
    // bool selects this overload and a float the one with `start`.
    Tween TweenMoveVelocityX(engine::Transform* t, float to, float velocity, bool isLocal = false,
                             bool isUsingUnscaleTime = false);
    Tween TweenMoveVelocityX(engine::Transform* t, float start, float to, float velocity, bool isLocal = false,
                             bool isUsingUnscaleTime = false);
    Tween TweenMoveVelocityY(engine::Transform* t, float to, float velocity, bool isLocal = false,
                             bool isUsingUnscaleTime = false);
    Tween TweenMoveVelocityY(engine::Transform* t, float start, float to, float velocity, bool isLocal = false,
                             bool isUsingUnscaleTime = false);

    // The anchor presets work on the RectTransform's anchored position, so they have no `isLocal`
    // choice.
    Tween TweenMoveAnchorTime(engine::RectTransform* rt, Vector2 to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorTime(engine::RectTransform* rt, Vector2 start, Vector2 to, float duration,
                              bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorTimeX(engine::RectTransform* rt, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorTimeX(engine::RectTransform* rt, float start, float to, float duration,
                               bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorTimeY(engine::RectTransform* rt, float to, float duration, bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorTimeY(engine::RectTransform* rt, float start, float to, float duration,
                               bool isUsingUnscaleTime = false);
    // `velocity` is in anchored-position units per second: from (0, 0) to (30, 40) at 100 the
    // distance is 50 and the move takes 0.5 seconds.
    Tween TweenMoveAnchorVelocity(engine::RectTransform* rt, Vector2 to, float velocity,
                                  bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorVelocity(engine::RectTransform* rt, Vector2 start, Vector2 to, float velocity,
                                  bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorVelocityX(engine::RectTransform* rt, float to, float velocity,
                                   bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorVelocityX(engine::RectTransform* rt, float start, float to, float velocity,
                                   bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorVelocityY(engine::RectTransform* rt, float to, float velocity,
                                   bool isUsingUnscaleTime = false);
    Tween TweenMoveAnchorVelocityY(engine::RectTransform* rt, float start, float to, float velocity,
                                   bool isUsingUnscaleTime = false);

    Tween TweenJumpTime(engine::Transform* t, Vector3 to, float power, int numJumps, float duration,
                        bool isLocal = false, bool isUsingUnscaleTime = false);
    Tween TweenJumpTime(engine::Transform* t, Vector3 start, Vector3 to, float power, int numJumps, float duration,
                        bool isLocal = false, bool isUsingUnscaleTime = false);
    // The duration comes from the straight line to `to`; neither `power` nor `numJumps` lengthens
    // it. Covering 6 units at a velocity of 3 takes 2 seconds with one jump or with three.
    Tween TweenJumpVelocity(engine::Transform* t, Vector3 to, float power, int numJumps, float velocity,
                            bool isLocal = false, bool isUsingUnscaleTime = false);
    Tween TweenJumpVelocity(engine::Transform* t, Vector3 start, Vector3 to, float power, int numJumps, float velocity,
                            bool isLocal = false, bool isUsingUnscaleTime = false);

    // Euler angles in degrees.
    Tween TweenRotate(engine::Transform* t, Vector3 to, float duration,
                      engine::RotateMode mode = engine::RotateMode::Fast, bool isLocal = false,
                      bool isUsingUnscaleTime = false);
    // `start` is applied as local or world angles according to `isLocal`, the same space the turn
    // then uses.
    Tween TweenRotate(engine::Transform* t, Vector3 start, Vector3 to, float duration,
                      engine::RotateMode mode = engine::RotateMode::Fast, bool isLocal = false,
                      bool isUsingUnscaleTime = false);

    // Only `duration` is required. To reach `isUsingUnscaleTime` a caller must spell out all the
    // arguments before it.
    Tween TweenShake(engine::Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                     bool snapping = false, bool fadeOut = true, bool isUsingUnscaleTime = false);

    // A value reported to `onUpdate` from `start` to `to`.
    Tween TweenFloatTime(float start, float to, float duration, std::function<void(float)> onUpdate,
                         bool isUsingUnscaleTime = false);
    // Going from 10 to 4 at a velocity of 2 takes 3 seconds; the direction does not matter.
    Tween TweenFloatVelocity(float start, float to, float velocity, std::function<void(float)> onUpdate,
                             bool isUsingUnscaleTime = false);

    // The value between `from` and `to` at `lifetime` (0..1) of the way, eased.
    static float TweenEasedValue(float from, float to, float lifetime, engine::Ease ease);
    // An empty curve falls back to the linear ease.
    static float TweenEasedValue(float from, float to, float lifetime, const engine::EaseCurve& curve);

    // Runs `callback` after `delay` seconds; keep the handle if the call may have to be cancelled.
    Tween TweenDelay(float delay, std::function<void()> callback, bool isUsingUnscaleTime = false);

    // Pauses, then kills, a tween that is still active; anything else is left alone.
    void KillTween(Tween tween);
    // Passes no target or filter to the library, so it is not limited to tweens started through
    // this object.
    void KillAllTween();

    // Show and hide change the scale only; making the object active or inactive is left to the
    // caller. Both use scaled time.
    Tween ScaleToShow(engine::GameObject* obj);
    Tween ScaleToHide(engine::GameObject* obj);
    Sequence ShakeFail(engine::Transform* trans);
    // `onComplete` may be empty. With a null `trans` an empty sequence comes back and `onComplete`
    // is not called.
    Sequence ScaleConfirm(engine::Transform* trans, std::function<void()> onComplete);
    // One world-space jump with power 3, lasting 0.5 seconds in scaled time.
    Tween JumpTo(engine::Transform* trans, Vector3 to);
    Sequence FallToGroundAnim(engine::Transform* trans);

    // The duration a by-speed preset uses for `distance`.
    static float DurationFor(float distance, float velocity);
};

// Opts the record into the JSON loading done by ResourceSOManager, with secondPerLetter as its one
// listed field.
ENGINE_JSON_RECORD(TweenPresets, secondPerLetter)

}  // namespace game
