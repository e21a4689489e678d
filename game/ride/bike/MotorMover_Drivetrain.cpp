/*
 * Steps the bike's engine, gearbox and speed. Engine rpm gives a torque, HandleSpeed turns it into
 * speed through the current gear, and wheel rpm picks both the gear and the next engine rpm. While
 * changingGear is set, thrust, rolling loss and the engine simulation pause until
 * GearChangeRoutine clears it. ApplyStats has to run first, because HandleSpeed divides by
 * maxSpeed.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/progress/MotorProperties.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

namespace {
struct Pedals {
    bool gas = false, brake = false;
};
Pedals ReadPedals() {
    const InputController* input = InputController::Instance();
    return {input->gasPressed, input->brakePressed};
}
}  // namespace

void MotorMover::ApplyStats(const MotorProperties& stats) {
    const float k = GameStateManager::oneOverMsToKmhFactor;
    const auto inc = static_cast<float>(MotorProperties::perUpgradeIncrement);
    // Comes before maxAcceleration, which is derived from it. A power figure of 100 gives 100 *
    // 0.9 + 84 = 174 before k scales it.
    maxSpeed = ((stats.powerBase + inc * static_cast<float>(stats.powerUpgradeCur)) * 0.9f + 84.0f) * k;
    maxAcceleration = maxSpeed * (FinalGearRatio * EngineTorqueConstant * mSpeedTorqueCoeff) / 140.0f;
    handling = (stats.handlingBase + inc * static_cast<float>(stats.handlingUpgradeCur)) * 5.0f + 300.0f;
    braking = k * ((stats.brakingBase + inc * static_cast<float>(stats.brakingUpgradeCur)) * 0.55f + 12.0f);
}

float MotorMover::RatioOf(int gear) const {
    // A gear the template has no ratio for gives no thrust rather than reading past the list.
    return gear >= 0 && gear < GearCount() ? GearRatio[static_cast<size_t>(gear)] : 0.0f;
}

void MotorMover::HandleSpeed(float dt) {
    const Pedals pedals = ReadPedals();
    if (pedals.brake && curSpeed > baseSpeed) {
        vertical = -1;
        curSpeed = std::max(baseSpeed, curSpeed - braking * dt * (IsWheeling() ? 0.1f : 1.0f));
    } else if (pedals.gas && !changingGear && canPlayHit && !hasHitVehicle) {
        // Thrust fades with speed: the first factor is 1 at zero, 0.65 at half of maxSpeed and
        // still 0.3 at maxSpeed, hence the cap below.
        curSpeed += (1.0f - 0.7f * curSpeed / maxSpeed) * mEngineProducedTorque * RatioOf(curGear) * maxAcceleration *
                    dt * curTiltEffectOnSpeed * (IsWheeling() ? 2.5f : 1.0f);
        if (curSpeed >= maxSpeed) curSpeed = maxSpeed;
        vertical = 1;
    } else {
        vertical = 0;
    }
    // Rolling loss comes on top of braking and gas as well as coasting.
    if (curSpeed > baseSpeed && !changingGear)
        curSpeed = std::max(baseSpeed, curSpeed - 3.0f * GameStateManager::oneOverMsToKmhFactor * dt);
}

void MotorMover::HandleGear() {
    if (changingGear) {
        if (!handlingChangingGear) StartCoroutine(GearChangeRoutine());
        return;
    }
    if (curGear < 2) return;
    const float w = GetWheelRPM() * FinalGearRatio * GearRpmRatio;
    if (w <= 10) return;
    // The largest ratio that keeps the engine 100 rpm under its maximum: with MaxEngineRPM 9100
    // and w 3000, r is 3.
    const float r = (MaxEngineRPM - 100.0f) / w;
    int chosen = 2;
    // Starts at the last gear but one so that i + 1 stays valid. With ratios 3.5, 2.5 and 2 for
    // gears 2 to 4 and r = 3, gear 2 would over-rev, so gear 3 is chosen.
    for (int i = GearCount() - 2; i >= 2; --i) {
        if (GearRatio[static_cast<size_t>(i)] > r) {
            chosen = i + 1;
            break;
        }
    }
    ShiftGear(chosen);
}

engine::Routine MotorMover::GearChangeRoutine() {
    handlingChangingGear = true;
    co_await engine::WaitForSeconds(0.05f);
    changingGear = false;
    handlingChangingGear = false;
}

void MotorMover::ShiftGear(int gear) {
    if (gear < 2 || gear >= GearCount()) return;
    // Set before the same-gear test, so a call that changes nothing still sends GetEngineRPM
    // through its smoothing.
    mClutchEffect = true;
    if (gear == curGear) return;
    curGear = gear;
    changingGear = true;
    if (leftHandAnimator) leftHandAnimator->SetTrigger(clutchAnimationId);
    SetRevLimiter(false);
}

void MotorMover::SetRevLimiter(bool active) {
    isRevLimiterActive = active;
    SendEngineSoundPitch();
}

float MotorMover::GetEngineRPM(float dt) {
    if (curGear == 1) {
        // In gear 1 the wheels play no part: the last torque alone spins the engine, and 9.5493
        // turns rad/s into rpm.
        float rpm = prevRpm + mEngineProducedTorque / EngineInertia * dt * 9.5493f;
        mRpmForInternalUsage = rpm;
        return rpm;
    }
    const float target = GetWheelRPM() * RatioOf(curGear) * FinalGearRatio * 0.5f;
    // A gap of 1000 rpm or a clutch effect starts the smoothing, which lasts until the gap is
    // under 50. At dt = 0.02 each step closes a fifth of it.
    if (std::fabs(target - mRpmForInternalUsage) >= 1000.0f || mClutchRpmSmooth || mClutchEffect) {
        mRpmForInternalUsage += (target - mRpmForInternalUsage) * std::clamp(dt * 10.0f, 0.0f, 1.0f);
        mClutchRpmSmooth = true;
        if (std::fabs(target - mRpmForInternalUsage) < 50.0f) mClutchRpmSmooth = mClutchEffect = false;
        return mRpmForInternalUsage;
    }
    mRpmForInternalUsage = target;
    return mRpmForInternalUsage;
}

void MotorMover::HandleEngineSimulation(float dt) {
    if (changingGear) return;
    curRpm = std::clamp(GetEngineRPM(dt), MinEngineRPM, MaxEngineRPM);
    // Needs the old prevRpm, so it comes before the update below.
    mEngineEngineRadDiff = curGear == 1 ? 0.0f : std::clamp((curRpm - prevRpm) * 0.1047197f, -10.0f, 10.0f);
    mEngineProducedTorque = CalculateEngineTorque();
    prevRpm = curRpm;
}

float MotorMover::CalculateEngineTorque() {
    const Pedals pedals = ReadPedals();
    mEngineDampingTorque = (-MinEngineRPM < curRpm && curRpm < MinEngineRPM + 20.0f)
                               ? 0.0f
                               : EngineFriction * (1.0f + curRpm * 0.1047197f);
    mEngineInertialTorque = curGear == 1 ? 0.0f : mEngineEngineRadDiff * 30.0f;

    float t = 0;
    if (!(curRpm > MaxEngineRPM - 5.0f || changingGear)) {
        // With MaxEngineRPM 9000, the throttle is cut above 8895 rpm, and up to 8995 the limiter
        // comes on too, except in the top gear.
        if (curRpm > MaxEngineRPM - 105.0f) {
            if (hasRevLimiter && curGear < GearCount() - 1) {
                rpmForRevLimiter = curRpm;
                SetRevLimiter(true);
            }
        } else {
            t = pedals.gas ? 1.0f : 0.0f;
        }
        const bool wheelieRevs = wheelieState == WheelieState::Preparing || wheelieState == WheelieState::Wheeling;
        // Falling rpm alone does not end the limiter; it takes a pedal change, a wheelie or a gear
        // shift.
        if (isRevLimiterActive && (!pedals.gas || pedals.brake || wheelieRevs || changingGear)) SetRevLimiter(false);
    }
    // At full throttle the damping cancels out, leaving MaxEngineTorque less the inertial part.
    return t * (MaxEngineTorque + mEngineDampingTorque) - mEngineDampingTorque - mEngineInertialTorque;
}

void MotorMover::ResetDrivetrain() {
    // HandleGear does nothing below index 2, so a lower start would never shift up through it.
    curGear = 2;
    curSpeed = baseSpeed;
    curRpm = MinEngineRPM;
    curLoad = minLoad;
    mEngineInertialTorque = mEngineDampingTorque = mEngineEngineRadDiff = mEngineProducedTorque = 0;
    mRpmForInternalUsage = 0;
}

}  // namespace game
