#pragma once
#include <string>
#include <vector>

#include "engine/data/JsonUtility.h"

namespace game {

// A road layout. `lanes` are the bike's own-direction lane centres, x rising with the index;
// `oppositeLanes` the oncoming ones, from the centre line outwards (x falling with the index).
struct TrafficSegment {
    std::string segmentName;
    std::vector<float> lanes;
    float laneWidth = 1;
    bool hasOppositeLanes = false;
    std::vector<float> oppositeLanes;
};
ENGINE_JSON_RECORD(TrafficSegment, segmentName, lanes, laneWidth, hasOppositeLanes, oppositeLanes)

}  // namespace game
