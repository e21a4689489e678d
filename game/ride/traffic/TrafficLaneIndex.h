#pragma once
#include <cstdint>
#include <vector>

#include "game/ride/traffic/TrafficVehicle.h"

namespace game {

class TrafficMover;

// The live vehicles of each side and lane (the lane they drive in and the one they are moving
// into), ordered along the road. Made once per physics step and again only when a vehicle
// joins, leaves or starts changing lane, so a question about one lane costs what is near the
// asked point, not the whole pool. Answers are those of a walk through the pool in its order.
class TrafficLaneIndex {
public:
    // Forgets the index; the next question rebuilds it.
    void Invalidate() { builtAt_ = -1; }
    // Room for a pool of this size in every lane, made while the ride is being built: a road
    // whose traffic is first asked about late in a ride then takes nothing from the heap.
    void Prepare(std::size_t poolSize);

    // As TrafficManager::GetFrontVehicleDistanceAndSpeed.
    void FrontVehicle(const std::vector<TrafficVehicle>& pool, int tIndex, int laneId, int occupyingLaneId,
                      float frontZ, float& dist, float& spd, bool& isInside);
    // As TrafficManager::IsLaneAvailableOnPoint.
    bool LaneFree(const std::vector<TrafficVehicle>& pool, int laneId, bool isOppositeLane, float pointZ);

private:
    struct Slot {
        float z;
        int index;  // in the pool
        const TrafficMover* mover;
    };
    using Lane = std::vector<Slot>;
    void Refresh(const std::vector<TrafficVehicle>& pool);
    const Lane* LaneOf(bool opposite, int lane) const;
    void Put(bool opposite, int lane, const Slot& slot);

    static constexpr std::size_t kLanesReady = 8;  // per side, by Prepare
    std::vector<Lane> lanes_[2];  // same direction, oncoming
    float maxFrontLength_ = 0;
    std::size_t poolSize_ = 0;
    double builtAt_ = -1;  // the fixed time the index holds; −1 none
    const TrafficVehicle* builtFor_ = nullptr;
    std::size_t builtSize_ = 0;
};

}  // namespace game
