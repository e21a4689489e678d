/*
 * Turns a position in time into applied values and callbacks for one tween. Goto splits the time
 * into delay, loop number and time within the loop, then has the subclass apply it; Tweener does
 * so by easing the fraction and calling its function. Since a callback may kill the tween,
 * `killed` is checked again between the steps.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + LoopDuration() * static_cast<float>(std::max(loops, 1));
}

void TweenCore::Goto(float time) {
    if (killed) return;
    everUpdated = true;
    const float full = FullDuration();
    time = std::clamp(time, 0.0f, full);
    position = time;
    // Rewound into the delay, a started tween shows its first value; an unstarted one has captured
    // nothing to show.
    if (time < delay) {
        if (started) Apply(0, 0);
        complete = false;
        return;
    }
    if (!started) {
        started = true;
        appliedLoop_ = 0;
        // Captured before OnStart, so changes made by that callback do not alter the start.
        Startup();
        if (onStart) onStart();
        if (killed) return;
    }
    const int loopCount = std::max(loops, 1);
    const float d = LoopDuration();
    int loop = 0;
    float pos = d;
    // With a delay of 1 and three loops of 2 seconds, time 7 gives loop 3, which does not exist,
    // so it becomes the end of loop 2.
    if (d > 0) {
        float active = time - delay;
        loop = static_cast<int>(std::floor(active / d));
        pos = active - static_cast<float>(loop) * d;
        if (loops >= 0 && loop >= loopCount) {
            loop = loopCount - 1;
            pos = d;
        }
    } else if (loops >= 0) {
        loop = loopCount - 1;
    }
    // Finish every loop passed since the last update, so loop ends and their callbacks are not skipped.
    for (int l = appliedLoop_; d > 0 && l < loop && !killed; ++l) Apply(Backwards(l) ? 0 : d, l);
    if (killed) return;
    appliedLoop_ = loop;
    Apply(Backwards(loop) ? d - pos : pos, loop);
    if (killed) return;
    if (onUpdate) onUpdate();

    const bool atEnd = loops >= 0 && time >= full;
    const int done = atEnd ? loopCount : loop;
    // Going backwards lowers the count, so those loops report again when replayed.
    if (done < completedLoops) completedLoops = done;
    while (completedLoops < done && !killed) {
        ++completedLoops;
        if (onStepComplete) onStepComplete();
    }
    if (atEnd && !complete && !killed) {
        complete = true;
        if (onComplete) onComplete();
    } else if (!atEnd) {
        complete = false;
    }
}

void TweenCore::Kill() {
    if (killed) return;
    killed = true;
    // Moved out first: the callback may drop the last reference to its own captures.
    auto cb = std::move(onKill);
    onKill = nullptr;
    if (cb) cb();
}

float Tweener::EasedAt(float fraction) const {
    if (curve) return curve(std::clamp(fraction, 0.0f, 1.0f));
    return Easing::Evaluate(ease, fraction, overshoot, period);
}

void Tweener::Apply(float loopTime, int /*loop*/) {
    if (!apply) return;
    // A zero duration goes straight to the end value and avoids the division.
    apply(duration > 0 ? EasedAt(loopTime / duration) : 1.0f);
}

}  // namespace engine
