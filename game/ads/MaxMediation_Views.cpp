/*
 * Creates, shows, moves and hides the banner and the medium rectangle, and turns their SDK events
 * into flags, game events and analytics. An Initialize call subscribes to the events and then
 * creates the view, once per adapter; the other calls reach the SDK only after that. Event
 * handlers hold the shared link and copies of their data, and PostTo hands them the adapter when
 * they run. A failed load schedules its own retry, whose outcome comes back through the same
 * handlers.
 */
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/data/NumberFormat.h"
#include "game/ads/AdsManager.h"
#include "game/common/Brask_Event.h"
#include "game/ads/MaxMediation.h"
#include "game/ads/RetryBackoff.h"
#include "game/analytics/FirebaseEvent.h"
#include "game/common/GameLog.h"
#include "services/ads/AdScreen.h"

namespace game {

namespace {
constexpr const char* kMediation = "applovin_max_sdk";
const engine::Vector2 kMrecDp{300, 250};

// Whole milliseconds since a realtimeSinceStartup reading in seconds, the fraction cut off: 1.25 s
// gives 1250.
int MillisSince(float start) { return static_cast<int>((engine::Time::realtimeSinceStartup() - start) * 1000); }
}  // namespace

// In screen pixels, unlike kMrecDp: at density 3 the 300 x 250 view takes 900 x 750.
engine::Vector2 MaxMediation::MrecSize() { return kMrecDp * services::AdScreen::Density(); }

// Centred on the point, within the safe area (all of the screen here).
engine::Vector2 MaxMediation::MrecTopLeftDp(engine::Vector2 p) {
    // The point is in pixels with y growing upwards; the result is in dp with y growing downwards,
    // hence height - p.y. With height 1920, density 2 and the point (540, 960), x is 270 - 150 =
    // 120 and y is 480 - 125 = 355. Nothing is clamped, so a point near an edge puts part of the
    // view off the screen.
    const float d = services::AdScreen::Density();
    const float height = static_cast<float>(engine::Screen::height());
    const float safeLeft = 0, safeBottom = 0, safeHeight = height;
    return {(p.x - safeLeft) / d - kMrecDp.x / 2, (height - p.y - (height - safeHeight - safeBottom)) / d - kMrecDp.y / 2};
}

// One set of handlers serves both views, with mrec choosing the ids, flags and counters. Call it
// once per view: a second call would add a second set, and each event would be counted twice.
void MaxMediation::SubscribeViews(bool mrec) {
    services::MaxSdk::ViewEvents& ev = mrec ? sdk_.mrec : sdk_.banner;
    auto link = link_;
    On(ev.loaded, [link, mrec](const std::string&, const services::MaxAdInfo& info) {
        // info is copied because the SDK's reference need not outlive the event, while this body
        // runs later from the queue.
        PostTo(link, [mrec, info](MaxMediation& self) {
            const std::string& id = mrec ? self.idMrecMax : self.idBNMax;
            // A reference, so the assignment below also updates the adapter's field, not just the
            // logged value.
            int& loadTime = mrec ? self.mrec_LoadTime : self.bn_LoadTime;
            loadTime = MillisSince(mrec ? self.mrec_StartLoadTime : self.bn_StartLoadTime);
            if (mrec) {
                self.isLoadedMrecMax = true;
                self.mrecRetryAttempt = 0;
                GameLog::Log(engine::Format("[MREC Max] Loaded: {0} in {1}s, Latency {2}", AdsManager::ScreenName,
                                            loadTime, static_cast<int>(info.latencyMillis)));
            } else {
                self.isLoadedBannerMax = true;
                self.bannerRetryAttempt = 0;
                GameLog::Log(engine::Format("[BN Max] Loaded: {0} in {1}s, Latency {2}, Auto show {3}",
                                            AdsManager::ScreenName, loadTime, static_cast<int>(info.latencyMillis),
                                            self.BN_IsAutoShow));
                // Runs before OnLoaded is raised, so its listeners already see the banner marked
                // as showing.
                if (self.BN_IsAutoShow) self.ShowBanner();
            }
            (mrec ? Brask_Event::Max::MREC : Brask_Event::Max::BN).OnLoaded.Invoke(id);
            FirebaseEvent::LogEventAdRequest(info.adFormat, kMediation, info.networkName, id, true, loadTime);
        });
    });
    On(ev.loadFailed, [link, mrec](const std::string&, const services::MaxErrorInfo& error) {
        PostTo(link, [mrec, error](MaxMediation& self) {
            const std::string& id = mrec ? self.idMrecMax : self.idBNMax;
            int& attempts = mrec ? self.mrecRetryAttempt : self.bannerRetryAttempt;
            (mrec ? self.isLoadedMrecMax : self.isLoadedBannerMax) = false;
            // Counted before the delay is asked for, so the first failure in a row uses
            // DelayFor(1). A successful load sets the count back to 0.
            ++attempts;
            // A local here: the LoadTime field keeps the figure of the last successful load.
            const int loadTime = MillisSince(mrec ? self.mrec_StartLoadTime : self.bn_StartLoadTime);
            GameLog::Log(engine::Format(std::string(mrec ? "[MREC Max] " : "[BN Max] ") +
                                            "Failed to load with error code: {0} in {1}s, Latency {2}",
                                        error.code, loadTime, static_cast<int>(error.latencyMillis)));
            // The delay can outlast the adapter, so the retry holds the link and not a pointer to
            // the adapter itself.
            RetryBackoff::After(RetryBackoff::DelayFor(attempts), [link = self.link_, mrec] {
                MaxMediation* again = link->self;
                // Checked again because ads may have been disabled during the delay. Returning
                // here ends the chain, since the next retry is scheduled only by another failed
                // load.
                if (!again || !AdsManager::AdsEnabled()) return;
                (mrec ? again->mrec_StartLoadTime : again->bn_StartLoadTime) = engine::Time::realtimeSinceStartup();
                // The view already exists, so a retry only loads it again; OnRequest is not raised
                // for it.
                if (mrec) again->sdk_.LoadMRec(again->idMrecMax);
                else again->sdk_.LoadBanner(again->idBNMax);
            });
            (mrec ? Brask_Event::Max::MREC : Brask_Event::Max::BN).OnLoadFailed.Invoke(id);
            FirebaseEvent::LogEventAdRequest(mrec ? "MREC" : "BANNER", kMediation, "", id, false, loadTime);
        });
    });
    On(ev.revenuePaid, [link, mrec](const std::string&, const services::MaxAdInfo& info) {
        PostTo(link, [mrec, info](MaxMediation& self) {
            const std::string& id = mrec ? self.idMrecMax : self.idBNMax;
            (mrec ? Brask_Event::Max::MREC : Brask_Event::Max::BN).OnPaid.Invoke(id);
            FirebaseEvent::LogEventAdImpression(info.adFormat, kMediation, info.networkName, id, AdsManager::ScreenName,
                                                true, info.revenue, "USD");
        });
    });
    On(ev.clicked, [link, mrec](const std::string&, const services::MaxAdInfo& info) {
        PostTo(link, [mrec, info](MaxMediation& self) {
            FirebaseEvent::LogEventAdClick(mrec ? "MREC" : "BANNER", kMediation, info.networkName,
                                           mrec ? self.idMrecMax : self.idBNMax, AdsManager::ScreenName);
        });
    });
    // Expanding and collapsing are reported for the medium rectangle only.
    if (!mrec) return;
    On(ev.expanded, [link](const std::string&, const services::MaxAdInfo& info) {
        PostTo(link, [info](MaxMediation& self) {
            FirebaseEvent::LogEventAdExpanded("MREC", kMediation, info.networkName, self.idMrecMax, AdsManager::ScreenName);
        });
    });
    On(ev.collapsed, [link](const std::string&, const services::MaxAdInfo& info) {
        PostTo(link, [info](MaxMediation& self) {
            FirebaseEvent::LogEventAdCollapsed("MREC", kMediation, info.networkName, self.idMrecMax,
                                               AdsManager::ScreenName);
        });
    });
}

// --- banner

void MaxMediation::InitializeBanner() {
    // When ads are disabled isInitBN stays false, so a later call can still create the banner.
    if (idBNMax.empty() || isInitBN || !AdsManager::AdsEnabled()) return;
    isInitBN = true;
    // Subscribing and starting the clock come before CreateBanner, so that even a very quick load
    // result is heard and timed correctly.
    SubscribeViews(false);
    bn_StartLoadTime = engine::Time::realtimeSinceStartup();
    sdk_.CreateBanner(idBNMax, services::MaxSdk::ViewPosition::BottomCenter);
    sdk_.SetBannerExtraParameter(idBNMax, "adaptive_baner", "true");
    Brask_Event::Max::BN.OnRequest.Invoke(idBNMax);
    // Carries out a ShowBanner call that came too early. It needs isInitBN, set above, or it would
    // only record the wish again.
    if (bannerAsked) ShowBanner();
}

// Before the banner exists this only records the wish, which InitializeBanner fulfils. It doesn't
// wait for a load.
void MaxMediation::ShowBanner() {
    bannerAsked = true;
    if (!isInitBN) return;
    sdk_.ShowBanner(idBNMax);
    isShowingBannerMax = true;
}

// Also withdraws a wish recorded earlier, so a banner created afterwards is not shown on account
// of it.
void MaxMediation::HideBanner() {
    bannerAsked = false;
    if (!isInitBN) return;
    sdk_.HideBanner(idBNMax);
    isShowingBannerMax = false;
}

void MaxMediation::DestroyBanner() {
    if (!isInitBN) return;
    sdk_.DestroyBanner(idBNMax);
    isLoadedBannerMax = isShowingBannerMax = false;
}

// --- medium rectangle: made once, centred, then moved to where it is shown

void MaxMediation::InitializeMrec() {
    if (idMrecMax.empty() || isInitMrec || !AdsManager::AdsEnabled()) return;
    isInitMrec = true;
    // Same order as for the banner: handlers and start time first, then the view that raises the
    // events.
    SubscribeViews(true);
    mrec_StartLoadTime = engine::Time::realtimeSinceStartup();
    sdk_.CreateMRec(idMrecMax, services::MaxSdk::ViewPosition::Centered);
    Brask_Event::Max::MREC.OnRequest.Invoke(idMrecMax);
}

// Unlike ShowBanner, a call before InitializeMrec is dropped and not remembered; the caller has to
// show it again.
void MaxMediation::ShowMrec(engine::Vector2 screenPoint) {
    if (!isInitMrec) return;
    // Moved before it is shown, or it could appear for a moment at its former place, at first the
    // screen's centre.
    sdk_.UpdateMRecPosition(idMrecMax, MrecTopLeftDp(screenPoint));
    sdk_.ShowMRec(idMrecMax);
    isShowingMrecMax = true;
}

// Only moves the view; whether it is showing doesn't change.
void MaxMediation::UpdateMrecPos(engine::Vector2 screenPoint) {
    if (isInitMrec) sdk_.UpdateMRecPosition(idMrecMax, MrecTopLeftDp(screenPoint));
}

void MaxMediation::HideMrec() {
    if (!isInitMrec) return;
    sdk_.HideMRec(idMrecMax);
    isShowingMrecMax = false;
}

void MaxMediation::DestroyMrec() {
    if (!isInitMrec) return;
    sdk_.DestroyMRec(idMrecMax);
    isLoadedMrecMax = isShowingMrecMax = false;
}

}  // namespace game
