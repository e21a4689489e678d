/*
 * Runs interstitial, rewarded and app-open ads through the MAX SDK with one shared set of
 * handlers. Each Kind has a FullScreen record pointing at that format's fields and events, which
 * Of looks up. An Initialize method subscribes to the SDK's events and makes the first request;
 * the callbacks then post their work to AdsManager's queue, where the On handlers update state,
 * raise the game's events and log analytics. A close or a failed display requests the next ad at
 * once, a failed load after a delay. Callbacks reach the adapter through a shared Link, which the
 * destructor empties.
 */
#include "game/ads/MaxMediation.h"

#include "engine/core/Time.h"
#include "engine/data/NumberFormat.h"
#include "game/ads/AdsManager.h"
#include "game/common/Brask_Event.h"
#include "game/ads/NetworkInfor.h"
#include "game/ads/RetryBackoff.h"
#include "game/analytics/FirebaseEvent.h"
#include "game/common/GameLog.h"
#include "services/ads/AdNetworks.h"

namespace game {

namespace {
constexpr const char* kMediation = "applovin_max_sdk";

float Now() { return engine::Time::realtimeSinceStartup(); }
int MillisSince(float start) { return static_cast<int>((Now() - start) * 1000); }
}  // namespace

// What the SDK's thread may still touch once the adapter has gone: the callbacks expected.
struct MaxMediation::FullScreen {
    services::AdFormat format;
    const char* tag;
    // These pointers refer to fields of the adapter, AdsManager's last placement and the event
    // sets. The record owns none of them and must not outlive the adapter.
    std::string* id;
    bool* inited;
    int* retry;
    float* startTime;
    int* loadTime;
    std::string* lastPos;
    Brask_Event::FormatEvents* events;
    services::MaxSdk::FullScreenEvents* sdkEvents;
    // The ad on the screen whose close and reward are still to come (0: none), by the SDK's
    // creative id: set when it is displayed, taken by the first report.
    struct Expecting {
        std::atomic<std::uint64_t> hidden{0}, reward{0};
        // False for a second report, or a late one of an ad shown before.
        static bool Take(std::atomic<std::uint64_t>& slot, std::uint64_t ad) {
            // The slot is cleared only if it holds this very ad. With 7 expected, the first
            // Take(7) succeeds and leaves 0, a second one fails, and a late Take(6) fails without
            // disturbing the 7. An id of 0 is refused because it would match an empty slot.
            return ad != 0 && slot.compare_exchange_strong(ad, 0);
        }
    };
    // Shared because the SDK callbacks keep their own copy of the pointer and can still use it
    // after the record is destroyed.
    std::shared_ptr<Expecting> expecting = std::make_shared<Expecting>();
};

MaxMediation::MaxMediation(const MaxInfor& ids)
    : sdk_(services::AdNetworks::Current().max()), link_(std::make_shared<Link>(Link{this})) {
    idFAMax = ids.idFA;
    idRWMax = ids.idRW;
    idAOMax = ids.idOA;
    idBNMax = ids.idBN;
    idMrecMax = ids.idMREC;
    fa_ = std::make_unique<FullScreen>(FullScreen{services::AdFormat::Interstitial, "[FA Max] ", &idFAMax, &isInitFA,
                                                  &interstitialRetryAttempt, &fa_StartLoadTime, &fa_LoadTime,
                                                  &AdsManager::LastInterstitialPos, &Brask_Event::Max::FA,
                                                  &sdk_.interstitial});
    rw_ = std::make_unique<FullScreen>(FullScreen{services::AdFormat::Rewarded, "[RW Max] ", &idRWMax, &isInitRW,
                                                  &rewardedRetryAttempt, &rw_StartLoadTime, &rw_LoadTime,
                                                  &AdsManager::LastRewardedPos, &Brask_Event::Max::RW, &sdk_.rewarded});
    ao_ = std::make_unique<FullScreen>(FullScreen{services::AdFormat::AppOpen, "[AO Max] ", &idAOMax, &isInitAO,
                                                  &openAdsRetryAttempt, &ao_StartLoadTime, &ao_LoadTime,
                                                  &AdsManager::LastAppOpenPos, &Brask_Event::Max::AO, &sdk_.appOpen});
    Ins = this;
}

MaxMediation::~MaxMediation() {
    for (auto& unsubscribe : unsubscribe_) unsubscribe();
    // Work already queued holds the Link and not the adapter, so once self is null it does
    // nothing.
    sdk_.network().worker().Exclusive([&] { link_->self = nullptr; });
    for (auto& [event, id] : statusListeners_) event->RemoveListener(id);
    if (isInitBN) sdk_.DestroyBanner(idBNMax);
    if (isInitMrec) sdk_.DestroyMRec(idMrecMax);
    // Another adapter may have registered itself since; its entry is left alone.
    if (Ins == this) Ins = nullptr;
    IsInitComplete = false;
}

// Moves work from an SDK callback to AdsManager's queue. The adapter is looked up when the work
// runs, not when it is posted, so work outliving the adapter is dropped. Pass what `fn` needs by
// value and use the reference it receives.
void MaxMediation::PostTo(const std::shared_ptr<Link>& link, std::function<void(MaxMediation&)> fn) {
    AdsManager::AdsEnqueueCallback([link, fn = std::move(fn)] {
        if (MaxMediation* self = link->self) fn(*self);
    });
}

MaxMediation::FullScreen& MaxMediation::Of(Kind kind) { return kind == Kind::FA ? *fa_ : kind == Kind::RW ? *rw_ : *ao_; }

void MaxMediation::InitMediation(std::function<void()> onComplete) {
    if (isInitMax) {
        if (IsInitComplete && onComplete) onComplete();
        return;
    }
    isInitMax = true;
    // Subscribed before InitializeSdk is called, so an event raised during that call is not
    // missed.
    On(sdk_.sdkInitialized, [link = link_, onComplete = std::move(onComplete)] {
        IsInitComplete = true;
        PostTo(link, [onComplete](MaxMediation&) {
            GameLog::Log("[Max] Mediation initialized");
            if (onComplete) onComplete();
        });
    });
    sdk_.InitializeSdk();
}

// --- full-screen formats

void MaxMediation::Subscribe(Kind kind) {
    // The Initialize methods raise their isInit flag before calling this, so it runs once per
    // format; a second subscription would handle each load and payment twice.
    FullScreen& s = Of(kind);
    auto link = link_;
    auto expecting = s.expecting;
    services::MaxSdk::FullScreenEvents& ev = *s.sdkEvents;
    On(ev.loaded, [link, kind](const std::string&, const services::MaxAdInfo& info) {
        PostTo(link, [kind, info](MaxMediation& self) { self.OnLoaded(kind, info); });
    });
    On(ev.loadFailed, [link, kind](const std::string&, const services::MaxErrorInfo& error) {
        PostTo(link, [kind, error](MaxMediation& self) { self.OnLoadFailed(kind, error); });
    });
    On(ev.displayed, [link, kind, expecting](const std::string&, const services::MaxAdInfo& info) {
        // Set in the callback itself and not in the posted work, so that a close or reward
        // reported before the queue runs already finds its ad expected.
        expecting->hidden = info.creativeId;
        expecting->reward = kind == Kind::RW ? info.creativeId : 0;
        PostTo(link, [kind](MaxMediation& self) {
            FullScreen& f = self.Of(kind);
            f.events->OnDisplayed.Invoke(*f.id);
            f.events->OnUpdateStatus.Invoke("Displayed");
        });
    });
    On(ev.displayFailed, [link, kind, expecting](const std::string&, const services::MaxErrorInfo& error,
                                                  const services::MaxAdInfo& info) {
        // No ad is on the screen, so none is expected to close or pay a reward; a later report for
        // it is refused by Take.
        expecting->hidden = 0;
        expecting->reward = 0;
        PostTo(link, [kind, error, info](MaxMediation& self) { self.OnDisplayFailed(kind, error, info); });
    });
    On(ev.clicked, [link, kind](const std::string&, const services::MaxAdInfo& info) {
        PostTo(link, [kind, info](MaxMediation& self) {
            FullScreen& f = self.Of(kind);
            f.events->OnClicked.Invoke(*f.id);
            FirebaseEvent::LogEventAdClick(info.adFormat, kMediation, info.networkName, *f.id, *f.lastPos);
        });
    });
    // One close and one reward per show, however often the SDK reports them.
    On(ev.hidden, [link, kind, expecting](const std::string&, const services::MaxAdInfo& info) {
        if (!FullScreen::Expecting::Take(expecting->hidden, info.creativeId)) return;
        PostTo(link, [kind](MaxMediation& self) { self.OnHidden(kind); });
    });
    On(ev.revenuePaid, [link, kind](const std::string&, const services::MaxAdInfo& info) {
        PostTo(link, [kind, info](MaxMediation& self) { self.OnPaid(kind, info); });
    });
    if (kind == Kind::RW)
        On(ev.receivedReward, [link, expecting](const std::string&, const services::MaxReward&,
                                                const services::MaxAdInfo& info) {
            if (!FullScreen::Expecting::Take(expecting->reward, info.creativeId)) return;
            // Set directly and not through the queue, so an earned reward is recorded even if the
            // adapter goes before the posted work runs.
            AdsManager::isGetReward = true;
            PostTo(link, [](MaxMediation&) { GameLog::Log("[RW Max] Received Reward: " + AdsManager::LastRewardedPos); });
        });
    // The load clock starts when the request is announced.
    const int listener = s.events->OnRequest.AddListener([link, kind](const std::string&) {
        if (link->self) *link->self->Of(kind).startTime = Now();
    });
    statusListeners_.emplace_back(&s.events->OnRequest, listener);
}

void MaxMediation::InitializeInterstitial() {
    // An empty id leaves the format off: nothing is subscribed or requested, and the readiness
    // check answers false. A repeated call is ignored.
    if (idFAMax.empty() || isInitFA) return;
    isInitFA = true;
    Subscribe(Kind::FA);
    Load(Kind::FA);
}

void MaxMediation::InitializeRewarded() {
    if (idRWMax.empty() || isInitRW) return;
    isInitRW = true;
    Subscribe(Kind::RW);
    Load(Kind::RW);
}

void MaxMediation::InitializeAppOpen() {
    if (idAOMax.empty() || isInitAO) return;
    isInitAO = true;
    Subscribe(Kind::AO);
    Load(Kind::AO);
}

void MaxMediation::Load(Kind kind) {
    // Reloads and retries come through here too, so switching ads off also ends the chain of
    // requests.
    if (!AdsManager::AdsEnabled()) return;
    FullScreen& s = Of(kind);
    switch (kind) {
        case Kind::FA: sdk_.LoadInterstitial(*s.id); break;
        case Kind::RW: sdk_.LoadRewardedAd(*s.id); break;
        case Kind::AO: sdk_.LoadAppOpenAd(*s.id); break;
    }
    // The listener added by Subscribe sets the start time on this event, which is why Subscribe
    // comes before the first Load. OnLoaded and OnLoadFailed measure from that time.
    s.events->OnRequest.Invoke(*s.id);
}

void MaxMediation::OnLoaded(Kind kind, const services::MaxAdInfo& info) {
    FullScreen& s = Of(kind);
    *s.retry = 0;
    *s.loadTime = MillisSince(*s.startTime);
    GameLog::Log(engine::Format(std::string(s.tag) + "Loaded: {0} in {1}s, Latency {2}", *s.lastPos, *s.loadTime,
                                static_cast<int>(info.latencyMillis)));
    s.events->OnLoaded.Invoke(*s.id);
    FirebaseEvent::LogEventAdRequest(info.adFormat, kMediation, info.networkName, *s.id, true, *s.loadTime);
}

void MaxMediation::OnLoadFailed(Kind kind, const services::MaxErrorInfo& error) {
    FullScreen& s = Of(kind);
    // Counted before the delay is chosen: the first failure uses DelayFor(1), a third in a row
    // DelayFor(3). A successful load sets the count back to 0.
    ++*s.retry;
    RetryBackoff::After(RetryBackoff::DelayFor(*s.retry), [link = link_, kind] {
        // The adapter may be destroyed during the delay; the retry then finds no self and ends.
        if (link->self) link->self->Load(kind);
    });
    *s.loadTime = MillisSince(*s.startTime);
    GameLog::Log(engine::Format(std::string(s.tag) + "Failed to load with error code: {0} in {1}s, Latency {2}",
                                error.code, *s.loadTime, static_cast<int>(error.latencyMillis)));
    s.events->OnLoadFailed.Invoke(*s.id);
    FirebaseEvent::LogEventAdRequest(services::ToString(s.format), kMediation, "", *s.id, false, *s.loadTime);
}

void MaxMediation::OnHidden(Kind kind) {
    FullScreen& s = Of(kind);
    if (kind == Kind::FA) GameLog::Log("[FA Max] Hidden: " + AdsManager::LastInterstitialPos);
    AdsManager::MarkFullScreenClosed();
    if (kind == Kind::FA) AdsManager::isFAHidden = true;
    // The closing is recorded and the next ad requested before OnClosed goes out, because a
    // listener may show another ad straight away, as MaxCoreMediation does with app-open ads.
    Load(kind);
    s.events->OnClosed.Invoke(*s.id);
}

void MaxMediation::OnDisplayFailed(Kind kind, const services::MaxErrorInfo& error, const services::MaxAdInfo& info) {
    FullScreen& s = Of(kind);
    GameLog::Log(s.tag + std::string("Failed to display with error code: ") + std::to_string(error.code));
    // A replacement is requested immediately, without the delay used after a failed load.
    Load(kind);
    s.events->OnDisplayFailed.Invoke(*s.id);
    FirebaseEvent::LogEventAdImpression(services::ToString(s.format), kMediation, info.networkName, *s.id, *s.lastPos,
                                        false, 0, "");
    // Nothing showed: the caller's completion still runs.
    if (kind == Kind::FA) AdsManager::isFAHidden = true;
}

void MaxMediation::OnPaid(Kind kind, const services::MaxAdInfo& info) {
    FullScreen& s = Of(kind);
    // Interstitials and rewarded videos are counted when their revenue is reported, not when they
    // are displayed. App-open ads are not counted here.
    if (kind == Kind::FA) AdsManager::SetInterstitialCount();
    if (kind == Kind::RW) AdsManager::SetRewardCount();
    // The log carries the revenue times 1000, so 0.012 appears as 12; the analytics event below
    // gets the unscaled value.
    GameLog::Log(s.tag + std::string("Revenue Paid: ") + engine::NumberFormat::ToString(info.revenue * 1000) +
                 " | Network: " + info.networkName);
    s.events->OnPaid.Invoke(*s.id);
    FirebaseEvent::LogEventAdImpression(info.adFormat, kMediation, info.networkName, *s.id, *s.lastPos, true,
                                        info.revenue, "USD");
}

// The id is tested first, so the SDK is not asked about a format that has none.
bool MaxMediation::IsInterstitialReady() { return !idFAMax.empty() && sdk_.IsInterstitialReady(idFAMax); }
bool MaxMediation::IsRewardedReady() { return !idRWMax.empty() && sdk_.IsRewardedAdReady(idRWMax); }
bool MaxMediation::IsAppOpenReady() { return !idAOMax.empty() && sdk_.IsAppOpenAdReady(idAOMax); }

void MaxMediation::ShowInterstitial() { Show(Kind::FA); }
void MaxMediation::ShowRewarded() { Show(Kind::RW); }
void MaxMediation::ShowAppOpen() { Show(Kind::AO); }

void MaxMediation::Show(Kind kind) {
    FullScreen& s = Of(kind);
    // Announced before the SDK is asked to show, and for interstitials and rewarded videos only;
    // app-open ads do not raise it.
    if (kind != Kind::AO) Brask_Event::Common::CallFullScreenAd.Invoke();
    switch (kind) {
        case Kind::FA: sdk_.ShowInterstitial(idFAMax, *s.lastPos); break;
        case Kind::RW: sdk_.ShowRewardedAd(idRWMax, *s.lastPos); break;
        case Kind::AO: sdk_.ShowAppOpenAd(idAOMax, *s.lastPos); break;
    }
}

}  // namespace game
