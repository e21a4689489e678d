#include "engine/core/ComponentList.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneOrder.h"

namespace engine {

ComponentList::Entry::Entry(ComponentList& list, Component* owner) : list_(list), owner_(owner) { list_.Add(this); }

ComponentList::Entry::~Entry() { list_.Remove(this); }

void ComponentList::Add(Entry* e) {
    e->index_ = entries_.size();
    entries_.push_back(e);
    dirty_ = true;
}

void ComponentList::Remove(Entry* e) {
    // Order is restored by the next sort, so the last entry may fill the gap.
    Entry* last = entries_.back();
    entries_[e->index_] = last;
    last->index_ = e->index_;
    entries_.pop_back();
    dirty_ = true;
}

void ComponentList::Sort() {
    Engine* engine = Engine::Current();
    const Scene* active = engine ? engine->activeScene() : nullptr;
    const Scene* persistent = engine ? engine->persistentScene() : nullptr;
    // Insertion sort: the list is nearly in order already (entries join in creation order), and
    // it needs no memory of its own.
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        Entry* e = entries_[i];
        const SceneOrder k = SceneOrder::Of(e->owner_, active, persistent);
        std::size_t j = i;
        for (; j > 0 && k < SceneOrder::Of(entries_[j - 1]->owner_, active, persistent); --j) entries_[j] = entries_[j - 1];
        entries_[j] = e;
    }
    ordered_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i]->index_ = i;
        if (SceneOrder::Of(entries_[i]->owner_, active, persistent).rank < 2) ordered_.push_back(entries_[i]->owner_);
    }
    dirty_ = false;
    sortedAt_ = orderVersion_;
    sortedFor_ = active;
}

const std::vector<Component*>& ComponentList::InSceneOrder() {
    Engine* engine = Engine::Current();
    const void* active = engine ? engine->activeScene() : nullptr;
    if (dirty_ || sortedAt_ != orderVersion_ || sortedFor_ != active) Sort();
    return ordered_;
}

}  // namespace engine
