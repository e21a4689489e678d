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
// The bounds a collider would have if worked out afresh: a copy of its chain, never asked before.
Collider::Bounds Fresh(const Collider* box) {
    Transform* parent = nullptr;
    std::vector<const Transform*> chain;
    for (const Transform* t = box->transform(); t; t = t->parent()) chain.insert(chain.begin(), t);
    for (const Transform* t : chain) {
        Transform* copy = GameObject::Create("copy", parent)->transform();
        copy->SetLocalPosition(t->localPosition());
        copy->SetLocalRotation(t->localRotation());
        copy->SetLocalScale(t->localScale());
        parent = copy;
    }
    Collider* same = parent->gameObject()->AddComponent<Collider>();
    same->center = box->center;
    same->size = box->size;
    const Collider::Bounds b = same->bounds();
    return b;
}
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

// A collider's body is the first live one on its object or the nearest parent holding one,
// whatever other bodies the world has.
TEST(Triggers, AColliderBelongsToTheNearestBodyAboveIt) {
    Engine engine;
    GameObject* elsewhere = GameObject::Create("elsewhere");
    elsewhere->AddComponent<Rigidbody>();
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root->transform());
    GameObject* leaf = GameObject::Create("leaf", middle->transform());
    Collider* box = leaf->AddComponent<Collider>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);

    Rigidbody* top = root->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), top);
    Rigidbody* near = middle->AddComponent<Rigidbody>();
    Rigidbody* second = middle->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), near);
    GameObject::Destroy(near);  // still in memory until the frame ends, but gone
    EXPECT_EQ(box->attachedRigidbody(), second);
    GameObject::Destroy(second);
    EXPECT_EQ(box->attachedRigidbody(), top);
    engine.RunFrames(1);
    EXPECT_EQ(box->attachedRigidbody(), top);
    leaf->transform()->SetParent(elsewhere->transform(), false);
    EXPECT_EQ(box->attachedRigidbody(), elsewhere->GetComponent<Rigidbody>());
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

// A box is passed over without new bounds only when it surely lies outside the span asked about:
// never while its exact bounds touch the span, however far it and its parents stand from the origin.
TEST(Triggers, AFarBoxIsPassedOverOnlyWhenItCannotReach) {
    Engine engine;
    struct Case {
        const char* what;
        Vector3 parentAt;
        Quaternion parentTurn;
        bool canTell;
    };
    for (const Case& c : {Case{"shifted parent", {3.3f, 0, 12345.678f}, Quaternion::Identity(), true},
                          Case{"parent at the origin", {}, Quaternion::Identity(), true},
                          Case{"turned parent", {0, 0, 50}, Quaternion::Euler(0, 180, 0), false}}) {
        SCOPED_TRACE(c.what);
        Transform* parent = GameObject::Create("traffic")->transform();
        parent->SetLocalPosition(c.parentAt);
        parent->SetLocalRotation(c.parentTurn);
        GameObject* car = GameObject::Create("car", parent);
        car->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
        Collider* box = car->AddComponent<Collider>();
        box->center = {0, 0.7f, 0.3f};
        box->size = {2, 1.4f, 9.1f};
        std::uint32_t seed = 7;
        auto next = [&] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0f; };
        float z = -2000;
        int passedOver = 0;
        for (int step = 0; step < 400; ++step) {
            if (step % 50 == 0) box->bounds();  // worked out now and then, as a near car is
            z += (next() - 0.3f) * (step % 7 == 0 ? 900 : 3);
            car->transform()->SetLocalPosition({1.48f, 0, z});
            const Collider::Bounds exact = Fresh(box);
            const float ends[] = {exact.min.z, exact.max.z};
            for (float end : ends)
                for (float off : {0.0f, 0.01f, -0.01f, 5.0f, -5.0f})
                    for (float width : {0.0f, 1.0f}) {
                        const float lo = end + off, hi = lo + width;
                        const bool touches = exact.min.z <= hi && exact.max.z >= lo;
                        const bool may = box->MayReachZ(lo, hi);
                        if (touches) {
                            EXPECT_TRUE(may) << "step " << step << " span " << lo << " " << hi;
                        }
                        passedOver += !may;
                    }
        }
        EXPECT_EQ(passedOver > 0, c.canTell);
    }
}
