/*
 * Runs scene loads and transform parenting through a real Engine and checks the state that
 * results. A scene is registered as a name with a builder callback, a load is requested, and a
 * Frame is run before the checks look at the outcome. Objects passed to DontDestroyOnLoad have to
 * come through a load with the same address.
 */
#include <gtest/gtest.h>

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

TEST(Scenes, AsyncLoadShowsProgressWaitsForActivationAndKeepsSurvivors) {
    Engine engine;
    SceneManager::Register("A", [](Scene&) { GameObject::Create("inA"); });
    SceneManager::Register("B", [](Scene&) { GameObject::Create("inB"); });
    SceneManager::LoadScene("A");
    engine.Frame(0.02f);
    ASSERT_NE(GameObject::Find("inA"), nullptr);
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);

    AsyncOperation* op = SceneManager::LoadSceneAsync("B");
    op->allowSceneActivation = false;
    // Starts below zero so that the first progress reading, even 0, passes the comparison.
    float last = -1;
    for (int i = 0; i < 10; ++i) {
        engine.Frame(0.02f);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    // With activation withheld, progress stops at 0.9 and the old scene stays in place however
    // many frames pass.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(GameObject::Find("inA"), nullptr);
    op->allowSceneActivation = true;
    engine.Frame(0.02f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
}

TEST(Scenes, UnknownSceneIsReportedNotFatal) {
    Engine engine;
    AsyncOperation* op = SceneManager::LoadSceneAsync("Nowhere");
    engine.Frame(0.02f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
}

TEST(Transforms, ChildFollowsParentPose) {
    Engine engine;
    GameObject* p = GameObject::Create("p");
    p->transform()->SetPosition({1, 0, 0});
    p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* c = GameObject::Create("c", p->transform());
    c->transform()->SetLocalPosition({0, 0, 1});
    // A yaw of 90 degrees turns the child's local +z into world +x, so (1,0,0) plus (1,0,0) gives
    // x = 2 and z = 0.
    Vector3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    // Passing true keeps the world pose, so position and yaw must read the same with no parent.
    c->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform()->position().x, 2, 1e-5);
    EXPECT_NEAR(c->transform()->eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(p->transform()->Find("c"), nullptr);
}

TEST(Scenes, ALoadFreesTheOldSceneAndStillCollectsRemovedComponentsOfSurvivors) {
    Engine engine;
    SceneManager::Register("Busy", [](Scene&) {
        for (int i = 0; i < 200; ++i) GameObject::Create("o")->AddComponent<Collider>();
    });
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    for (int round = 0; round < 5; ++round) {
        Collider* removed = keeper->AddComponent<Collider>();
        SceneManager::LoadScene("Busy");
        // Destroyed after the load is requested but before the frame, so both kinds of clean-up
        // fall in the same Frame.
        GameObject::Destroy(removed);
        engine.Frame(0.02f);  // frees the previous scene's objects, then collects
        EXPECT_TRUE(keeper->components().empty());
    }
}
