#pragma once
#include "game/ads/NativeUIBase.h"

namespace game {

// The advertiser's name, or the default one.
class NativeUIAdvertiser : public NativeUIBase {
public:
    void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) override;
};

}  // namespace game
