#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/camera/CameraMover.h"
#include "game/ride/camera/CameraShaker.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameStateManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::CameraMover;
using game::GameState;
using game::GameStateManager;
using game::MotorMover;
using game::WheelieState;

constexpr float kDt = 1.0f / 60;
const Vector3 kAnchor{1.48092f, 1.3f, 20};

// A bike standing still at its anchor, its own update switched off so each test sets the
// state the camera reads; the input controller likewise.
class CameraMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStateManager::gameState = GameState::Running;
        GameStateManager::braking = 100;
        input = GameObject::Create("InputController")->AddComponent<game::InputController>();
        input->SetEnabled(false);

        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        cam = camObj->AddComponent<engine::Camera>();
        head = GameObject::Create("Head");
        head->SetTag("Head");
        headBody = head->AddComponent<engine::Rigidbody>();
        headBody->mass = 60;
        audio = GameObject::Create("AudioManager");

        bike = GameObject::Create("Bike");
        bike->transform()->SetPosition({kAnchor.x, 0, kAnchor.z});
        motor = bike->AddComponent<MotorMover>();
        motor->SetEnabled(false);
        motor->curSpeed = 0;
        motor->wheelieCamHeightCoeff = 0.01f;
        motor->wheelieCamStrafeCoeff = 0.004f;
        GameObject* anchor = GameObject::Create("CameraAnchor", bike->transform());
        anchor->transform()->SetLocalPosition({0, kAnchor.y, 0});
        mover = bike->AddComponentWith<CameraMover>([&](CameraMover& m) { m.parentTrans = anchor->transform(); });
        engine.Frame(kDt);
    }
    void TearDown() override { GameStateManager::gameState = GameState::Running; }

    Vector3 CamPos() const { return cam->transform()->position(); }
    float Yaw() const {
        float y = cam->transform()->eulerAngles().y;
        return y > 180 ? y - 360 : y;
    }

    engine::Engine engine;
    game::InputController* input = nullptr;
    engine::Camera* cam = nullptr;
    GameObject* head = nullptr;
    engine::Rigidbody* headBody = nullptr;
    GameObject* audio = nullptr;
    GameObject* bike = nullptr;
    MotorMover* motor = nullptr;
    CameraMover* mover = nullptr;
};

TEST_F(CameraMoverTest, AtRestTheCameraSitsOnTheAnchorWithAPlainView) {
    engine.RunFor(2, kDt);
    EXPECT_LT(Vector3::Distance(CamPos(), kAnchor), 1e-4f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
    EXPECT_FLOAT_EQ(mover->wheelieHeightCoeff, 0.01f);  // copied from the bike at start
    // The sound is heard from where the camera is.
    EXPECT_EQ(audio->transform()->localPosition(), cam->transform()->localPosition());
}

TEST_F(CameraMoverTest, LookRequestsShiftAndYawTheView) {
    mover->LookLeft();
    engine.RunFor(4, kDt);
    EXPECT_NEAR(CamPos().x, kAnchor.x - 0.18f, 1e-3f);
    EXPECT_NEAR(Yaw(), -45, 0.05f);
    mover->LookRight();
    engine.RunFor(4, kDt);
    EXPECT_NEAR(CamPos().x, kAnchor.x + 0.18f, 1e-3f);
    EXPECT_NEAR(Yaw(), 45, 0.05f);
    mover->LookForward();
    engine.RunFor(4, kDt);
    EXPECT_NEAR(CamPos().x, kAnchor.x, 1e-3f);
    EXPECT_NEAR(Yaw(), 0, 0.05f);
}

TEST_F(CameraMoverTest, SpeedWidensTheViewAndBrakingMovesItForward) {
    motor->curSpeed = 60;  // 150 km/h
    input->brakePressed = true;
    engine.RunFor(4, kDt);
    const float fov = 60 + 60 * 0.0333f;
    EXPECT_NEAR(cam->fieldOfView, fov, 1e-4f);
    // braking 100 × 150 km/h × 1e−5 reaches the 0.15 cap.
    EXPECT_NEAR(mover->forwardDistance, 0.15f, 1e-3f);
    EXPECT_NEAR(CamPos().z, kAnchor.z + 0.15f + (fov - 60) / 120, 1e-3f);

    motor->curSpeed = 400;  // the view stops widening at 70
    input->brakePressed = false;
    engine.Frame(kDt);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 70);
    engine.RunFor(20, kDt);
    EXPECT_LT(mover->forwardDistance, 0.01f);
}

TEST_F(CameraMoverTest, WheeliePreparationDipsAndWheelingLiftsAndLeans) {
    motor->wheelieState = WheelieState::Preparing;
    engine.RunFor(4, kDt);
    EXPECT_NEAR(CamPos().y, kAnchor.y - 0.1f, 1e-3f);
    EXPECT_NEAR(CamPos().z, kAnchor.z + 0.06f, 1e-3f);

    motor->wheelieState = WheelieState::Wheeling;
    motor->curWheelieValue = 30;
    motor->isWheelingRight = true;
    engine.RunFor(4, kDt);
    EXPECT_NEAR(CamPos().y, kAnchor.y + 0.3f, 1e-3f);
    EXPECT_NEAR(CamPos().x, kAnchor.x + 0.12f, 1e-3f);
    motor->isWheelingRight = false;
    motor->curStrafe = 0.05f;  // the lean to the left wins over a strafe to the right
    engine.RunFor(4, kDt);
    EXPECT_NEAR(CamPos().x, kAnchor.x - 0.12f, 1e-3f);
}

TEST_F(CameraMoverTest, FollowsPitchAndRollButNotYaw) {
    bike->transform()->SetEulerAngles({10, 30, 8});  // nose down
    engine.RunFor(4, kDt);
    Vector3 e = cam->transform()->eulerAngles();
    Vector3 a = bike->transform()->eulerAngles();
    EXPECT_NEAR(engine::Mathf::DeltaAngle(e.x, a.x), 0, 0.5f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(e.z, a.z), 0, 0.5f);
    EXPECT_NEAR(Yaw(), 0, 0.05f);
}

// A wheelie lifts the front, not the view off the road: the horizon stays on the screen (the
// view pitches up by less than half its 60-degree field).
TEST_F(CameraMoverTest, AWheelieTiltsTheViewOnlyPartOfTheWay) {
    struct Case {
        float bikePitch, viewPitch;
    } cases[] = {{-10, -3.5f}, {-20, -7}, {-36, -CameraMover::kMaxWheeliePitch}};
    for (const Case& c : cases) {
        bike->transform()->SetEulerAngles({c.bikePitch, 0, 0});
        engine.RunFor(2, kDt);
        const float pitch = engine::Mathf::DeltaAngle(0, cam->transform()->eulerAngles().x);
        EXPECT_NEAR(pitch, c.viewPitch, 0.2f) << c.bikePitch;
        EXPECT_GT(pitch, -cam->fieldOfView / 2) << c.bikePitch;
    }
}

TEST_F(CameraMoverTest, AfterATimeOutItKeepsFollowingButAfterACrashOnlyTheViewNarrows) {
    GameStateManager::gameState = GameState::Finished;
    bike->transform()->SetPosition({kAnchor.x, 0, kAnchor.z + 10});
    engine.RunFor(1, kDt);
    EXPECT_NEAR(CamPos().z, kAnchor.z + 10, 1e-3f);
    const Vector3 audioAt = audio->transform()->localPosition();

    motor->isCrashed = true;
    cam->fieldOfView = 70;
    const Vector3 at = CamPos();
    bike->transform()->SetPosition({kAnchor.x, 0, kAnchor.z + 20});
    engine.RunFor(2, kDt);
    EXPECT_EQ(CamPos(), at);
    EXPECT_NEAR(cam->fieldOfView, 60, 1e-3f);
    EXPECT_EQ(audio->transform()->localPosition(), audioAt);  // not moved once the run is over
}

// The crash view flies up and back over the crash, outside the vehicle the bike ran into, and
// ends looking down at it: never into the sky, never from inside a body.
TEST_F(CameraMoverTest, ACrashFliesTheCameraOverTheCrashAndAResetBringsItBack) {
    motor->curSpeed = 60;
    engine.RunFor(1, kDt);
    const Vector3 crash = bike->transform()->position();
    // The truck just ahead: 2.6 m wide, 3.8 m tall, 16 m long.
    const engine::Collider::Bounds truck{crash + Vector3(-1.3f, 0, 0.6f), crash + Vector3(1.3f, 3.8f, 16.6f)};
    GameStateManager::gameState = GameState::Finished;
    motor->isCrashed = true;
    mover->Push();
    EXPECT_EQ(cam->transform()->parent(), head->transform());
    for (int frame = 0; frame < 150; ++frame) {
        engine.Frame(kDt);
        const Vector3 p = CamPos();
        const bool inside = p.x > truck.min.x && p.x < truck.max.x && p.y > truck.min.y && p.y < truck.max.y &&
                            p.z > truck.min.z && p.z < truck.max.z;
        ASSERT_FALSE(inside) << "frame " << frame;
    }
    const Vector3 p = CamPos();
    EXPECT_NEAR(p.y, crash.y + CameraMover::kCrashHeight, 0.05f);
    EXPECT_NEAR(p.z, crash.z - CameraMover::kCrashBack, 0.05f);
    const Vector3 forward = cam->transform()->rotation() * Vector3(0, 0, 1);
    EXPECT_LT(forward.y, -0.2f);  // looking down, at the road
    const Vector3 toCrash = (crash - p).Normalized();
    EXPECT_GT(Vector3::Dot(forward, toCrash), 0.9f);  // the crash in the middle of the view

    GameStateManager::gameState = GameState::Running;
    motor->isCrashed = false;
    mover->Reset();
    EXPECT_EQ(cam->transform()->parent(), nullptr);
    EXPECT_LT(Vector3::Distance(CamPos(), kAnchor), 1e-4f);
    EXPECT_EQ(head->transform()->position(), Vector3(0, 5, -1000));
    EXPECT_EQ(headBody->velocity, Vector3());
    engine.RunFor(0.5f, kDt);
    EXPECT_EQ(head->transform()->position(), Vector3(0, 5, -1000));
}

// The shaker on the camera updates before the bike's rig (the camera is older than the bike), yet
// the view it sets must be from where the rig put the camera this frame: a view a frame behind
// would push the cockpit away from the eyes by the distance ridden in that frame.
TEST_F(CameraMoverTest, TheShakenViewIsTakenFromWhereTheCameraIsThisFrame) {
    cam->gameObject()->AddComponent<game::CameraShaker>();
    for (int i = 1; i <= 5; ++i) {
        bike->transform()->SetPosition({kAnchor.x, 0, kAnchor.z + 0.6f * i});
        engine.Frame(kDt);
        Vector3 anchorInView = cam->worldToCameraMatrix().MultiplyPoint(mover->parentTrans->position());
        EXPECT_LT(anchorInView.Magnitude(), 1e-3f) << "frame " << i;
    }
}

}  // namespace
