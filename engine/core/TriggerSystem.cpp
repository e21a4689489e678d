#include "engine/core/TriggerSystem.h"

#include <algorithm>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
struct Entry {
    Collider* collider;
    Collider::Bounds bounds;
    Rigidbody* body;
};

// Contact messages reach every component of the collider's object, and of the body's object
// when the body sits on a parent.
void Deliver(Collider* self, Collider* other, bool enter) {
    auto send = [&](GameObject* g) {
        std::vector<Ref<Component>> comps;
        for (auto& c : g->components()) comps.emplace_back(c.get());
        for (auto& r : comps)
            if (Component* c = r.get()) enter ? c->OnTriggerEnter(other) : c->OnTriggerExit(other);
    };
    send(self->gameObject());
    if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject()) send(rb->gameObject());
}
}  // namespace

void TriggerSystem::Step(const std::vector<Scene*>& scenes) {
    // Live colliders and their bodies change only with the world's shape; their bounds every step.
    if (collidersVersion_ != GameObject::HierarchyVersion()) {
        colliders_.clear();
        for (Scene* s : scenes)
            for (GameObject* g : s->Objects()) {
                if (!g->activeInHierarchy()) continue;
                for (auto& c : g->components())
                    if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->enabled() && !col->IsDestroyed())
                        colliders_.push_back({col, col->attachedRigidbody()});
            }
        collidersVersion_ = GameObject::HierarchyVersion();
    }
    std::vector<Entry> entries;
    entries.reserve(colliders_.size());
    for (auto [col, body] : colliders_) entries.push_back({col, col->bounds(), body});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.bounds.min.z < b.bounds.min.z; });

    std::set<Key> now;
    std::vector<std::pair<Key, Contact>> began;
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size() && entries[j].bounds.min.z <= entries[i].bounds.max.z; ++j) {
            const Entry &a = entries[i], &b = entries[j];
            if (a.collider->gameObject() == b.collider->gameObject()) continue;
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (!a.body && !b.body) continue;
            if (a.body && a.body == b.body) continue;
            if (!a.bounds.Intersects(b.bounds)) continue;
            int ia = a.collider->GetInstanceID(), ib = b.collider->GetInstanceID();
            Key k = ia < ib ? Key{ia, ib} : Key{ib, ia};
            now.insert(k);
            if (!current_.count(k)) began.push_back({k, Contact{a.collider, b.collider}});
        }

    std::vector<Contact> ended;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (!now.count(it->first)) {
            ended.push_back(it->second);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    current_ = std::move(now);
    for (auto& b : began) contacts_.push_back(b);

    for (auto& c : ended) {
        Collider *a = c.a.get(), *b = c.b.get();
        // A destroyed side ends its contacts silently; deactivated ones still hear the end.
        if (a && b) {
            Deliver(a, b, false);
            Deliver(b, a, false);
        }
    }
    for (auto& b : began) {
        Collider *x = b.second.a.get(), *y = b.second.b.get();
        if (!x || !y) continue;
        Deliver(x, y, true);
        Deliver(y, x, true);
    }
}

}  // namespace engine
