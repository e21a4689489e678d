#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace services {

// What an ad shows: the copy and the pictures of one of a few made-up products. The assets a
// native ad may lack (price, store, rating, icon) are left out by some creatives, as real ads
// leave them out. The pictures are drawn once per product, on the main thread, and registered
// as sprites under the names returned here.
struct AdCreative {
    std::string headline;
    std::string body;
    std::string callToAction;
    std::string advertiser;
    std::optional<std::string> price;
    std::optional<std::string> store;
    std::optional<double> starRating;
    bool hasIcon = true;
    engine::Color primary, secondary;
    int product = 0;

    static AdCreative For(int creative);
    static int ProductCount();

    // Main thread only.
    std::string IconSprite() const;
    std::string ImageSprite() const;   // wide picture, about 1.9 : 1
    std::string BannerSprite() const;  // for banners, 2.4 : 1
    static std::string AdChoicesSprite();
    static std::string StarSprite();

    // The colour of the action button's caption: dark on a light button, white on a dark one.
    engine::Color ActionInk() const;
};

}  // namespace services
