/*
 * Forwards each ad call to one AdmobMediation object, which InitStats creates. Until then the
 * show, hide and initialize calls do nothing and the ready checks return false, so InitStats has
 * to come first. InitializeMediation then starts the mediation and sets up the chosen ad formats
 * from its callback, while the separate Initialize methods set up one format at a time.
 */
#include "game/ads/AdmobCoreMediation.h"

#include "game/ads/AdmobMediation.h"
#include "game/ads/AdsManager.h"
#include "game/common/Brask_SETUP.h"

namespace game {

AdmobCoreMediation::AdmobCoreMediation() = default;
// Defined here because destroying the owned AdmobMediation needs its complete type.
AdmobCoreMediation::~AdmobCoreMediation() = default;

void AdmobCoreMediation::InitStats(const NetworkInfor& netInfor) {
    // Only the first call counts; later ones, even with other network data, leave the existing
    // mediation in place.
    if (isInitStats) return;
    isInitStats = true;
    // Without a setup object the test ids stay off.
    const bool testIds = !Brask_SETUP::IsNull() && Brask_SETUP::Instance()->useAdmobTestID;
    admobMediation = std::make_unique<AdmobMediation>(netInfor.admobInforIns, testIds);
    const AdsManager* m = AdsManager::Ins();
    // Auto-show needs the ads manager to exist and both banner switches to be on; otherwise it is
    // false. It is read once here, so later config changes do not reach it.
    admobMediation->BN_IsAutoShow = m && m->adsConfig.banner.isEnable && m->adsConfig.banner.isAutoShow;
}

void AdmobCoreMediation::InitializeMediation(bool initFA, bool initRW, bool initAO, bool initBN, bool initMRec) {
    // A call before InitStats is dropped, not queued, so it must be made again afterwards.
    if (!admobMediation) return;
    // The flags are captured by value, but `this` is a bare pointer, so this object must still
    // exist when the callback runs.
    admobMediation->InitMediation([this, initFA, initRW, initAO, initBN, initMRec] {
        if (initFA) admobMediation->InitializeInterstitial();
        if (initRW) admobMediation->InitializeRewarded();
        if (initAO) admobMediation->InitializeAppOpen();
        if (initBN) admobMediation->InitializeBanner();
        if (initMRec) admobMediation->InitializeMrec();
    });
}

void AdmobCoreMediation::InitializeFAAds() {
    if (admobMediation) admobMediation->InitializeInterstitial();
}
// The null test comes first, so this is false rather than a crash before InitStats.
bool AdmobCoreMediation::IsFAReady() { return admobMediation && admobMediation->IsInterstitialReady(); }
// Readiness is not checked here; ask IsFAReady first when it matters.
void AdmobCoreMediation::ShowFA() {
    if (admobMediation) admobMediation->ShowInterstitial();
}

void AdmobCoreMediation::InitializeRWAds() {
    if (admobMediation) admobMediation->InitializeRewarded();
}
bool AdmobCoreMediation::IsRWReady() { return admobMediation && admobMediation->IsRewardedReady(); }
void AdmobCoreMediation::ShowRewarded() {
    if (admobMediation) admobMediation->ShowRewarded();
}

void AdmobCoreMediation::InitializeBNAds() {
    if (admobMediation) admobMediation->InitializeBanner();
}
// Ready here means only that a banner id is set, not that an ad has loaded, unlike the
// interstitial, rewarded and app-open checks, which ask the mediation.
bool AdmobCoreMediation::IsBNReady() { return admobMediation && !admobMediation->idBN.empty(); }
void AdmobCoreMediation::ShowBanner() {
    if (admobMediation) admobMediation->ShowBanner();
}
void AdmobCoreMediation::HiddenBanner() {
    if (admobMediation) admobMediation->HideBanner();
}
void AdmobCoreMediation::DestroyBanner() {
    if (admobMediation) admobMediation->DestroyBanner();
}

void AdmobCoreMediation::InitializeAOAds() {
    if (admobMediation) admobMediation->InitializeAppOpen();
}
bool AdmobCoreMediation::IsAOReady() { return admobMediation && admobMediation->IsAppOpenReady(); }
void AdmobCoreMediation::ShowOpenApp() {
    if (admobMediation) admobMediation->ShowAppOpen();
}

void AdmobCoreMediation::InitializeMRECAds() {
    if (admobMediation) admobMediation->InitializeMrec();
}
// As with the banner, this tests for an id and says nothing about a loaded ad.
bool AdmobCoreMediation::IsMRECReady() { return admobMediation && !admobMediation->idMrec.empty(); }
// The camera is ignored; the position comes from the target alone.
void AdmobCoreMediation::ShowMrec(engine::RectTransform* target, engine::Camera*) { ShowMrec(target); }
void AdmobCoreMediation::ShowMrec(engine::RectTransform* target) {
    // The target is turned into a screen point at the time of the call, so if it moves later,
    // UpdateMrecPos has to be called to follow it.
    if (admobMediation) admobMediation->ShowMrec(ScreenPointOf(target));
}
// Uses no instance, so it works before InitStats, for instance to lay out space.
engine::Vector2 AdmobCoreMediation::GetMrecSize() { return AdmobMediation::MrecSize(); }
void AdmobCoreMediation::HiddenMrec() {
    if (admobMediation) admobMediation->HideMrec();
}
void AdmobCoreMediation::DestroyMrec() {
    if (admobMediation) admobMediation->DestroyMrec();
}
// Drops the camera just as ShowMrec does, so both place the ad by the same conversion.
void AdmobCoreMediation::UpdateMrecPos(engine::RectTransform* target, engine::Camera*) { UpdateMrecPos(target); }
void AdmobCoreMediation::UpdateMrecPos(engine::RectTransform* target) {
    if (admobMediation) admobMediation->UpdateMrecPos(ScreenPointOf(target));
}

}  // namespace game
