/*
 * Sorts started components by SceneOrder and filters them in two stages, first to those that use
 * some hook, then to the live ones per hook. Add and Remove just mark the results stale; the next
 * Live or AllLive call sorts, and Live also remakes its lists when the hierarchy or hook version
 * has changed.
 */
#include "engine/core/UpdateLists.h"

#include <algorithm>

#include "engine/core/ComponentList.h"
#include "engine/core/SceneOrder.h"

namespace engine {

// Components may outlive the lists, so their back pointers are cleared.
UpdateLists::~UpdateLists() {
    for (Component* c : started_)
        if (c) c->listedIn_ = nullptr;
}

void UpdateLists::Add(Component* c) {
    c->listedIn_ = this;
    c->listIndex_ = started_.size();
    if (started_.capacity() < attached_) started_.reserve(attached_);
    started_.push_back(c);
    ordered_ = false;
}

// The slot is nulled, not erased, so the indices other components hold stay right until Order
// closes the gaps.
void UpdateLists::Remove(Component* c) {
    started_[c->listIndex_] = nullptr;
    c->listedIn_ = nullptr;
    ordered_ = false;
    built_ = hooked_ = false;
}

void UpdateLists::Order(const Scene* active, const Scene* persistent) {
    // Nulls go first, since SceneOrder::Of reads through the pointer.
    started_.erase(std::remove(started_.begin(), started_.end(), nullptr), started_.end());
    // Insertion sort: components start nearly in scene order, and it needs no memory.
    for (std::size_t i = 1; i < started_.size(); ++i) {
        Component* c = started_[i];
        const SceneOrder k = SceneOrder::Of(c, active, persistent);
        std::size_t j = i;
        for (; j > 0 && k < SceneOrder::Of(started_[j - 1], active, persistent); --j) started_[j] = started_[j - 1];
        started_[j] = c;
    }
    // Remove finds its slot by this index, so it must follow the sort.
    for (std::size_t i = 0; i < started_.size(); ++i) started_[i]->listIndex_ = i;
    ordered_ = true;
    orderedAt_ = ComponentList::OrderVersion();
    orderedFor_ = active;
    orderedWith_ = persistent;
    built_ = hooked_ = false;
}

// The scenes are compared too, because a component's rank depends on which scene is active or
// persistent.
void UpdateLists::EnsureOrdered(const Scene* active, const Scene* persistent) {
    if (!ordered_ || orderedAt_ != ComponentList::OrderVersion() || orderedFor_ != active ||
        orderedWith_ != persistent)
        Order(active, persistent);
}

bool UpdateLists::IsLive(const Component* c, const Scene* active, const Scene* persistent) {
    return c->enabled_ && !c->destroyRequested_ && c->gameObject()->activeInHierarchy() &&
           SceneOrder::Of(c, active, persistent).rank < 2;
}

const std::vector<Component*>& UpdateLists::Live(Hook hook, const Scene* active, const Scene* persistent) {
    EnsureOrdered(active, persistent);
    if (!hooked_ || builtHooks_ != hooksVersion_) {
        // Most components (renderers, colliders, lights) use no hook at all: they are left out
        // of every remake.
        withHooks_.clear();
        withHooks_.reserve(started_.capacity());
        // A set bit marks an unused hook. With three hooks the full mask is 7, which is left out
        // here; a mask of 5 (bits 0 and 2) joins just the kUpdate list below.
        for (Component* c : started_)
            if (c->unusedHooks_ != (1u << kHooks) - 1) withHooks_.push_back(c);
        hooked_ = true;
        built_ = false;
    }
    const std::uint64_t version = GameObject::HierarchyVersion();
    if (!built_ || builtFor_ != version || builtHooks_ != hooksVersion_) {
        for (auto& list : live_) {
            list.clear();
            list.reserve(started_.capacity());
        }
        for (Component* c : withHooks_) {
            if (!IsLive(c, active, persistent)) continue;
            for (int h = 0; h < kHooks; ++h)
                if (!(c->unusedHooks_ & (1u << h))) live_[h].push_back(c);
        }
        built_ = true;
        builtFor_ = version;
        builtHooks_ = hooksVersion_;
    }
    return live_[hook];
}

// Ordering may mark the hook lists stale but does not touch their contents, so a walk over one
// stays valid.
void UpdateLists::AllLive(std::vector<Component*>& out, const Scene* active, const Scene* persistent) {
    EnsureOrdered(active, persistent);
    out.clear();
    for (Component* c : started_)
        if (IsLive(c, active, persistent)) out.push_back(c);
}

}  // namespace engine
