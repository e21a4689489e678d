#pragma once
#include <cstdint>
#include <vector>

#include "game/ride/traffic/TrafficVehicle.h"

namespace game {

class TrafficMover;

// The live vehicles of each side and lane (the lane they drive in and the one they are moving
// into), ordered along the road. Made anew when a vehicle joins, leaves or starts changing lane;
// from one physics step to the next only put back in order, so a question about one lane costs
// what is near the asked point, not the whole pool. Answers are those of a walk through the pool
// in its order.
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
    // What a question reads of a vehicle, kept with its place so a walk along a lane stays in the
    // lane's memory; the speed is read from the vehicle that answers.
    struct Slot {
        float z;
        float frontLength;
        int index;  // in the pool
        int trafficIndex;
        const TrafficMover* mover;
        int laneId, occupyingLaneId;  // the mover's, when it was put here
    };
    using Lane = std::vector<Slot>;
    void Refresh(const std::vector<TrafficVehicle>& pool);
    // The last step's lanes with each vehicle's new place, put back in order; false when a
    // vehicle left, turned or changed lane since (the index is then made anew).
    bool Reorder();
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
