#pragma once
#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"
#include "game/common/SingletonComponent.h"

namespace game {

// A "break" interstitial after a configured play time, announced a few seconds ahead. The count
// runs only while IsPause is false, the hook through which a game lets it run during play; every
// full-screen ad that is called starts it again.
class BreakAdsInterstitial : public SingletonComponent<BreakAdsInterstitial> {
public:
    BreakAdsInterstitial() { dontDestroyOnLoad = true; }

    static BreakAdsInterstitial* Ins() { return ins_.get(); }

    static inline engine::UIEvent<> OnStartCountdown;
    static inline engine::UIEvent<int> OnBreakAdsFAComing;  // seconds until the ad
    static inline engine::UIEvent<> OnPause;
    static inline engine::UIEvent<bool, float> OnResume;  // announced already, seconds left

    bool isPause = true;
    float timer = 0;
    bool isCallNotiFlag = false;
    bool isUse = false;
    int notiTimeBeforeBreakAd = 0;
    int breakTime = 0;

    // Reads the configuration again and restarts the count (at creation, and whenever the
    // remote configuration has been fetched).
    void Init() override;
    void OnDestroy() override;
    void WaitToShow();
    bool IsPause() const { return isPause; }
    void SetIsPause(bool paused);

private:
    engine::Routine Countdown();
    engine::RoutineHandle countdown_;
    int fetchListener_ = 0;
    static inline engine::Ref<BreakAdsInterstitial> ins_;
};

}  // namespace game
