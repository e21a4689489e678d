/*
 * Shows the advertiser's name or the default one; the object is registered only when the ad itself
 * supplies the name.
 */
#include "game/ads/NativeUIAdvertiser.h"

#include "game/ads/NativeUIManager.h"
#include "services/ads/MobileAds.h"

namespace game {

void NativeUIAdvertiser::Setup(services::MobileAdsNativeAd& ad, NativeUIManager& manager) {
    SetText(ad.advertiser().empty() ? manager.defaultAdvertiserText : ad.advertiser());
    if (!ad.advertiser().empty()) ad.Register(services::MobileAdsNativeAd::Asset::Advertiser, gameObject());
}

}  // namespace game
