#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Named : public Component {
public:
    std::string label;
    void Update() override { calls.push_back(label); }
    void LateUpdate() override { calls.push_back(label + ".late"); }
};

Named* AddNamed(GameObject* g, const std::string& label) {
    return g->AddComponentWith<Named>([&](Named& n) { n.label = label; });
}

}  // namespace

// Components start in any order (an object switched on late, a scene survivor, a component
// added to an old object); they update in the order a walk through the scenes gives.
TEST(UpdateOrder, FollowsTheScenesNotTheOrderOfStarts) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    a->SetActive(false);
    AddNamed(a, "a");
    GameObject* b = GameObject::Create("b");
    AddNamed(b, "b1");
    engine.Frame(0.02f);
    a->SetActive(true);
    AddNamed(a, "a2");
    GameObject* keeper = GameObject::Create("keeper");
    AddNamed(keeper, "keeper");
    engine.Frame(0.02f);
    GameObject::DontDestroyOnLoad(a);
    calls.clear();
    engine.Frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "keeper", "a", "a2", "b1.late", "keeper.late", "a.late",
                                             "a2.late"}));
}

// What an update switches off is skipped at once; what it switches on waits for the next pass.
TEST(UpdateOrder, ChangesMadeDuringAPassTakeEffectAsTheyMean) {
    Engine engine;
    struct Switcher : Component {
        GameObject* off = nullptr;
        Component* on = nullptr;
        void Update() override {
            calls.push_back("switcher");
            if (off) off->SetActive(false);
            if (on) on->SetEnabled(true);
        }
    };
    Switcher* s = GameObject::Create("s")->AddComponent<Switcher>();
    GameObject* victim = GameObject::Create("victim");
    AddNamed(victim, "victim");
    Named* late = AddNamed(GameObject::Create("late"), "late");
    engine.Frame(0.02f);  // all started
    late->SetEnabled(false);
    s->off = victim;
    s->on = late;
    calls.clear();
    engine.Frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"switcher", "late.late"}));
    calls.clear();
    engine.Frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"switcher", "late", "late.late"}));
}

// Switching an object whose own components do nothing each frame (a lamp) still reaches what
// hangs below it, in the same pass.
TEST(UpdateOrder, SwitchingAnIdleParentReachesItsChildrenAtOnce) {
    Engine engine;
    struct Idle : Component {};
    struct Switcher : Component {
        GameObject* target = nullptr;
        void Update() override {
            if (target) target->SetActive(!target->activeSelf());
        }
    };
    Switcher* s = GameObject::Create("s")->AddComponent<Switcher>();
    GameObject* lamp = GameObject::Create("lamp");
    lamp->AddComponent<Idle>();
    AddNamed(GameObject::Create("bulb", lamp->transform()), "bulb");
    engine.Frame(0.02f);  // all started, the idle one known to do nothing
    s->target = lamp;
    calls.clear();
    engine.Frame(0.02f);
    EXPECT_EQ(calls, std::vector<std::string>{});
    engine.Frame(0.02f);  // switched on again: from the next pass
    EXPECT_EQ(calls, std::vector<std::string>{"bulb.late"});
}

TEST(ActiveFlags, FollowEveryChangeOfParentOwnFlagAndDestruction) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    GameObject* other = GameObject::Create("other");
    auto states = [&] {
        return std::vector<bool>{root->activeInHierarchy(), mid->activeInHierarchy(), leaf->activeInHierarchy(),
                                 other->activeInHierarchy()};
    };
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));
    root->SetActive(false);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, true}));
    mid->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true}));
    leaf->transform()->SetParent(root->transform());
    EXPECT_EQ(states(), (std::vector<bool>{true, false, true, true}));
    other->SetActive(false);
    leaf->transform()->SetParent(other->transform());
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false, false}));
    other->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
    GameObject::Destroy(other);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false, false}));
    engine.Frame(0.02f);
    EXPECT_EQ(SceneManager::GetActiveScene()->Objects().size(), 2u);
}
