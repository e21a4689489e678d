/*
 * Routes each ad format to one of two adapters, MaxMediation or AdmobMediation. InitStats creates
 * both and copies the routing flags from the network record; InitializeMediation then starts the
 * SDKs and, as each reports completion, the requested formats. Interstitials, rewarded videos and
 * banners go to MAX. App-open ads can come from either source, and medium rectangles from the one
 * that Mrec_isUseAllAdmob selects. Listeners on the MAX close events can chain an app-open ad
 * after another ad.
 */
#include "game/ads/MaxCoreMediation.h"

#include "game/ads/AdmobMediation.h"
#include "game/ads/AdsManager.h"
#include "game/common/Brask_Event.h"
#include "game/ads/MaxMediation.h"
#include "game/common/Brask_SETUP.h"
#include "game/common/GameLog.h"

namespace game {

namespace {
// Sends one status line to the log and to both the common and the MAX status events, so listeners
// of either see the same text.
void ReportAO(const std::string& text) {
    GameLog::Log("[AO Max] " + text);
    Brask_Event::Common::AO_UpdateStatus.Invoke(text);
    Brask_Event::Max::AO.OnUpdateStatus.Invoke(text);
}
}  // namespace

MaxCoreMediation::MaxCoreMediation() = default;
MaxCoreMediation::~MaxCoreMediation() = default;

void MaxCoreMediation::OnDestroy() {
    for (auto& [event, id] : listeners_) event->RemoveListener(id);
    listeners_.clear();
}

// Has to run before the other calls: until then both adapters are null, so the format calls do
// nothing and the readiness checks answer false.
void MaxCoreMediation::InitStats(const NetworkInfor& netInfor) {
    // A second run would replace the adapters along with their load state, and would add the close
    // listeners again.
    if (isInitStats) return;
    isInitStats = true;
    const bool testIds = !Brask_SETUP::IsNull() && Brask_SETUP::Instance()->useAdmobTestID;
    maxMediation = std::make_unique<MaxMediation>(netInfor.maxInforIns);
    admobMediation = std::make_unique<AdmobMediation>(netInfor.admobInforIns, testIds);
    const AdsManager* m = AdsManager::Ins();
    const bool autoShow = m && m->adsConfig.banner.isEnable && m->adsConfig.banner.isAutoShow;
    maxMediation->BN_IsAutoShow = autoShow;
    admobMediation->BN_IsAutoShow = autoShow;
    AO_isUseAllAdmob = netInfor.type0.ao_UseAllAdmob;
    AO_isIgnoreBlockAOAfterAds = netInfor.type0.ao_ShowAfterFullScreenAds;
    AO_isIgnoreBlockAOAfterAO = netInfor.type0.ao_ShowAfterFullScreenAds2;
    Mrec_isUseAllAdmob = netInfor.type0.mrec_UseAllAdmob;
    // Stores each event beside its listener id so that OnDestroy can remove them all. The handlers
    // capture `this` and must not outlive the object.
    auto listen = [this](engine::UIEvent<const std::string&>& event, std::function<void()> fn) {
        listeners_.emplace_back(&event, event.AddListener([fn = std::move(fn)](const std::string&) { fn(); }));
    };
    // With both flags on, the ads form a chain: an interstitial closes, a ready MAX app-open ad
    // follows, and its own close brings a Google one if that can show.
    listen(Brask_Event::Max::FA.OnClosed, [this] {
        if (AO_isIgnoreBlockAOAfterAds) ShowMaxAppOpenAfter("FA");
    });
    listen(Brask_Event::Max::RW.OnClosed, [this] {
        if (AO_isIgnoreBlockAOAfterAds) ShowMaxAppOpenAfter("RW");
    });
    listen(Brask_Event::Max::AO.OnClosed, [this] {
        if (!AO_isIgnoreBlockAOAfterAO || !admobMediation || !admobMediation->CanShowAppOpen()) return;
        ReportAO("Show AO admob after AO max");
        admobMediation->ShowAppOpen();
    });
}

void MaxCoreMediation::ShowMaxAppOpenAfter(const char* what) {
    if (!maxMediation || !maxMediation->IsAppOpenReady()) return;
    ReportAO(std::string("Show AO Max after ") + what);
    maxMediation->ShowAppOpen();
}

void MaxCoreMediation::InitializeMediation(bool initFA, bool initRW, bool initAO, bool initBN, bool initMRec) {
    if (!maxMediation) return;
    // The completion is posted through MaxMediation::PostTo, which drops it once the adapter is
    // gone. This object owns the adapter, so the captured `this` is still valid when it runs.
    maxMediation->InitMediation([this, initFA, initRW, initAO, initBN, initMRec] {
        if (initFA) maxMediation->InitializeInterstitial();
        if (initRW) maxMediation->InitializeRewarded();
        if (initAO) maxMediation->InitializeAppOpen();
        if (initBN) maxMediation->InitializeBanner();
        // Mrec_isUseAllAdmob picks a single source for the rectangle: either this line initializes
        // it or the Google completion below does, not both.
        if (initMRec && !Mrec_isUseAllAdmob) maxMediation->InitializeMrec();
    });
    // Needs no null check of its own, because InitStats creates the two adapters together and
    // maxMediation was checked above.
    admobMediation->InitMediation([this, initAO, initMRec] {
        if (initAO) admobMediation->InitializeAppOpen();
        if (initMRec && Mrec_isUseAllAdmob) admobMediation->InitializeMrec();
    });
}

void MaxCoreMediation::InitializeFAAds() {
    if (maxMediation) maxMediation->InitializeInterstitial();
}
bool MaxCoreMediation::IsFAReady() { return maxMediation && maxMediation->IsInterstitialReady(); }
void MaxCoreMediation::ShowFA() {
    if (maxMediation) maxMediation->ShowInterstitial();
}

void MaxCoreMediation::InitializeRWAds() {
    if (maxMediation) maxMediation->InitializeRewarded();
}
bool MaxCoreMediation::IsRWReady() { return maxMediation && maxMediation->IsRewardedReady(); }
void MaxCoreMediation::ShowRewarded() {
    if (maxMediation) maxMediation->ShowRewarded();
}

void MaxCoreMediation::InitializeBNAds() {
    if (maxMediation) maxMediation->InitializeBanner();
}
bool MaxCoreMediation::IsBNReady() {
    return maxMediation && !maxMediation->idBNMax.empty() && maxMediation->IsBannerLoaded();
}
void MaxCoreMediation::ShowBanner() {
    if (maxMediation) maxMediation->ShowBanner();
}
void MaxCoreMediation::HiddenBanner() {
    if (maxMediation) maxMediation->HideBanner();
}
void MaxCoreMediation::DestroyBanner() {
    if (maxMediation) maxMediation->DestroyBanner();
}

void MaxCoreMediation::InitializeAOAds() {
    // Both sources are initialized whatever AO_isUseAllAdmob says, since ShowOpenApp falls back
    // from one to the other.
    if (maxMediation) maxMediation->InitializeAppOpen();
    if (admobMediation) admobMediation->InitializeAppOpen();
}

bool MaxCoreMediation::InGoogleCooldown() const { return admobMediation && admobMediation->isOpenAdsJustOpened; }

bool MaxCoreMediation::IsAOReady() {
    // While isOpenAdsJustOpened is set on the Google adapter, app-open ads of both sources are
    // held back, here and in ShowOpenApp.
    if (!maxMediation || InGoogleCooldown()) return false;
    return admobMediation->CanShowAppOpen() || maxMediation->IsAppOpenReady();
}

void MaxCoreMediation::ShowOpenApp() {
    if (!maxMediation || InGoogleCooldown()) return;
    ReportAO("Show AO Max resume application");
    // The flag decides who goes first, not who may show. With it on and Google able to show,
    // Google wins; with it on and Google unable, a ready MAX ad is used. With it off, MAX comes
    // first and Google fills in.
    if (AO_isUseAllAdmob && admobMediation->CanShowAppOpen()) admobMediation->ShowAppOpen();
    else if (maxMediation->IsAppOpenReady()) maxMediation->ShowAppOpen();
    else if (admobMediation->CanShowAppOpen()) admobMediation->ShowAppOpen();
}

void MaxCoreMediation::InitializeMRECAds() {
    if (Mrec_isUseAllAdmob) {
        if (admobMediation) admobMediation->InitializeMrec();
    } else if (maxMediation) {
        maxMediation->InitializeMrec();
    }
}

bool MaxCoreMediation::IsMRECReady() {
    // For Google a configured id is enough to answer true, whereas MAX must also have loaded a
    // rectangle.
    if (Mrec_isUseAllAdmob) return admobMediation && !admobMediation->idMrec.empty();
    return maxMediation && !maxMediation->idMrecMax.empty() && maxMediation->isLoadedMrecMax;
}

// The camera is ignored; the position comes from ScreenPointOf(target) in both overloads.
void MaxCoreMediation::ShowMrec(engine::RectTransform* target, engine::Camera*) { ShowMrec(target); }
void MaxCoreMediation::ShowMrec(engine::RectTransform* target) {
    // Once InitStats has run both adapters exist, so the flag alone decides. Hiding, destroying
    // and moving use the same test, which keeps them on the adapter that showed the rectangle.
    if (Mrec_isUseAllAdmob && admobMediation) admobMediation->ShowMrec(ScreenPointOf(target));
    else if (maxMediation) maxMediation->ShowMrec(ScreenPointOf(target));
}

engine::Vector2 MaxCoreMediation::GetMrecSize() {
    // Both sizes are static, so this answers even before the adapters exist.
    return Mrec_isUseAllAdmob ? AdmobMediation::MrecSize() : MaxMediation::MrecSize();
}

void MaxCoreMediation::HiddenMrec() {
    if (Mrec_isUseAllAdmob && admobMediation) admobMediation->HideMrec();
    else if (maxMediation) maxMediation->HideMrec();
}

void MaxCoreMediation::DestroyMrec() {
    if (Mrec_isUseAllAdmob && admobMediation) admobMediation->DestroyMrec();
    else if (maxMediation) maxMediation->DestroyMrec();
}

void MaxCoreMediation::UpdateMrecPos(engine::RectTransform* target, engine::Camera*) { UpdateMrecPos(target); }
void MaxCoreMediation::UpdateMrecPos(engine::RectTransform* target) {
    if (Mrec_isUseAllAdmob && admobMediation) admobMediation->UpdateMrecPos(ScreenPointOf(target));
    else if (maxMediation) maxMediation->UpdateMrecPos(ScreenPointOf(target));
}

}  // namespace game
