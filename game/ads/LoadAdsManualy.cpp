/*
 * Brings the ad formats up one stage at a time in a single coroutine: medium rectangle wait,
 * banner and interstitial, app-open, rewarded. Each wait polls AdsManager for readiness. Apart
 * from that, a listener on the Google rectangle's load event removes a rectangle that no screen
 * wants.
 */
#include "game/ads/LoadAdsManualy.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/common/Brask_Event.h"
#include "game/ads/CallAdsManager.h"
#include "game/analytics/NetConfigsSO.h"

namespace game {

void LoadAdsManualy::Init() {
    listener_ = Brask_Event::Admob::MREC.OnLoaded.AddListener([this](const std::string& id) { DestroyAds(id); });
}

void LoadAdsManualy::OnDestroy() { Brask_Event::Admob::MREC.OnLoaded.RemoveListener(listener_); }

void LoadAdsManualy::Start() { StartCoroutine(Stages()); }

engine::Routine LoadAdsManualy::Stages() {
    co_await engine::WaitForEndOfFrame();
    if (!AdsManager::AdsEnabled()) co_return;
    // Adds up frame time and gives up at kMrecWaitSeconds, so a rectangle that does not load
    // cannot hold back the other formats.
    for (float waited = 0; !AdsManager::IsMrecReady() && waited < kMrecWaitSeconds; waited += engine::Time::deltaTime())
        co_await engine::NextFrame();
    AdsManager::InitBannerManually();
    AdsManager::InitInterstitialManually();
    // This wait has no time limit: the app-open and rewarded stages start only after an
    // interstitial is ready.
    co_await engine::WaitUntil([] { return AdsManager::IsInterstitialReady(); });
    if (NetConfigsSO::Ins().IsInitAOManually) AdsManager::InitAppOpenManually();
    co_await engine::WaitUntil([] { return AdsManager::IsOpenAppReady(); });
    AdsManager::InitRewardManually();
    co_await engine::WaitUntil([] { return AdsManager::IsRewardedReady(); });
}

// Outside the splash a rectangle that loads unasked would appear over whatever screen is up.
void LoadAdsManualy::DestroyAds(const std::string&) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (scene && scene->name() != "Splash" && !CallAdsManager::IsMrecWanted()) AdsManager::DestroyMrec();
}

}  // namespace game
