/*
 * Passes the screens' ad requests on to AdsManager. The state kept along the way is small:
 * AdsManager::ScreenName takes the placement of a medium rectangle, and mrecWanted_ remembers
 * whether one was asked for and not hidden since. LoadAdsManualy reads that flag to decide whether
 * a rectangle that has just loaded may stay. The rectangle's size is also worked out here, from ad
 * units to canvas units.
 */
#include "game/ads/CallAdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/common/GameLog.h"
#include "services/ads/AdNetworks.h"
#include "services/ads/AdScreen.h"

namespace game {

namespace {
const engine::Vector2 kMrecDp{300, 250};
}

void CallAdsManager::ShowInter(const std::string& pos, const std::function<void()>& actionDone) {
    GameLog::CheckPoint("Show FA " + pos);
    // The completion is not handed to AdsManager, hence the nullptr; it runs below whether or not
    // an ad appears.
    AdsManager::ShowInterstitial(pos, nullptr);
    if (actionDone) actionDone();
}

bool CallAdsManager::RewardedIsReady() { return AdsManager::IsRewardedReady(); }
bool CallAdsManager::RewardedOff() { return AdsManager::RewardedOff(); }

bool CallAdsManager::IsFullScreenShown() {
    // Asked at every count: a world without the ad networks (a headless ride) has no ad over it,
    // and asking must not start them (their worker would then be pumped every frame).
    engine::Engine* world = engine::Engine::Current();
    services::AdNetworks* ads = world ? world->GetSystem<services::AdNetworks>() : nullptr;
    return ads && ads->screen().IsCovered();
}

bool CallAdsManager::IsBannerEnabled() {
    const AdsManager* m = AdsManager::Ins();
    return m && AdsManager::AdsEnabled() && m->adsConfig.banner.isEnable;
}

bool CallAdsManager::ShowRewardVideo(const std::string& pos, const std::function<void()>& actionDone) {
    if (AdsManager::IsRewardedReady()) return AdsManager::ShowRewardVideo(pos, actionDone);
    rewardNotReadyAction.Invoke();
    return false;
}

void CallAdsManager::ShowMRECApplovin(engine::RectTransform* target, engine::Camera* camera, const std::string& pos) {
    GameLog::Log("Call MREC screen space");
    AdsManager::ScreenName = pos;
    // LoadAdsManualy::DestroyAds checks this flag when a Google rectangle loads; if it stayed
    // false, the rectangle this screen is waiting for would be destroyed on arrival outside the
    // splash.
    mrecWanted_ = true;
    AdsManager::ShowMrec(target, camera);
}

void CallAdsManager::ShowMRECApplovin(engine::RectTransform* target) {
    GameLog::Log("Call MREC overlay");
    mrecWanted_ = true;
    AdsManager::ShowMrec(target);
}

void CallAdsManager::UpdateMRECPosition(engine::RectTransform* target, engine::Camera* camera, const std::string& pos) {
    AdsManager::ScreenName = pos;
    AdsManager::UpdatePos(target, camera);
}

void CallAdsManager::HideMRECApplovin() {
    mrecWanted_ = false;
    AdsManager::HideMrec();
}

float CallAdsManager::GetDPIDevice() { return services::AdScreen::Density(); }

engine::Vector2 CallAdsManager::GetSizeMrec(const engine::Image* image) {
    const engine::Canvas* canvas = image ? engine::RectTransform::RootCanvasOf(image->gameObject()) : nullptr;
    const float s = canvas ? canvas->scaleFactor() : 1.0f;
    // Density turns the 300 x 250 ad units into pixels, and dividing by the canvas scale turns
    // pixels into canvas units: density 3 with scale 1.5 gives 600 x 500. A scale of zero or less
    // counts as 1, which rules out a division by zero.
    return kMrecDp * (GetDPIDevice() / (s > 0 ? s : 1.0f));
}

void CallAdsManager::ResizeMREC(engine::Image* image) {
    if (!image) return;
    if (auto* rt = image->GetComponent<engine::RectTransform>()) rt->sizeDelta = GetSizeMrec(image);
}

// The simulated networks are always within reach.
bool CallAdsManager::CheckInternet() { return true; }

}  // namespace game
