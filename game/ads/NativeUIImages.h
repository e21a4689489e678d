#pragma once
#include "game/ads/NativeUIBase.h"

namespace game {

// The ad's main picture, kept in proportion within the frame, or the default picture.
class NativeUIImages : public NativeUIBase {
public:
    void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) override;
    void SetDefaultWhenDestroy(NativeUIManager& manager) override;
};

}  // namespace game
