/*
 * Shows the ad's body text, registering it only when it isn't empty, and goes back to the default
 * when the manager drops the ad.
 */
#include "game/ads/NativeUIBody.h"

#include "game/ads/NativeUIManager.h"
#include "services/ads/MobileAds.h"

namespace game {

void NativeUIBody::Setup(services::MobileAdsNativeAd& ad, NativeUIManager& manager) {
    SetText(ad.body().empty() ? manager.defaultAdBody : ad.body());
    if (!ad.body().empty()) ad.Register(services::MobileAdsNativeAd::Asset::Body, gameObject());
}

void NativeUIBody::SetDefaultWhenDestroy(NativeUIManager& manager) { SetText(manager.defaultAdBody); }

}  // namespace game
