#pragma once
#include "game/ads/NativeUIBase.h"

namespace game {

// The store, or the default one.
class NativeUIStore : public NativeUIBase {
public:
    void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) override;
};

}  // namespace game
