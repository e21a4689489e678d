/*
 * Builds tween cores and hands them to the current engine's manager, which advances them frame by
 * frame. The factories here fill in a Tweener from NewTweener, then pass it through Register,
 * which applies the auto-kill default. The kill and query calls forward to the same manager and
 * give zero or false when there is none.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

void Tweens::Init(const TweenSettings& settings) {
    TweenManager::Settings() = settings;
    if (auto* m = TweenManager::Current()) m->ApplySettings();
}

std::shared_ptr<Tweener> Tweens::NewTweener(float duration) {
    auto t = std::make_shared<Tweener>();
    // A negative duration counts as zero.
    t->duration = std::max(0.0f, duration);
    t->ease = TweenManager::Settings().defaultEase;
    return t;
}

Tween Tweens::Register(std::shared_ptr<TweenCore> core) {
    auto* m = TweenManager::Current();
    if (!m) {
        Debug::LogError("tween: no engine is running; the tween is dropped");
        return {};
    }
    // Overwrites whatever the core carried before, so a per-tween choice has to be made after
    // registration.
    core->autoKill = TweenManager::Settings().defaultAutoKill;
    m->Add(core);
    return Tween(core);
}

Tween Tweens::To(float from, float to, float duration, std::function<void(float)> onValue) {
    auto t = NewTweener(duration);
    t->apply = [from, to, onValue](float e) {
        if (onValue) onValue(Lerp(from, to, e));
    };
    return Register(t);
}

Tween Tweens::Custom(float duration, std::function<void()> startup, std::function<void(float)> apply) {
    auto t = NewTweener(duration);
    t->startup = std::move(startup);
    t->apply = std::move(apply);
    return Register(t);
}

Sequence Tweens::NewSequence() {
    auto s = std::make_shared<SequenceCore>();
    Tween t = Register(s);
    // The core comes from the handle rather than from `s`, so a dropped registration carries
    // through to the sequence.
    return Sequence(t.core());
}

Tween Tweens::DelayedCall(float delay, std::function<void()> cb, bool ignoreTimeScale) {
    // The wait is simply the duration of a tween with no apply function.
    auto t = NewTweener(delay);
    t->onComplete = std::move(cb);
    t->ignoreTimeScale = ignoreTimeScale;
    return Register(t);
}

int Tweens::Kill(const void* target, bool complete) {
    auto* m = TweenManager::Current();
    return m ? m->KillTarget(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    auto* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const void* target) {
    auto* m = TweenManager::Current();
    return m && m->IsTweening(target);
}

int Tweens::TotalPlaying() {
    auto* m = TweenManager::Current();
    return m ? m->PlayingCount() : 0;
}

}  // namespace engine
