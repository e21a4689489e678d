/*
 * Shows a loaded ad at most once and turns the moments of its full-screen view into SDK callbacks.
 * Show settles under the job lock whether the ad may be shown, then covers the screen, records the
 * opening and the payment, and opens the view. From there the view's handlers update the history
 * straight away and post the app's callbacks to the worker. Each handler carries its own copy of
 * the callback it needs, as they outlive the call to Show.
 */
#include "services/ads/SimFullScreenAd.h"

#include "services/ads/AdHistory.h"
#include "services/ads/AdScreen.h"
#include "services/ads/FullScreenAdView.h"
#include "services/ads/SimNetwork.h"

namespace services {

namespace {
// Runs `fn` in a job now, if it is set; a network that calls back twice runs it again later.
template <class Fn>
void Raise(SdkWorker& worker, const Fn& fn, double duplicateAfter = -1) {
    // A negative delay means no repeat. Zero is a real delay: the repeat is then due at once,
    // after the first call.
    if (!fn) return;
    worker.PostNow(fn);
    if (duplicateAfter >= 0) worker.Post(worker.Now() + duplicateAfter, fn);
}
}  // namespace

SimFullScreenAd::SimFullScreenAd(SimNetwork& network, SimAd ad, double loadedAt)
    : network_(network), ad_(std::move(ad)), loadedAt_(loadedAt) {}

// The caller must hold the job lock, which guards both flags.
bool SimFullScreenAd::CanShowLocked() const {
    if (used_ || discarded_) return false;
    // Only app-open ads expire. Loaded at 100 with a limit of 60, one can be shown at 159 but not
    // at 160.
    return ad_.format != AdFormat::AppOpen || network_.Now() - loadedAt_ < network_.settings().appOpenExpirySeconds;
}

bool SimFullScreenAd::CanShow() {
    return network_.worker().Exclusive([&] { return CanShowLocked(); });
}

void SimFullScreenAd::Discard() {
    network_.worker().Exclusive([&] { discarded_ = true; });
}

void SimFullScreenAd::Show(Events events, const std::string& placement) {
    SdkWorker& worker = network_.worker();
    const SimNetworkSettings& settings = network_.settings();
    const SimErrorCode* refusal = nullptr;
    // Checking and marking happen in one hold of the lock, so two calls cannot both use the ad.
    // When a covered screen is the reason for refusal, the ad stays unused and can be shown later.
    worker.Exclusive([&] {
        if (!CanShowLocked()) refusal = &settings.notReady;
        else if (network_.screen().IsCovered()) refusal = &settings.alreadyShowing;
        else used_ = true;
    });
    if (refusal) {
        // The job gets a copy of the error because the settings can change before it runs.
        if (events.failedToShow) worker.PostNow([fn = events.failedToShow, error = *refusal] { fn(error); });
        return;
    }

    AdScreen& screen = network_.screen();
    AdHistory& history = network_.history();
    screen.Cover();
    const int entry = history.Opened(network_.name(), ad_, placement, network_.Now());
    history.Paid(ad_.revenueUsd);
    FullScreenAdView::Content content;
    content.format = ad_.format;
    content.network = settings.displayName.empty() ? network_.name() : settings.displayName;
    content.adSource = ad_.adSource;
    content.creative = ad_.creative;
    content.skipSeconds = settings.interstitialSkipSeconds;
    content.rewardSeconds = settings.rewardedSeconds;
    FullScreenAdView* view = FullScreenAdView::Open(screen.FullScreenLayer(), content);

    const double duplicate = ad_.duplicateCallbacks ? settings.duplicateDelaySeconds : -1;
    // The view lives on the main thread; each of its moments becomes SDK callbacks on the worker.
    view->onClicked = [&worker, &history, entry, fn = events.clicked] {
        history.Clicked(entry);
        Raise(worker, fn);
    };
    view->onRewardEarned = [&worker, &history, entry, fn = events.rewarded, duplicate] {
        history.Rewarded(entry);
        Raise(worker, fn, duplicate);
    };
    // The view holds the ad while it is on the screen.
    view->onClosed = [self = shared_from_this(), view, &screen, &worker, &history, entry, fn = events.closed,
                      duplicate] {
        // The screen is uncovered before closed is posted, so the app hears of the close only once
        // this ad's cover has been lifted.
        screen.Retire(view->gameObject());
        screen.Uncover();
        history.Closed(entry, worker.Now());
        Raise(worker, fn, duplicate);
    };
    // One job keeps opened, impression and paid in this order, and being posted before Show
    // returns puts it ahead of a click, reward or close.
    worker.PostNow([events, revenue = ad_.revenueUsd] {
        if (events.opened) events.opened();
        if (events.impression) events.impression();
        if (events.paid) events.paid(revenue);
    });
}

}  // namespace services
