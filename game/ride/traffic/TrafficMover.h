#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/ride/traffic/TrafficTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MotorMover;
class TrafficManager;
struct TrafficSegment;

// One pooled traffic vehicle: drives its lane, follows and brakes, changes lane, reacts to the
// horn and to a bump, reports the bike's close pass, and returns itself to the pool when far away.
class TrafficMover : public engine::Component {
public:
    // Authored per template.
    float halfWidth = 1.5f;
    float frontLength = 5;
    float wheelRadiusForHighGfx = 1;
    std::vector<engine::Transform*> wheelsForHighGfx;
    HornType hornType = HornType::Car;

    // Fixed tuning; speeds in the ride's internal unit.
    float deactivationBackDistance = 50;
    float deactivationForwardDistance = 450;
    float brakePower = 0;
    float throttleDamping = 10;
    float throttlePower = 16;
    float laneChangeMinDistance = 20;
    float laneChangeMaxDistance = 120;
    float laneChangeSpeed = 0.8f;
    float signalBlinkTime = 0.3f;
    float targetSpeed = 0;
    float curSpeed = 0;

    // Run-time state.
    int trafficIndex = 0;
    bool isActive = false;
    bool isOnOppositeLane = false;
    int laneId = 0;
    int occupyingLaneId = -1;
    float occupyingLaneX = 0;
    bool canChangeLane = false;
    TrafficState trafficState = TrafficState::GoingForward;
    bool hasGivenOvertakeScore = false;
    bool hasDoneSelector = false;
    bool hasBeenHit = false;
    float brakeVal = 0;
    float throttleVal = 0;
    float motorHalfWidth = 0;
    bool isSignalingLeft = false;
    bool isSignalingRight = false;
    bool signalBlink = false;
    float signalBlinkTimer = 0;
    MotorMover* motorMover = nullptr;
    engine::Transform* trans = nullptr;
    engine::Transform* shadowTrans = nullptr;
    float absShadowX = 0;
    float shadowY = 0;
    float absShadowZ = 0;
    float absScaleX = 1;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void SetMotor(MotorMover* mm);
    void Activate(int idLane, bool isOppositeLane, engine::Vector3 pos, bool canChange);
    void Deactivate(bool decreaseVehicleCount);
    float GetPosX() const;
    float GetPosZ() const;
    void StartChangingLane(int targetLaneId, float targetX);

private:
    struct LightPair {
        engine::GameObject* left = nullptr;
        engine::GameObject* right = nullptr;
    };

    void FollowAndBrake(float dt);
    void ReactToHorn(float dz);
    void TryChangeLane(float z);
    void BlinkIndicators(float dt);
    void ReportClosePass(float dz);
    void FinishLaneChange(engine::Vector3& p);
    void PlaceShadow(bool sunOnRight);
    engine::Routine StartSelector();

    void SetHeadlights(bool on);
    void SetTailLights(bool on);
    void SetStopLights(bool on);
    void SetIndicators(bool left, bool right);
    static void Switch(engine::GameObject* light, bool on);

    // Same-direction lanes come from the oncoming list with left-hand traffic on a two-way road.
    static bool LaneListsSwapped();
    // A km/h figure in the ride's internal speed unit.
    static float Kmh(float kmh);
    TrafficManager* Spawner() const;
    void LanesChanged();

    LightPair stop_, head_, tail_, signal_;
    engine::GameObject* stopMiddle_ = nullptr;
    float oneOverWheelRadius_ = 1;
    bool spinWheels_ = false;
};

}  // namespace game
