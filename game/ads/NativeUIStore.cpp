/*
 * Shows the ad's own store name or the view's default, registering the object as the store asset
 * only when the ad supplied one.
 */
#include "game/ads/NativeUIStore.h"

#include "game/ads/NativeUIManager.h"
#include "services/ads/MobileAds.h"

namespace game {

void NativeUIStore::Setup(services::MobileAdsNativeAd& ad, NativeUIManager& manager) {
    SetText(ad.store().value_or(manager.defaultStore));
    if (ad.store()) ad.Register(services::MobileAdsNativeAd::Asset::Store, gameObject());
}

}  // namespace game
