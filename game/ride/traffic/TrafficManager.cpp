/*
 * Builds a fixed pool of parked vehicles when the ride starts and puts them on the road ahead of
 * the bike as physics steps pass. Start works out the count limits from layout, bike and mode,
 * fills the pool and, if needed, runs the warm-up; FixedUpdate waits for that warm-up, fills the
 * road once and then adds vehicles one at a time. SpawnAt picks a parked vehicle, a side and a
 * free lane, and hands over to the mover's Activate, which raises activeTrafficVehicleCount. That
 * count, measured against a slowly rising target, decides whether more traffic is added.
 */
#include "game/ride/traffic/TrafficManager.h"

#include <algorithm>

#include "engine/core/Collider.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/traffic/MainTrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"

namespace game {

void TrafficManager::SetTrafficSegment(const std::string& name) {
    for (const TrafficSegment& s : MainTrafficManager::Instance()->trafficSegmentTypes)
        if (s.segmentName == name) {
            // Stored by value, so the active layout does not depend on the list it was found in.
            activeTrafficSegment = s;
            return;
        }
    engine::Debug::LogWarning("road layout '" + name + "' unknown; the active layout stays");
}

// Null until a layout is chosen. The pointer leads into the member itself, so a later
// SetTrafficSegment changes what it shows.
const TrafficSegment* TrafficManager::GetTrafficSegment() const {
    return activeTrafficSegment ? &*activeTrafficSegment : nullptr;
}

void TrafficManager::Start() {
    engine::GameObject* bike = engine::GameObject::FindWithTag("Motor");
    motorMover = bike ? bike->GetComponent<MotorMover>() : nullptr;
    if (!motorMover || !activeTrafficSegment) {
        engine::Debug::LogError(motorMover ? "traffic: no road layout chosen; no traffic this ride"
                                           : "traffic: no bike tagged \"Motor\"; no traffic this ride");
        // A null motorMover is the off switch: FixedUpdate returns at once when it finds one,
        // which also covers a missing layout.
        motorMover = nullptr;
        return;
    }
    randChangeLaneCount = engine::Random::Range(8, 15);
    // The order matters: the bounds need the bike and the layout, the first target is the lower
    // bound, and BuildPool sizes the pool by the bounds.
    SetTrafficBounds();
    targetTrafficVehicleCount = minNumberOfTrafficVehicles;
    BuildPool();
    // Starting with a full interval makes the first check due on the first running step.
    elapsedRespawnTime = trafficRespawnTime;
    if (!GameStateManager::trafficWarmedUp) StartCoroutine(WarmUpTraffic());
}

// Two lanes each way give 12 and 4; a 180 km/h bike adds 2 to both, making 14 and 6; Endless then
// makes them 21 and 9.
void TrafficManager::SetTrafficBounds() {
    const TrafficSegment& s = *activeTrafficSegment;
    const int n = static_cast<int>(s.lanes.size());
    if (s.hasOppositeLanes) {
        const int all = n + static_cast<int>(s.oppositeLanes.size());
        maxNumberOfTrafficVehicles = 3 * all;
        minNumberOfTrafficVehicles = all;
    } else {
        maxNumberOfTrafficVehicles = 3 * n;
        minNumberOfTrafficVehicles = n + 3;
    }
    // Slow bikes meet more traffic, the fastest a little less.
    const float v = motorMover->maxSpeed * GameStateManager::msToKmhFactor;
    const int speedClass = v < 150 ? 3 : v < 200 ? 2 : v < 250 ? 1 : v > 299 ? -1 : 0;
    maxNumberOfTrafficVehicles += speedClass;
    minNumberOfTrafficVehicles += speedClass;
    const GameMode mode = GameStateManager::gameMode;
    // Endless and Time Trial are the busy roads; Relax is the light one.
    if (mode == GameMode::Endless || mode == GameMode::TimeTrial) {
        // One and a half times in whole numbers, halves rounded up: 5 becomes (15 + 1) / 2 = 8.
        maxNumberOfTrafficVehicles = (maxNumberOfTrafficVehicles * 3 + 1) / 2;
        minNumberOfTrafficVehicles = (minNumberOfTrafficVehicles * 3 + 1) / 2;
    }
    // Replaces the figures worked out above. With both bounds equal the target never moves; a
    // density below 6 gives no traffic.
    if (mode == GameMode::Relax)
        maxNumberOfTrafficVehicles = minNumberOfTrafficVehicles = GameStateManager::trafficDensityForRelaxMode / 6;
}

// Every template once; on the busy roads again in the same order until the busiest target fits.
void TrafficManager::BuildPool() {
    const std::vector<engine::Prefab>& templates = MainTrafficManager::Instance()->trafficTemplatesHighGfx;
    const GameMode mode = GameStateManager::gameMode;
    const bool busy = mode == GameMode::Endless || mode == GameMode::TimeTrial;
    // Zero stops the loop after one pass. With 8 templates and 21 wanted, three whole passes make
    // 24.
    const int wanted = busy ? std::max(maxNumberOfTrafficVehicles, minNumberOfTrafficVehicles) : 0;
    std::size_t before = 0;
    do {
        // A pass that adds nothing ends the loop, so an empty list or templates that all fail
        // cannot keep it running for ever.
        before = trafficVehicles.size();
        for (const engine::Prefab& prefab : templates) AddToPool(prefab);
    } while (trafficVehicles.size() > before && static_cast<int>(trafficVehicles.size()) < wanted);
    lanes_.Prepare(trafficVehicles.size());
}

// The returned pointer leads into trafficVehicles and holds only until the next vehicle is added,
// since growth may move the list.
TrafficVehicle* TrafficManager::AddToPool(const engine::Prefab& prefab) {
    engine::GameObject* obj = prefab.Instantiate(transform());
    TrafficMover* mover = obj ? obj->GetComponent<TrafficMover>() : nullptr;
    if (!mover) {
        engine::Debug::LogWarning("traffic template '" + prefab.name() + "' has no vehicle behaviour; skipped");
        if (obj) engine::GameObject::Destroy(obj);
        return nullptr;
    }
    mover->isOnOppositeLane = false;
    mover->laneId = 0;
    mover->occupyingLaneId = -1;
    // Taken before the push, so it equals the vehicle's place in the pool.
    mover->trafficIndex = static_cast<int>(trafficVehicles.size());
    mover->SetMotor(motorMover);
    // False because the vehicle was never counted as active; true would push the count below zero.
    mover->Deactivate(false);
    trafficVehicles.push_back({obj, obj->transform(), obj->GetComponent<engine::Collider>(), mover});
    return &trafficVehicles.back();
}

engine::Routine TrafficManager::WarmUpTraffic() {
    // Each vehicle is shown once, out of sight above the road, before the ride needs it.
    // The pool as it stands now, by index and read again after each wait: the list may grow
    // (and move) while this waits.
    const std::size_t pooled = trafficVehicles.size();
    for (std::size_t i = 0; i < pooled && i < trafficVehicles.size(); ++i) {
        trafficVehicles[i].trans->SetLocalPosition({0, 100, 100});
        // Shown directly and not through Activate, so isActive and the active count stay
        // untouched; hence the false passed to Deactivate below.
        trafficVehicles[i].obj->SetActive(true);
        co_await engine::WaitForSeconds(0.0005f);
        trafficVehicles[i].trafficMover->Deactivate(false);
    }
    // Opens the gate in FixedUpdate, so no vehicle is spawned while the loop above is still
    // showing and parking them. A later Start that finds it set skips the warm-up.
    GameStateManager::trafficWarmedUp = true;
}

void TrafficManager::FixedUpdate() {
    if (!motorMover || GameStateManager::gameState == GameState::Finished || !GameStateManager::trafficWarmedUp)
        return;
    const float dt = engine::Time::deltaTime();
    if (!filled_) {
        filled_ = true;
        FillRoadAhead();
    }
    CalculateTargetTrafficVehicleCount(dt);
    if (forceRespawn) {
        CheckForRespawn();
        return;
    }
    elapsedRespawnTime += dt;
    if (elapsedRespawnTime > trafficRespawnTime) {
        CheckForRespawn();
        elapsedRespawnTime = 0;
        // Each timed check shortens the wait: from 1 s it goes to 0.8, 0.6 and so on. Once it
        // reaches zero, forceRespawn makes every step a check.
        trafficRespawnTime -= 0.2f;
    }
    if (trafficRespawnTime <= 0) forceRespawn = true;
}

void TrafficManager::CalculateTargetTrafficVehicleCount(float dt) {
    elapsedTargetTrafficCountChangeTime += dt;
    if (elapsedTargetTrafficCountChangeTime <= targetTrafficCountChangeTime) return;
    targetTrafficVehicleCount += 1;
    // Past the upper bound the target drops back to the lower one. Vehicles already out stay;
    // spawning just pauses until enough have left.
    if (targetTrafficVehicleCount > maxNumberOfTrafficVehicles) targetTrafficVehicleCount = minNumberOfTrafficVehicles;
    elapsedTargetTrafficCountChangeTime = 0;
}

void TrafficManager::CheckForRespawn() {
    if (activeTrafficVehicleCount >= targetTrafficVehicleCount) return;
    SpawnAt(motorMover->GetPosZ() + trafficRespawnDistance);
}

// The road ahead starts with traffic on it, spread from just ahead of the bike to where
// vehicles appear later, instead of one vehicle every few seconds from far away.
void TrafficManager::FillRoadAhead() {
    const float bikeZ = motorMover->GetPosZ();
    const int count = targetTrafficVehicleCount;
    for (int i = 0; i < count && activeTrafficVehicleCount < targetTrafficVehicleCount; ++i) {
        // Each vehicle gets its own slice of the stretch and a random place in its middle part.
        // With a count of 5 and the default distances, the first lands about 68 to 90 m ahead, and
        // neighbours stay at least 15 m apart. A zero count never reaches the division.
        const float share = (static_cast<float>(i) + engine::Random::Range(0.2f, 0.8f)) / static_cast<float>(count);
        SpawnAt(bikeZ + kFillFrom + (trafficRespawnDistance - kFillFrom) * share);
    }
}

void TrafficManager::SpawnAt(float z) {
    TrafficVehicle* vehicle = GetRandomInactiveCar();
    if (!vehicle) return;
    const TrafficSegment& s = *activeTrafficSegment;
    const bool oncoming = s.hasOppositeLanes && ChooseOncoming();
    const bool swapped = s.hasOppositeLanes && Globals::driveOnLeft;
    // Left-hand driving on a two-way road exchanges the two lists, so oncoming traffic then takes
    // its x from the ordinary one.
    const std::vector<float>& list = (oncoming != swapped) ? s.oppositeLanes : s.lanes;

    const int c = static_cast<int>(list.size());
    const int r = engine::Random::Range(0, c);
    int lane = -1;
    // Tries each lane once from a random start: with 3 lanes and r = 2 the order is 2, 0, 1. An
    // empty list leaves lane at −1 and nothing is spawned.
    for (int i = 0; i < c && lane < 0; ++i)
        if (IsLaneAvailableOnPoint((r + i) % c, oncoming, z)) lane = (r + i) % c;
    if (lane < 0) return;

    // Asked only for same-direction vehicles that have found a lane, so others do not advance the
    // counter.
    const bool mayChangeLane = !oncoming && NextMayChangeLane();
    vehicle->trafficMover->Activate(lane, oncoming, {list[lane], 0, z}, mayChangeLane);
}

bool TrafficManager::ChooseOncoming() const {
    int same = 0, oncoming = 0;
    for (const TrafficVehicle& v : trafficVehicles)
        if (v.trafficMover->isActive) (v.trafficMover->isOnOppositeLane ? oncoming : same) += 1;
    // A thin oncoming side is topped up first; otherwise a fair coin.
    return 3 * oncoming < same || engine::Random::Range(0, 2) == 0;
}

// With a drawn count of 8, seven calls answer false and the eighth true; then a new count is
// drawn.
bool TrafficManager::NextMayChangeLane() {
    curChangeLaneNo += 1;
    if (curChangeLaneNo < randChangeLaneCount) return false;
    randChangeLaneCount = engine::Random::Range(8, 15);
    curChangeLaneNo = 0;
    return true;
}

}  // namespace game
