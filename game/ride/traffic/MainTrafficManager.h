#pragma once
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/common/SingletonComponent.h"
#include "game/ride/traffic/TrafficSegment.h"
#include "game/ride/traffic/VehicleTemplate.h"

namespace game {

// Holder of the authored traffic data: the vehicle templates (the pool holds one vehicle per
// template, in this order) and the road layouts. A scene may set them before creation; what it
// leaves empty is read from data/traffic.
class MainTrafficManager : public SingletonComponent<MainTrafficManager> {
public:
    std::vector<engine::Prefab> trafficTemplatesHighGfx;
    std::vector<TrafficSegment> trafficSegmentTypes;

    static inline const std::string kTemplateList = "traffic/templates";
    static inline const std::string kTemplateFolder = "traffic/vehicles/";
    static inline const std::string kSegments = "traffic/segments";

    // The usable authored templates in list order; a bad one is logged and left out.
    static std::vector<VehicleTemplate> LoadTemplates();
    // The usable authored layouts; a bad one is logged and left out.
    static std::vector<TrafficSegment> LoadSegments();
    // Empty when the layout keeps the lane conventions; otherwise what is wrong with it.
    static std::string SegmentProblem(const TrafficSegment& segment);

protected:
    void Init() override;
};

}  // namespace game
