/*
 * Moves one pooled vehicle along the road and handles its entry, exit and lane changes. Activate
 * resets the state left from the last use, places the vehicle and counts it with the spawner;
 * Deactivate parks it again. StartChangingLane sets a target lane that Update steers towards frame
 * by frame until FinishLaneChange makes it the vehicle's own. Joining, leaving and starting a lane
 * change each mark the spawner's lane index stale.
 */
#include "game/ride/traffic/TrafficMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/progress/PlayerDataPref.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/world/WeatherManager.h"

namespace game {

namespace {
constexpr float kParkedZ = -5000;
constexpr float kRadToDeg = 57.29578f;

// Null when the template lacks the child. Switch skips null lights, so a template may leave out
// any of them.
engine::GameObject* Child(engine::Transform* root, const char* name) {
    engine::Transform* t = root->Find(name);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void TrafficMover::Awake() {
    trans = transform();
    laneId = 0;
    trafficIndex = 0;
    isActive = isOnOppositeLane = canChangeLane = false;
    hasGivenOvertakeScore = hasDoneSelector = hasBeenHit = false;
    isSignalingLeft = isSignalingRight = signalBlink = false;
    occupyingLaneId = -1;
    occupyingLaneX = 0;
    signalBlinkTime = 0.3f;
    oneOverWheelRadius_ = 1 / wheelRadiusForHighGfx;
    brakePower = Kmh(150);
    targetSpeed = curSpeed = Kmh(50);
    // Read once: a changed quality setting takes effect at the next start-up.
    spinWheels_ = PlayerDataPref::GameGraphicSetting() == static_cast<int>(GraphicsQuality::High);

    if (engine::GameObject* high = Child(trans, "shadowHigh")) high->SetActive(true);
    if (engine::GameObject* shadow = Child(trans, "shadow")) {
        shadow->SetActive(false);
        shadowTrans = shadow->transform();
        const engine::Vector3 p = shadowTrans->localPosition();
        // Kept without sign, because PlaceShadow picks the signs anew from the sun's side and the
        // driving direction.
        absShadowX = std::fabs(p.x);
        shadowY = p.y;
        absShadowZ = std::fabs(p.z);
        absScaleX = shadowTrans->localScale().x;
    }

    stop_ = {Child(trans, "stop_left"), Child(trans, "stop_right")};
    stopMiddle_ = Child(trans, "stop_middle");
    head_ = {Child(trans, "shortlight_left"), Child(trans, "shortlight_right")};
    tail_ = {Child(trans, "backlight_left"), Child(trans, "backlight_right")};
    signal_ = {Child(trans, "signal_left"), Child(trans, "signal_right")};
    // Must follow the lookups above; before them the light pointers are null and nothing would be
    // switched off.
    SetStopLights(false);
    SetHeadlights(false);
    SetTailLights(false);
    SetIndicators(false, false);
}

void TrafficMover::SetMotor(MotorMover* mm) {
    motorMover = mm;
    motorHalfWidth = mm ? mm->halfWidth : 0;
}

float TrafficMover::GetPosX() const { return trans->localPosition().x; }
float TrafficMover::GetPosZ() const { return trans->localPosition().z; }

float TrafficMover::Kmh(float kmh) { return kmh * GameStateManager::oneOverMsToKmhFactor; }

TrafficManager* TrafficMover::Spawner() const { return TrafficManager::Instance(); }

// Lane changes take x to rise with the lane id, or to fall when this is true. It has to agree with
// the list SpawnAt chose, or a vehicle would steer the wrong way.
bool TrafficMover::LaneListsSwapped() {
    return Globals::driveOnLeft && GameStateManager::difficultyMode == DifficultyMode::TwoWay;
}

// Expects a parked vehicle: the active count rises on each call, so a second one without
// Deactivate(true) between would count it twice.
void TrafficMover::Activate(int idLane, bool isOppositeLane, engine::Vector3 pos, bool canChange) {
    occupyingLaneId = -1;
    occupyingLaneX = 0;
    laneId = idLane;
    isOnOppositeLane = isOppositeLane;
    canChangeLane = canChange;
    signalBlinkTime = engine::Random::Range(0.25f, 0.45f);
    if (canChange) {
        laneChangeMinDistance = 20;
        // Drawn per vehicle, so drivers differ in how far off they consider a change.
        laneChangeMaxDistance = engine::Random::Range(60.0f, 150.0f);
    }
    trafficState = TrafficState::GoingForward;
    throttleVal = brakeVal = 0;
    hasGivenOvertakeScore = hasDoneSelector = hasBeenHit = false;
    isSignalingLeft = isSignalingRight = signalBlink = false;
    signalBlinkTimer = 0;
    trans->SetLocalPosition(pos);

    const bool night = GameStateManager::timeOfDay != TimeOfDay::Noon;
    if (isOnOppositeLane) {
        trans->SetLocalRotation(engine::Quaternion::Euler({0, 180, 0}));
        targetSpeed = curSpeed = Kmh(50);
        SetHeadlights(night);
        SetTailLights(false);
    } else {
        trans->SetLocalRotation(engine::Quaternion::Identity());
        const float top = motorMover ? motorMover->maxSpeed : 0;
        // Between a fifth and half of the bike's top speed, in whole units: a top of 50 draws from
        // 10 to 25. Oncoming vehicles get a fixed 50 km/h instead.
        targetSpeed = curSpeed = static_cast<float>(engine::Random::Range(static_cast<int>(std::floor(0.2f * top)),
                                                                         static_cast<int>(std::floor(0.5f * top))));
        SetHeadlights(false);
        SetTailLights(night);
    }
    SetStopLights(false);
    SetIndicators(false, false);
    // Reads isOnOppositeLane, so it has to come after the direction is set.
    PlaceShadow(WeatherManager::Instance()->GetActiveWeather().sunOrientation == SunOrientation::Right);

    gameObject()->SetActive(true);
    isActive = true;
    Spawner()->activeTrafficVehicleCount += 1;
    Spawner()->InvalidateLanes();
}

// Pass true only for a vehicle that Activate has counted; pool building and warm-up pass false.
void TrafficMover::Deactivate(bool decreaseVehicleCount) {
    trans->SetLocalPosition({0, 0, kParkedZ});
    gameObject()->SetActive(false);
    isActive = false;
    if (decreaseVehicleCount) Spawner()->activeTrafficVehicleCount -= 1;
    LanesChanged();
}

void TrafficMover::LanesChanged() {
    // Only a spawner already in use can hold an index; none is made for this.
    if (!TrafficManager::IsDestroyed()) Spawner()->InvalidateLanes();
}

void TrafficMover::PlaceShadow(bool sunOnRight) {
    if (!shadowTrans) return;
    float x = sunOnRight ? -absShadowX : absShadowX;
    float scaleX = sunOnRight ? absScaleX : -absScaleX;
    // An oncoming vehicle is turned by 180 degrees, which reverses its local x and z. Flipping the
    // signs keeps the shadow on the same side in the world: local +0.5 on a turned vehicle falls
    // where −0.5 does on an unturned one.
    if (isOnOppositeLane) {
        x = -x;
        scaleX = -scaleX;
    }
    shadowTrans->SetLocalPosition({x, shadowY, isOnOppositeLane ? absShadowZ : -absShadowZ});
    const engine::Vector3 s = shadowTrans->localScale();
    shadowTrans->SetLocalScale({scaleX, s.y, 1});
}

void TrafficMover::Update() {
    // Traffic halts only when the ride is over and the bike has crashed; after any other finish it
    // drives on.
    if (GameStateManager::gameState == GameState::Finished && motorMover && motorMover->isCrashed) return;
    const float dt = engine::Time::deltaTime();
    engine::Vector3 p = trans->localPosition();
    p.z += (isOnOppositeLane ? -curSpeed : curSpeed) * dt;
    if (trafficState == TrafficState::ChangingLane) {
        bool towardsPlus = occupyingLaneId > laneId;
        if (LaneListsSwapped()) towardsPlus = !towardsPlus;
        p.x += (towardsPlus ? laneChangeSpeed : -laneChangeSpeed) * dt;
        // The comparison follows the direction of travel, so a step that overshoots still counts
        // as arrival. A target equal to the current lane ends the change at once.
        const bool arrived = towardsPlus ? p.x >= occupyingLaneX : p.x <= occupyingLaneX;
        if (arrived || occupyingLaneId == laneId) FinishLaneChange(p);
    }
    // Written after FinishLaneChange, which corrects p; any earlier and the snap to the lane's x
    // would be lost.
    trans->SetLocalPosition(p);
    if (spinWheels_) {
        // Distance over radius gives radians: 0.28 m on a 0.35 m wheel is 0.8, about 46 degrees.
        const float degrees = dt * curSpeed * oneOverWheelRadius_ * kRadToDeg;
        for (engine::Transform* wheel : wheelsForHighGfx) wheel->Rotate({degrees, 0, 0});
    }
}

void TrafficMover::FinishLaneChange(engine::Vector3& p) {
    p.x = occupyingLaneX;
    p.y = 0;
    trafficState = TrafficState::GoingForward;
    // Has to be read before occupyingLaneId is cleared; −1 again means the vehicle holds one lane
    // only.
    laneId = occupyingLaneId;
    occupyingLaneId = -1;
    isSignalingLeft = isSignalingRight = false;
    SetIndicators(false, false);
}

void TrafficMover::StartChangingLane(int targetLaneId, float targetX) {
    occupyingLaneX = targetX;
    occupyingLaneId = targetLaneId;
    // Spends the permission given by Activate, so one activation brings one lane change.
    canChangeLane = false;
    trafficState = TrafficState::ChangingLane;
    // Sideways speed grows slightly with road speed: at 50 it is 0.15 + 0.53 = 0.68, and it stops
    // at 1.2.
    laneChangeSpeed = std::clamp(curSpeed * 0.003f + 0.53f, 0.5f, 1.2f);
    // Called once occupyingLaneId is set: from here the vehicle stands in both lanes, and the
    // index must list it in each.
    LanesChanged();
    // laneId is still the old lane here, so the comparison gives the side to signal. Only the flag
    // is set; the lights are not touched.
    bool right = targetLaneId > laneId;
    if (LaneListsSwapped()) right = !right;
    (right ? isSignalingRight : isSignalingLeft) = true;
}

}  // namespace game
