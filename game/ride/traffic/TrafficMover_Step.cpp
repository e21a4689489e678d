/*
 * Runs one traffic vehicle's physics step relative to the bike: it retires the vehicle once out of
 * range, sets its lamps, reports a close pass and, for own-direction traffic, picks speed and
 * lane. FixedUpdate computes dz, the vehicle's z minus the bike's, so positive means ahead.
 * FollowAndBrake must run before the stop lights, which read its brakeVal, and ReactToHorn before
 * TryChangeLane, which uses the window it opens. StartSelector runs beside the steps as a
 * coroutine.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"

// The vehicle's physics step, in its order.
namespace game {

void TrafficMover::FixedUpdate() {
    if (GameStateManager::gameState == GameState::Finished || !isActive || !motorMover) return;
    const float dt = engine::Time::deltaTime();
    const float z = GetPosZ();
    const float bikeZ = motorMover->GetPosZ();
    const float dz = z - bikeZ;

    if (z < bikeZ - deactivationBackDistance || z > bikeZ + deactivationForwardDistance) {
        Deactivate(true);
        return;
    }
    // The rider sees the front of oncoming vehicles and the rear of the others, so each shows that
    // end's lamps. They are set again every step, which would overwrite a flash sequence; the one
    // below starts at noon only.
    if (GameStateManager::timeOfDay != TimeOfDay::Noon) {
        SetHeadlights(isOnOppositeLane);
        SetTailLights(!isOnOppositeLane);
    }
    if (!isOnOppositeLane) BlinkIndicators(dt);
    ReportClosePass(dz);

    if (GameStateManager::timeOfDay == TimeOfDay::Noon && !hasDoneSelector && isOnOppositeLane &&
        motorMover->isOnOppositeLane && motorMover->laneId == laneId && 40 < dz && dz < 74) {
        // Set before the draw inside StartSelector, so a vehicle that draws no pattern does not
        // try again on the next step.
        hasDoneSelector = true;
        StartCoroutine(StartSelector());
    }
    // Oncoming traffic keeps its speed and lane.
    if (isOnOppositeLane) return;

    FollowAndBrake(dt);
    SetStopLights(brakeVal >= 0.01f);
    ReactToHorn(dz);
    if (canChangeLane) TryChangeLane(z);
}

void TrafficMover::BlinkIndicators(float dt) {
    signalBlinkTimer += dt;
    if (signalBlinkTimer <= signalBlinkTime) return;
    signalBlink = !signalBlink;
    SetIndicators(isSignalingLeft && signalBlink, isSignalingRight && signalBlink);
    signalBlinkTimer = 0;
}

void TrafficMover::ReportClosePass(float dz) {
    if (!(dz < -2) || hasGivenOvertakeScore || GameStateManager::motorState != MotorState::Going ||
        !(motorMover->GetSpeedKmh() > GameStateManager::minOvertakeSpeed))
        return;
    const float dx = GetPosX() - motorMover->GetPosX();
    // With frontLength 5, dz must lie between -8.5 and -2; the flag set below keeps later steps in
    // that window from reporting again.
    if (!(std::fabs(dx) < halfWidth + motorHalfWidth + 1) || !(dz + frontLength > -3.5f)) return;
    AudioManager::Instance()->PlayTrafficPass();
    hasGivenOvertakeScore = true;
    if (GameManager* run = GameManager::Instance()) run->CloseCall(dx < 0);
}

void TrafficMover::FollowAndBrake(float dt) {
    float dist = 0, spd = 0;
    bool isInside = false;
    Spawner()->GetFrontVehicleDistanceAndSpeed(trafficIndex, laneId, occupyingLaneId, GetPosZ() + frontLength, dist,
                                               spd, isInside);
    brakeVal = 0;
    throttleVal = 0;
    if (hasBeenHit) {
        // Hazard lights and a hard stop after the bike bumped it.
        isSignalingLeft = isSignalingRight = true;
        brakeVal = 1;
        curSpeed = std::max(0.0f, curSpeed - Kmh(30) * dt);
    }
    float newSpeed;
    if (isInside) {
        newSpeed = std::max(0.0f, spd - Kmh(3));
    } else if (dist < 40) {
        // Braking grows as the gap closes: 0 at 40, 0.65 at 20 and full from about 9.2 down. The
        // floor of 3 km/h under the front vehicle's speed still lets the gap widen.
        brakeVal = std::clamp(1.3f - 0.0325f * dist, 0.0f, 1.0f);
        newSpeed = std::max(0.0f, std::max(spd - Kmh(3), curSpeed - brakeVal * brakePower * dt));
    } else {
        throttleVal = std::min(1.0f, throttleVal + throttleDamping * dt);
        newSpeed = std::min(targetSpeed, curSpeed + throttleVal * throttlePower * dt);
    }
    curSpeed = newSpeed;
}

void TrafficMover::ReactToHorn(float dz) {
    if (!motorMover->isHorning || isOnOppositeLane || hornType == HornType::Truck ||
        trafficState != TrafficState::GoingForward || !(std::fabs(dz) < 50) || laneId != motorMover->laneId)
        return;
    canChangeLane = true;
    // From 0 to 150 ahead, so TryChangeLane can act in this same step; a vehicle behind the bike
    // still fails its check.
    laneChangeMinDistance = 0;
    laneChangeMaxDistance = 150;
}

void TrafficMover::TryChangeLane(float z) {
    const float bikeZ = motorMover->GetPosZ();
    if (!(bikeZ + laneChangeMinDistance < z && z < bikeZ + laneChangeMaxDistance)) return;
    const TrafficSegment* segment = Spawner()->GetTrafficSegment();
    if (!segment) return;
    const std::vector<float>& lanes = LaneListsSwapped() ? segment->oppositeLanes : segment->lanes;
    const int c = static_cast<int>(lanes.size());
    if (c <= 1) return;
    int target;
    if (laneId == c - 1) target = laneId - 1;
    else if (laneId == 0) target = 1;
    else if (c > 2) target = engine::Random::Range(0, 2) == 1 ? laneId + 1 : laneId - 1;
    else return;
    // Catches a laneId that does not fit this segment's list, such as 5 with three lanes, where
    // the target would be 4 or 6.
    if (target < 0 || target >= c) return;
    if (Spawner()->IsLaneAvailableOnPoint(target, false, z)) StartChangingLane(target, lanes[target]);
}

engine::Routine TrafficMover::StartSelector() {
    // Seconds each phase lasts, starting lit; the last phase switches off for good.
    static const std::vector<std::vector<float>> kPatterns = {
        {0.65f}, {0.3f, 0.1f, 0.6f}, {0.3f, 0.1f, 0.3f, 0.1f, 0.6f}, {0.5f, 0.15f, 0.6f}};
    const int r = engine::Random::Range(0, 12);
    // Four of the twelve draws have a pattern, so about one vehicle in three flashes. {0.3, 0.1,
    // 0.6} is lit 0.3 s, dark 0.1 s, lit 0.6 s, then off.
    if (r >= static_cast<int>(kPatterns.size())) co_return;
    bool on = true;
    for (float seconds : kPatterns[r]) {
        SetHeadlights(on);
        co_await engine::WaitForSeconds(seconds);
        // The vehicle may have been retired during the wait; its lamps are then left alone.
        if (!isActive) co_return;
        on = !on;
    }
    SetHeadlights(false);
}

}  // namespace game
