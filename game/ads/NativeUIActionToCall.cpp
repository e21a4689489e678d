/*
 * Shows the ad's button caption or the default one; only a caption that came from the ad registers
 * the object with it.
 */
#include "game/ads/NativeUIActionToCall.h"

#include "game/ads/NativeUIManager.h"
#include "services/ads/MobileAds.h"

namespace game {

void NativeUIActionToCall::Setup(services::MobileAdsNativeAd& ad, NativeUIManager& manager) {
    SetText(ad.callToAction().empty() ? manager.defaultButtonText : ad.callToAction());
    if (!ad.callToAction().empty()) ad.Register(services::MobileAdsNativeAd::Asset::CallToAction, gameObject());
}

}  // namespace game
