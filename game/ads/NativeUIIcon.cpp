#include "game/ads/NativeUIIcon.h"

#include "engine/core/GameObject.h"
#include "game/ads/NativeUIManager.h"
#include "services/ads/MobileAds.h"

namespace game {

void NativeUIIcon::Setup(services::MobileAdsNativeAd& ad, NativeUIManager& manager) {
    const std::string icon = ad.iconSprite();
    if (!icon.empty()) {
        gameObject()->SetActive(true);
        SetSprite(icon);
        ad.Register(services::MobileAdsNativeAd::Asset::Icon, gameObject());
    } else if (!manager.defaultIcon.empty()) {
        SetSprite(manager.defaultIcon);
    } else {
        gameObject()->SetActive(false);
    }
}

void NativeUIIcon::SetDefaultWhenDestroy(NativeUIManager& manager) { SetSprite(manager.defaultIcon); }

}  // namespace game
