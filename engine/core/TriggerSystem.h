#pragma once
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class Scene;

// Finds trigger overlaps after each fixed step and reports each contact's begin and end once.
class TriggerSystem {
public:
    void Step(const std::vector<Scene*>& scenes);

private:
    struct Contact {
        Ref<Collider> a, b;
    };
    using Key = std::pair<int, int>;
    std::set<Key> current_;
    std::vector<std::pair<Collider*, Rigidbody*>> colliders_;
    std::uint64_t collidersVersion_ = 0;
    std::vector<std::pair<Key, Contact>> contacts_;
};

}  // namespace engine
