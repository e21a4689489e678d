#pragma once
#include "game/ads/NativeUIBase.h"

namespace game {

// The ad's icon, else the default icon, else hidden; the default again when the ad goes.
class NativeUIIcon : public NativeUIBase {
public:
    void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) override;
    void SetDefaultWhenDestroy(NativeUIManager& manager) override;
};

}  // namespace game
