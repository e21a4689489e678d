/*
 * Runs the countdown to a break ad: it announces the ad shortly before, requests it through
 * AdsManager and ends. WaitToShow starts the next round, called from Init, which runs again after
 * each remote configuration fetch, and by AppOpenCaller when a full-screen ad is called.
 */
#include "game/ads/BreakAdsInterstitial.h"

#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/NetConfigsSO.h"
#include "game/analytics/RemoteConfig.h"

namespace game {

void BreakAdsInterstitial::Init() {
    // Init is also the fetch listener, so this test keeps repeat runs from subscribing again.
    if (ins_.get() != this) {
        ins_ = this;
        fetchListener_ = RemoteConfig::OnFetchComplete.AddListener([this] { Init(); });
    }
    const AdsManager* m = AdsManager::Ins();
    const InterstitialConfig config = m ? m->adsConfig.interstitial : InterstitialConfig{};
    isUse = config.breakAd.isUse && config.isEnable;
    notiTimeBeforeBreakAd = config.breakAd.notiTimeBeforeBreakAd;
    breakTime = config.breakAd.breakTime;
    WaitToShow();
}

void BreakAdsInterstitial::OnDestroy() {
    if (ins_.get() == this) RemoteConfig::OnFetchComplete.RemoveListener(fetchListener_);
}

void BreakAdsInterstitial::WaitToShow() {
    if (!isUse) return;
    // Stopping the old countdown first keeps two from advancing the same timer.
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(Countdown());
}

engine::Routine BreakAdsInterstitial::Countdown() {
    OnStartCountdown.Invoke();
    timer = 0;
    // With breakTime 60 and a notice of 5, the announcement comes at 55 and the request at 60.
    const float announceAt = static_cast<float>(breakTime - notiTimeBeforeBreakAd);
    isCallNotiFlag = false;
    while (true) {
        co_await engine::NextFrame();
        if (!isPause)
            timer += NetConfigsSO::Ins().breakAdsIgnoreTimeScale ? engine::Time::unscaledDeltaTime()
                                                                 : engine::Time::deltaTime();
        if (!isCallNotiFlag && timer >= announceAt) {
            isCallNotiFlag = true;
            OnBreakAdsFAComing.Invoke(notiTimeBeforeBreakAd);
        }
        if (timer >= static_cast<float>(breakTime)) {
            // Reset before the request, which can lead back to WaitToShow and a new countdown on
            // the same fields.
            timer = 0;
            isCallNotiFlag = false;
            AdsManager::ShowInterstitial(AdsManager::kBreakAdsPos, nullptr);
            co_return;
        }
    }
}

void BreakAdsInterstitial::SetIsPause(bool paused) {
    isPause = paused;
    // Resuming after the announcement passes on the time left: breakTime 60 with timer at 57 gives
    // 3.
    if (paused) OnPause.Invoke();
    else if (isCallNotiFlag) OnResume.Invoke(true, static_cast<float>(breakTime) - timer);
    else OnResume.Invoke(false, 0);
}

}  // namespace game
