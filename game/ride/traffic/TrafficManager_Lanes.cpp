#include "engine/core/Random.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"

namespace game {

bool TrafficManager::IsLaneAvailableOnPoint(int laneId, bool isOppositeLane, float pointZ) const {
    for (const TrafficVehicle& v : trafficVehicles) {
        const TrafficMover& m = *v.trafficMover;
        if (!m.isActive || m.isOnOppositeLane != isOppositeLane) continue;
        if (m.laneId != laneId && m.occupyingLaneId != laneId) continue;
        const float z = m.GetPosZ();
        const float reach = m.frontLength + 30;
        if (z - reach < pointZ && pointZ < z + reach) return false;
    }
    return true;
}

void TrafficManager::GetFrontVehicleDistanceAndSpeed(int tIndex, int laneId, int occupyingLaneId, float frontZ,
                                                     float& dist, float& spd, bool& isInside) const {
    dist = 999999;
    spd = 999999;
    isInside = false;
    for (const TrafficVehicle& v : trafficVehicles) {
        const TrafficMover& m = *v.trafficMover;
        if (m.trafficIndex == tIndex || !m.isActive || m.isOnOppositeLane) continue;
        const bool sharesLane = m.laneId == laneId || m.occupyingLaneId == laneId ||
                                (occupyingLaneId >= 0 &&
                                 (m.laneId == occupyingLaneId || m.occupyingLaneId == occupyingLaneId));
        if (!sharesLane) continue;
        const float z = m.GetPosZ();
        const float rear = z - m.frontLength;
        const float front = z + m.frontLength;
        if (rear < frontZ && frontZ < front) {
            isInside = true;
            spd = m.curSpeed;
            dist = 0;
            return;
        }
        if (rear >= frontZ && rear - frontZ < dist) {
            dist = rear - frontZ;
            spd = m.curSpeed;
        }
    }
}

TrafficVehicle* TrafficManager::GetRandomInactiveCar() {
    const int n = static_cast<int>(trafficVehicles.size());
    const int r = engine::Random::Range(0, n);
    // n − 1 candidates: the vehicle just before the drawn one is never examined.
    for (int i = 0; i < n - 1; ++i) {
        TrafficVehicle& v = trafficVehicles[(r + i) % n];
        if (!v.trafficMover->isActive) return &v;
    }
    return nullptr;
}

}  // namespace game
