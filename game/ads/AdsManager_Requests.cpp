/*
 * Decides whether a request for an ad goes ahead and hands those that do to the mediation back-end
 * that Core picks for the format. Interstitials pass through the switches, the placement policy,
 * the interval and then readiness, and a refusal on the way still runs the caller's completion.
 * Before a full-screen ad is shown, the caller's callback is parked in faAction or rwAction, and
 * interstitialPending_ then holds off further full-screen requests. Banner, rectangle and manual
 * start-up calls are thin gates in front of the back-end.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/NumberFormat.h"
#include "game/ads/AdsCore.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/NetConfigsSO.h"
#include "services/ads/AdNetworks.h"

namespace game {

// Searches the list in order, so the first entry wins if a name occurs twice. The result points
// into adsConfig, so use it at once and don't keep it across a change of the configuration.
const PosInfo* AdsManager::PlacementOf(const std::string& pos) {
    AdsManager* m = Ins();
    if (!m) return nullptr;
    const auto& places = m->adsConfig.interstitial.posInfos;
    auto it = std::find_if(places.begin(), places.end(), [&](const PosInfo& p) { return p.pos == pos; });
    return it == places.end() ? nullptr : &*it;
}

// The wait shrinks with the stored interstitial count down to a floor. With timeShow 60,
// decreaseInterTPI 2 and a floor of 30, a count of 10 gives 40, while a count of 20 would give 20
// and is raised to 30. A non-null placement implies a live instance, so Ins() isn't tested again.
float AdsManager::IntervalFor(const std::string& pos) {
    const PosInfo* info = PlacementOf(pos);
    if (!info) return -1;
    const InterstitialConfig& c = Ins()->adsConfig.interstitial;
    return std::max(c.minTimeInterstitialShow,
                    info->timeShow - c.decreaseInterTPI * static_cast<float>(GetInterstitialCount()));
}

// The pending flag covers the gap in which the ad has left the screen but its completion has not
// run yet; a second request in that gap would overwrite faAction.
bool AdsManager::FullScreenBusy() {
    AdsManager* m = Ins();
    return services::AdNetworks::Current().screen().IsCovered() || (m && m->interstitialPending_);
}

void AdsManager::ShowInterstitial(const std::string& pos, std::function<void()> actionDone) {
    // Captures actionDone by reference, so it may be called only before the std::move at the end
    // of the function.
    auto done = [&] {
        if (actionDone) actionDone();
    };
    AdsManager* m = Ins();
    if (ignoreInterstitial) {
        Report(Format::FA, "Request " + pos + " => Ignore by script editor");
        return done();
    }
    if (!m || !FormatOn(m->adsConfig.interstitial.isEnable)) {
        Report(Format::FA, "Request " + pos + " => Set off");
        return done();
    }
    // The break-ad position is not looked up as a placement and skips the interval, because
    // BreakAdsInterstitial times it with its own countdown.
    if (pos != kBreakAdsPos) {
        const PosInfo* info = PlacementOf(pos);
        if (!info || !info->isShow) {
            Report(Format::FA, "Request " + pos + " => Struct ads ignore");
            return done();
        }
        const float interval = IntervalFor(pos);
        const float delta = engine::Time::realtimeSinceStartup() - m->LastTimeAd;
        // If the last ad closed at 100 s and the interval is 45, a request at 130 s is refused (30
        // < 45) and one at 145 s passes. While LastTimeAd is still 0, the wait counts from
        // start-up.
        if (delta < interval) {
            Report(Format::FA, engine::Format("Request {0} => Delta time: {1} < Interval: {2}", pos, delta, interval));
            return done();
        }
    }
    DisplayInterstitial(*m, pos, std::move(actionDone));
}

void AdsManager::DisplayInterstitial(AdsManager& m, const std::string& pos, std::function<void()> actionDone) {
    AdsCore* core = Core(Format::FA);
    if (!core) {
        if (actionDone) actionDone();
        return;
    }
    // One full-screen ad at a time; an interstitial whose completion is still due counts too.
    const bool ready = !FullScreenBusy() && core->IsFAReady();
    Report(Format::FA, engine::Format("Request {0} => Success request || Ready: {1}", pos, ready));
    if (!ready) {
        if (actionDone) actionDone();
        return;
    }
    // Completion and flag are set before ShowFA, so a close reported during that call already
    // finds them in place.
    m.faAction = std::move(actionDone);
    m.interstitialPending_ = true;
    LastInterstitialPos = pos;
    core->ShowFA();
}

// True means a video was asked for, not that the reward was earned; on false the callback is
// dropped without being run. The developer switch comes first, so it pays out at once even with no
// front end or back-end.
bool AdsManager::ShowRewardVideo(const std::string& pos, std::function<void()> onRewardSuccess) {
    if (ignoreReward) {
        Report(Format::RW, "Request " + pos + " => Ignore by script editor");
        if (onRewardSuccess) onRewardSuccess();
        return true;
    }
    AdsCore* core = Core(Format::RW);
    if (!core) return false;
    if (!AdsEnabled() || FullScreenBusy() || !core->IsRWReady()) {
        Report(Format::RW, "Rewarded is not ready");
        return false;
    }
    Ins()->rwAction = std::move(onRewardSuccess);
    LastRewardedPos = pos;
    core->ShowRewarded();
    return true;
}

// Says only that an ad is loaded and allowed. Placement, interval and an ad already on screen are
// checked by ShowInterstitial, so a request may still complete without an ad.
bool AdsManager::IsInterstitialReady() {
    if (ignoreInterstitial) return true;
    AdsCore* core = Core(Format::FA);
    return core && AdsEnabled() && core->IsFAReady();
}

bool AdsManager::IsRewardedReady() {
    if (ignoreReward) return true;
    AdsCore* core = Core(Format::RW);
    return core && AdsEnabled() && core->IsRWReady();
}

bool AdsManager::IsOpenAppReady() {
    AdsCore* core = Core(Format::AO);
    return core && AdsEnabled() && core->IsAOReady();
}

bool AdsManager::MrecOn() {
    AdsManager* m = Ins();
    return m && FormatOn(m->adsConfig.mrec.isEnable);
}

bool AdsManager::RewardedOff() {
    AdsManager* m = Ins();
    return m && !ignoreReward && !FormatOn(m->adsConfig.rewarded.isEnable);
}

bool AdsManager::IsMrecReady() {
    AdsManager* m = Ins();
    if (!m || !FormatOn(m->adsConfig.mrec.isEnable)) return false;
    AdsCore* core = Core(Format::MREC);
    return core && core->IsMRECReady();
}

bool AdsManager::IsNativeAble() {
    AdsManager* m = Ins();
    return m && FormatOn(m->adsConfig.native.isEnable);
}

void AdsManager::ShowBanner() {
    AdsManager* m = Ins();
    if (!m || !FormatOn(m->adsConfig.banner.isEnable)) return;
    if (AdsCore* core = Core(Format::BN)) core->ShowBanner();
}

void AdsManager::HideBanner() {
    AdsManager* m = Ins();
    if (!m || !FormatOn(m->adsConfig.banner.isEnable)) return;
    if (AdsCore* core = Core(Format::BN)) core->HiddenBanner();
}

void AdsManager::DestroyBanner() {
    AdsManager* m = Ins();
    if (!m || !FormatOn(m->adsConfig.banner.isEnable)) return;
    if (AdsCore* core = Core(Format::BN)) core->DestroyBanner();
}

void AdsManager::ShowMrec(engine::RectTransform* target) {
    AdsManager* m = Ins();
    if (!m || !FormatOn(m->adsConfig.mrec.isEnable)) return;
    if (AdsCore* core = Core(Format::MREC)) core->ShowMrec(target);
}

void AdsManager::ShowMrec(engine::RectTransform* target, engine::Camera* camera) {
    AdsManager* m = Ins();
    if (!m || !FormatOn(m->adsConfig.mrec.isEnable)) return;
    if (AdsCore* core = Core(Format::MREC)) core->ShowMrec(target, camera);
}

void AdsManager::HideMrec() {
    AdsManager* m = Ins();
    if (!m || !FormatOn(m->adsConfig.mrec.isEnable)) return;
    if (AdsCore* core = Core(Format::MREC)) core->HiddenMrec();
}

void AdsManager::DestroyMrec() {
    AdsManager* m = Ins();
    if (!m || !FormatOn(m->adsConfig.mrec.isEnable)) return;
    if (AdsCore* core = Core(Format::MREC)) core->DestroyMrec();
}

// Unlike ShowMrec and HideMrec, the position updates don't look at the enabled flags; they need
// only a back-end.
void AdsManager::UpdatePos(engine::RectTransform* target) {
    if (AdsCore* core = Core(Format::MREC)) core->UpdateMrecPos(target);
}

void AdsManager::UpdatePos(engine::RectTransform* target, engine::Camera* camera) {
    if (AdsCore* core = Core(Format::MREC)) core->UpdateMrecPos(target, camera);
}

engine::Vector2 AdsManager::GetSizeMrec() {
    AdsCore* core = Core(Format::MREC);
    return core ? core->GetMrecSize() : engine::Vector2{};
}

// The name table is indexed by the Format value, so its order must match the enum. The setup flag
// is tested before the enabled flag, so when both fail only the first is reported.
void AdsManager::InitManually(Format format, bool manual, bool enabled, void (AdsCore::*init)()) {
    static const char* const name[] = {"FA", "RW", "AO", "BN", "MREC"};
    const std::string abbreviation = name[static_cast<int>(format)];
    if (!manual) return Report(format, "Reject init " + abbreviation + " manually, please check setup");
    if (!FormatOn(enabled)) return Report(format, "Reject init " + abbreviation + " manually, " + abbreviation + " is not enable");
    if (AdsCore* core = Core(format)) (core->*init)();
}

// In these wrappers a missing front end turns into enabled = false, so InitManually rejects the
// call before it reaches the back-end.
void AdsManager::InitInterstitialManually() {
    AdsManager* m = Ins();
    InitManually(Format::FA, NetConfigsSO::Ins().IsInitFAManually, m && m->adsConfig.interstitial.isEnable,
                 &AdsCore::InitializeFAAds);
}
void AdsManager::InitRewardManually() {
    AdsManager* m = Ins();
    InitManually(Format::RW, NetConfigsSO::Ins().IsInitRWManually, m && m->adsConfig.rewarded.isEnable,
                 &AdsCore::InitializeRWAds);
}
void AdsManager::InitBannerManually() {
    AdsManager* m = Ins();
    InitManually(Format::BN, NetConfigsSO::Ins().IsInitBNManually, m && m->adsConfig.banner.isEnable,
                 &AdsCore::InitializeBNAds);
}
void AdsManager::InitMrecManually() {
    AdsManager* m = Ins();
    InitManually(Format::MREC, NetConfigsSO::Ins().IsInitMRECManually, m && m->adsConfig.mrec.isEnable,
                 &AdsCore::InitializeMRECAds);
}
void AdsManager::InitAppOpenManually() {
    AdsManager* m = Ins();
    InitManually(Format::AO, NetConfigsSO::Ins().IsInitAOManually, m && m->adsConfig.openApp.isEnable,
                 &AdsCore::InitializeAOAds);
}

// Placements and id sets are paired by position in two separate lists: the placement at index 2
// uses nativeInfos[2]. With three placements but two id sets, the third yields two nulls.
// Reordering one list alone would pair placements with the wrong ids.
std::pair<const NativeInfo*, const NativePosInfo*> AdsManager::GetNativeInfo(const std::string& pos) {
    AdsManager* m = Ins();
    if (!m) return {nullptr, nullptr};
    const auto& places = m->adsConfig.native.posInfos;
    auto it = std::find_if(places.begin(), places.end(), [&](const NativePosInfo& p) { return p.pos == pos; });
    const auto index = static_cast<size_t>(it - places.begin());
    const auto& ids = m->netInfor.admobInforIns.nativeInfos;
    if (it == places.end() || index >= ids.size()) return {nullptr, nullptr};
    return {&ids[index], &*it};
}

}  // namespace game
