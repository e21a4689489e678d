/*
 * Runs the engine frame by frame and checks when component callbacks come, how game time advances
 * and when destroyed objects go. Recorder writes its callbacks to a shared list, which a test
 * clears before the stretch it wants to compare, while Counter only counts fixed steps. Waker and
 * Started cover a component woken from another component's Start. The last tests cover batches,
 * which hold Awake back until a group of objects has been built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Outlives the single test, so each test that uses Recorder clears it before creating one.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    void Awake() override { calls.push_back("Awake"); }
    void OnEnable() override { calls.push_back("OnEnable"); }
    void Start() override {
        calls.push_back("Start");
        // The routine runs to its first wait during Start, so its first entry comes one frame
        // later, between Update and LateUpdate.
        StartCoroutine(Watch());
    }
    void FixedUpdate() override { calls.push_back("FixedUpdate"); }
    void Update() override { calls.push_back("Update"); }
    void LateUpdate() override { calls.push_back("LateUpdate"); }
    void OnDisable() override { calls.push_back("OnDisable"); }
    void OnDestroy() override { calls.push_back("OnDestroy"); }
    Routine Watch() {
        for (;;) {
            co_await NextFrame();
            calls.push_back("Routine");
        }
    }
};

class Counter : public Component {
public:
    int fixed = 0;
    float seenDelta = -1;
    void FixedUpdate() override {
        ++fixed;
        // Inside a fixed step deltaTime reads as the step length, 0.02, and not as the frame's
        // 1/60.
        seenDelta = Time::deltaTime();
    }
};

}  // namespace

TEST(FrameLoop, LifecycleAndPhaseOrder) {
    Engine engine;
    calls.clear();
    GameObject::Create("r")->AddComponent<Recorder>();
    // Both run within AddComponent, before any frame; Start is left for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable"}));
    calls.clear();
    engine.Frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(calls, (std::vector<std::string>{"Start", "FixedUpdate", "Update", "LateUpdate"}));
    calls.clear();
    engine.Frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"FixedUpdate", "Update", "Routine", "LateUpdate"}));
}

TEST(FrameLoop, FixedStepsFollowGameTime) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    engine.RunFor(1.0f, 1.0f / 60.0f);
    // One second holds 50 steps of 0.02 s but about 60 frames, so some frames must run no fixed
    // step.
    EXPECT_EQ(c->fixed, 50);
    EXPECT_FLOAT_EQ(c->seenDelta, 0.02f);

    // At this scale a whole second adds only 1e-7 s of game time, far less than one step, so no
    // further step comes due.
    Time::SetTimeScale(1e-7f);
    engine.RunFor(1.0f, 1.0f / 60.0f);
    EXPECT_EQ(c->fixed, 50);
}

TEST(FrameLoop, DeltaIsCappedAndScaled) {
    Engine engine;
    engine.Frame(2.0f);
    // The cap applies to game time only: the 2 s frame counts as a third of a second there, while
    // the unscaled delta keeps its full length.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    Time::SetTimeScale(0.5f);
    engine.Frame(0.1f);
    // 0.1 x 0.5 = 0.05, well under the cap. Real time ignores both cap and scale, hence 2 + 0.1 =
    // 2.1 below.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.1f, 1e-5);
}

TEST(FrameLoop, DisabledComponentKeepsStillButAwakeOnceActivated) {
    Engine engine;
    calls.clear();
    GameObject* g = GameObject::Create("g");
    g->SetActive(false);
    g->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    g->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable"}));
    calls.clear();
    g->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnDisable"}));
    calls.clear();
    // The object was switched off before its first frame, so the pending Start must not run
    // either.
    engine.Frame(0.02f);
    EXPECT_TRUE(calls.empty());
}

namespace {
// Wakes a sleeper from its Start, the way the sleeper's own waiting component would be woken.
struct Waker : Component {
    // Must be filled in before Start runs, as calling an empty std::function throws.
    std::function<void()> wake;
    void Start() override { wake(); }
};
struct Started : Component {
    // The last field stays at -1 until the first Update, then holds the number of Starts seen by
    // then: 1 is the right order, 0 would mean that Update came first.
    int starts = 0, updates = 0, startsBeforeFirstUpdate = -1;
    void Start() override { ++starts; }
    void Update() override {
        if (updates++ == 0) startsBeforeFirstUpdate = starts;
    }
};
}  // namespace

// A component left waiting (inactive or disabled, its object's other parts started) starts in the
// same frame as the Start that wakes it, before its first Update, however it is woken.
TEST(FrameLoop, AComponentWokenByAnotherStartStartsInThatFrame) {
    const std::vector<std::pair<const char*, std::function<void(GameObject*, Started*)>>> ways = {
        {"its object activated", [](GameObject* g, Started*) { g->SetActive(true); }},
        {"enabled", [](GameObject*, Started* s) { s->SetEnabled(true); }},
        {"its inactive parent activated", [](GameObject* g, Started*) { g->transform()->parent()->gameObject()->SetActive(true); }},
    };
    for (const auto& [how, wake] : ways) {
        SCOPED_TRACE(how);
        Engine engine;
        GameObject* parent = GameObject::Create("parent");
        GameObject* g = GameObject::Create("sleeper", parent->transform());
        Started* sleeper = g->AddComponent<Started>();
        engine.Frame(0.02f);  // a first pass finds nothing to wait for
        // Queued while live, then put to sleep before the next pass.
        GameObject* late = GameObject::Create("late", parent->transform());
        Started* sleeper2 = late->AddComponent<Started>();
        // The way of falling asleep has to match the way of waking: enabling the component, for
        // one, would not wake a part whose parent is inactive.
        if (std::string(how) == "enabled") sleeper2->SetEnabled(false);
        else if (std::string(how) == "its object activated") late->SetActive(false);
        else parent->SetActive(false);
        engine.Frame(0.02f);
        ASSERT_EQ(sleeper2->starts, 0);
        // The two pointers are copied into the closure, but wake is held by reference to its table
        // entry, which outlives this round's engine.
        GameObject::Create("waker")->AddComponentWith<Waker>([&](Waker& w) { w.wake = [&, late, sleeper2] { wake(late, sleeper2); }; });
        engine.Frame(0.02f);
        EXPECT_EQ(sleeper2->starts, 1);
        EXPECT_EQ(sleeper2->startsBeforeFirstUpdate, 1);
        // In the parent case this one falls asleep and wakes too, and having started already it
        // must not start again.
        EXPECT_EQ(sleeper->starts, 1);
    }
}

TEST(FrameLoop, DestroyIsDeferredToFrameEnd) {
    Engine engine;
    calls.clear();
    GameObject* g = GameObject::Create("g");
    GameObject* child = GameObject::Create("child", g->transform());
    child->AddComponent<Recorder>();
    Ref<GameObject> ref(child);
    GameObject::Destroy(g);
    // Destroying the parent runs the child's OnDisable and OnDestroy at once; only the removal of
    // the objects waits for the end of the frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    EXPECT_FALSE(ref);  // reads as gone at once
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    engine.Frame(0.02f);
    EXPECT_TRUE(SceneManager::GetActiveScene()->Objects().empty());
}

TEST(FrameLoop, AwakeBatchLetsPartsSeeEachOther) {
    Engine engine;
    struct Seeker : Component {
        bool sawPartner = false;
        // The partner is created after the seeker, so it is found only if Awake waits until the
        // batch closes.
        void Awake() override { sawPartner = GameObject::Find("partner") != nullptr; }
    };
    Seeker* s;
    {
        Engine::AwakeBatch batch;
        s = GameObject::Create("seeker")->AddComponent<Seeker>();
        GameObject::Create("partner");
    }
    EXPECT_TRUE(s->sawPartner);
}

// A batch opened inside an Awake (a prefab built there) wakes its own parts at once, and the
// outer batch goes on in creation order: what was created first also starts first.
TEST(FrameLoop, AnAwakeThatBuildsPartsKeepsTheBatchInOrder) {
    Engine engine;
    // Static because methods of a local struct cannot use the function's automatic variables; it
    // then outlives a run and has to be cleared.
    static std::vector<std::string> order;
    order.clear();
    struct Part : Component {
        void Awake() override { order.push_back("part awake"); }
    };
    struct Builder : Component {
        void Awake() override {
            {
                Engine::AwakeBatch inner;
                GameObject::Create("part")->AddComponent<Part>();
            }
            order.push_back("builder awake");
        }
        void Start() override { order.push_back("builder start"); }
    };
    struct Later : Component {
        void Awake() override { order.push_back("later awake"); }
        void Start() override { order.push_back("later start"); }
    };
    {
        Engine::AwakeBatch batch;
        GameObject::Create("builder")->AddComponent<Builder>();
        GameObject::Create("later")->AddComponent<Later>();
    }
    engine.Frame(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"part awake", "builder awake", "later awake", "builder start",
                                               "later start"}));
}
