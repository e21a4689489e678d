/*
 * Checks the shake that is laid over the main camera's view while its transform stays put.
 * Requests such as CrashWithSpeed set the strength and speed of the shake at once, ShakeWithSpeed
 * sets only targets, and each frame eases the current values towards the targets and sets a view
 * override. The factors mod1 to mod3 are zero until the shake phase first wraps, so tests that
 * need a visible shake call RunFirstCycle first. To measure the shake, the override is compared
 * with the view worked out from the transform alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/ride/camera/CameraShaker.h"
#include "game/ride/run/GameStateManager.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Matrix4x4;
using engine::Vector3;
using game::CameraShaker;
using game::GameState;
using game::GameStateManager;

constexpr float kDt = 1.0f / 60;

class CameraShakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStateManager::gameState = GameState::Running;
        // A fixed seed makes the random part of the shake the same in each run.
        engine::Random::InitState(5);
        GameObject* sky = GameObject::Create("SkyCamera");
        skyCam = sky->AddComponent<Camera>();
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        // Position, angles and field of view all differ from the defaults, so a view that ignored
        // the transform would not match PlainView.
        main->transform()->SetPosition({1.5f, 1.2f, 30});
        main->transform()->SetEulerAngles({4, 0, -3});
        cam = main->AddComponent<Camera>();
        cam->fieldOfView = 66;
        shaker = main->AddComponentWith<CameraShaker>([&](CameraShaker& s) { s.skyCamera = skyCam; });
    }
    void TearDown() override { GameStateManager::gameState = GameState::Running; }

    // The view the camera has without any shake.
    Matrix4x4 PlainView() const { return Camera::FlipZ() * cam->transform()->localToWorldMatrix().InverseAffine(); }
    static float MaxDiff(const Matrix4x4& a, const Matrix4x4& b) {
        float d = 0;
        for (int i = 0; i < 16; ++i) d = std::max(d, std::fabs(a.m[i] - b.m[i]));
        return d;
    }
    // Frames until the shake phase wraps for the first time.
    void RunFirstCycle() {
        // mod1 is zero only before the first wrap. The limit of 2000 frames, about 33 s, ends the
        // loop if the wrap never comes.
        for (int i = 0; i < 2000 && shaker->mod1 == 0; ++i) engine.Frame(kDt);
        ASSERT_NE(shaker->mod1, 0);
    }

    engine::Engine engine;
    Camera* cam = nullptr;
    Camera* skyCam = nullptr;
    CameraShaker* shaker = nullptr;
};

TEST_F(CameraShakerTest, HasNoEffectBeforeItsFirstCycleEvenAfterAHit) {
    shaker->CrashWithSpeed(200);
    engine.Frame(kDt);
    // The override is already in place here; it just equals the plain view.
    ASSERT_TRUE(cam->hasViewOverride());
    EXPECT_EQ(shaker->mod1, 0);
    EXPECT_LT(MaxDiff(cam->worldToCameraMatrix(), PlainView()), 1e-5f);
    EXPECT_EQ(shaker->shakePosition, Vector3());
}

TEST_F(CameraShakerTest, AfterACycleItShakesTheViewButNeverMovesTheCamera) {
    const Vector3 pos = cam->transform()->position();
    RunFirstCycle();
    for (float m : {shaker->mod1, shaker->mod2, shaker->mod3}) EXPECT_EQ(std::fabs(m), 1.0f);
    // The hit comes after the cycle because its values ease away with time and would have faded by
    // then.
    shaker->CrashWithSpeed(200);
    engine.Frame(kDt);
    EXPECT_GT(shaker->shakePosition.Magnitude(), 0.001f);
    // Each axis moves by at most the shake amount, so the length is at most √3 times it: 0.087 for
    // an amount of 0.05.
    EXPECT_LE(shaker->shakePosition.Magnitude(), shaker->curShakeAmount * std::sqrt(3.0f) + 1e-6f);
    EXPECT_GT(MaxDiff(cam->worldToCameraMatrix(), PlainView()), 1e-3f);
    EXPECT_EQ(cam->transform()->position(), pos);
}

TEST_F(CameraShakerTest, RequestsSetTargetsOrCurrentValues) {
    shaker->CrashWithSpeed(100);
    EXPECT_FLOAT_EQ(shaker->curRotationAmount, 0.2f);
    EXPECT_FLOAT_EQ(shaker->curShakeAmount, 0.05f);
    EXPECT_FLOAT_EQ(shaker->curSpeed, 120);
    shaker->FallShake(30);
    // A fall replaces the stronger values of the crash; the larger of the two is not kept.
    EXPECT_FLOAT_EQ(shaker->curRotationAmount, 0.1f);
    EXPECT_FLOAT_EQ(shaker->curShakeAmount, 0.015f);
    EXPECT_FLOAT_EQ(shaker->curSpeed, 0.03f);

    // The continuous shake only sets where the values ease to, at the damping rate.
    shaker->ShakeWithSpeed(180);
    EXPECT_FLOAT_EQ(shaker->targetRotationAmount, 0.02f);
    EXPECT_FLOAT_EQ(shaker->targetShakeAmount, 180 * 5e-6f);
    EXPECT_FLOAT_EQ(shaker->targetSpeed, 200);
    const float before = shaker->curSpeed;
    engine.Frame(kDt);
    // One frame covers 8/60 of the gap: from 0.03 the speed goes to 0.03 + 199.97 × 8/60, about
    // 26.7.
    EXPECT_NEAR(shaker->curSpeed, before + (200 - before) * 8 * kDt, 1e-3f);
    engine.RunFor(3, kDt);
    EXPECT_NEAR(shaker->curSpeed, 200, 1e-2f);
    EXPECT_NEAR(shaker->curShakeAmount, 180 * 5e-6f, 1e-6f);
}

TEST_F(CameraShakerTest, FadesOutWhenTheRunIsFinished) {
    RunFirstCycle();
    shaker->CrashWithSpeed(150);
    GameStateManager::gameState = GameState::Finished;
    engine.RunFor(2, kDt);
    EXPECT_EQ(shaker->targetShakeAmount, 0);
    // Easing at 8 per second keeps 52/60 of a value each frame, so after 120 frames less than a
    // ten-millionth of it is left.
    EXPECT_LT(shaker->curShakeAmount, 1e-6f);
    EXPECT_LT(shaker->curRotationAmount, 1e-6f);
    EXPECT_LT(MaxDiff(cam->worldToCameraMatrix(), PlainView()), 1e-4f);
}

TEST_F(CameraShakerTest, KeepsTheSkyCameraTurnedWithTheMainOne) {
    cam->transform()->SetEulerAngles({10, 35, 2});
    cam->fieldOfView = 68;
    // One frame is enough for the sky camera to take over rotation and field of view; its position
    // is not compared.
    engine.Frame(kDt);
    EXPECT_LT(engine::Quaternion::Angle(skyCam->transform()->rotation(), cam->transform()->rotation()), 1e-3f);
    EXPECT_FLOAT_EQ(skyCam->fieldOfView, 68);
}

}  // namespace
