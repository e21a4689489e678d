#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

// The classes a bike's body is built as: each has its own shape, not a recoloured one.
enum class BikeStyle { Scooter, Standard, Naked, Streetfighter, Cafe, Sport, Touring, Superbike, Hyper, Track };

// How a catalogue bike looks in the garage, authored per riding model in data/bikes/looks.json.
// The paint is the rider's choice; these are the colours of what is not painted.
struct BikeLook {
    static inline const std::string kAsset = "bikes/looks";

    BikeStyle style = BikeStyle::Standard;
    engine::Color frame{0.1f, 0.1f, 0.11f, 1};
    // Clear (alpha 0): the rims wear the paint.
    engine::Color rims{0.12f, 0.12f, 0.13f, 1};
    engine::Color engine{0.24f, 0.24f, 0.26f, 1};
    engine::Color exhaust{0.62f, 0.63f, 0.66f, 1};
    // Racing number on the nose and tail, where the style has a number board.
    int number = 0;

    // "scooter", "standard", "naked", "streetfighter", "cafe", "sport", "touring", "superbike",
    // "hyper", "track" (any case); false for anything else.
    static bool StyleFromName(std::string_view name, BikeStyle& style);
    static std::string_view NameOf(BikeStyle style);
    // The authored look of a riding model; a model without one (or with an unreadable entry) is
    // logged and gets the standard look.
    static BikeLook For(const std::string& modelName, const std::string& asset = kAsset);
};

}  // namespace game
