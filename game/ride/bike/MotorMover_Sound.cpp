// The values the bike sends to the engine-sound module, and the horn.
#include <algorithm>

#include "engine/audio/EngineSoundKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Utility.h"

namespace game {

namespace {
// Seconds. A phase ends on the first frame at or past its length, so at 60 frames a second they
// last 3 and 4 frames.
constexpr float kRevLimiterLowPhase = 0.036f, kRevLimiterHighPhase = 0.06f;
// Moves the given share of the way: from 0 to 10 at rate 0.25 gives 2.5. The clamp keeps a long
// frame from overshooting.
float Ease(float from, float to, float rate) { return from + (to - from) * std::clamp(rate, 0.0f, 1.0f); }
}  // namespace

// Each call adds another sound component, so call it once per bike. Until then engineSound is null
// and the methods that feed it send nothing.
void MotorMover::StartEngineSound() {
    engineSound = gameObject()->AddComponent<engine::EngineSoundKit>();
    engineSound->Start(eventName);
    engineVoice = engineSound->Live(eventName);
    engineSound->SetVolume(engineVoice, minEngineVolume);
    engineSound->SetRPM(engineVoice, MinEngineRPM);
    engineSound->SetLoad(engineVoice, minLoad);
    engineSound->SetPitch(engineVoice, engineSoundPitch);
    Audio()->SpawnMotoSpeedSfx(eventName);
}

AudioManager* MotorMover::Audio() {
    // The kept handle is used while it still yields a board; otherwise the instance is looked up
    // again.
    if (AudioManager* board = audio_.get()) return board;
    audio_ = AudioManager::Instance();
    return audio_.get();
}

void MotorMover::HornPressed() {
    isHorning = true;
    Audio()->PlayMotorHorn();
}

void MotorMover::HornReleased() {
    isHorning = false;
    Audio()->StopMotorHorn();
}

void MotorMover::CapEngineVolume() {
    // HandleEngineSound reads only this stored cap, so a changed volume setting is heard after the
    // next call here.
    curMaxEngineVolume = AudioManager::SfxIsOn() ? Audio()->SfxVolume() * maxEngineVolume : 0.0f;
}

void MotorMover::HandleEngineLoad(float dt) {
    const InputController* input = InputController::Instance();
    const float target = input->gasPressed && !input->brakePressed ? maxLoad : minLoad;
    // Tilt scales only the part above minLoad: with loads from 0 to 1 and a tilt effect of 0.8,
    // full gas aims at 0.8.
    curLoad += (minLoad + (target - minLoad) * curTiltEffectOnSpeed - curLoad) * std::clamp(5 * dt, 0.0f, 1.0f);
}

void MotorMover::HandleEngineSound(float dt) {
    const float r = engine::Time::unscaledDeltaTime();
    const bool running = GameStateManager::gameState == GameState::Running;
    float s = curRpm;
    if (!running) {
        curEngineVolume = Ease(curEngineVolume, minEngineVolume, 2.6f * dt);
    } else if (Utility::IsGamePaused() || !AudioManager::SfxIsOn()) {
        targetEngineVolume = 0;
        // Uses unscaled time, so the fade does not depend on the game's time scale while paused.
        curEngineVolume = Ease(curEngineVolume, 0, engineVolumeSmooth * 2 * r);
    } else if (isRevLimiterActive) {
        // The limiter cuts in and out: a short quiet phase, a longer full one.
        revLimiterTimer += dt;
        targetEngineVolume = curMaxEngineVolume * revLimiterVolumeCoeff * (isRpmLimiterSoundLow ? 0.55f : 1.0f);
        // Set directly, since easing would blur phases this short.
        curEngineVolume = targetEngineVolume;
        if (revLimiterTimer >= (isRpmLimiterSoundLow ? kRevLimiterLowPhase : kRevLimiterHighPhase)) {
            isRpmLimiterSoundLow = !isRpmLimiterSoundLow;
            revLimiterTimer = 0;
        }
    } else {
        targetEngineVolume = curMaxEngineVolume;
        curEngineVolume = Ease(curEngineVolume, targetEngineVolume, engineVolumeSmooth * r);
    }

    if (running) {
        const float rate = 5 * dt;
        if (wheelieState == WheelieState::Wheeling) {
            const float top = MaxEngineRPM - 500;
            // The remaining charge sets a floor under the note. With MaxEngineRPM 9000, curRpm
            // 6000 and charge 0.9, the target is 7650 rather than 6900, and the floor sinks as the
            // charge drains.
            const float target = std::clamp(curRpm + 0.1f * MaxEngineRPM, top * curWheelieCharge, top);
            s = curRpmSoundForWheelie = Ease(curRpmSoundForWheelie, target, rate);
        } else if (wheelieState == WheelieState::Preparing) {
            s = curRpmSoundForWheelie = Ease(curRpmSoundForWheelie, targetRpmSoundForWheelie, rate);
        } else {
            // Under the limiter the note holds the rpm recorded when it cut in, although the cut
            // torque lets curRpm move.
            s = curRpmSoundForWheelie = isRevLimiterActive ? rpmForRevLimiter : curRpm;
        }
    }
    // Checked this late so that volume and rpm state stay up to date even without a sound
    // component.
    if (!engineSound) return;
    engineSound->SetVolume(engineVoice, curEngineVolume);
    engineSound->SetRPM(engineVoice, SoundRpm(s));
    engineSound->SetLoad(engineVoice, curLoad);
}

// The module hears the fade and the falling rpm too, so the engine dies away with the bike
// instead of holding its last note until the end of the run pauses it.
void MotorMover::WindDownEngineSound(float dt) {
    curEngineVolume = Ease(curEngineVolume, minEngineVolume, engineVolumeSmooth * dt);
    if (!engineSound) return;
    engineSound->SetVolume(engineVoice, curEngineVolume);
    engineSound->SetRPM(engineVoice, SoundRpm(curRpm));
    engineSound->SetLoad(engineVoice, minLoad);
}

float MotorMover::SoundRpm(float rpm) const {
    const float span = MaxEngineRPM - MinEngineRPM;
    // Stretches the engine's range onto the sound's. With MinEngineRPM 1000, MaxEngineRPM 9000 and
    // MinSoundRPM 2000, 5000 rpm is halfway and sounds as 5500. An empty range gives MinSoundRPM.
    const float rev = span > 0 ? (rpm - MinEngineRPM) / span : 0.0f;
    return MinSoundRPM + (MaxEngineRPM - MinSoundRPM) * rev;
}

void MotorMover::SendEngineSoundPitch() {
    if (!engineSound) return;
    // Reads the limiter flag, so SetRevLimiter has to store it before calling here.
    engineSound->SetPitch(engineVoice, isRevLimiterActive ? engineSoundPitch * revLimiterPitchCoeff : engineSoundPitch);
}

}  // namespace game
