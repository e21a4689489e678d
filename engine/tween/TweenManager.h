#pragma once
#include <memory>
#include <random>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Easing.h"

namespace engine {

class TweenCore;

// Library-wide defaults, applied to every engine's manager.
struct TweenSettings {
    int tweenCapacity = 200;
    int sequenceCapacity = 50;
    bool verbose = false;  // log the tweens killed because their linked object died
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;
};

// Owns the running top-level tweens of one engine and advances them once per frame, after
// component Update. Tweens added while it runs start on the next frame.
class TweenManager : public EngineSystem {
public:
    // The current engine's manager, created on first use; null without an engine.
    static TweenManager* Current();
    static TweenSettings& Settings();

    void Add(std::shared_ptr<TweenCore> tween);
    void Update() override;

    // Kills the top-level tweens whose target is `target`; returns how many.
    int KillTarget(const void* target, bool complete);
    int KillAll(bool complete);
    int PlayingCount() const;
    int ActiveCount() const;
    bool IsTweening(const void* target) const;
    void ApplySettings();
    // Fixed seed per engine, so shakes replay identically in a seeded run.
    std::mt19937& Random() { return random_; }

private:
    void RemoveDead();
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::mt19937 random_{20240601u};
};

}  // namespace engine
