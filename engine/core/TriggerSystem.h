#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Component;
class Rigidbody;

// Finds trigger overlaps after each fixed step and reports each contact's begin and end once.
// Contacts that begin in the same step are reported in the order of a sweep along z over every
// box. Its lists keep their memory from step to step.
class TriggerSystem {
public:
    TriggerSystem() { receivers_.reserve(64); }
    void Step();

private:
    struct Contact {
        Ref<Collider> a, b;
    };
    using Key = std::pair<int, int>;
    struct Entry {
        Collider* collider;
        Collider::Bounds bounds;
        Rigidbody* body;
    };
    // Every contact needs a body on one side: with this few bodies in the world each body's box
    // is tried against every other box, and the sweep runs only to order contacts that begin.
    static constexpr std::size_t kFewBodies = 8;

    static bool Touch(const Entry& a, const Entry& b);
    static Key KeyOf(const Entry& a, const Entry& b);
    void ListColliders();
    // Fills now_ with the pairs touching; true when one of them was not touching before.
    bool PairsOfBodies();
    // Fills now_ and began_ from a sweep along z over every box.
    void Sweep();
    void Deliver(Collider* self, Collider* other, bool enter);

    std::vector<Key> current_;  // sorted
    std::vector<Key> now_;
    std::vector<std::pair<Collider*, Rigidbody*>> colliders_;
    std::size_t bodies_ = 0;  // of colliders_
    std::uint64_t collidersVersion_ = 0;
    std::vector<std::pair<Key, Contact>> contacts_;
    std::vector<std::pair<Key, Contact>> began_;
    std::vector<Contact> ended_;
    std::vector<Entry> entries_;
    std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
