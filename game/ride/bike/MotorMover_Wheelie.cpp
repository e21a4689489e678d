// Wheelie: a short rev-up, then the nose lifts and the charge drains; released, the nose falls
// back with growing speed and the charge refills.
#include <algorithm>

#include "engine/core/Time.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/camera/CameraShaker.h"

namespace game {

void MotorMover::StartWheelie() {
    if (!canPlayHit) return;
    wheelieState = WheelieState::Preparing;
    // A second press must not let an older preparation finish early.
    StopCoroutine(wheeliePreparation);
    wheeliePreparation = StartCoroutine(PrepareWheelie());
}

engine::Routine MotorMover::PrepareWheelie() {
    float elapsed = 0;
    targetRpmSoundForWheelie = curRpmSoundForWheelie = curRpm;
    while (wheelieState == WheelieState::Preparing) {
        elapsed += engine::Time::deltaTime();
        // A rev, a drop and a second rev before the front lifts.
        if (elapsed > 0.3f) targetRpmSoundForWheelie = MaxEngineRPM - 500;
        else if (elapsed > 0.2f) targetRpmSoundForWheelie = MinSoundRPM;
        else if (elapsed > 0) targetRpmSoundForWheelie = MaxEngineRPM - 500;
        if (elapsed > 0.6f) {
            wheelieState = WheelieState::Wheeling;
            isWheelingRight = curStrafe > 0;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void MotorMover::EndWheelie() {
    if (wheelieState == WheelieState::Preparing) {
        wheelieState = WheelieState::Charged;
    } else if (wheelieState == WheelieState::Wheeling) {
        wheelieState = WheelieState::Charging;
        curWheelieCharge = 0;
    }
}

void MotorMover::HandleWheelie(float dt) {
    if (wheelieState == WheelieState::Wheeling) {
        maxWheelieValue = curWheelieValue;
        elapsedWheelieTime += dt;
        elapsedWheelieFallTime = 0;
        curWheelieValue += (36 - curWheelieValue) * std::clamp(5 * dt, 0.0f, 1.0f);
        curWheelieCharge -= 0.12f * dt;
        if (curWheelieCharge <= 0) {
            curWheelieCharge = 0;
            wheelieState = WheelieState::Charging;
        }
        return;
    }
    elapsedWheelieFallTime += dt;
    elapsedWheelieTime = 0;
    const float t = elapsedWheelieFallTime;
    if (curWheelieValue > 0.1f) {
        curWheelieValue -= 5 * t * t;
        if (curWheelieValue <= 0.101f) {
            curWheelieValue = 0;
            CameraShaker::Instance()->FallShake(maxWheelieValue);
        }
    }
    if (wheelieState == WheelieState::Charging) {
        curWheelieCharge += 0.05f * dt;
        if (curWheelieCharge >= 1) {
            curWheelieCharge = 1;
            wheelieState = WheelieState::Charged;
        }
    }
}

}  // namespace game
