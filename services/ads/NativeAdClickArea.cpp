/*
 * Passes a tap on to the ad, if that still exists.
 */
#include "services/ads/NativeAdClickArea.h"

#include "services/ads/MobileAds.h"

namespace services {

void NativeAdClickArea::OnPointerClick(engine::PointerEventData&) {
    if (auto target = ad.lock()) target->Clicked();
}

}  // namespace services
