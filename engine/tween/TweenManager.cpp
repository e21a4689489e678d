/*
 * Owns the running tweens and advances them once per update. Killing only marks a tween; the list
 * is compacted at the end of Update, so indexes hold while callbacks run. Tweens that have joined
 * a sequence are skipped everywhere and dropped from the list, as the sequence drives them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Creates the manager on first use; null when no engine is running.
TweenManager* TweenManager::Current() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    if (auto* m = e->GetSystem<TweenManager>()) return m;
    auto* m = e->AddSystem<TweenManager>();
    m->ApplySettings();
    return m;
}

TweenSettings& TweenManager::Settings() {
    static TweenSettings settings;
    return settings;
}

void TweenManager::ApplySettings() {
    // Only reserves memory; the list can still grow past it.
    tweens_.reserve(static_cast<size_t>(std::max(0, Settings().tweenCapacity + Settings().sequenceCapacity)));
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Update() {
    // Index loop over the tweens present at the start: callbacks may add tweens.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // Copied because a tween added by a callback may reallocate the vector.
        std::shared_ptr<TweenCore> t = tweens_[i];  // kept alive through its own callbacks
        if (t->killed || t->inSequence || t->paused || t->complete) continue;
        // Checked before advancing, since applying a value would touch the destroyed object.
        // OnKill still fires.
        if (t->LinkDead()) {
            if (Settings().verbose) Debug::Log("tween: killed, its linked object was destroyed");
            t->Kill();
            continue;
        }
        t->Advance(t->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
        // Without auto-kill a finished tween stays listed and idle, ready for Restart.
        if (t->complete && t->autoKill) t->Kill();
    }
    RemoveDead();
}

void TweenManager::RemoveDead() {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->inSequence; }),
                  tweens_.end());
}

int TweenManager::KillTarget(const void* target, bool complete) {
    int killed = 0;
    // Copy: completing a tween can start or kill others.
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        // Tested again for each entry, as an earlier callback may have killed it. A null target
        // matches tweens without a key.
        if (t->killed || t->inSequence || t->targetKey != target) continue;
        if (complete && !t->LinkDead() && t->loops >= 0) t->Goto(t->FullDuration());
        t->Kill();
        ++killed;
    }
    return killed;
}

// Tweens started by callbacks during this call are not in the copy and survive it.
int TweenManager::KillAll(bool complete) {
    int killed = 0;
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        if (t->killed || t->inSequence) continue;
        if (complete && !t->LinkDead() && t->loops >= 0) t->Goto(t->FullDuration());
        t->Kill();
        ++killed;
    }
    return killed;
}

int TweenManager::PlayingCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->inSequence && t->Playing() && !t->LinkDead();
    }));
}

// Unlike PlayingCount, this includes paused tweens and finished ones that are kept.
int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return !t->inSequence && !t->killed; }));
}

// Paused or completed tweens do not count, though one waiting out its delay does.
bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
        return !t->inSequence && t->Playing() && t->targetKey == target;
    });
}

}  // namespace engine
