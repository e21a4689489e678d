#pragma once
#include "game/ads/NativeUIBase.h"

namespace game {

// The price, or the default one.
class NativeUIPrice : public NativeUIBase {
public:
    void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) override;
};

}  // namespace game
