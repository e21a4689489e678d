/*
 * Turns a rating into one fill amount per star image and registers the object with the ad only
 * when the ad carries a rating.
 */
#include "game/ads/NativeUIStar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ads/NativeUIManager.h"
#include "services/ads/MobileAds.h"

namespace game {

// A rating of 4.5 over five stars gives 1, 1, 1, 1, 0.5. A rating of 5 has no star at index 5, so
// all are simply full.
std::vector<float> NativeUIStar::Fills(double rating, int starCount) {
    std::vector<float> fills(static_cast<size_t>(std::max(0, starCount)), 0.0f);
    const double whole = std::floor(rating);
    for (int i = 0; i < starCount; ++i) {
        if (i < whole) fills[static_cast<size_t>(i)] = 1;
        else if (i == whole) fills[static_cast<size_t>(i)] = static_cast<float>(rating - whole);
    }
    return fills;
}

void NativeUIStar::Setup(services::MobileAdsNativeAd& ad, NativeUIManager& manager) {
    double rating = ad.starRating().value_or(0);
    if (rating < 0.5) rating = manager.defaultStar;
    gameObject()->SetActive(true);
    const std::vector<float> fills = Fills(rating, static_cast<int>(stars.size()));
    // Fills has one entry per slot, so an unset star is skipped without shifting its neighbours.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetFillAmount(fills[i]);
    if (ad.starRating()) ad.Register(services::MobileAdsNativeAd::Asset::StarRating, gameObject());
}

}  // namespace game
