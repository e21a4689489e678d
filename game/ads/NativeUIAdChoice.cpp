/*
 * Shows the ad-choices logo and registers it with the ad; the object is switched on again when a
 * later ad has a logo.
 */
#include "game/ads/NativeUIAdChoice.h"

#include "engine/core/GameObject.h"
#include "game/ads/NativeUIManager.h"
#include "services/ads/MobileAds.h"

namespace game {

void NativeUIAdChoice::Setup(services::MobileAdsNativeAd& ad, NativeUIManager&) {
    const std::string logo = ad.adChoicesSprite();
    gameObject()->SetActive(!logo.empty());
    if (logo.empty()) return;
    SetSprite(logo);
    ad.Register(services::MobileAdsNativeAd::Asset::AdChoices, gameObject());
}

}  // namespace game
