#pragma once
#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Entry point of the tweening library. Everything animates through a getter/setter pair, so
// any value can be tweened; the shortcuts (TransformTweens, UiTweens) build on this.
// Without a current engine the calls log an error and return inactive handles.
class Tweens {
public:
    // Library-wide settings (capacity, logging, default ease and auto-kill).
    static void Init(const TweenSettings& settings);

    // Animates from the value the getter gives when the tween starts (after its delay) to `end`.
    // T: float, Vector2, Vector3 or Color (anything with +, − and × float).
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        auto t = NewTweener(duration);
        auto start = std::make_shared<T>();
        t->startup = [getter, start] { *start = getter(); };
        t->apply = [setter, start, end](float e) { setter(Lerp(*start, end, e)); };
        return Register(t);
    }
    // A value not stored anywhere: reported to `onValue` from `from` to `to`.
    static Tween To(float from, float to, float duration, std::function<void(float)> onValue);
    // A tween whose behaviour is given directly (shakes, jumps, running text).
    static Tween Custom(float duration, std::function<void()> startup, std::function<void(float eased)> apply);

    static Sequence NewSequence();
    // Calls `cb` after `delay` seconds; real time unless `ignoreTimeScale` is false.
    static Tween DelayedCall(float delay, std::function<void()> cb, bool ignoreTimeScale = true);

    // Kills the tweens whose target is `target`; `complete` jumps them to their end first.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static int TotalPlaying();

    template <class T>
    static T Lerp(const T& a, const T& b, float t) {
        return t == 1.0f ? b : a + (b - a) * t;
    }

private:
    static std::shared_ptr<Tweener> NewTweener(float duration);
    static Tween Register(std::shared_ptr<TweenCore> core);
};

}  // namespace engine
