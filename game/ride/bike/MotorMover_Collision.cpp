// Road borders, vehicle contacts, crash, stall, reset and the blinking that follows a reset.
#include <algorithm>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/modes/UIController.h"
#include "game/progress/PlayerStats.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/camera/CameraMover.h"
#include "game/ride/camera/CameraShaker.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/controls/MotoControlButton.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"
#include "game/ride/world/MapLoop.h"

namespace game {

namespace {
constexpr float kLaneX = 1.48092f;  // the lane a reset prefers
// From km/h to the internal speed unit, which is 2.5 km/h: 13 km/h becomes 5.2 and 50 km/h becomes
// 20.
float KmhToSpeed(float kmh) { return kmh * GameStateManager::oneOverMsToKmhFactor; }
bool RunFinished() { return GameStateManager::gameState == GameState::Finished; }
}  // namespace

bool MotorMover::HandleBorders() {
    isScrapingLeft = isScrapingRight = false;
    const MapLoop* road = MapLoop::Instance();
    const float left = road->TerrainLeftBorder();
    const float right = road->TerrainRightBorder();
    const float x = transform()->position().x;
    // The impact is armed again only well away from both borders. With a `halfWidth` of 2 that is
    // more than 4 units, while contact begins at 1, so a bike rubbing along the edge does not
    // repeat the sound and speed loss.
    if (!canPlayHit && left + 2 * halfWidth < x && x < right - 2 * halfWidth) canPlayHit = true;

    const float tilt = InputController::Instance()->tilt;
    if (x > right - quarterWidth) {
        if (HitBorder(right - quarterWidth)) return true;
        // Touching the border is not enough: the rider must also be steering into it, and
        // crossroads never count as scraping.
        isScrapingRight = tilt > 0 && !GameStateManager::isInCrossroad;
    } else if (x < left + quarterWidth) {
        if (HitBorder(left + quarterWidth)) return true;
        isScrapingLeft = tilt < 0 && !GameStateManager::isInCrossroad;
    }
    if (GameStateManager::gameState == GameState::Running && (isScrapingLeft || isScrapingRight))
        Audio()->PlayMetalScrapeLoop();
    else
        Audio()->StopMetalScrapeLoop();
    return false;
}

bool MotorMover::HitBorder(float edgeX) {
    // Only a fast bike that is not blinking crashes. A slow or blinking one is put back on the
    // edge below and rides on.
    if (GetSpeedKmh() > GameStateManager::minOvertakeSpeed && GameStateManager::motorState == MotorState::Going) {
        Crash();
        return true;
    }
    EndWheelie();
    transform()->SetPosition({edgeX, 0, transform()->position().z});
    if (canPlayHit) {
        Audio()->PlayCarImpact();
        // The loss is 5.2 units but the result is never under `baseSpeed`: with a base of 8, a
        // speed of 20 becomes 14.8 and 10 becomes 8.
        curSpeed = std::max(baseSpeed, curSpeed - KmhToSpeed(13));
        canPlayHit = false;
        CameraShaker::Instance()->CrashWithSpeed(GetSpeedKmh());
    }
    return false;
}

void MotorMover::OnTriggerEnter(engine::Collider* other) {
    if (RunFinished() || GameStateManager::motorState == MotorState::Blinking) return;
    if (!other || !other->gameObject()->CompareTag("TrafficVehicle")) return;
    TrafficMover* tm = other->gameObject()->GetComponentInParent<TrafficMover>();
    if (!tm) return;
    // An oncoming vehicle means a crash at whatever speed, so this is decided before positions and
    // speeds are compared.
    if (tm->isOnOppositeLane) {
        Crash();
        return;
    }
    const float z = GetPosZ();
    const float vehicleZ = tm->transform()->position().z;
    if (z > vehicleZ + tm->frontLength) {
        // Already past its front: the vehicle just leaves the road.
        tm->Deactivate(true);
        return;
    }
    // The difference in speed decides, not the speed itself: behind a vehicle doing 20 units, the
    // bike crashes above 40 and is only slowed at 40 or less.
    if (curSpeed > tm->curSpeed + KmhToSpeed(50)) {
        Crash();
        return;
    }
    // Lengths count from the centre. A bike at z 100 with length 17 reaches 117: a vehicle whose
    // front is at 110 is beside it and costs 4 km/h, one whose front is at 120 costs 13.
    const bool sideRub = vehicleZ + tm->frontLength < z + frontLength;
    HitTrafficSlowly(tm, sideRub ? 4.0f : 13.0f);
}

void MotorMover::HitTrafficSlowly(TrafficMover* tm, float speedLossKmh) {
    // The shake comes first because it needs the speed of the approach, which is overwritten
    // below.
    CameraShaker::Instance()->CrashWithSpeed(GetSpeedKmh());
    Audio()->PlayCarImpact();
    Audio()->PlayHorn(tm->hornType);
    hasHitVehicle = true;
    // The new speed is based on the vehicle's, not the bike's: hitting one at 20 units with a loss
    // of 13 km/h leaves 14.8. Behind a very slow vehicle it can drop low enough for `HandleStall`
    // to reset the bike.
    curSpeed = std::max(0.0f, tm->curSpeed - KmhToSpeed(speedLossKmh));
    tm->hasBeenHit = true;

    const engine::Vector3 p = transform()->position();
    const engine::Vector3 v = tm->transform()->position();
    engine::Vector3 out = p;
    // A hit from behind needs the middle of the bike's front half to be short of the vehicle's
    // rear. For a bike at z 100 with length 17 that point is 108.5; a rear at 110 puts the bike
    // back to 92.9, touching distance plus a gap of 0.1. Otherwise it is pushed sideways, to the
    // left when both have the same x.
    if (p.z + frontLength * 0.5f < v.z - tm->frontLength) {
        vehicleHitLocation = HitLocation::Back;
        out = {p.x, 0, v.z - tm->frontLength - frontLength - 0.1f};
    } else if (p.x > v.x) {
        vehicleHitLocation = HitLocation::Right;
        out = {v.x + tm->halfWidth + halfWidth + 0.1f, 0, p.z};
    } else {
        vehicleHitLocation = HitLocation::Left;
        out = {v.x - tm->halfWidth - halfWidth - 0.1f, 0, p.z};
    }
    transform()->SetPosition(out);
    // The frame starts from the saved position: keep the push-out.
    lastLocalPos = transform()->localPosition();
    EndWheelie();
}

void MotorMover::HandleVehicleHitTimer(float dt) {
    // A second hit while the flag is set does not restart the timer, so the half second counts
    // from the first.
    if (!hasHitVehicle) return;
    vehicleHitTimer += dt;
    if (vehicleHitTimer > 0.5f) {
        hasHitVehicle = false;
        vehicleHitTimer = 0;
    }
}

void MotorMover::Crash() {
    // Once the run is finished, further contacts must not count a second crash or repeat its
    // effects.
    if (RunFinished()) return;
    isCrashed = true;
    UIController::Instance()->HandleGameOver();
    if (auto* mover = gameObject()->GetComponentInChildren<CameraMover>(true)) mover->Push();
    GameManager::Instance()->speedOnCrash = GetSpeedKmh();
    UIController::Instance()->StartCrashEffect();
    Audio()->PlayCarCrash();
    InputController::Instance()->OnCrash();
    if (MotoControlButton* buttons = UIController::Instance()->motoControlButton) buttons->OffAllBtn();
    ++PlayerStats::lifetimeCrashes;
    SetRenderersVisible(false);
}

void MotorMover::HandleStall() {
    if (curSpeed >= KmhToSpeed(3)) return;
    // Set so that `ResetMotor` takes its respawn branch, which clears it again. A stall does not
    // go through `Crash`, so it brings no game-over screen and is not counted.
    isCrashed = true;
    ResetMotor(false);
}

void MotorMover::ResetMotor(bool isResuming) {
    EndWheelie();
    // The flag is set after the wheelie has ended and is used up by the next
    // `HandleKeyboardShortcuts`, which restarts the wheelie if W is still held.
    resumeHeldWheelie_ = true;
    curWheelieValue = 0;
    SetRenderersVisible(true);
    if (isCrashed) {
        const float z = transform()->position().z;
        float x = Globals::driveOnLeft ? -kLaneX : kLaneX;
        // The preferred lane is only a suggestion to the traffic manager, which returns the x to
        // use; without a manager it is used as it is.
        if (auto* traffic = engine::GameObject::FindObjectOfType<TrafficManager>()) x = traffic->ClearRespawnLane(z, x);
        transform()->SetPosition({x, 0, z});
        // `Update` begins by restoring the saved position, so without this the bike would jump
        // back to where it crashed.
        lastLocalPos = transform()->localPosition();
        if (auto* mover = gameObject()->GetComponentInChildren<CameraMover>(true)) mover->Reset();
        isCrashed = false;
    }
    // A resumed ride does not blink either, so it gets no new spell of protection.
    if (isResuming) return;
    ResetDrivetrain();
    BlinkMotor();
}

void MotorMover::BlinkMotor() {
    // A new blink replaces a running one, so the bike is never vulnerable while still blinking.
    StopCoroutine(blinking);
    blinking = StartCoroutine(Blink());
}

// `OnTriggerEnter` ignores contacts and `HitBorder` does not crash the bike while this runs. The
// loop makes 14 passes, hidden on the first and visible on the last, and with the waits before and
// after it there are 15 of 0.12 s, about 1.8 s in all. If the run finishes meanwhile, the bike
// stays visible.
engine::Routine MotorMover::Blink() {
    GameStateManager::motorState = MotorState::Blinking;
    bool visible = false;
    int count = 1;
    co_await engine::WaitForSeconds(0.12f);
    for (;;) {
        SetRenderersVisible(visible || RunFinished());
        if (count > 13) break;
        visible = !visible;
        ++count;
        co_await engine::WaitForSeconds(0.12f);
    }
    co_await engine::WaitForSeconds(0.12f);
    SetRenderersVisible(true);
    GameStateManager::motorState = MotorState::Going;
}

void MotorMover::AddContactVolume() {
    // The bike's body around its origin, rider high; contacts need a body on one side.
    auto* volume = gameObject()->AddComponent<engine::Collider>();
    // Both lengths reach out from the origin in each direction, hence the doubling: the defaults
    // of 2 and 17 give a box 4 wide and 34 long. Its centre at half the height puts the bottom at
    // the bike's origin.
    volume->size = {2 * halfWidth, 1.4f, 2 * frontLength};
    volume->center = {0, 0.7f, 0};
    gameObject()->AddComponent<engine::Rigidbody>();
}

void MotorMover::SetRenderersVisible(bool visible) {
    // The list is kept once it has entries, so renderers added to the bike later are not switched.
    if (allRenderers.empty()) allRenderers = gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
    for (engine::MeshRenderer* r : allRenderers)
        if (r) r->SetEnabled(visible);
}

}  // namespace game
