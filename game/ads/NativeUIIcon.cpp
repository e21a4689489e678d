/*
 * Picks the icon to show and fits the neighbouring texts to whether one is visible.
 */
#include "game/ads/NativeUIIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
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
        // With neither icon the object is hidden, and LayOut then widens the texts.
        gameObject()->SetActive(false);
    }
    LayOut(gameObject()->activeSelf());
}

void NativeUIIcon::SetDefaultWhenDestroy(NativeUIManager& manager) { SetSprite(manager.defaultIcon); }

// Left-aligned texts keep their right edge and reach over the icon's place.
void NativeUIIcon::LayOut(bool withIcon) {
    // Taken once, before the first change, so repeated calls start from the original layout and
    // don't add up. Null texts get an empty entry to keep the indices aligned; besideIcon must not
    // grow afterwards.
    if (homes_.empty())
        for (const Beside& b : besideIcon) homes_.push_back(b.text ? Home{b.text->anchoredPosition(), b.text->sizeDelta} : Home{});
    for (std::size_t i = 0; i < besideIcon.size(); ++i) {
        engine::RectTransform* rt = besideIcon[i].text;
        if (!rt) continue;
        // With a centred pivot, width 300 at x 200 and room 80 become width 380 at x 160: the
        // right edge stays at 350.
        const float gain = withIcon ? 0 : besideIcon[i].room;
        rt->sizeDelta = {homes_[i].size.x + gain, homes_[i].size.y};
        rt->SetAnchoredPosition({homes_[i].position.x - gain / 2, homes_[i].position.y});
    }
}

}  // namespace game
