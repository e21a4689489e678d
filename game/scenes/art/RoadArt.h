#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ride/run/RideTypes.h"

namespace game {

// The lanes a road piece is painted for (a traffic road layout) and where its borders stand.
struct RoadLayout {
    std::vector<float> lanes;          // own-direction lane centres (x)
    std::vector<float> oppositeLanes;  // oncoming lane centres (x)
    float laneWidth = 2.96184f;
    float leftBorder = -5.92368f, rightBorder = 5.92368f;  // road edges (x)
    Location location = Location::Highway;
    float length = 200;

    // Borders on the outer edges of the outermost lanes.
    static RoadLayout Around(std::vector<float> lanes, std::vector<float> oppositeLanes, float laneWidth,
                             Location location, float length = 200);
    // The lanes of the traffic's road layout `segmentName` (data traffic/segments); a missing
    // layout is logged and gives the four-lane one-way road.
    static RoadLayout FromSegment(const std::string& segmentName, Location location, float length = 200);
};

// One road piece: asphalt with lane markings, the location's borders, the roadside scenery and an
// "end" marker at its far end, for the two pieces that leapfrog along the ride. The piece starts
// at its origin and runs along +z.
class RoadArt {
public:
    static engine::GameObject* Build(const RoadLayout& layout, engine::Transform* parent, std::string name,
                                     unsigned seed = 1);
    // x of the painted lines: dividers between lanes of one direction (dashed) and the line
    // between the two directions (solid); road edges are not included.
    static std::vector<float> DashedLines(const RoadLayout& layout);
    static std::vector<float> CentreLines(const RoadLayout& layout);
    // Cross streets of a piece (City only): the z of each one's middle, `kCrossingWidth` wide.
    static constexpr float kCrossingWidth = 14;
    static std::vector<float> Crossings(const RoadLayout& layout);
    // Whether the stretch z0 … z1 touches a cross street (with `margin` around it).
    static bool OnCrossing(const RoadLayout& layout, float z0, float z1, float margin = 0);
};

}  // namespace game
