/*
 * Shows the ad's own price or the view's default, registering the object as the price asset only
 * when the ad supplied one.
 */
#include "game/ads/NativeUIPrice.h"

#include "game/ads/NativeUIManager.h"
#include "services/ads/MobileAds.h"

namespace game {

void NativeUIPrice::Setup(services::MobileAdsNativeAd& ad, NativeUIManager& manager) {
    SetText(ad.price().value_or(manager.defaultPrice));
    if (ad.price()) ad.Register(services::MobileAdsNativeAd::Asset::Price, gameObject());
}

}  // namespace game
