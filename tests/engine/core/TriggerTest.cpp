#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
struct Counter : Component {
    int enters = 0, exits = 0;
    void OnTriggerEnter(Collider*) override { ++enters; }
    void OnTriggerExit(Collider*) override { ++exits; }
};
struct Mover : Component {
    float speed = 10;
    void FixedUpdate() override {
        transform()->SetPosition(transform()->position() + Vector3{0, 0, speed * 0.02f});
    }
};
}  // namespace

TEST(Triggers, PassingThroughBeginsOnceAndEndsOnce) {
    Engine engine;
    GameObject* wall = GameObject::Create("wall");
    wall->transform()->SetPosition({0, 0, 5});
    wall->AddComponent<Collider>()->size = {4, 4, 2};
    auto* wallCount = wall->AddComponent<Counter>();

    GameObject* bike = GameObject::Create("bike");
    bike->AddComponent<Collider>();
    bike->AddComponent<Rigidbody>();
    bike->AddComponent<Mover>();
    auto* bikeCount = bike->AddComponent<Counter>();

    engine.RunFor(1.0f);  // travels 10 units, through the wall
    EXPECT_EQ(bikeCount->enters, 1);
    EXPECT_EQ(bikeCount->exits, 1);
    EXPECT_EQ(wallCount->enters, 1);
    EXPECT_EQ(wallCount->exits, 1);
}

TEST(Triggers, NeedABodyAndATrigger) {
    Engine engine;
    auto make = [](const char* n, bool trigger, bool body) {
        GameObject* g = GameObject::Create(n);
        g->AddComponent<Collider>()->isTrigger = trigger;
        if (body) g->AddComponent<Rigidbody>();
        return g->AddComponent<Counter>();
    };
    auto* a = make("a", true, false);
    auto* b = make("b", true, false);  // no body on either side
    engine.RunFor(0.1f);
    EXPECT_EQ(a->enters + b->enters, 0);

    auto* c = make("c", false, true);
    auto* d = make("d", false, true);  // bodies but no trigger between c and d
    engine.RunFor(0.1f);
    EXPECT_EQ(a->enters, 2);  // a meets c and d
    EXPECT_EQ(c->enters, 2);  // c meets a and b, not d
    EXPECT_EQ(d->enters, 2);
}

TEST(Triggers, DeactivationEndsTheContact) {
    Engine engine;
    GameObject* zone = GameObject::Create("zone");
    zone->AddComponent<Collider>();
    GameObject* car = GameObject::Create("car");
    car->AddComponent<Collider>();
    car->AddComponent<Rigidbody>();
    auto* count = zone->AddComponent<Counter>();
    engine.RunFor(0.1f);
    car->SetActive(false);
    engine.RunFor(0.1f);
    car->SetActive(true);
    engine.RunFor(0.1f);
    EXPECT_EQ(count->enters, 2);
    EXPECT_EQ(count->exits, 1);
}

namespace {
// Every contact heard in the world, as "listener<other".
std::vector<std::string> heard;
struct Recorder : Component {
    void OnTriggerEnter(Collider* other) override { heard.push_back(gameObject()->name() + "<" + other->gameObject()->name()); }
};
}  // namespace

// Contacts that begin in the same step come in the order of their boxes along z, the nearer box
// of a pair hearing first, whether the world holds one body or many.
TEST(Triggers, ContactsBeginningTogetherComeInOrderAlongZ) {
    for (int extraBodies : {0, 12}) {
        SCOPED_TRACE(extraBodies);
        heard.clear();
        Engine engine;
        auto place = [](const std::string& name, float z, bool body) {
            GameObject* g = GameObject::Create(name);
            g->transform()->SetPosition({0, 0, z});
            g->AddComponent<Collider>()->size = {1, 1, 4};
            if (body) g->AddComponent<Rigidbody>();
            g->AddComponent<Recorder>();
            return g;
        };
        for (int i = 0; i < extraBodies; ++i) place("far" + std::to_string(i), 1000.0f + 10 * i, true);
        GameObject* bike = place("bike", 100, true);
        // Listed out of their order along z; the bike lands among them.
        place("c", 2.5f, false);
        place("a", -1, false);
        place("b", 1, false);
        engine.RunFor(0.05f);
        EXPECT_TRUE(heard.empty());
        bike->transform()->SetPosition({0, 0, 0.5f});
        engine.RunFor(0.02f);
        EXPECT_EQ(heard, (std::vector<std::string>{"a<bike", "bike<a", "bike<b", "b<bike", "bike<c", "c<bike"}));
    }
}
