/*
 * Plays tweens and callbacks at set times on one timeline. The Add methods lay it out and refuse
 * changes once everUpdated is set; Apply then moves each child to its place for the current loop
 * time. lastTime_ and lastLoop_ carry the previous step over, which is how a callback's moment is
 * seen to have passed.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

bool SequenceCore::Add(float atTime, std::shared_ptr<TweenCore> tween) {
    if (everUpdated) return false;
    atTime = std::max(atTime, 0.0f);
    if (tween->loops < 0) {
        Debug::LogWarning("tween: endless loops inside a sequence play once");
        tween->loops = 1;
    }
    tween->inSequence = true;
    duration_ = std::max(duration_, atTime + tween->FullDuration());
    lastStart_ = atTime;
    items_.push_back({atTime, std::move(tween), nullptr});
    return true;
}

bool SequenceCore::AddCallback(float atTime, std::function<void()> cb) {
    if (everUpdated) return false;
    atTime = std::max(atTime, 0.0f);
    duration_ = std::max(duration_, atTime);
    lastStart_ = atTime;
    items_.push_back({atTime, nullptr, std::move(cb)});
    return true;
}

bool SequenceCore::AddInterval(float seconds) {
    if (everUpdated) return false;
    lastStart_ = duration_;
    duration_ += std::max(seconds, 0.0f);
    return true;
}

void SequenceCore::Kill() {
    if (killed) return;
    for (auto& item : items_)
        if (item.tween) item.tween->Kill();
    TweenCore::Kill();
}

void SequenceCore::Apply(float loopTime, int loop) {
    const bool forward = !Backwards(loop);
    // Start times are at least 0, so -1 lets callbacks at 0 fire again in each new forward loop.
    const float prev = loop != lastLoop_ ? -1.0f : lastTime_;
    lastLoop_ = loop;
    lastTime_ = loopTime;
    // Index loop: a callback may kill this sequence (and clear nothing else) while we run.
    for (size_t i = 0; i < items_.size() && !killed; ++i) {
        Item& item = items_[i];
        if (!item.tween) {
            // Open at prev and closed at loopTime: a callback at 1 fires on the step from 0.5 to
            // 1, not on the one from 1 to 1.5.
            if (forward && prev < item.at && item.at <= loopTime && item.callback) item.callback();
            continue;
        }
        TweenCore& t = *item.tween;
        if (t.killed) continue;
        if (t.LinkDead()) {
            t.Kill();
            continue;
        }
        const float local = loopTime - item.at;
        if (local < 0) {
            // Time has moved back before this child's start, so it returns to its beginning.
            if (t.started && t.position > 0) t.Goto(0);
            continue;
        }
        const float target = std::min(local, t.FullDuration());
        // A finished child is left alone until time drops below its end.
        if (t.complete && target >= t.FullDuration()) continue;
        t.Goto(target);
    }
}

}  // namespace engine
