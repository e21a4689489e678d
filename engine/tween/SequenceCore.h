#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline: each item is a tween placed at a start time, or a callback fired when the
// timeline passes its time going forward. Items are applied in the order they were added, so a
// later item wins over an earlier one on the same value, and a tween starting after another
// captures its start value from the other's end.
class SequenceCore : public TweenCore {
public:
    // False (and nothing added) when the timeline has already run.
    bool Add(float atTime, std::shared_ptr<TweenCore> tween);
    bool AddCallback(float atTime, std::function<void()> cb);
    bool AddInterval(float seconds);

    float End() const { return duration_; }
    float LastStart() const { return lastStart_; }
    float LoopDuration() const override { return duration_; }
    void Kill() override;

protected:
    void Apply(float loopTime, int loop) override;

private:
    struct Item {
        float at = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    std::vector<Item> items_;
    float duration_ = 0;
    float lastStart_ = 0;
    int lastLoop_ = -1;
    float lastTime_ = -1;
};

}  // namespace engine
