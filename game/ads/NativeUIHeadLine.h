#pragma once
#include "game/ads/NativeUIBase.h"

namespace game {

// The ad's headline, or the view's default headline.
class NativeUIHeadLine : public NativeUIBase {
public:
    void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) override;
};

}  // namespace game
