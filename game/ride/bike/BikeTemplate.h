#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Prefab.h"

namespace game {

struct CockpitParts;

class MotorMover;

// Ride templates of the bikes, authored as data assets under "_Bikes/Ingame/<modelName>".
class BikeTemplate {
public:
    static inline const std::string kFolder = "_Bikes/Ingame/";
    // Used when a template is missing or its ratios are unusable: neutral, then five gears.
    static inline const std::vector<float> kFallbackGearRatio = {0, 0, 10.0f, 7.6f, 5.9f, 4.7f, 3.8f};
    static constexpr int kMaxGears = 16;
    static constexpr float kMaxGearRatio = 100;

    // The bike object: tagged "Motor", with its MotorMover set from the template before it wakes.
    // A missing template is logged and leaves the bike at the built-in values.
    static engine::Prefab Load(const std::string& modelName);
    // Copies the authored members present in `j` onto the bike; values of the wrong kind or outside
    // their documented range (listed in Configure) and gear lists without a driving gear are logged
    // with `asset` and ignored.
    static void Configure(MotorMover& bike, const nlohmann::json& j, const std::string& asset = "ride template");
    // The cockpit's needles and read-outs become the bike's instruments.
    static void WireInstruments(MotorMover& bike, const CockpitParts& cockpit);
    // The cockpit's headlight and gloved hands (with their animators) become the bike's; the
    // read-outs keep their own colour by day and by night.
    static void WireLights(MotorMover& bike, const CockpitParts& cockpit);
};

}  // namespace game
