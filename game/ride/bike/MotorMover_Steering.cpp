// Steering, lanes and lean: the tilt sets a lean target, the lean eases toward it, and both the
// sideways speed and the roll follow the lean.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/world/MapLoop.h"

namespace game {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

float MotorMover::GetHorizontal() const { return InputController::Instance()->tilt; }

void MotorMover::HandleSteering(float dt) {
    const float tilt = InputController::Instance()->tilt;
    const float v = curSpeed;
    const float target = (handling * 0.002f + ((v - 15) * 0.1f + 10)) * tilt * (IsWheeling() ? 1.8f : 1.0f);
    curMotorRotation += (target - curMotorRotation) * Clamp01(motorRotationDamping * dt);
    // Right after rubbing a vehicle the bike may not lean back into it.
    if (hasHitVehicle) {
        if (vehicleHitLocation == HitLocation::Left) curMotorRotation = std::min(curMotorRotation, 0.0f);
        else if (vehicleHitLocation == HitLocation::Right) curMotorRotation = std::max(curMotorRotation, 0.0f);
    }

    curStrafe = curMotorRotation * 0.8f * dt;
    engine::Vector3 p = transform()->position();
    p.x += curStrafe;
    p.z += v * dt;
    const MapLoop* road = MapLoop::Instance();
    p.x = std::clamp(p.x, road->TerrainLeftBorder() - 1, road->TerrainRightBorder() + 1);
    transform()->SetPosition(p);
    lastLocalPos = transform()->localPosition();
}

void MotorMover::HandleLeanAngles() {
    transform()->SetEulerAngles({-curWheelieValue, 0, -curMotorRotation * 0.8f});
    if (!wheeliePos) return;
    // Keeps the rear wheel on the ground while the nose is up.
    engine::Vector3 local = transform()->localPosition();
    local.y -= wheeliePos->position().y;
    transform()->SetLocalPosition(local);
}

void MotorMover::HandleHandlebar(float dt) {
    if (!wheeliePos || !handleWheelTrans) return;
    const float tilt = InputController::Instance()->tilt;
    handleRotateAmount += (tilt * 10 - handleRotateAmount) * Clamp01(dt * 10);
    if (!engine::RenderSettings::worldSeen) return;  // only looked at
    handleWheelTrans->SetLocalEulerAngles(rotateHandleAroundZ ? engine::Vector3{0, 0, handleRotateAmount}
                                                              : engine::Vector3{0, handleRotateAmount, 0});
}

void MotorMover::HandleLaneAndSide() {
    if (GameStateManager::gameState == GameState::Finished) return;
    const TrafficSegment* layout = TrafficManager::Instance()->GetTrafficSegment();
    if (!layout) return;
    FindLane(*layout, transform()->localPosition().x, Globals::driveOnLeft, laneId, isOnOppositeLane);
}

void MotorMover::FindLane(const TrafficSegment& layout, float x, bool driveOnLeft, int& laneId,
                          bool& isOnOppositeLane) {
    const float halfLane = layout.laneWidth / 2;
    const bool oncoming = layout.hasOppositeLanes && !layout.lanes.empty() && x < layout.lanes[0] - halfLane;
    const std::vector<float>& side = oncoming ? layout.oppositeLanes : layout.lanes;
    laneId = static_cast<int>(side.size()) - 1;
    for (size_t i = 0; i < side.size(); ++i) {
        const bool inside = oncoming ? x > side[i] - halfLane : x < side[i] + halfLane;
        if (inside) {
            laneId = static_cast<int>(i);
            break;
        }
    }
    // Left-hand traffic keeps the road as it is and swaps which side is the oncoming one.
    isOnOppositeLane = oncoming != (layout.hasOppositeLanes && driveOnLeft);
}

}  // namespace game
