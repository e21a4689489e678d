#pragma once
#include "game/ads/NativeUIBase.h"

namespace game {

// The ad-choices logo; hidden when the ad has none.
class NativeUIAdChoice : public NativeUIBase {
public:
    void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) override;
};

}  // namespace game
