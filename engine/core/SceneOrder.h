#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class Scene;

// Where a component sorts in a walk through the loaded scenes: its scene (active 0, persistent
// 1, elsewhere or unattached 2), its object's place in that scene, then its place on the object.
struct SceneOrder {
    int rank;
    std::uint64_t slot;
    std::uint64_t id;

    static SceneOrder Of(const Component* c, const Scene* active, const Scene* persistent) {
        const GameObject* g = c->gameObject();
        if (!g) return {2, 0, 0};
        const int rank = g->scene() == active ? 0 : g->scene() == persistent ? 1 : 2;
        return {rank, g->sceneSlot(), c->attachSlot()};
    }
    bool operator<(const SceneOrder& o) const {
        if (rank != o.rank) return rank < o.rank;
        if (slot != o.slot) return slot < o.slot;
        return id < o.id;
    }
};

}  // namespace engine
