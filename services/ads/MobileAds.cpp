/*
 * Hands out each loaded ad as an object and translates the network's outcomes, errors and dollar
 * amounts into that object's callbacks. A load answers with either an ad and no error, or null and
 * an error. Full-screen ads keep their handlers in a State shared with the events of a showing, so
 * handlers can be replaced or cleared at any point. Banner views instead copy theirs into the
 * underlying view when SetHandlers is called, and need an explicit LoadAd after creation.
 */
#include "services/ads/MobileAds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "services/ads/AdScreen.h"
#include "services/ads/SimAdView.h"
#include "services/ads/SimFullScreenAd.h"

namespace services {

namespace {

// Handlers are copied before they run: one may replace itself.
template <class Fn, class... Args>
void Call(const Fn& fn, const Args&... args) {
    // An unset handler is skipped, so callers need not test for one.
    if (Fn copy = fn) copy(args...);
}

AdError ToError(const SimErrorCode& e) { return {e.code, e.message}; }

const engine::Vector2 kMrecSize{300, 250};

}  // namespace

// Rounds to the nearest micro: 0.0125 dollars is 12500. Plain truncation could lose one when the
// product falls just below a whole number.
long long MobileAds::Micros(double usd) { return std::llround(usd * 1e6); }

MobileAds::MobileAds(const SimNetworkSettings& settings, AdScreen& screen, AdHistory& history)
    : network_(settings, "admob", screen, history) {}

void MobileAds::Initialize(std::function<void()> onComplete) { network_.Initialize(std::move(onComplete)); }

void MobileAds::LoadFullScreen(AdFormat format, const std::string& adUnitId, FullScreenLoaded onLoaded) {
    // The same ad answered twice is the same object: it shows once.
    auto made = std::make_shared<std::shared_ptr<MobileAdsFullScreenAd>>();
    // The holder belongs to this one load call and is shared by copies of the callback. The first
    // filled outcome creates the ad and later ones reuse it; a second load call gets its own.
    network_.Load(format, adUnitId, [this, made, onLoaded = std::move(onLoaded)](const LoadOutcome& outcome) {
        if (outcome.kind != LoadOutcome::Kind::Filled) {
            onLoaded(nullptr, ToError(outcome.error));
            return;
        }
        if (!*made)
            *made = std::make_shared<MobileAdsFullScreenAd>(
                network_, std::make_shared<SimFullScreenAd>(network_, outcome.ad, network_.Now()));
        onLoaded(*made, std::nullopt);
    });
}

void MobileAds::LoadInterstitial(const std::string& adUnitId, FullScreenLoaded onLoaded) {
    LoadFullScreen(AdFormat::Interstitial, adUnitId, std::move(onLoaded));
}
void MobileAds::LoadRewarded(const std::string& adUnitId, FullScreenLoaded onLoaded) {
    LoadFullScreen(AdFormat::Rewarded, adUnitId, std::move(onLoaded));
}
void MobileAds::LoadAppOpen(const std::string& adUnitId, FullScreenLoaded onLoaded) {
    LoadFullScreen(AdFormat::AppOpen, adUnitId, std::move(onLoaded));
}

// The width is taken from the screen at creation. Nothing is requested yet, which leaves time to
// set handlers before LoadAd.
std::shared_ptr<MobileAdsBannerView> MobileAds::CreateAdaptiveBanner(const std::string& adUnitId) {
    auto view = SimAdView::Create(network_, AdFormat::Banner, adUnitId, AdScreen::AdaptiveBannerSizeDp());
    view->PlaceBottomCentre();
    return std::make_shared<MobileAdsBannerView>(std::move(view));
}

std::shared_ptr<MobileAdsBannerView> MobileAds::CreateMediumRectangle(const std::string& adUnitId,
                                                                      engine::Vector2 topLeftDp) {
    auto view = SimAdView::Create(network_, AdFormat::Mrec, adUnitId, kMrecSize);
    view->PlaceTopLeft(topLeftDp);
    return std::make_shared<MobileAdsBannerView>(std::move(view));
}

void MobileAds::LoadNative(const std::string& adUnitId, NativeLoaded onLoaded) {
    // There is no shared holder as for full-screen ads: each filled outcome makes a new object.
    network_.Load(AdFormat::Native, adUnitId, [this, onLoaded = std::move(onLoaded)](const LoadOutcome& outcome) {
        if (outcome.kind != LoadOutcome::Kind::Filled) onLoaded(nullptr, ToError(outcome.error));
        else onLoaded(std::make_shared<MobileAdsNativeAd>(network_, outcome.ad), std::nullopt);
    });
}

// --- full-screen ads

MobileAdsFullScreenAd::MobileAdsFullScreenAd(SimNetwork& network, std::shared_ptr<SimFullScreenAd> ad)
    : network_(network), ad_(std::move(ad)), state_(std::make_shared<State>()) {}

void MobileAdsFullScreenAd::SetHandlers(Handlers handlers) {
    // Swaps the whole set under the lock, as the worker reads it. Events look handlers up when
    // they fire, so this takes effect even during a showing.
    network_.worker().Exclusive([&] { state_->handlers = std::move(handlers); });
}

bool MobileAdsFullScreenAd::CanShowAd() { return ad_->CanShow(); }

AdFormat MobileAdsFullScreenAd::format() const { return ad_->ad().format; }
const std::string& MobileAdsFullScreenAd::adSourceName() const { return ad_->ad().adSource; }

std::string MobileAdsFullScreenAd::responseInfo() const {
    return "{ ResponseId: sim-" + std::to_string(ad_->ad().id) + ", AdSource: " + ad_->ad().adSource + " }";
}

void MobileAdsFullScreenAd::Show(std::function<void(const Reward&)> onEarnedReward) {
    // Stored before the ad is shown, so the reward event finds it. Calling without an argument
    // clears an earlier one.
    network_.worker().Exclusive([&] { state_->onEarnedReward = std::move(onEarnedReward); });
    // The events hold the State and not this object, so they stay valid if the wrapper is released
    // while the ad is on screen.
    const std::shared_ptr<State> s = state_;
    SimFullScreenAd::Events events;
    events.opened = [s] { Call(s->handlers.onContentOpened); };
    events.impression = [s] { Call(s->handlers.onImpressionRecorded); };
    events.clicked = [s] { Call(s->handlers.onClicked); };
    events.closed = [s] { Call(s->handlers.onContentClosed); };
    events.rewarded = [s] { Call(s->onEarnedReward, Reward{"coins", 1}); };
    events.paid = [s](double usd) { Call(s->handlers.onPaid, AdValue{MobileAds::Micros(usd), "USD"}); };
    events.failedToShow = [s](const SimErrorCode& e) { Call(s->handlers.onContentFailedToOpen, ToError(e)); };
    ad_->Show(std::move(events));
}

void MobileAdsFullScreenAd::Destroy() {
    ad_->Discard();
    // Empties the State in place. The events of a showing hold the same State, so pointing state_
    // at a new one would leave their handlers running.
    network_.worker().Exclusive([&] { *state_ = {}; });
}

// --- banner and medium-rectangle views

MobileAdsBannerView::MobileAdsBannerView(std::shared_ptr<SimAdView> view) : view_(std::move(view)) {}

// Replaces all of the view's events at once, so handlers left empty in a later call are switched
// off. After Destroy it does nothing.
void MobileAdsBannerView::SetHandlers(Handlers h) {
    if (!view_) return;
    SimAdView::Events events;
    events.loaded = [this, onLoaded = h.onLoaded](const SimAd& ad, double) {
        // Stored before the handler is told, so the name already belongs to the new ad.
        adSource_ = ad.adSource;
        Call(onLoaded);
    };
    events.failed = [fn = h.onLoadFailed](const SimErrorCode& e, double) { Call(fn, ToError(e)); };
    // One paid event feeds two handlers, the impression first and then its value; 0.002 dollars is
    // reported as 2000 micros.
    events.paid = [impression = h.onImpressionRecorded, paid = h.onPaid](const SimAd& ad) {
        Call(impression);
        Call(paid, AdValue{MobileAds::Micros(ad.revenueUsd), "USD"});
    };
    events.clicked = h.onClicked;
    view_->SetEvents(std::move(events));
}

// A view shows itself once its ad has loaded.
void MobileAdsBannerView::LoadAd() {
    if (!view_) return;
    // Undoes an earlier Hide: loading makes the view visible again.
    view_->SetVisible(true);
    view_->Load();
}
void MobileAdsBannerView::Show() {
    if (view_) view_->SetVisible(true);
}
void MobileAdsBannerView::Hide() {
    if (view_) view_->SetVisible(false);
}
void MobileAdsBannerView::SetPosition(engine::Vector2 topLeftDp) {
    if (view_) view_->PlaceTopLeft(topLeftDp);
}
// Also run by the destructor. Dropping the pointer makes a second call harmless and turns the
// other methods into no-ops.
void MobileAdsBannerView::Destroy() {
    if (view_) view_->Destroy();
    view_.reset();
}

std::string MobileAdsBannerView::adSourceName() {
    if (!view_) return {};
    // The worker writes it when an ad loads.
    std::string source;
    // The worker is reached through the view, so a destroyed view has to return early above. The
    // name is copied out under the lock, not returned by reference.
    auto& worker = view_->network().worker();
    worker.Exclusive([&] { source = adSource_; });
    return source;
}

}  // namespace services
