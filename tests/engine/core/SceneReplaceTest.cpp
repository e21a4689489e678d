#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
struct Part : Component {};
}  // namespace

// Replacing the scene frees its objects at once; the end-of-frame sweep of destroyed components
// must not touch them afterwards, and still sweeps the survivors' destroyed components.
TEST(Scenes, ReplacingASceneFreesItsObjectsAndStillSweepsSurvivors) {
    Engine engine;
    SceneManager::Register("Crowded", [](Scene&) {
        for (int i = 0; i < 200; ++i) {
            GameObject* g = GameObject::Create("o" + std::to_string(i));
            g->AddComponent<Part>();
            GameObject::Create("child", g->transform())->AddComponent<Part>();
        }
    });
    SceneManager::Register("Empty", [](Scene&) {});
    SceneManager::LoadScene("Crowded");
    engine.Frame(0.02f);
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    keeper->AddComponent<Part>();
    Part* dropped = keeper->AddComponent<Part>();
    for (int round = 0; round < 3; ++round) {
        SceneManager::LoadScene(round % 2 ? "Crowded" : "Empty");
        if (round == 0) GameObject::Destroy(dropped);
        engine.Frame(0.02f);
    }
    EXPECT_EQ(keeper->GetComponents<Part>().size(), 1u);
    EXPECT_EQ(keeper->components().size(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Empty");
}
