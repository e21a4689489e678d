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
class Marker : public Component {};
}  // namespace

// Loading a scene frees the old scene's objects at once; the frame's end must not touch them.
TEST(Scenes, ReplacingASceneForgetsItsDestroyedObjects) {
    Engine engine;
    SceneManager::Register("Full", [](Scene&) {
        for (int i = 0; i < 50; ++i) GameObject::Create("o" + std::to_string(i))->AddComponent<Marker>();
    });
    GameObject* survivor = GameObject::Create("survivor");
    GameObject::DontDestroyOnLoad(survivor);
    Marker* dropped = survivor->AddComponent<Marker>();
    survivor->AddComponent<Marker>();
    for (int i = 0; i < 20; ++i) {
        SceneManager::LoadScene("Full");
        if (i == 10) GameObject::Destroy(dropped);  // a component of a surviving object goes too
        engine.Frame(0.02f);
        std::vector<std::string> churn(64, std::string(48, 'x'));  // reuse the freed memory
        ASSERT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 50u + (i < 10 ? 2u : 1u));
    }
    EXPECT_EQ(survivor->GetComponents<Marker>().size(), 1u);
}
