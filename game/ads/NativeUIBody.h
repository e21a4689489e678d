#pragma once
#include "game/ads/NativeUIBase.h"

namespace game {

// The ad's body text, or the default one; the default again when the ad goes.
class NativeUIBody : public NativeUIBase {
public:
    void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) override;
    void SetDefaultWhenDestroy(NativeUIManager& manager) override;
};

}  // namespace game
