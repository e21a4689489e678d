/*
 * Raises the current rewarded-video readiness on enabling, then polls and raises changes alone
 * until disabled.
 */
#include "game/ads/CheckReadyRewardBtn.h"

#include "game/ads/AdsManager.h"
#include "game/common/GameLog.h"

namespace game {

void CheckReadyRewardBtn::OnEnable() {
    const bool ready = AdsManager::IsRewardedReady();
    Raise(ready);
    // Poll compares against the value just raised, so its first event is a real change and not a
    // repeat.
    poll_ = StartCoroutine(Poll(ready));
}

void CheckReadyRewardBtn::OnDisable() {
    StopCoroutine(poll_);
    poll_ = {};
}

void CheckReadyRewardBtn::Raise(bool ready) {
    if (debuggable) GameLog::Log(ready ? "On ready RW" : "On not ready RW");
    if (ready) onReadyAds.Invoke();
    else onNotReadyAds.Invoke();
}

engine::Routine CheckReadyRewardBtn::Poll(bool ready) {
    while (true) {
        co_await engine::WaitForSecondsRealtime(refreshTime);
        if (AdsManager::IsRewardedReady() == ready) continue;
        ready = !ready;
        Raise(ready);
    }
}

}  // namespace game
