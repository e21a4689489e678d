/*
 * Maps calls keyed by ad unit id onto the simulated network's ads and views, and turns their
 * callbacks into events. A full-screen ad goes from a load into loaded_, where IsReady and Show
 * look it up by format and id under the worker's lock. Banners and medium rectangles live in two
 * maps with one view per id; creating a view also loads it, and calls for an id without a view do
 * nothing. All units of a format share one set of events, so handlers tell them apart by the id
 * they receive.
 */
#include "services/ads/MaxSdk.h"

#include "engine/core/Input.h"
#include "services/ads/AdScreen.h"
#include "services/ads/SimAdView.h"
#include "services/ads/SimFullScreenAd.h"

namespace services {

namespace {

const engine::Vector2 kBannerSize{320, 50};
constexpr const char* kAdaptiveBanner = "adaptive_baner";
const engine::Vector2 kMrecSize{300, 250};

// Latency comes in seconds and leaves in milliseconds: 0.35 becomes 350. Load events pass an empty
// placement, since it is first given at Show.
MaxAdInfo Info(const SimAd& ad, const std::string& placement, double latencySeconds = 0) {
    return {ad.adUnitId, ad.id, ToString(ad.format), ad.adSource, placement, ad.revenueUsd, latencySeconds * 1000};
}

MaxErrorInfo Error(const SimErrorCode& e, double latencySeconds = 0) { return {e.code, e.message, latencySeconds * 1000}; }

// Screen size in density-independent units: 1280 by 720 pixels at density 2 is 640 by 360.
engine::Vector2 ScreenDp() {
    const float d = AdScreen::Density();
    return {static_cast<float>(engine::Screen::width()) / d, static_cast<float>(engine::Screen::height()) / d};
}

}  // namespace

MaxSdk::MaxSdk(const SimNetworkSettings& settings, AdScreen& screen, AdHistory& history)
    : network_(settings, "max", screen, history),
      sdkInitialized(network_.worker()),
      interstitial(network_.worker()),
      rewarded(network_.worker()),
      appOpen(network_.worker()),
      banner(network_.worker()),
      mrec(network_.worker()) {}

// Its jobs reach the events and the maps: the thread goes first.
MaxSdk::~MaxSdk() { network_.worker().Stop(); }

void MaxSdk::InitializeSdk() {
    network_.Initialize([this] { sdkInitialized.Raise(); });
}

// Whatever is neither rewarded nor app-open falls through to interstitial, so pass full-screen
// formats only; a new one needs its own case here.
MaxSdk::FullScreenEvents& MaxSdk::EventsOf(AdFormat format) {
    return format == AdFormat::Rewarded ? rewarded : format == AdFormat::AppOpen ? appOpen : interstitial;
}

void MaxSdk::LoadFullScreen(AdFormat format, const Id& id) {
    network_.Load(format, id, [this, format, id](const LoadOutcome& outcome) {
        FullScreenEvents& events = EventsOf(format);
        // A failed load leaves loaded_ alone, so an ad that arrived earlier under this id can
        // still be shown.
        if (outcome.kind != LoadOutcome::Kind::Filled) {
            events.loadFailed.Raise(id, Error(outcome.error, outcome.latencySeconds));
            return;
        }
        // An ad answered twice stays one ad, shown once, even when another has come since.
        if (answered_.insert(outcome.ad.id).second)
            loaded_[{format, id}] = std::make_shared<SimFullScreenAd>(network_, outcome.ad, network_.Now());
        // Raised for a repeated answer too, though the map keeps its ad; an ad with a new id has
        // replaced the one held under the key.
        events.loaded.Raise(id, Info(outcome.ad, "", outcome.latencySeconds));
    });
}

// An entry alone is not enough: Show leaves its ad in the map, so CanShow has to tell whether it
// may still be shown.
bool MaxSdk::IsReady(AdFormat format, const Id& id) {
    return network_.worker().Exclusive([&] {
        auto it = loaded_.find({format, id});
        return it != loaded_.end() && it->second->CanShow();
    });
}

void MaxSdk::Show(AdFormat format, const Id& id, const std::string& placement) {
    // The copied pointer keeps the ad alive if a load replaces the map entry meanwhile, and lets
    // the showing start outside the lock.
    std::shared_ptr<SimFullScreenAd> ad = network_.worker().Exclusive([&] {
        auto it = loaded_.find({format, id});
        return it == loaded_.end() ? nullptr : it->second;
    });
    FullScreenEvents* events = &EventsOf(format);
    if (!ad) {
        // Posted to the worker so that this failure arrives there like the other events, not
        // inside the caller's Show. With no ad at hand, the info carries just the id and
        // placement.
        network_.worker().PostNow([events, id, error = Error(network_.settings().notReady), placement] {
            events->displayFailed.Raise(id, error, MaxAdInfo{id, 0, "", "", placement});
        });
        return;
    }
    // Taken once, so every event of this showing reports the same placement and revenue; that is
    // why the paid callback can ignore its own amount.
    const MaxAdInfo info = Info(ad->ad(), placement);
    SimFullScreenAd::Events e;
    e.opened = [events, id, info] { events->displayed.Raise(id, info); };
    e.paid = [events, id, info](double) { events->revenuePaid.Raise(id, info); };
    e.clicked = [events, id, info] { events->clicked.Raise(id, info); };
    e.rewarded = [events, id, info] { events->receivedReward.Raise(id, MaxReward{"coins", 1}, info); };
    e.closed = [events, id, info] { events->hidden.Raise(id, info); };
    e.failedToShow = [events, id, info](const SimErrorCode& error) { events->displayFailed.Raise(id, Error(error), info); };
    ad->Show(std::move(e), placement);
}

// --- banners and medium rectangles

std::shared_ptr<SimAdView> MaxSdk::CreateView(AdFormat format, const Id& id, engine::Vector2 sizeDp, ViewEvents& events) {
    // Handlers are attached before the view is returned, and callers load it afterwards, so no
    // answer can come before them.
    auto view = SimAdView::Create(network_, format, id, sizeDp);
    SimAdView::Events e;
    ViewEvents* ev = &events;
    e.loaded = [ev, id](const SimAd& ad, double latency) { ev->loaded.Raise(id, Info(ad, "", latency)); };
    e.failed = [ev, id](const SimErrorCode& error, double latency) { ev->loadFailed.Raise(id, Error(error, latency)); };
    e.paid = [ev, id](const SimAd& ad) { ev->revenuePaid.Raise(id, Info(ad, "")); };
    // This callback is not given the ad, so the info holds the ad unit id and defaults for the
    // rest. The same goes for expanding and collapsing.
    e.clicked = [ev, id] { ev->clicked.Raise(id, MaxAdInfo{id}); };
    e.expanded = [ev, id] { ev->expanded.Raise(id, MaxAdInfo{id}); };
    e.collapsed = [ev, id] { ev->collapsed.Raise(id, MaxAdInfo{id}); };
    view->SetEvents(std::move(e));
    return view;
}

SimAdView* MaxSdk::View(const std::map<Id, std::shared_ptr<SimAdView>>& views, const Id& id) const {
    auto it = views.find(id);
    return it == views.end() ? nullptr : it->second.get();
}

void MaxSdk::Destroy(std::map<Id, std::shared_ptr<SimAdView>>& views, const Id& id) {
    // The view is told to shut down first, because erasing only drops the map's own reference. An
    // unknown id passes through harmlessly.
    if (SimAdView* v = View(views, id)) v->Destroy();
    views.erase(id);
}

void MaxSdk::CreateBanner(const Id& id, ViewPosition) {
    // Creating the same id again replaces its view rather than leaving two on the screen.
    Destroy(banners_, id);
    auto view = CreateView(AdFormat::Banner, id, kBannerSize, banner);
    view->PlaceBottomCentre();
    view->SetRefresh(network_.settings().bannerRefreshSeconds);
    banners_[id] = view;
    view->Load();
}

void MaxSdk::SetBannerExtraParameter(const Id& id, const std::string& key, const std::string& value) {
    SimAdView* view = View(banners_, id);
    // The value is not remembered for later, so the banner must already exist. Any value other
    // than "true" brings back the 320 by 50 size.
    if (!view || key != kAdaptiveBanner) return;
    view->Resize(value == "true" ? AdScreen::AdaptiveBannerSizeDp() : kBannerSize);
    // The width has changed, so the banner is placed again to stay centred.
    view->PlaceBottomCentre();
}

void MaxSdk::LoadBanner(const Id& id) {
    if (SimAdView* v = View(banners_, id)) v->Load();
}
void MaxSdk::ShowBanner(const Id& id) {
    if (SimAdView* v = View(banners_, id)) v->SetVisible(true);
}
void MaxSdk::HideBanner(const Id& id) {
    if (SimAdView* v = View(banners_, id)) v->SetVisible(false);
}
void MaxSdk::DestroyBanner(const Id& id) { Destroy(banners_, id); }

void MaxSdk::CreateMRec(const Id& id, ViewPosition) {
    Destroy(mrecs_, id);
    auto view = CreateView(AdFormat::Mrec, id, kMrecSize, mrec);
    view->SetExpandsOnClick(true);
    const engine::Vector2 screen = ScreenDp();
    // Centres the rectangle by its top-left corner: on a screen of 640 by 360 units that is (170,
    // 55).
    view->PlaceTopLeft({(screen.x - kMrecSize.x) / 2, (screen.y - kMrecSize.y) / 2});
    mrecs_[id] = view;
    view->Load();
}

void MaxSdk::LoadMRec(const Id& id) {
    if (SimAdView* v = View(mrecs_, id)) v->Load();
}
void MaxSdk::ShowMRec(const Id& id) {
    if (SimAdView* v = View(mrecs_, id)) v->SetVisible(true);
}
void MaxSdk::HideMRec(const Id& id) {
    if (SimAdView* v = View(mrecs_, id)) v->SetVisible(false);
}
void MaxSdk::DestroyMRec(const Id& id) { Destroy(mrecs_, id); }
void MaxSdk::UpdateMRecPosition(const Id& id, engine::Vector2 topLeftDp) {
    if (SimAdView* v = View(mrecs_, id)) v->PlaceTopLeft(topLeftDp);
}

}  // namespace services
