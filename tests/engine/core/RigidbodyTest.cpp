/*
 * Pushes a free body through its centre and then below it, and checks that both pushes give the
 * same speed, that only the second makes it turn, and that frames then carry the object along.
 */
#include <gtest/gtest.h>

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

TEST(Rigidbody, ForceAtAPointPushesByMassAndSpinsWhenOffCentre) {
    Engine engine;
    GameObject* ball = GameObject::Create("Head");
    ball->transform()->SetPosition({0, 1, 0});
    auto* body = ball->AddComponent<Rigidbody>();
    body->isKinematic = false;
    body->mass = 50;

    body->AddForceAtPosition({0, 0, 10000}, {0, 1, 0});
    // Velocity changes within the call, by one 0.02 s step's worth of force: 10000 / 50 x 0.02 =
    // 4.
    EXPECT_NEAR(body->velocity.z, 10000 / 50.0f * 0.02f, 1e-3f);
    EXPECT_EQ(body->angularVelocity, Vector3());

    body->velocity = {};
    // Pushed forward below its centre: it pitches over about x.
    body->AddForceAtPosition({0, 0, 10000}, {0, 0.5f, 0});
    EXPECT_NEAR(body->velocity.z, 4.0f, 1e-3f);
    EXPECT_NE(body->angularVelocity.x, 0);
    EXPECT_EQ(body->angularVelocity.y, 0);

    engine.RunFor(0.5f);
    EXPECT_GT(ball->transform()->position().z, 1.5f);
    EXPECT_NE(ball->transform()->rotation(), Quaternion::Identity());
}
