#pragma once
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/tween/Easing.h"

namespace engine {

class Object;
class TweenCore;
class SequenceCore;

enum class LoopType { Restart, Yoyo };

// Handle to a tween or sequence. It does not keep the tween alive: once the tween is killed
// (finished with auto-kill, killed, or its linked object destroyed) every call does nothing and
// the queries report an inactive tween. Setters return the handle for chaining.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    bool IsActive() const;
    // Active, not paused and not complete (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Time played since the delay ended; `includeLoops` false gives the time within the loop.
    float Elapsed(bool includeLoops = true) const;
    // Length without delay; infinite for endless loops. 0 for an inactive tween.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    Tween& SetEase(EaseCurve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advance in real time, ignoring the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetAutoKill(bool autoKill);
    // Key for Tweens::Kill(target); shortcuts set it to the animated object.
    Tween& SetTarget(const void* target);
    // Ties the tween to an object: when the object is destroyed the tween is killed silently.
    Tween& SetLink(Object* owner);

    Tween& OnStart(std::function<void()> cb);
    Tween& OnUpdate(std::function<void()> cb);
    Tween& OnStepComplete(std::function<void()> cb);
    Tween& OnComplete(std::function<void()> cb);
    Tween& OnKill(std::function<void()> cb);

    // complete = true jumps to the end first (firing OnComplete).
    void Kill(bool complete = false);
    void Pause();
    void Play();
    void TogglePause();
    // Jumps to the end (only for finite loops).
    void Complete();
    // Back to the start, delay included, and plays.
    void Restart();
    // Moves to `time` seconds after the delay (loops included).
    void Goto(float time, bool andPlay = false);

    // For a routine: `co_await tween.WaitForCompletion();` resumes once it completes or dies.
    detail::WaitAwaiter WaitForCompletion() const;

    std::shared_ptr<TweenCore> core() const;
    bool operator==(const Tween& o) const { return core() == o.core(); }

protected:
    std::weak_ptr<TweenCore> core_;
};

// A timeline of tweens and callbacks. Build it before its first update; items added after it
// has started are refused (logged).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}

    Sequence& Append(Tween t);
    Sequence& Insert(float atTime, Tween t);
    // Starts together with the item appended or inserted last.
    Sequence& Join(Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> cb);
    Sequence& InsertCallback(float atTime, std::function<void()> cb);

private:
    SequenceCore* seq() const;
};

}  // namespace engine
