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
// Its lists keep their memory from step to step.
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
    void Deliver(Collider* self, Collider* other, bool enter);

    std::vector<Key> current_;  // sorted
    std::vector<Key> now_;
    std::vector<std::pair<Collider*, Rigidbody*>> colliders_;
    std::uint64_t collidersVersion_ = 0;
    std::vector<std::pair<Key, Contact>> contacts_;
    std::vector<std::pair<Key, Contact>> began_;
    std::vector<Contact> ended_;
    std::vector<Entry> entries_;
    std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
