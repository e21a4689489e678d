#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::Entry* EventTrigger::Find(EventTriggerType type) {
    for (auto& e : triggers)
        if (e.eventID == type) return &e;
    return nullptr;
}

void EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
    Entry* entry = Find(type);
    if (!entry) {
        triggers.push_back({type, {}});
        entry = &triggers.back();
    }
    entry->callback.AddListener(std::move(listener));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    // By index: a listener may add entries (Invoke works on a copy of its listeners).
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
}

}  // namespace engine
