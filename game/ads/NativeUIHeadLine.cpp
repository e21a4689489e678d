/*
 * Shows the ad's headline or the default one, and registers the object only for a headline from
 * the ad.
 */
#include "game/ads/NativeUIHeadLine.h"

#include "game/ads/NativeUIManager.h"
#include "services/ads/MobileAds.h"

namespace game {

void NativeUIHeadLine::Setup(services::MobileAdsNativeAd& ad, NativeUIManager& manager) {
    SetText(ad.headline().empty() ? manager.defaultAdHeadLine : ad.headline());
    if (!ad.headline().empty()) ad.Register(services::MobileAdsNativeAd::Asset::Headline, gameObject());
}

}  // namespace game
