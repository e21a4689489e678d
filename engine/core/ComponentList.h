#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components of one kind, listed as they are made and dropped as they are freed, so that
// finding them costs what there is of them, not the size of the world. Read in the order the
// loaded scenes hold their objects (the active scene first, then the persistent one) and, on
// one object, in the order they were added: the order a walk through the scenes would give.
class ComponentList {
public:
    // An entry of the list; a component holds one as a member (see Listed).
    class Entry {
    public:
        explicit Entry(ComponentList& list, Component* owner);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        friend class ComponentList;
        ComponentList& list_;
        Component* owner_;
        std::size_t index_ = 0;
    };

    // Components of the current world's loaded scenes, attached to an object, in scene order;
    // whether each is active or enabled is for the caller to ask. Valid until the next change
    // of the world's objects.
    const std::vector<Component*>& InSceneOrder();

    // Bumped when an object joins a scene or a component its object: the scene order may have
    // changed for every list.
    static void OrderChanged() { ++orderVersion_; }
    static std::uint64_t OrderVersion() { return orderVersion_; }

private:
    void Add(Entry* e);
    void Remove(Entry* e);
    void Sort();

    std::vector<Entry*> entries_;
    std::vector<Component*> ordered_;
    bool dirty_ = true;
    std::uint64_t sortedAt_ = 0;
    const void* sortedFor_ = nullptr;  // the active scene the order was made for
    static inline std::uint64_t orderVersion_ = 1;
};

// A component of type T puts `Listed<T> listed_{this};` among its members; `Listed<T>::ForEach`
// then visits every T of the loaded scenes in scene order.
template <class T>
class Listed {
public:
    explicit Listed(T* owner) : entry_(List(), owner) {}

    // How many there are in the loaded scenes.
    static std::size_t Count() { return List().InSceneOrder().size(); }

    template <class F>
    static void ForEach(F&& visit) {
        for (Component* c : List().InSceneOrder()) visit(static_cast<T*>(c));
    }

private:
    static ComponentList& List() {
        static ComponentList list;
        return list;
    }
    ComponentList::Entry entry_;
};

}  // namespace engine
