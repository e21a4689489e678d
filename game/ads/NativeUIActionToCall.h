#pragma once
#include "game/ads/NativeUIBase.h"

namespace game {

// The call-to-action button's caption, or the default one.
class NativeUIActionToCall : public NativeUIBase {
public:
    void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) override;
};

}  // namespace game
