#pragma once
#include <string>

#include "engine/core/Component.h"

namespace services {
class MobileAdsNativeAd;
}

namespace game {

class NativeUIManager;

// One element of a native-ad view (headline, icon, stars, …): fills itself from the ad's asset or
// the view's default, and registers itself with the ad as the view of that asset, so taps on it
// count as clicks on the ad.
class NativeUIBase : public engine::Component {
public:
    virtual void Setup(services::MobileAdsNativeAd& nativeAd, NativeUIManager& manager) = 0;
    virtual void SetDefaultWhenDestroy(NativeUIManager& /*manager*/) {}

protected:
    void SetText(const std::string& text);      // the label on it or below it
    void SetSprite(const std::string& sprite);  // its picture
};

}  // namespace game
