#pragma once
#include <vector>

#include "game/ads/NativeUIBase.h"

namespace engine {
class Image;
}

namespace game {

// The rating as five stars: those below its whole part full, the next filled to its fraction, the
// rest empty. A rating below 0.5 (or none) shows the view's default rating.
class NativeUIStar : public NativeUIBase {
public:
    std::vector<engine::Image*> stars;  // filled images, left to right

    void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) override;
    // The fill of each star for a rating.
    static std::vector<float> Fills(double rating, int starCount);
};

}  // namespace game
