/*
 * Ties one served native ad to the app's own views and reports what happens to it through a shared
 * set of handlers. The first registered view counts the impression and pays for it; a tap on a
 * registered view comes back through its click area to Clicked. Callbacks run as jobs on the
 * network's worker, and the handler set is replaced under the job lock.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "services/ads/AdHistory.h"
#include "services/ads/MobileAds.h"
#include "services/ads/NativeAdClickArea.h"

namespace services {

MobileAdsNativeAd::MobileAdsNativeAd(SimNetwork& network, SimAd ad)
    : network_(network), ad_(std::move(ad)), creative_(AdCreative::For(ad_.creative)),
      handlers_(std::make_shared<Handlers>()) {}

void MobileAdsNativeAd::SetHandlers(Handlers handlers) {
    network_.worker().Exclusive([&] { *handlers_ = std::move(handlers); });
}

std::string MobileAdsNativeAd::iconSprite() const { return creative_.hasIcon ? creative_.IconSprite() : std::string(); }
std::vector<std::string> MobileAdsNativeAd::imageSprites() const { return {creative_.ImageSprite()}; }
std::string MobileAdsNativeAd::adChoicesSprite() const { return AdCreative::AdChoicesSprite(); }

void MobileAdsNativeAd::Raise(std::function<void(const Handlers&)> fn) {
    // The job holds the handler set, not the ad, so it can run after the ad is gone. It reads the
    // set only when it runs: after Destroy it finds it empty and calls nothing.
    network_.worker().PostNow([h = handlers_, fn = std::move(fn)] {
        // The job lock is recursive, so a handler may itself call SetHandlers or Destroy; the copy
        // keeps the running function alive when that happens.
        const Handlers copy = *h;
        fn(copy);
    });
}

void MobileAdsNativeAd::Register(Asset, engine::GameObject* view) {
    if (!view || destroyed_) return;
    auto* area = view->GetComponent<NativeAdClickArea>();
    if (!area) area = view->AddComponent<NativeAdClickArea>();
    area->ad = weak_from_this();
    if (auto* graphic = view->GetComponent<engine::Graphic>()) graphic->raycastTarget = true;
    // Further views become tappable too, but the ad pays once.
    if (impressed_) return;
    impressed_ = true;
    network_.history().Paid(ad_.revenueUsd);
    Raise([micros = MobileAds::Micros(ad_.revenueUsd)](const Handlers& h) {
        if (h.onImpressionRecorded) h.onImpressionRecorded();
        if (h.onPaid) h.onPaid(AdValue{micros, "USD"});
    });
}

void MobileAdsNativeAd::Clicked() {
    if (destroyed_) return;
    Raise([](const Handlers& h) {
        if (h.onClicked) h.onClicked();
    });
}

void MobileAdsNativeAd::Destroy() {
    destroyed_ = true;
    network_.worker().Exclusive([&] { *handlers_ = {}; });
}

}  // namespace services
