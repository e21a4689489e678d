/*
 * Answers lane questions through the lane index, which may refresh itself even inside these const
 * methods because it is mutable, and finds a parked vehicle for the spawner.
 */
#include "engine/core/Random.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"

namespace game {

bool TrafficManager::IsLaneAvailableOnPoint(int laneId, bool isOppositeLane, float pointZ) const {
    return lanes_.LaneFree(trafficVehicles, laneId, isOppositeLane, pointZ);
}

void TrafficManager::GetFrontVehicleDistanceAndSpeed(int tIndex, int laneId, int occupyingLaneId, float frontZ,
                                                     float& dist, float& spd, bool& isInside) const {
    lanes_.FrontVehicle(trafficVehicles, tIndex, laneId, occupyingLaneId, frontZ, dist, spd, isInside);
}

TrafficVehicle* TrafficManager::GetRandomInactiveCar() {
    const int n = static_cast<int>(trafficVehicles.size());
    const int r = engine::Random::Range(0, n);
    // n − 1 candidates: the vehicle just before the drawn one is never examined.
    for (int i = 0; i < n - 1; ++i) {
        // With n = 5 and r = 2 this looks at 2, 3, 4 and 0. A pool of one or none gives null.
        TrafficVehicle& v = trafficVehicles[(r + i) % n];
        if (!v.trafficMover->isActive) return &v;
    }
    return nullptr;
}

}  // namespace game
