#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace services {

class MobileAdsNativeAd;

// Put on a view the app registered with a native ad: a tap on it is a click on that ad.
class NativeAdClickArea : public engine::Component, public engine::IPointerClickHandler {
public:
    std::weak_ptr<MobileAdsNativeAd> ad;

    void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace services
