/*
 * Drives one banner-like view. A load goes to the network, its answer arrives in a worker job, and
 * a filled ad is handed to the main thread to be drawn and, if the view is visible, counted. The
 * handlers, the loaded ad and the destroyed flag are used under the job lock, while the view and
 * the displayed ad belong to the main thread. That is why the ad is held twice, once for each
 * side.
 */
#include "services/ads/SimAdView.h"

#include "engine/core/GameObject.h"
#include "services/ads/AdBannerView.h"
#include "services/ads/AdHistory.h"
#include "services/ads/AdScreen.h"
#include "services/ads/SimNetwork.h"

namespace services {

namespace {
constexpr double kExpandedSeconds = 2;
}

SimAdView::SimAdView(SimNetwork& network, AdFormat format, std::string adUnitId, engine::Vector2 sizeDp)
    : network_(network), format_(format), adUnitId_(std::move(adUnitId)), sizeDp_(sizeDp) {}

std::shared_ptr<SimAdView> SimAdView::Create(SimNetwork& network, AdFormat format, std::string adUnitId,
                                             engine::Vector2 sizeDp) {
    std::shared_ptr<SimAdView> v(new SimAdView(network, format, std::move(adUnitId), sizeDp));
    AdBannerView* view = AdBannerView::Create(network.screen().ViewLayer(), format, sizeDp);
    // The click handler holds the object weakly, so it does not keep it alive; the jobs it posts
    // hold it strongly, so it lasts until they have run.
    std::weak_ptr<SimAdView> weak = v;
    view->onClicked = [weak] {
        auto self = weak.lock();
        if (!self) return;
        SdkWorker& worker = self->network_.worker();
        // This flag belongs to the main thread, so it is read here and its value carried into the
        // job.
        const bool expands = self->expandsOnClick_;
        worker.PostNow([self, expands] {
            if (self->destroyed_) return;
            if (self->events_.clicked) self->events_.clicked();
            if (expands && self->events_.expanded) self->events_.expanded();
        });
        // The collapse follows the click by two seconds of the worker's clock: a click at 10
        // collapses at 12. Destroying the view in between drops it.
        if (expands)
            worker.Post(worker.Now() + kExpandedSeconds, [self] {
                if (!self->destroyed_ && self->events_.collapsed) self->events_.collapsed();
            });
    };
    v->view_ = view;
    return v;
}

void SimAdView::SetEvents(Events events) {
    network_.worker().Exclusive([&] { events_ = std::move(events); });
}

void SimAdView::SetRefresh(float seconds) {
    network_.worker().Exclusive([&] { refreshSeconds_ = seconds; });
}

void SimAdView::Load() {
    std::weak_ptr<SimAdView> weak = weak_from_this();
    // An answer that comes after the last owner let go finds nothing to lock and is dropped.
    network_.Load(format_, adUnitId_, [weak](const LoadOutcome& outcome) {
        if (auto self = weak.lock()) self->Answered(outcome);
    });
}

void SimAdView::Answered(const LoadOutcome& outcome) {
    if (destroyed_) return;
    if (outcome.kind == LoadOutcome::Kind::Filled) {
        ad_ = outcome.ad;
        if (events_.loaded) events_.loaded(outcome.ad, outcome.latencySeconds);
        // The main-thread job carries its own copy of the ad, since ad_ is guarded by the job lock
        // and may have changed by the time the copy is drawn.
        network_.worker().PostToMain([self = shared_from_this(), ad = outcome.ad] { self->Display(ad); });
    } else {
        if (events_.failed) events_.failed(outcome.error, outcome.latencySeconds);
        return;  // the owner decides when to try again
    }
    // Only a filled load gets here, so a failed one ends the refresh chain until someone calls
    // Load again. A new refresh time counts from the next filled ad; a wait already posted keeps
    // its old length.
    if (refreshSeconds_ > 0) {
        SdkWorker& worker = network_.worker();
        worker.Post(worker.Now() + refreshSeconds_, [weak = weak_from_this()] {
            if (auto self = weak.lock(); self && !self->destroyed_) self->Load();
        });
    }
}

bool SimAdView::hasAd() {
    return network_.worker().Exclusive([&] { return ad_.has_value() && !destroyed_; });
}

void SimAdView::Display(const SimAd& ad) {
    AdBannerView* view = view_.get();
    if (!view) return;
    displayed_ = ad;
    view->ShowAd(ad.creative, network_.settings().displayName.empty() ? network_.name() : network_.settings().displayName);
    CountImpression();
}

void SimAdView::CountImpression() {
    AdBannerView* view = view_.get();
    // Called both when an ad is drawn and when visibility is set, so whichever comes last counts.
    // If ad 7 is drawn while hidden, nothing is paid until the view is shown; hiding and showing
    // it again pays nothing more, and ad 8 counts afresh. Ad ids start at 1, so 0 means none
    // counted yet.
    if (!view || !view->visible() || !displayed_ || impressed_ == displayed_->id) return;
    impressed_ = displayed_->id;
    network_.history().Paid(displayed_->revenueUsd);
    network_.worker().PostNow([self = shared_from_this(), ad = *displayed_] {
        if (!self->destroyed_ && self->events_.paid) self->events_.paid(ad);
    });
}

void SimAdView::SetVisible(bool visible) {
    if (AdBannerView* view = view_.get()) view->SetVisible(visible);
    CountImpression();
}

bool SimAdView::visible() const {
    AdBannerView* view = view_.get();
    return view && view->visible();
}

void SimAdView::PlaceBottomCentre() {
    if (AdBannerView* view = view_.get()) view->PlaceBottomCentre();
}

void SimAdView::PlaceTopLeft(engine::Vector2 pointDp) {
    if (AdBannerView* view = view_.get()) view->PlaceTopLeft(pointDp);
}

void SimAdView::Resize(engine::Vector2 sizeDp) {
    sizeDp_ = sizeDp;
    if (AdBannerView* view = view_.get()) view->Resize(sizeDp);
}

void SimAdView::Destroy() {
    // Taking the job lock waits for a running job to finish; later jobs see the flag and raise
    // nothing. A Display still queued for the main thread finds no view and returns.
    network_.worker().Exclusive([&] {
        destroyed_ = true;
        events_ = {};
        ad_.reset();
    });
    if (AdBannerView* view = view_.get()) engine::GameObject::Destroy(view->gameObject());
    view_ = nullptr;
    displayed_.reset();
}

}  // namespace services
