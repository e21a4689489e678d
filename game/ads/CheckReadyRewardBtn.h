#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"

namespace game {

// Keeps a rewarded-video button in step with ad readiness: raises onReadyAds or onNotReadyAds
// when enabled, and again whenever readiness changes, checked every `refreshTime` seconds of
// real time while enabled.
class CheckReadyRewardBtn : public engine::Component {
public:
    // How much of its look a button keeps while it cannot play a video (or has spent its one).
    static constexpr float kDimmedAlpha = 0.4f;

    engine::UIEvent<> onReadyAds, onNotReadyAds;
    float refreshTime = 0.5f;
    bool debuggable = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Raise(bool ready);
    engine::Routine Poll(bool ready);
    engine::RoutineHandle poll_;
};

}  // namespace game
