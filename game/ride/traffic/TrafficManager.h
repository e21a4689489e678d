#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/common/SingleComponent.h"
#include "game/ride/traffic/TrafficLaneIndex.h"
#include "game/ride/traffic/TrafficSegment.h"
#include "game/ride/traffic/TrafficVehicle.h"

namespace game {

class MotorMover;

// The riding scene's traffic spawner: builds the pool once, then every physics step keeps the
// road ahead of the bike filled towards a target count that thickens over the ride.
class TrafficManager : public SingleComponent<TrafficManager> {
public:
    bool forceRespawn = false;
    float trafficRespawnTime = 1;  // the road is filled at the start; checks soon come every step
    float trafficRespawnDistance = 250;
    float targetTrafficCountChangeTime = 20;
    std::optional<TrafficSegment> activeTrafficSegment;
    std::vector<TrafficVehicle> trafficVehicles;
    int activeTrafficVehicleCount = 0;
    int targetTrafficVehicleCount = 0;
    int maxNumberOfTrafficVehicles = 15;
    int minNumberOfTrafficVehicles = 5;
    float elapsedRespawnTime = 0;
    float elapsedTargetTrafficCountChangeTime = 0;
    int randChangeLaneCount = 10;
    int curChangeLaneNo = 0;
    MotorMover* motorMover = nullptr;

    void Start() override;
    void FixedUpdate() override;

    // Makes the first layout of that name active; an unknown name leaves the active one.
    void SetTrafficSegment(const std::string& name);
    const TrafficSegment* GetTrafficSegment() const;

    bool IsLaneAvailableOnPoint(int laneId, bool isOppositeLane, float pointZ) const;
    void GetFrontVehicleDistanceAndSpeed(int tIndex, int laneId, int occupyingLaneId, float frontZ, float& dist,
                                         float& spd, bool& isInside) const;
    // The x of the lane of the bike's direction a reset at `z` puts the bike in: a clear one, the
    // nearest to `preferredX`, or else the roomiest with its vehicles near `z` taken off the road.
    float ClearRespawnLane(float z, float preferredX);
    // Null when none of the examined vehicles is in the pool.
    TrafficVehicle* GetRandomInactiveCar();
    void CheckForRespawn();
    // The first step of the ride puts its target of vehicles on the road ahead at once.
    void FillRoadAhead();
    static constexpr float kFillFrom = 60;  // metres ahead of the bike, where the filled road begins
    void CalculateTargetTrafficVehicleCount(float dt);
    // One more parked vehicle of this template in the pool (the pool is built from the authored
    // templates at start); null when the template has no vehicle behaviour.
    TrafficVehicle* AddToPool(const engine::Prefab& prefab);
    // A vehicle joined or left the road or started changing lane: the lane index is stale.
    void InvalidateLanes() { lanes_.Invalidate(); }

private:
    void SetTrafficBounds();
    void BuildPool();
    engine::Routine WarmUpTraffic();
    bool ChooseOncoming() const;
    bool NextMayChangeLane();
    void SpawnAt(float z);
    bool filled_ = false;

    mutable TrafficLaneIndex lanes_;
};

}  // namespace game
