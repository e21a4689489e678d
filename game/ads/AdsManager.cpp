/*
 * Chooses and starts the ad back-end and carries SDK results over to the main thread. The network
 * record and the ad configuration come from defaults at creation or from the remote configuration,
 * and both must be set before InitMediation reads them. SDK threads add work through
 * AdsEnqueueCallback, and Update runs it on the main thread while no ad covers the screen. Reward
 * and interstitial completions travel as two atomic flags that are served before the queue. The
 * static methods go through the current instance and cope with there being none.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/PrefStore.h"
#include "game/ads/AdmobCoreMediation.h"
#include "game/common/Brask_Event.h"
#include "game/ads/MaxCoreMediation.h"
#include "game/analytics/FirebaseEvent.h"
#include "game/analytics/NetConfigsSO.h"
#include "game/analytics/RemoteConfig.h"
#include "game/common/Brask_SETUP.h"
#include "game/common/GameLog.h"
#include "services/ads/AdNetworks.h"

namespace game {

namespace {
// These keys name the stored counts; changing one makes its count start again from zero.
constexpr const char* kInterstitialCount = "Interstitial count";
constexpr const char* kRewardCount = "Reward count";
}  // namespace

void AdsManager::Init() {
    ins_ = this;
    adsEnabled_ = NetConfigsSO::Ins().adsEnabled;
    isGetReward = false;
    isFAHidden = false;
    {
        std::lock_guard lock(queueMutex_);
        // The queue is static and may still hold work from an earlier manager, which must not run
        // under this one.
        AdsThreadCallback.clear();
        acceptingCallbacks_ = true;
    }
    // The order matters: InitMediation picks the back-end from the first record and the formats
    // from the second. The handler captures no instance, as each call looks up the current one.
    RemoteConfig::OnConfigureAds = [](const std::string& dataNetwork, const std::string& adsConfig) {
        InitDataNetwork(dataNetwork);
        InitAdsConfig(adsConfig);
        InitMediation();
    };
    // With any other setting nothing starts here, and the handler above does it when the remote
    // configuration arrives. If it arrives after a start from defaults, the records are replaced
    // but InitMediation returns early.
    if (NetConfigsSO::Ins().SetupAdType == InitNetType::AtCreation) {
        InitDataNetwork(NetConfigsSO::Ins().DataNetworkDefault());
        InitAdsConfig(NetConfigsSO::Ins().AdsConfigsDefault());
        InitMediation();
    }
}

void AdsManager::Start() {
    if (!Brask_SETUP::IsNull()) engine::Debug::enabled = Brask_SETUP::Instance()->isDebug;
}

void AdsManager::OnDestroy() {
    // A manager that is no longer the current one must not clear the handler and queue the current
    // one is using.
    if (ins_.get() != this) return;
    RemoteConfig::OnConfigureAds = nullptr;
    std::lock_guard lock(queueMutex_);
    AdsThreadCallback.clear();
    // From here on AdsEnqueueCallback drops what SDK threads still send, instead of collecting
    // work that nobody runs.
    acceptingCallbacks_ = false;
}

void AdsManager::InitDataNetwork(const std::string& json) {
    AdsManager* m = Ins();
    if (!m) return;
    GameLog::Log("[ADS] dataNetwork: " + json);
    if (auto parsed = NetworkInfor::Parse(json)) {
        m->netInfor = *parsed;
    } else {
        engine::Debug::LogWarning("ads: the network record does not parse; no ad unit ids are set");
        // An unreadable text replaces an earlier good record too, so old and new settings are not
        // mixed.
        m->netInfor = NetworkInfor{};
    }
}

void AdsManager::InitAdsConfig(const std::string& json) {
    AdsManager* m = Ins();
    if (!m) return;
    GameLog::Log("[ADS] ads_config: " + json);
    if (auto parsed = AdsConfig::Parse(json)) {
        m->adsConfig = *parsed;
    } else {
        engine::Debug::LogWarning("ads: the ads configuration does not parse; every ad format is off");
        // The defaults have every format disabled, so InitMediation then passes false for each of
        // them.
        m->adsConfig = AdsConfig{};
    }
}

// Starts the back-end at most once per manager. It can be called repeatedly: from creation, from
// the remote configuration and when ads are switched on.
void AdsManager::InitMediation() {
    AdsManager* m = Ins();
    if (!m) return;
    const NetConfigsSO& setup = NetConfigsSO::Ins();
    if (setup.IsMediationManually || m->isCallInitMediation) return;
    // Not marked as started: switching the ads on later can still start it.
    if (!AdsEnabled()) {
        GameLog::Log("[ADS] Ads are switched off: no mediation is started");
        return;
    }
    m->isCallInitMediation = true;
    AdsCore* core = nullptr;
    if (m->mediationCoreObj) {
        if (m->netInfor.typeMediation == NetworkInfor::kMax) core = m->mediationCoreObj->GetComponent<MaxCoreMediation>();
        if (m->netInfor.typeMediation == NetworkInfor::kAdmob)
            core = m->mediationCoreObj->GetComponent<AdmobCoreMediation>();
    }
    if (!core) {
        engine::Debug::LogWarning("ads: no mediation back-end for typeMediation " +
                                  std::to_string(m->netInfor.typeMediation));
        return;
    }
    m->AdsCoreIns = core;
    // The back-end gets its network record before it is asked to start any format.
    core->InitStats(m->netInfor);
    const AdsConfig& c = m->adsConfig;
    // A format starts here only if the configuration enables it and the setup does not reserve it
    // for a manual start. An enabled banner with IsInitBNManually set is therefore passed as
    // false.
    core->InitializeMediation(!setup.IsInitFAManually && c.interstitial.isEnable,
                              !setup.IsInitRWManually && c.rewarded.isEnable,
                              !setup.IsInitAOManually && c.openApp.isEnable, !setup.IsInitBNManually && c.banner.isEnable,
                              !setup.IsInitMRECManually && c.mrec.isEnable);
}

void AdsManager::SetAdsEnabled(bool on) {
    AdsManager* m = Ins();
    if (!m || m->adsEnabled_ == on) return;
    if (!on) {
        // What is on the screen goes; what is loaded stays unused.
        HideBanner();
        DestroyBanner();
        HideMrec();
        DestroyMrec();
    }
    // Must precede InitMediation, which returns without starting anything while ads count as off.
    m->adsEnabled_ = on;
    GameLog::Log(std::string("[ADS] Ads switched ") + (on ? "on" : "off"));
    if (on) InitMediation();
}

bool AdsManager::AdsEnabled() {
    AdsManager* m = Ins();
    return m && m->adsEnabled_;
}

void AdsManager::AdsEnqueueCallback(std::function<void()> callback) {
    std::lock_guard lock(queueMutex_);
    // An empty function is refused here because calling it later in RunMainThreadCallbacks would
    // throw.
    if (acceptingCallbacks_ && callback) AdsThreadCallback.push_back(std::move(callback));
}

int AdsManager::PendingCallbacks() {
    std::lock_guard lock(queueMutex_);
    return static_cast<int>(AdsThreadCallback.size());
}

void AdsManager::Update() {
    // While an ad covers the screen neither the flags nor the queue are served, so rewards and
    // completions wait until the game is visible again.
    if (services::AdNetworks::Current().screen().IsCovered()) return;
    RunMainThreadCallbacks();
}

// One pass serves the reward, then the interstitial's completion, then a single queued callback,
// so a burst of SDK events is spread over several frames.
void AdsManager::RunMainThreadCallbacks() {
    if (isGetReward.exchange(false)) {
        // Taken out and cleared before it runs, so an action that asks for another rewarded ad can
        // store a new one without it being wiped afterwards.
        auto action = std::move(rwAction);
        rwAction = nullptr;
        if (action) action();
    }
    if (isFAHidden.exchange(false)) {
        auto action = std::move(faAction);
        faAction = nullptr;
        // Cleared before the action runs, so the action already sees the interstitial as finished.
        interstitialPending_ = false;
        if (action) action();
    }
    std::function<void()> next;
    {
        std::lock_guard lock(queueMutex_);
        if (AdsThreadCallback.empty()) return;
        next = std::move(AdsThreadCallback.front());
        AdsThreadCallback.pop_front();
    }
    // Called with the lock released: the callback may enqueue more work itself, and SDK threads
    // need not wait for it to end.
    next();
}

void AdsManager::MarkFullScreenClosed() {
    if (AdsManager* m = Ins()) m->LastTimeAd = engine::Time::realtimeSinceStartup();
}

void AdsManager::SetInterstitialCount() {
    // A missing key reads as 0, so the first interstitial stores 1; the new total also goes to
    // analytics as a user property.
    const int count = GetInterstitialCount() + 1;
    engine::PlayerPrefs::SetInt(kInterstitialCount, count);
    FirebaseEvent::SetUserProperty("inter_count", std::to_string(count));
}

void AdsManager::SetRewardCount() {
    const int count = GetRewardCount() + 1;
    engine::PlayerPrefs::SetInt(kRewardCount, count);
    FirebaseEvent::SetUserProperty("reward_count", std::to_string(count));
}

int AdsManager::GetInterstitialCount() { return engine::PlayerPrefs::GetInt(kInterstitialCount, 0); }
int AdsManager::GetRewardCount() { return engine::PlayerPrefs::GetInt(kRewardCount, 0); }

// Only the log skips a repeated text; the status event is raised each time. The last text is kept
// per format, so alternating reports from two formats do not defeat the check.
void AdsManager::Report(Format format, const std::string& text) {
    // Indexed by the enumeration's value, so it must list the formats in the same order; a new
    // format also needs a larger array below.
    static const char* const prefix[] = {"[FA] ", "[RW] ", "[AO] ", "[BN] ", "[MREC] "};
    // Queries polled every frame would repeat the same line without end.
    static std::string last[5];
    std::string& previous = last[static_cast<int>(format)];
    if (text != previous) GameLog::Log(prefix[static_cast<int>(format)] + text);
    previous = text;
    switch (format) {
        case Format::FA: Brask_Event::Common::FA_UpdateStatus.Invoke(text); break;
        case Format::RW: Brask_Event::Common::RW_UpdateStatus.Invoke(text); break;
        case Format::AO: Brask_Event::Common::AO_UpdateStatus.Invoke(text); break;
        case Format::BN: Brask_Event::Common::BN_UpdateStatus.Invoke(text); break;
        case Format::MREC: Brask_Event::Common::MRec_UpdateStatus.Invoke(text); break;
    }
}

// Null when there is no manager or no back-end has been chosen yet; the status report then tells
// why nothing happened, and callers must test the result.
AdsCore* AdsManager::Core(Format format) {
    AdsManager* m = Ins();
    AdsCore* core = m ? m->AdsCoreIns : nullptr;
    if (!core) Report(format, "AdsCore null");
    return core;
}

}  // namespace game
