/*
 * Shows the first of the ad's pictures, ignoring the others, or the default picture when there are
 * none.
 */
#include "game/ads/NativeUIImages.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ads/NativeUIManager.h"
#include "services/ads/MobileAds.h"

namespace game {

void NativeUIImages::Setup(services::MobileAdsNativeAd& ad, NativeUIManager& manager) {
    if (auto* image = GetComponent<engine::Image>()) image->preserveAspect = true;
    const std::vector<std::string> images = ad.imageSprites();
    if (images.empty()) {
        SetSprite(manager.defaultImage);
        // Leaves before Register, so the default picture is not registered as the ad's image.
        return;
    }
    SetSprite(images.front());
    ad.Register(services::MobileAdsNativeAd::Asset::Image, gameObject());
}

void NativeUIImages::SetDefaultWhenDestroy(NativeUIManager& manager) { SetSprite(manager.defaultImage); }

}  // namespace game
