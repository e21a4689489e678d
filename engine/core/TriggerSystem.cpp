#include "engine/core/TriggerSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"

namespace engine {

// Contact messages reach every component of the collider's object, and of the body's object
// when the body sits on a parent.
void TriggerSystem::Deliver(Collider* self, Collider* other, bool enter) {
    auto send = [&](GameObject* g) {
        // Weak: a receiver may destroy another of its object's components.
        receivers_.clear();
        for (auto& c : g->components()) receivers_.emplace_back(c.get());
        for (std::size_t i = 0; i < receivers_.size(); ++i)
            if (Component* c = receivers_[i].get()) enter ? c->OnTriggerEnter(other) : c->OnTriggerExit(other);
    };
    send(self->gameObject());
    if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject()) send(rb->gameObject());
}

bool TriggerSystem::Touch(const Entry& a, const Entry& b) {
    if (a.collider->gameObject() == b.collider->gameObject()) return false;
    if (!a.collider->isTrigger && !b.collider->isTrigger) return false;
    if (!a.body && !b.body) return false;
    if (a.body && a.body == b.body) return false;
    return a.bounds.Intersects(b.bounds);
}

TriggerSystem::Key TriggerSystem::KeyOf(const Entry& a, const Entry& b) {
    const int ia = a.collider->GetInstanceID(), ib = b.collider->GetInstanceID();
    return ia < ib ? Key{ia, ib} : Key{ib, ia};
}

void TriggerSystem::ListColliders() {
    // Live colliders and their bodies change only with the world's shape; their bounds every step.
    if (collidersVersion_ == GameObject::HierarchyVersion()) return;
    colliders_.clear();
    bodies_ = 0;
    // Room for every collider of the world, so a road fuller than ever before does not grow it.
    colliders_.reserve(Listed<Collider>::Count());
    entries_.reserve(Listed<Collider>::Count());
    Listed<Collider>::ForEach([&](Collider* col) {
        if (col->gameObject()->activeInHierarchy() && col->enabled() && !col->IsDestroyed()) {
            colliders_.push_back({col, col->attachedRigidbody()});
            bodies_ += colliders_.back().second != nullptr;
        }
    });
    collidersVersion_ = GameObject::HierarchyVersion();
}

bool TriggerSystem::PairsOfBodies() {
    entries_.clear();
    for (auto [col, body] : colliders_)
        if (body) entries_.push_back({col, col->bounds(), body});
    bool began = false;
    auto pair = [&](const Entry& a, const Entry& b) {
        if (!Touch(a, b)) return;
        const Key k = KeyOf(a, b);
        now_.push_back(k);
        began = began || !std::binary_search(current_.begin(), current_.end(), k);
    };
    for (std::size_t i = 0; i < entries_.size(); ++i)
        for (std::size_t j = i + 1; j < entries_.size(); ++j) pair(entries_[i], entries_[j]);
    if (entries_.empty()) return false;
    // Along z the bodies span [lo, hi]: a box surely outside it touches none of them.
    float lo = entries_[0].bounds.min.z, hi = entries_[0].bounds.max.z;
    bool spanKnown = true;
    for (const Entry& e : entries_) {
        spanKnown = spanKnown && std::isfinite(e.bounds.min.z) && std::isfinite(e.bounds.max.z);
        lo = std::min(lo, e.bounds.min.z);
        hi = std::max(hi, e.bounds.max.z);
    }
    for (auto [col, body] : colliders_) {
        if (body) continue;
        if (spanKnown && !col->MayReachZ(lo, hi)) continue;
        const Entry other{col, col->bounds(), nullptr};
        for (const Entry& e : entries_) pair(e, other);
    }
    return began;
}

void TriggerSystem::Sweep() {
    now_.clear();
    began_.clear();
    entries_.clear();
    for (auto [col, body] : colliders_) entries_.push_back({col, col->bounds(), body});
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.bounds.min.z < b.bounds.min.z; });
    for (size_t i = 0; i < entries_.size(); ++i)
        for (size_t j = i + 1; j < entries_.size() && entries_[j].bounds.min.z <= entries_[i].bounds.max.z; ++j) {
            const Entry &a = entries_[i], &b = entries_[j];
            if (!Touch(a, b)) continue;
            const Key k = KeyOf(a, b);
            now_.push_back(k);
            if (!std::binary_search(current_.begin(), current_.end(), k))
                began_.push_back({k, Contact{a.collider, b.collider}});
        }
}

void TriggerSystem::Step() {
    ListColliders();
    // Room for a few contacts per collider of the world, active or not (pooled vehicles keep
    // theirs), so the lists do not grow as the road fills.
    const std::size_t room = 4 * Listed<Collider>::Count() + 16;
    if (contacts_.capacity() < room) {
        for (auto* v : {&current_, &now_}) v->reserve(room);
        contacts_.reserve(room);
        began_.reserve(room);
        ended_.reserve(room);
    }
    now_.clear();
    began_.clear();
    // Only a contact that begins needs the sweep's order; the same pairs touch either way.
    if (bodies_ > kFewBodies || PairsOfBodies()) Sweep();
    std::sort(now_.begin(), now_.end());

    ended_.clear();
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (!std::binary_search(now_.begin(), now_.end(), it->first)) {
            ended_.push_back(it->second);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    std::swap(current_, now_);
    for (auto& b : began_) contacts_.push_back(b);

    for (auto& c : ended_) {
        Collider *a = c.a.get(), *b = c.b.get();
        // A destroyed side ends its contacts silently; deactivated ones still hear the end.
        if (a && b) {
            Deliver(a, b, false);
            Deliver(b, a, false);
        }
    }
    for (auto& b : began_) {
        Collider *x = b.second.a.get(), *y = b.second.b.get();
        if (!x || !y) continue;
        Deliver(x, y, true);
        Deliver(y, x, true);
    }
}

}  // namespace engine
