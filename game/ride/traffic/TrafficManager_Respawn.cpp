#include <cmath>
#include <limits>

#include "game/ride/run/Globals.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"

namespace game {

namespace {
// The road a reset bike needs: out of reach of anything just behind it, and room ahead to pick
// up speed from 20 km/h before it meets the next vehicle.
constexpr float kRoomBehind = 15;
constexpr float kRoomAhead = 80;
}  // namespace

float TrafficManager::ClearRespawnLane(float z, float preferredX) {
    const TrafficSegment* layout = GetTrafficSegment();
    if (!layout) return preferredX;
    const bool swapped = Globals::driveOnLeft && layout->hasOppositeLanes;
    const std::vector<float>& lanes = swapped ? layout->oppositeLanes : layout->lanes;
    if (lanes.empty()) return preferredX;

    // Free road ahead in each lane of the bike's own direction; negative when a vehicle is alongside.
    auto inLane = [](const TrafficMover& m, int lane) { return m.laneId == lane || m.occupyingLaneId == lane; };
    std::vector<float> room(lanes.size(), std::numeric_limits<float>::max());
    for (const TrafficVehicle& v : trafficVehicles) {
        const TrafficMover& m = *v.trafficMover;
        if (!m.isActive || m.isOnOppositeLane || m.GetPosZ() + m.frontLength < z - kRoomBehind) continue;
        for (size_t lane = 0; lane < lanes.size(); ++lane)
            if (inLane(m, static_cast<int>(lane))) room[lane] = std::min(room[lane], m.GetPosZ() - m.frontLength - z);
    }
    // The clear lane nearest the usual spot; with none clear, the one with most room.
    size_t best = 0;
    auto better = [&](size_t a, size_t b) {
        const bool clearA = room[a] >= kRoomAhead, clearB = room[b] >= kRoomAhead;
        if (clearA != clearB) return clearA;
        if (!clearA) return room[a] > room[b];
        return std::fabs(lanes[a] - preferredX) < std::fabs(lanes[b] - preferredX);
    };
    for (size_t lane = 1; lane < lanes.size(); ++lane)
        if (better(lane, best)) best = lane;

    // Whatever still stands in that stretch of the lane leaves the road.
    for (TrafficVehicle& v : trafficVehicles) {
        TrafficMover& m = *v.trafficMover;
        if (!m.isActive || m.isOnOppositeLane || !inLane(m, static_cast<int>(best))) continue;
        if (m.GetPosZ() + m.frontLength > z - kRoomBehind && m.GetPosZ() - m.frontLength < z + kRoomAhead)
            m.Deactivate(true);
    }
    return lanes[best];
}

}  // namespace game
