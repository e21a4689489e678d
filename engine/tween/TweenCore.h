#pragma once
#include <functional>
#include <limits>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {

// The state and clock of one tween or sequence. Handles (`Tween`) reach it weakly; the manager
// or the owning sequence holds it. Position is measured from the start, delay included.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Length of one loop, without delay.
    virtual float LoopDuration() const = 0;
    // Delay plus all loops; infinite for endless loops.
    float FullDuration() const;

    // Moves to `time` (from the start, delay included), applying values and firing callbacks.
    void Goto(float time);
    void Advance(float dt) { Goto(position + dt); }
    // Marks it dead and fires OnKill once; the holder drops it later.
    virtual void Kill();
    // True when it is tied to an object that is gone: it must not be touched further.
    bool LinkDead() const { return linked && !link; }
    bool Playing() const { return !killed && !paused && !complete; }

    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool paused = false;
    const void* targetKey = nullptr;
    Ref<Object> link;
    bool linked = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool killed = false;
    bool started = false;
    bool complete = false;
    bool inSequence = false;  // owned by a sequence, not by the manager
    bool everUpdated = false; // a sequence accepts no new items after this
    float position = 0;
    int completedLoops = 0;

protected:
    bool Backwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    // Captures start values; runs when the delay first ends.
    virtual void Startup() {}
    // Applies the state at `loopTime` (0..LoopDuration) within loop number `loop`.
    virtual void Apply(float loopTime, int loop) = 0;

private:
    int appliedLoop_ = 0;  // the loop applied last
};

// A tween over a fixed duration whose behaviour is given as functions: `startup` captures the
// start, `apply` receives the eased fraction (unclamped for overshooting eases).
class Tweener : public TweenCore {
public:
    float duration = 0;
    Ease ease = Ease::OutQuad;
    EaseCurve curve;  // overrides `ease` when set
    float overshoot = Easing::kDefaultOvershoot;
    float period = 0;
    std::function<void()> startup;
    std::function<void(float eased)> apply;

    float LoopDuration() const override { return duration; }
    float EasedAt(float fraction) const;

protected:
    void Startup() override {
        if (startup) startup();
    }
    void Apply(float loopTime, int loop) override;
};

}  // namespace engine
