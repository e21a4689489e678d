/*
 * Runs the life of the interstitial, rewarded and app-open ads through one shared path, with a
 * FullScreen record per format holding what differs. Load asks the SDK for an ad, OnLoaded keeps
 * it and attaches its handlers, Show presents it, and OnClosed or OnFailedToShow loads the next
 * one. SDK callbacks hold a shared Link instead of the adapter and hand their work to AdsManager's
 * queue through PostTo. The reward flag is the exception: it is set directly from the callback.
 * The destructor clears the Link, so work still queued or waiting on a timer then does nothing.
 */
#include "game/ads/AdmobMediation.h"

#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/common/Brask_Event.h"
#include "game/ads/NetworkInfor.h"
#include "game/ads/RetryBackoff.h"
#include "game/analytics/FirebaseEvent.h"
#include "game/common/DDOL.h"
#include "game/common/DelayCallMaster.h"
#include "game/common/GameLog.h"
#include "services/ads/AdNetworks.h"

namespace game {

namespace {
constexpr const char* kMediation = "admob_sdk";
// Seconds after an app-open ad closes during which IsAppOpenReady still answers false. An ad that
// failed to open skips this wait.
constexpr float kAppOpenCooldown = 5;

float Now() { return engine::Time::realtimeSinceStartup(); }
// Whole milliseconds, cut rather than rounded: a start 1.25 seconds ago gives 1250.
int MillisSince(float start) { return static_cast<int>((Now() - start) * 1000); }
}  // namespace

// What differs between the three full-screen formats, so that loading, reporting and closing need
// one implementation. The pointers lead to the adapter's own public fields, to AdsManager's last
// positions and to the event groups; the record is therefore valid only as long as the adapter
// stays at its address.
struct AdmobMediation::FullScreen {
    services::AdFormat format;
    const char* tag;
    const char* name;
    const char* loadedLog;
    std::string* id;
    bool* inited;
    int* retry;
    float* startTime;
    int* loadTime;
    // Where in the game the format was last asked for; read when a click or impression is
    // reported, not when the ad loads.
    std::string* lastPos;
    Brask_Event::FormatEvents* events;
    // Null from the moment Load starts until OnLoaded accepts an answer, which is why the ready
    // checks test it first.
    std::shared_ptr<services::MobileAdsFullScreenAd> ad;
};

AdmobMediation::AdmobMediation(const AdmobInfor& ids, bool useTestIds)
    : sdk_(services::AdNetworks::Current().mobileAds()), link_(std::make_shared<Link>(Link{this})) {
    const services::MobileAdsTestUnits& test = services::AdNetworks::Current().settings().mobileAdsTestUnits;
    idFA = useTestIds ? test.interstitial : ids.idFA;
    idRW = useTestIds ? test.rewarded : ids.idRW;
    idAO = useTestIds ? test.appOpen : ids.idAO;
    idBN = useTestIds ? test.banner : ids.idBN;
    // The rectangle is a banner view of another size, so in test mode it takes the banner's test
    // unit.
    idMrec = useTestIds ? test.banner : ids.idMREC;
    fa_ = std::make_unique<FullScreen>(FullScreen{services::AdFormat::Interstitial, "[FA Admob] ", "Interstitial",
                                                  "Interstitial ad loaded with response : ", &idFA, &isInitFA,
                                                  &fa_RetryAttempt, &fa_StartLoadTime, &fa_LoadTime,
                                                  &AdsManager::LastInterstitialPos, &Brask_Event::Admob::FA, nullptr});
    rw_ = std::make_unique<FullScreen>(FullScreen{services::AdFormat::Rewarded, "[RW Admob] ", "Rewarded",
                                                  "Rewarded ad loaded with response: ", &idRW, &isInitRW,
                                                  &rw_RetryAttempt, &rw_StartLoadTime, &rw_LoadTime,
                                                  &AdsManager::LastRewardedPos, &Brask_Event::Admob::RW, nullptr});
    ao_ = std::make_unique<FullScreen>(FullScreen{services::AdFormat::AppOpen, "[AO Admob] ", "App Open",
                                                  "App Open ad loaded with response: ", &idAO, &isInitAO,
                                                  &ao_RetryAttempt, &ao_StartLoadTime, &ao_LoadTime,
                                                  &AdsManager::LastAppOpenPos, &Brask_Event::Admob::AO, nullptr});
    Ins = this;
}

AdmobMediation::~AdmobMediation() {
    // Under the SDK's job lock: no callback of ours runs past this point.
    sdk_.network().worker().Exclusive([&] { link_->self = nullptr; });
    // The Link is already cut here, so a close reported while an ad is being destroyed cannot lead
    // to OnClosed and a new load.
    for (FullScreen* s : {fa_.get(), rw_.get(), ao_.get()})
        if (s->ad) s->ad->Destroy();
    if (banner_) banner_->Destroy();
    if (mrec_) mrec_->Destroy();
    if (Ins == this) Ins = nullptr;
    IsInitComplete = false;
}

// The Link is tested when the queued work runs, not when it is posted, because the adapter may go
// away in between. The queue entry keeps just the small Link alive, not the adapter.
void AdmobMediation::PostTo(const std::shared_ptr<Link>& link, std::function<void(AdmobMediation&)> fn) {
    AdsManager::AdsEnqueueCallback([link, fn = std::move(fn)] {
        if (AdmobMediation* self = link->self) fn(*self);
    });
}

AdmobMediation::FullScreen& AdmobMediation::Of(Kind kind) {
    return kind == Kind::FA ? *fa_ : kind == Kind::RW ? *rw_ : *ao_;
}

void AdmobMediation::InitMediation(std::function<void()> onComplete) {
    if (isInit) {
        if (IsInitComplete && onComplete) onComplete();
        return;
    }
    // Set before the SDK is called, so a second call cannot start it again while the first is
    // still under way.
    isInit = true;
    sdk_.Initialize([link = link_, onComplete = std::move(onComplete)] {
        // Set on the SDK's thread, hence atomic; it can be true some frames before onComplete gets
        // its turn in the queue.
        IsInitComplete = true;
        PostTo(link, [onComplete](AdmobMediation&) {
            GameLog::Log("[Admob] Mediation initialized");
            if (onComplete) onComplete();
        });
    });
}

// --- full-screen formats

void AdmobMediation::InitializeInterstitial() {
    // An empty id keeps the format off without setting the flag, so a later call with an id can
    // still start it. Once the flag is set, reloads come from OnClosed, OnFailedToShow and the
    // retry timer, not from here.
    if (idFA.empty() || isInitFA) return;
    isInitFA = true;
    GameLog::Log("[FA Admob] Initialize Interstitial");
    Load(Kind::FA);
}

void AdmobMediation::InitializeRewarded() {
    if (idRW.empty() || isInitRW) return;
    isInitRW = true;
    GameLog::Log("[RW Admob] Initialize Rewarded");
    Load(Kind::RW);
}

void AdmobMediation::InitializeAppOpen() {
    if (idAO.empty() || isInitAO) return;
    isInitAO = true;
    GameLog::Log("[AO Admob] Initialize App Open");
    Load(Kind::AO);
}

// Drops the ad held for the format and requests a new one, so the format is not ready until the
// answer has been handled. With ads switched off it returns before touching anything, which also
// ends a chain of retries.
void AdmobMediation::Load(Kind kind) {
    if (!AdsManager::AdsEnabled()) return;
    FullScreen& s = Of(kind);
    if (s.ad) s.ad->Destroy();
    s.ad.reset();
    // Captures the Link and the kind, never the adapter, since the answer may come after the
    // adapter is destroyed.
    auto answer = [link = link_, kind](std::shared_ptr<services::MobileAdsFullScreenAd> ad,
                                       std::optional<services::AdError> error) {
        PostTo(link, [kind, ad, error](AdmobMediation& self) { self.OnLoaded(kind, ad, error); });
    };
    switch (kind) {
        case Kind::FA: sdk_.LoadInterstitial(*s.id, answer); break;
        case Kind::RW: sdk_.LoadRewarded(*s.id, answer); break;
        case Kind::AO: sdk_.LoadAppOpen(*s.id, answer); break;
    }
    // Being queued, the request event comes after the code that called Load has finished. On a
    // reload after closing, listeners therefore hear OnClosed before the next OnRequest.
    PostTo(link_, [kind](AdmobMediation& self) {
        FullScreen& f = self.Of(kind);
        *f.startTime = Now();
        f.events->OnRequest.Invoke(*f.id);
    });
}

// Handles the answer on the main thread. An error counts an attempt, plans a retry and is
// reported; an ad is kept, wired and announced.
void AdmobMediation::OnLoaded(Kind kind, std::shared_ptr<services::MobileAdsFullScreenAd> ad,
                              std::optional<services::AdError> error) {
    FullScreen& s = Of(kind);
    const char* format = services::ToString(s.format);
    if (error) {
        GameLog::Log(std::string(s.tag) + s.name + " ad failed to load an ad with error : " + error->message + " (" +
                     std::to_string(error->code) + ")");
        // Counted before the delay is computed, so the first failure asks for DelayFor(1) and the
        // second for DelayFor(2).
        ++*s.retry;
        // The timer can outlast the adapter, so it goes through the Link as well.
        RetryBackoff::After(RetryBackoff::DelayFor(*s.retry), [link = link_, kind] {
            if (link->self) link->self->Load(kind);
        });
        *s.loadTime = MillisSince(*s.startTime);
        s.events->OnLoadFailed.Invoke(*s.id);
        FirebaseEvent::LogEventAdRequest(format, kMediation, "", *s.id, false, *s.loadTime);
        return;
    }
    if (!ad || ad == s.ad) return;  // the same ad reported twice
    GameLog::Log(s.tag + std::string(s.loadedLog) + ad->responseInfo());
    s.ad = ad;
    auto link = link_;
    // One flag per loaded ad. A close reported twice would otherwise run OnClosed again, and its
    // Load would throw away the replacement already requested.
    auto closedOnce = std::make_shared<std::atomic<bool>>(false);
    services::MobileAdsFullScreenAd::Handlers h;
    h.onPaid = [link, kind](const services::AdValue& v) {
        PostTo(link, [kind, v](AdmobMediation& self) { self.OnPaid(kind, v); });
    };
    h.onImpressionRecorded = [link, kind] {
        PostTo(link, [kind](AdmobMediation& self) { self.Of(kind).events->OnUpdateStatus.Invoke("Impression recorded"); });
    };
    h.onContentOpened = [link, kind] {
        PostTo(link, [kind](AdmobMediation& self) {
            FullScreen& f = self.Of(kind);
            f.events->OnDisplayed.Invoke(*f.id);
            f.events->OnUpdateStatus.Invoke("Full screen content opened");
        });
    };
    // The source name is taken now, while this ad is at hand: when the click is handled, the
    // record may already hold another ad or none.
    h.onClicked = [link, kind, source = ad->adSourceName()] {
        PostTo(link, [kind, source](AdmobMediation& self) {
            FullScreen& f = self.Of(kind);
            f.events->OnClicked.Invoke(*f.id);
            FirebaseEvent::LogEventAdClick(services::ToString(f.format), kMediation, source, *f.id, *f.lastPos);
        });
    };
    h.onContentClosed = [link, kind, closedOnce] {
        if (closedOnce->exchange(true)) return;
        PostTo(link, [kind](AdmobMediation& self) { self.OnClosed(kind); });
    };
    h.onContentFailedToOpen = [link, kind](const services::AdError& e) {
        PostTo(link, [kind, e](AdmobMediation& self) { self.OnFailedToShow(kind, e); });
    };
    // Attached before OnLoaded is raised, so a listener that shows the ad at once does not miss
    // its events.
    ad->SetHandlers(std::move(h));
    *s.loadTime = MillisSince(*s.startTime);
    s.events->OnLoaded.Invoke(*s.id);
    FirebaseEvent::LogEventAdRequest(format, kMediation, ad->adSourceName(), *s.id, true, *s.loadTime);
}

void AdmobMediation::OnPaid(Kind kind, const services::AdValue& value) {
    FullScreen& s = Of(kind);
    // The SDK gives the amount in millionths of a currency unit: 2500 becomes 0.0025. The currency
    // code travels with it to analytics.
    const float usd = static_cast<float>(value.valueMicros) / 1000000.0f;
    GameLog::Log(s.tag + std::string("Revenue Paid: ") + std::to_string(usd));
    s.events->OnPaid.Invoke(*s.id);
    FirebaseEvent::LogEventAdImpression(services::ToString(s.format), kMediation, s.ad ? s.ad->adSourceName() : "",
                                        *s.id, *s.lastPos, true, usd, value.currencyCode);
}

// Runs after the player leaves the ad. A full-screen ad can be shown once, so the next is
// requested straight away.
void AdmobMediation::OnClosed(Kind kind) {
    FullScreen& s = Of(kind);
    GameLog::Log(s.tag + std::string("Full screen content closed"));
    // Undoes the pause made in Show. It sets the scale to 1 rather than to whatever it was before
    // the ad.
    if (kind == Kind::AO) engine::Time::SetTimeScale(1);
    Load(kind);
    AdsManager::MarkFullScreenClosed();
    if (kind == Kind::AO) {
        isOpenAdsClose = true;
        // The cooldown counts from the close, not from the opening, so a long ad does not use it
        // up.
        DDOL::Instance()->StartCoroutine(DelayCallMaster::WaitAndDoIE(kAppOpenCooldown, [link = link_] {
            if (link->self) link->self->isOpenAdsJustOpened = false;
        }));
    }
    s.events->OnClosed.Invoke(*s.id);
    // AdsManager tests this flag before it takes work from the queue, and this method runs as such
    // work. The interstitial's completion therefore runs in the next pass, after the OnClosed
    // listeners.
    if (kind == Kind::FA) AdsManager::isFAHidden = true;
}

void AdmobMediation::OnFailedToShow(Kind kind, const services::AdError& error) {
    FullScreen& s = Of(kind);
    GameLog::Log(s.tag + std::string("Failed to show full screen content: ") + error.message);
    // Read before Load, which drops the ad and its source name with it.
    const std::string source = s.ad ? s.ad->adSourceName() : "";
    Load(kind);
    s.events->OnDisplayFailed.Invoke(*s.id);
    FirebaseEvent::LogEventAdImpression(services::ToString(s.format), kMediation, source, *s.id, *s.lastPos, false, 0, "");
    // Nothing showed: the caller's completion still runs, and an app-open ad gives the game back.
    if (kind == Kind::FA) AdsManager::isFAHidden = true;
    if (kind == Kind::AO) {
        engine::Time::SetTimeScale(1);
        isOpenAdsJustOpened = false;
    }
}

// An ad that is held may still be unfit to show, for instance because it expired, so the SDK is
// asked each time.
bool AdmobMediation::IsInterstitialReady() { return fa_->ad && fa_->ad->CanShowAd(); }
bool AdmobMediation::IsRewardedReady() { return rw_->ad && rw_->ad->CanShowAd(); }
bool AdmobMediation::CanShowAppOpen() { return ao_->ad && ao_->ad->CanShowAd(); }
bool AdmobMediation::IsAppOpenReady() { return CanShowAppOpen() && !isOpenAdsJustOpened; }

void AdmobMediation::ShowInterstitial() { Show(Kind::FA); }
void AdmobMediation::ShowRewarded() { Show(Kind::RW); }
void AdmobMediation::ShowAppOpen() { Show(Kind::AO); }

// Does nothing when no ad is held: no event is raised and the game is not paused. Callers are
// expected to ask the ready check first.
void AdmobMediation::Show(Kind kind) {
    FullScreen& s = Of(kind);
    if (!s.ad) return;
    switch (kind) {
        case Kind::FA:
            Brask_Event::Common::CallFullScreenAd.Invoke();
            s.ad->Show();
            break;
        case Kind::RW: {
            Brask_Event::Common::CallFullScreenAd.Invoke();
            // One reward per ad, however often the SDK reports it.
            auto once = std::make_shared<std::atomic<bool>>(false);
            s.ad->Show([link = link_, once](const services::Reward&) {
                if (once->exchange(true)) return;
                // Set straight from the callback rather than queued. AdsManager takes it ahead of
                // any queued work, so the player's reward does not wait behind other callbacks,
                // which leave the queue one per pass.
                AdsManager::isGetReward = true;
                PostTo(link, [](AdmobMediation&) { GameLog::Log("[RW Admob] Received Reward"); });
            });
            break;
        }
        case Kind::AO:
            // Pauses the game under the ad. OnClosed and OnFailedToShow both lift the pause, so a
            // new way for the ad to end must do so too.
            engine::Time::SetTimeScale(0);
            // Makes IsAppOpenReady false from now until the cooldown ends, even if the next ad has
            // loaded by then.
            isOpenAdsJustOpened = true;
            isOpenAdsClose = false;
            s.ad->Show();
            break;
    }
}

}  // namespace game
