/*
 * Maps any integer to one of a fixed set of invented products and paints their pictures by formula
 * instead of loading image files. For copies a table row into an AdCreative; its sprite methods
 * then hand a per-pixel function to Sprite, which paints on the first request and afterwards just
 * returns the name. Names are built from the product's index, so all creatives of one product
 * share their pictures.
 */
#include "services/ads/AdCreative.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture2D.h"

namespace services {

namespace {

// One row of the table. Null pointers and a negative rating mark assets the product lacks, which
// For turns into empty optionals.
struct Product {
    const char* headline;
    const char* body;
    const char* callToAction;
    const char* advertiser;
    const char* price;  // null: the ad has none
    const char* store;
    double rating;      // below 0: none
    bool icon;
    engine::Color primary, secondary;
};

// A row's position is its product number and part of its sprite names, so reordering rows changes
// what each creative number shows. The size must match the rows: a spare one would hold null text,
// which For cannot copy into a string.
const std::array<Product, 8> kProducts{{
    {"Turbo Tyres", "Grip that lasts lap after lap, in rain and shine.", "INSTALL", "Turbo Tyres Ltd", "FREE",
     "Play Store", 4.6, true, {0.9f, 0.35f, 0.1f, 1}, {0.15f, 0.1f, 0.1f, 1}},
    {"Puzzle Harbour", "Match three, fill the harbour, sail to the next island.", "PLAY", "Harbour Games", "FREE",
     "Play Store", 3.6, true, {0.15f, 0.55f, 0.9f, 1}, {0.95f, 0.85f, 0.4f, 1}},
    {"Sky Bakery", "Fresh bread at your door before the sun is up.", "ORDER", "Sky Bakery", nullptr, nullptr, -1, true,
     {0.95f, 0.75f, 0.45f, 1}, {0.45f, 0.25f, 0.15f, 1}},
    {"Pocket Chess Pro", "Beat the grandmaster in your lunch break.", "INSTALL", "Knight Labs", "$2.99", "Play Store",
     4.2, true, {0.2f, 0.2f, 0.25f, 1}, {0.9f, 0.9f, 0.85f, 1}},
    {"Zen Garden Idle", "Grow a garden while you wait for the bus.", "PLAY", "Quiet Apps", "FREE", "Play Store", 0.2,
     false, {0.35f, 0.7f, 0.4f, 1}, {0.9f, 0.95f, 0.8f, 1}},
    {"Metro Dash", "Run the city at night, one station at a time.", "INSTALL", "Neon Rail Studio", "FREE", nullptr,
     4.8, true, {0.6f, 0.2f, 0.8f, 1}, {0.1f, 0.9f, 0.85f, 1}},
    {"Budget Buddy", "Every cent counted, every goal met.", "OPEN", "Buddy Finance", nullptr, "Play Store", 4.0, true,
     {0.1f, 0.6f, 0.55f, 1}, {0.95f, 0.95f, 0.95f, 1}},
    {"Island Ferries", "Seven islands, one ticket, all summer long.", "BOOK", "Blue Wake Lines", nullptr, nullptr, -1,
     false, {0.1f, 0.4f, 0.75f, 1}, {1.0f, 0.8f, 0.3f, 1}},
}};

// A picture drawn once and kept in the sprite library under `name`.
template <class Paint>
std::string Sprite(const std::string& name, int w, int h, Paint paint) {
    // Paint runs only when the name is unknown, so the name has to identify everything the picture
    // depends on.
    if (!engine::SpriteLibrary::Find(name)) {
        auto t = std::make_shared<engine::Texture2D>(w, h, name);
        // Coordinates run from 0 to just below 1; at width 64 the last u is 63/64.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, paint(static_cast<float>(x) / w, static_cast<float>(y) / h));
        t->Apply();
        engine::SpriteLibrary::Add(name, t);
    }
    return name;
}

// Diagonal gradient with a disc and a stripe: enough to tell the products apart at a glance.
engine::Color Scene(const AdCreative& c, float u, float v, float aspect) {
    // The weight grows to the right and towards v = 0: the middle gives 0.4 + 0.2 - 0.2 = 0.4. The
    // corner u = 0, v = 1 would give -0.2, hence the clamp.
    engine::Color base = engine::Color::Lerp(c.primary, c.secondary, std::clamp(0.8f * u + 0.4f * (1 - v) - 0.2f, 0.0f, 1.0f));
    // Scaling du by the aspect keeps the disc round on a wide picture. The limit 0.09 is a radius
    // of 0.3 of the height, 60 pixels on a picture 200 high.
    float du = (u - 0.72f) * aspect, dv = v - 0.58f;
    if (du * du + dv * dv < 0.09f) base = engine::Color::Lerp(base, c.secondary, 0.75f);
    // The stripe's centre climbs from v = 0.25 at the left to 0.45 at the right. It is painted
    // last, so it also crosses the disc.
    if (std::abs(v - 0.25f - 0.2f * u) < 0.035f) base = engine::Color::Lerp(base, engine::Color{1, 1, 1, 1}, 0.6f);
    return base;
}

}  // namespace

int AdCreative::ProductCount() { return static_cast<int>(kProducts.size()); }

AdCreative AdCreative::For(int creative) {
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: with 8 products, -3 gives 5 and 10 gives 2.
    const int index = ((creative % ProductCount()) + ProductCount()) % ProductCount();
    const Product& p = kProducts[static_cast<size_t>(index)];
    AdCreative c;
    c.product = index;
    c.headline = p.headline;
    c.body = p.body;
    c.callToAction = p.callToAction;
    c.advertiser = p.advertiser;
    if (p.price) c.price = p.price;
    if (p.store) c.store = p.store;
    if (p.rating >= 0) c.starRating = p.rating;
    c.hasIcon = p.icon;
    c.primary = p.primary;
    c.secondary = p.secondary;
    return c;
}

std::string AdCreative::IconSprite() const {
    return Sprite("ad/icon/" + std::to_string(product), 64, 64, [this](float u, float v) {
        float du = u - 0.5f, dv = v - 0.5f;
        // The larger of the two distances makes a square outline, with a thin transparent margin
        // beyond 0.47. The disc inside uses the true distance, a radius of about 0.245.
        float r = std::max(std::abs(du), std::abs(dv));
        if (r > 0.47f) return engine::Color{0, 0, 0, 0};
        return du * du + dv * dv < 0.06f ? secondary : primary;
    });
}

engine::Color AdCreative::ActionInk() const {
    // Green weighs most, as the eye sees it brightest. Sky Bakery's button comes to about 0.77 and
    // gets dark ink; Turbo Tyres' comes to about 0.45 and gets white.
    const float luminance = 0.2126f * primary.r + 0.7152f * primary.g + 0.0722f * primary.b;
    return luminance > 0.6f ? engine::Color{0.1f, 0.1f, 0.12f, 1} : engine::Color{1, 1, 1, 1};
}

std::string AdCreative::ImageSprite() const {
    // The 1.92 passed to Scene is 384 / 200 and must change with the size, or the disc turns oval.
    return Sprite("ad/image/" + std::to_string(product), 384, 200,
                  [this](float u, float v) { return Scene(*this, u, v, 1.92f); });
}

std::string AdCreative::BannerSprite() const {
    // Here the aspect is 240 / 100 = 2.4.
    return Sprite("ad/banner/" + std::to_string(product), 240, 100,
                  [this](float u, float v) { return Scene(*this, u, v, 2.4f); });
}

std::string AdCreative::AdChoicesSprite() {
    return Sprite("ad/choices", 24, 24, [](float u, float v) {
        float du = u - 0.5f, dv = v - 0.5f;
        bool ring = std::abs(std::sqrt(du * du + dv * dv) - 0.38f) < 0.07f;
        // An "i": the stem runs from -0.25 to 0.12, and the dot sits above a small gap, from 0.16
        // to 0.28.
        bool letter = std::abs(du) < 0.06f && ((dv < 0.12f && dv > -0.25f) || std::abs(dv - 0.22f) < 0.06f);
        return ring || letter ? engine::Color{0.2f, 0.6f, 0.95f, 1} : engine::Color{1, 1, 1, 0.85f};
    });
}

std::string AdCreative::StarSprite() {
    return Sprite("ad/star", 32, 32, [](float u, float v) {
        // A five-pointed star: inside when the radius is below the star's outline at that angle.
        float du = u - 0.5f, dv = v - 0.5f;
        float r = std::sqrt(du * du + dv * dv);
        float a = std::atan2(dv, du) - 3.14159265f / 2;  // a point straight up
        // Folds the angle into one of five equal sectors, scaled to 0..1. At either end of a
        // sector the edge is 0.48, a point of the star; halfway it is 0.2, a notch.
        float sector = std::fmod(std::abs(a), 2 * 3.14159265f / 5) / (2 * 3.14159265f / 5);
        float edge = 0.2f + 0.28f * std::abs(1 - 2 * sector);
        return r < edge ? engine::Color{1, 0.8f, 0.15f, 1} : engine::Color{1, 1, 1, 0};
    });
}

}  // namespace services
