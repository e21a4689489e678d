#pragma once
#include "engine/core/Collider.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class MotorMover;

// On the bike: places the main camera after every other update. It follows the anchor on the
// bike (the rider's head), lags sideways with the strafe, rises and leans with a wheelie,
// moves forward when braking, widens the view with speed and turns it on look requests. On a
// crash the camera rides the head body up and back over the crash, looking down at it; a
// reset brings it back.
class CameraMover : public engine::Component {
public:
    float strafeDamping = 3.5f;
    float currentFollowDistance = -1;
    MotorMover* motorMover = nullptr;
    float oldStrafeX = 0, oldStrafeZ = 0;
    float forwardDistance = 0;
    engine::Transform* cameraTrans = nullptr;
    engine::Transform* parentTrans = nullptr;  // the anchor, authored
    engine::GameObject* headObj = nullptr;
    engine::Transform* headTrans = nullptr;
    engine::Rigidbody* headRigid = nullptr;
    float wheelieHeightCoeff = 0, wheelieStrafeCoeff = 0;
    float wheelieHeightTarget = 0;
    float maxLookAngle = 45;
    float currentLookAngle = 0, targetLookAngle = 0;
    engine::Transform* audioManagerTrans = nullptr;

    void Start() override;
    void LateUpdate() override;

    // The view takes only part of a wheelie's pitch, so the road stays on the screen: the
    // front is felt lifting (the cockpit rises), the horizon does not leave.
    static constexpr float kWheeliePitchShare = 0.35f;
    static constexpr float kMaxWheeliePitch = 10;  // degrees, nose up
    // Where the crash camera flies to, from the crash point: up over every vehicle's roof, back
    // behind the crash and towards the middle of the road.
    static constexpr float kCrashHeight = 5.5f, kCrashBack = 8, kCrashSide = 1.5f;

    // The crash camera: the head body takes the camera, is thrown up and back over the crash,
    // tumbling a little as it goes, and looks down at where the bike crashed.
    void Push();
    // The camera back on the anchor; the head body parked out of sight.
    void Reset();
    void LookLeft() { targetLookAngle = -maxLookAngle; }
    void LookRight() { targetLookAngle = maxLookAngle; }
    void LookForward() { targetLookAngle = 0; }

private:
    void Place(float dt);
    void FlyCrashCamera(float dt);
    // The anchor's rotation with the nose-up pitch of a wheelie cut to what the view takes.
    engine::Quaternion ViewOfAnchor() const;

    engine::Vector3 crashPoint_{}, crashStart_{};
    float crashSide_ = 0, crashTime_ = 0, crashTumble_ = 0;
    bool flying_ = false;
};

}  // namespace game
