#include <gtest/gtest.h>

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
    float last = -1;
    for (int i = 0; i < 10; ++i) {
        engine.Frame(0.02f);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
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
    Vector3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    c->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform()->position().x, 2, 1e-5);
    EXPECT_NEAR(c->transform()->eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(p->transform()->Find("c"), nullptr);
}

namespace {
class Marker : public engine::Component {};
}  // namespace

TEST(Scenes, ReloadingASceneFullOfComponentsFreesTheOldOneCleanly) {
    engine::Engine eng;
    int builds = 0;
    engine::SceneManager::Register("Crowd", [&](engine::Scene& s) {
        ++builds;
        for (int i = 0; i < 300; ++i) {
            engine::GameObject* g = engine::GameObject::Create("item" + std::to_string(i), &s);
            g->AddComponent<Marker>();
            engine::GameObject::Create("child", g->transform())->AddComponent<Marker>();
        }
    });
    for (int round = 0; round < 4; ++round) {
        engine::SceneManager::LoadScene("Crowd");
        eng.RunFrames(2);
    }
    EXPECT_EQ(builds, 4);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Marker>().size(), 600u);
}
