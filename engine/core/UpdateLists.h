#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class Scene;

// The started components of the loaded scenes, and for each update hook the ones live now
// (enabled, on an active object, not destroyed) that use it, in scene order: the active scene
// first, then the persistent one; objects in the order their scene took them in, and on one
// object the order its components were added. Lists are remade only after the world changed,
// by walking the started components, never the whole world.
class UpdateLists {
public:
    enum Hook { kFixedUpdate, kUpdate, kLateUpdate, kHooks };

    UpdateLists() = default;
    UpdateLists(const UpdateLists&) = delete;
    UpdateLists& operator=(const UpdateLists&) = delete;
    ~UpdateLists();

    // A component that has just started; it stays listed until it is freed.
    void Add(Component* c);
    // Called as a component is freed.
    void Remove(Component* c);

    // The live components that use the hook, as of now. Valid until the next call for any
    // hook or a change of the world.
    const std::vector<Component*>& Live(Hook hook, const Scene* active, const Scene* persistent);
    // Every live component, in scene order (for the rare calls that reach them all); leaves
    // the hooks' lists as they are, so it may run while one of them is being walked.
    void AllLive(std::vector<Component*>& out, const Scene* active, const Scene* persistent);
    // The world version the lists were last made for.
    std::uint64_t builtFor() const { return builtFor_; }

    // A component found that it has nothing to do in a hook (its class leaves it as it is).
    static void HookUnused() { ++hooksVersion_; }
    // Components joining and leaving objects: the lists keep room for all of them, so one
    // starting mid-ride takes nothing from the heap.
    static void Attached() { ++attached_; }
    static void Detached() { --attached_; }

private:
    void EnsureOrdered(const Scene* active, const Scene* persistent);
    void Order(const Scene* active, const Scene* persistent);
    static bool IsLive(const Component* c, const Scene* active, const Scene* persistent);

    std::vector<Component*> started_;  // nulls where freed ones were, until the next ordering
    bool ordered_ = true;
    std::uint64_t orderedAt_ = 0;  // the object order version the list was ordered for
    const Scene* orderedFor_ = nullptr;
    const Scene* orderedWith_ = nullptr;
    std::vector<Component*> withHooks_;  // the started ones that use some hook, in scene order
    bool hooked_ = false;
    std::vector<Component*> live_[kHooks];
    std::uint64_t builtFor_ = 0, builtHooks_ = 0;
    bool built_ = false;
    static inline std::uint64_t hooksVersion_ = 0;
    static inline std::size_t attached_ = 0;
};

}  // namespace engine
