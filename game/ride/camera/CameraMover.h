#pragma once
#include "engine/core/Collider.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class MotorMover;

// On the bike: places the main camera after every other update. It follows the anchor on the
// bike (the rider's head), lags sideways with the strafe, rises and leans with a wheelie,
// moves forward when braking, widens the view with speed and turns it on look requests. On a
// crash the camera rides a thrown head body; a reset brings it back.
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

    // The crash camera: the head body takes the camera and is thrown forward, tumbling.
    void Push();
    // The camera back on the anchor; the head body parked out of sight.
    void Reset();
    void LookLeft() { targetLookAngle = -maxLookAngle; }
    void LookRight() { targetLookAngle = maxLookAngle; }
    void LookForward() { targetLookAngle = 0; }

private:
    void Place(float dt);
};

}  // namespace game
