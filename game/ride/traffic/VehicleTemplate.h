#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/data/JsonUtility.h"

namespace game {

// A named child of a vehicle: a light, a shadow or a wheel, placed in the vehicle's frame.
struct VehiclePart {
    std::string name;
    std::array<float, 3> position{};
    std::array<float, 3> scale{1, 1, 1};
};
ENGINE_JSON_RECORD(VehiclePart, name, position, scale)

// An authored traffic vehicle (data/traffic/vehicles/<name>.json). `kind` is "car", "van", "bus"
// or "truck"; `hornType` is a HornType value. The body spans ±halfWidth across, ±frontLength along.
struct VehicleTemplate {
    std::string name;
    std::string kind = "car";
    float halfWidth = 1.5f;
    float frontLength = 5;
    float height = 1.5f;
    float wheelRadiusForHighGfx = 1;
    int hornType = 0;
    std::vector<VehiclePart> wheels;
    std::vector<VehiclePart> parts;

    static const std::vector<std::string>& RequiredParts();
    static constexpr const char* kMiddleStopLight = "stop_middle";

    // Empty when the template can be built; otherwise what is wrong with it.
    std::string Problem() const;
    bool HasPart(const std::string& partName) const;
    // Builds the tagged vehicle: trigger volume, named children and its TrafficMover.
    engine::Prefab ToPrefab() const;
};
ENGINE_JSON_RECORD(VehicleTemplate, name, kind, halfWidth, frontLength, height, wheelRadiusForHighGfx, hornType,
                   wheels, parts)

}  // namespace game
