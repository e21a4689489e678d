#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/ads/NativeUIBase.h"

namespace engine {
class RectTransform;
}

namespace game {

// The ad's icon, else the default icon, else hidden; the default again when the ad goes.
// Without an icon the texts beside it (`besideIcon`) widen over its room, so no empty corner shows.
class NativeUIIcon : public NativeUIBase {
public:
    struct Beside {
        engine::RectTransform* text = nullptr;
        float room = 0;  // how far it reaches left over the icon's place, in canvas units
    };
    std::vector<Beside> besideIcon;

    void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) override;
    void SetDefaultWhenDestroy(NativeUIManager& manager) override;

private:
    void LayOut(bool withIcon);
    struct Home {
        engine::Vector2 position, size;
    };
    std::vector<Home> homes_;
};

}  // namespace game
