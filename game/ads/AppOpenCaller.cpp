/*
 * Shows app-open ads from two entry points: the Launch coroutine, which polls the Google back-end
 * until an ad is ready or time runs out, and OnApplicationPause, which handles returns to the
 * foreground. They are tied to other ads through events: a full-screen call sets the block flag, a
 * close starts the timer, and Update lifts the block that OnApplicationPause reads.
 */
#include "game/ads/AppOpenCaller.h"

#include "engine/core/Time.h"
#include "engine/data/NumberFormat.h"
#include "engine/data/PrefStore.h"
#include "game/ads/AdmobMediation.h"
#include "game/ads/AdsCore.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BreakAdsInterstitial.h"
#include "game/common/Brask_Event.h"
#include "game/common/GameLog.h"

namespace game {

namespace {
constexpr const char* kFirstTimeKey = "AppOpenFirstTime";

void Report(const std::string& text) {
    GameLog::Log("[AO] " + text);
    Brask_Event::Common::AO_UpdateStatus.Invoke(text);
}

void ReportMax(const std::string& text) {
    GameLog::Log("[AO Max] " + text);
    Brask_Event::Max::AO.OnUpdateStatus.Invoke(text);
}
}  // namespace

const char* ToString(EOAAction action) {
    switch (action) {
        case EOAAction::NONE: return "NONE";
        case EOAAction::RATE: return "RATE";
        case EOAAction::ATT: return "ATT";
        case EOAAction::NOTIFICATION: return "NOTIFICATION";
    }
    // Reached only by a value that is no enumerator, such as 2, which the enum leaves out.
    return "";
}

void AppOpenCaller::Init() {
    // These three are static and outlive the component, so a new instance has to reset them.
    firstTimeOpenApp = true;
    OpenAdAction = EOAAction::NONE;
    IgnoreAppOpenResume = false;
    // A full-screen ad also restarts the break-ad countdown, so a break ad doesn't follow close
    // behind it.
    fullScreenListener_ = Brask_Event::Common::CallFullScreenAd.AddListener([this] {
        if (BreakAdsInterstitial* breakAds = BreakAdsInterstitial::Ins()) breakAds->WaitToShow();
        AO_BlockAppOpenAfterAds = true;
    });
    for (Brask_Event::FormatEvents* e : {&Brask_Event::Max::FA, &Brask_Event::Max::RW, &Brask_Event::Admob::FA,
                                         &Brask_Event::Admob::RW, &Brask_Event::Admob::AO})
        closedListeners_.emplace_back(&e->OnClosed, e->OnClosed.AddListener([this](const std::string&) {
            AO_ActiveBlockTimer = true;
        }));
}

void AppOpenCaller::OnDestroy() {
    Brask_Event::Common::CallFullScreenAd.RemoveListener(fullScreenListener_);
    for (auto& [event, id] : closedListeners_) event->RemoveListener(id);
    closedListeners_.clear();
}

void AppOpenCaller::Start() { StartCoroutine(Launch()); }

engine::Routine AppOpenCaller::Launch() {
    // This wait has no limit of its own; waitAdTimer starts to count only after the Google SDK is
    // ready.
    co_await engine::WaitUntil([] { return AdmobMediation::IsInitComplete.load(); });
    const bool firstLaunch = engine::PlayerPrefs::GetInt(kFirstTimeKey, 0) == 0;
    // Stored before the configuration is consulted, so the first launch is used up even if
    // app-open ads at launch are off.
    if (firstLaunch) engine::PlayerPrefs::SetInt(kFirstTimeKey, 1);
    AdsManager* m = AdsManager::Ins();
    if (!m || !m->adsConfig.openApp.isShowWhenLaunch) co_return;
    if (firstLaunch && m->adsConfig.openApp.ignoreFirstTimeLaunch) {
        Report("[AO AD] Ignore First Time!");
        co_return;
    }
    const float waitTimeOut = m->adsConfig.openApp.waitTimeOut;
    while (true) {
        AdmobMediation* admob = AdmobMediation::Ins;
        if (!admob) co_return;
        waitAdTimer += engine::Time::deltaTime();
        // With a limit of 5 and frames of 0.5 s, the tenth pass reaches 5.0 and may still show an
        // ad; the eleventh reaches 5.5 and gives up.
        if (waitAdTimer > waitTimeOut) {
            GameLog::Log("\u23F3 App Open Admob timeout");
            Report(engine::Format("Time out, wait time : {0}s", waitTimeOut));
            co_return;
        }
        if (admob->CanShowAppOpen() && AdsManager::AdsEnabled()) {
            Report(engine::Format("\U0001F3AC Show AO AdMob When Launch, First time: {0}", firstLaunch));
            AdsManager::LastAppOpenPos = "open_app";
            admob->ShowAppOpen();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void AppOpenCaller::OnApplicationPause(bool paused) {
    if (paused) return;
    if (firstTimeOpenApp) {
        GameLog::Log("Ignore launch app, On Application Pause");
        firstTimeOpenApp = false;
        return;
    }
    AdsManager* m = AdsManager::Ins();
    // Tested before the one-shot reason, so a return that could show no ad doesn't use the reason
    // up. If RATE is set while no ad is loaded, it stays set and skips the ad on a later return.
    if (!m || !m->adsConfig.openApp.isShowWhenResume || !AdsManager::IsOpenAppReady() || AO_BlockAppOpenAfterAds)
        return;
    if (OpenAdAction != EOAAction::NONE) {
        Report(engine::Format("Open ads ignore by {0}", ToString(OpenAdAction)));
        OpenAdAction = EOAAction::NONE;
        return;
    }
    // Unlike OpenAdAction, this flag is not cleared here; it suppresses resume ads until other
    // code resets it.
    if (IgnoreAppOpenResume) {
        ReportMax("[AO AD] Ignore App Open when Resume By Script");
        return;
    }
    ReportMax("[AO AD] Show open ads when resume");
    AdsManager::LastAppOpenPos = "resume_app";
    m->AdsCoreIns->ShowOpenApp();
}

// The block lasts until a close event starts this timer. With frames of 0.5 s, the eighth frame
// reaches 4.0 and lifts it.
void AppOpenCaller::Update() {
    if (!AO_ActiveBlockTimer) return;
    AO_BlockTimer += engine::Time::deltaTime();
    if (AO_BlockTimer < kBlockSeconds) return;
    AO_BlockAppOpenAfterAds = false;
    AO_ActiveBlockTimer = false;
    AO_BlockTimer = 0;
    GameLog::Log("[AO AD] Timeout block AO after fullscreen ads");
}

}  // namespace game
