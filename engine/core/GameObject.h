#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Creates an object in the active scene (or in `scene`), active, at the origin.
    static GameObject* Create(std::string name, Scene* scene = nullptr);
    // Creates an object as a child of `parent`, in the parent's scene, with local pose zero.
    static GameObject* Create(std::string name, Transform* parent);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer = 0;

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }
    // Grows with each object a scene takes in: the order of the scene's object list.
    std::uint64_t sceneSlot() const { return sceneSlot_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_.load(std::memory_order_relaxed); }
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Adds a component and lets `configure` set its fields before Awake runs.
    template <class T, class F>
    T* AddComponentWith(F&& configure) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>();
        T* raw = c.get();
        configure(*raw);
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Searches: active objects of the loaded scenes only, as the game expects.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Requests destruction at the end of the frame (children included). OnDisable/OnDestroy run now.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* c);
    // Moves a root object (and its children) into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    // Called by Transform when the parent changes; delivers enable/disable transitions.
    void OnParentChanged(bool wasActiveInHierarchy);
    // Any change of an active flag, a parent, a component's presence, enabled or started state,
    // or a destruction makes the cached states (active flags, the engine's update lists) stale.
    static void HierarchyChanged() { hierarchyVersion_.fetch_add(1, std::memory_order_relaxed); }
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_.load(std::memory_order_relaxed); }
    // Counts the moments a component may have become live (an object turned active, a component
    // enabled or added): what was found asleep stays asleep while it stands.
    static std::uint64_t Wakes() { return wakes_; }
    // Counts the objects whose destruction was requested: scenes look for the dead only after one.
    static std::uint64_t DestructionsRequested() { return destructionsRequested_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend class Transform;
    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> c);
    void PropagateActive(bool becameActive);
    // Works out activeInHierarchy again here and below, after its own flag, its destruction or
    // its parent changed.
    void RefreshActive();
    void MarkDestroyed();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (includeInactive || activeInHierarchy())
            for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children())
            c->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    Scene* scene_;
    std::uint64_t sceneSlot_ = 0;
    Transform transform_;
    bool activeSelf_ = true;
    std::vector<std::unique_ptr<Component>> components_;
    static inline std::atomic<std::uint64_t> hierarchyVersion_{1};
    static inline std::uint64_t destructionsRequested_ = 0;
    static inline std::uint64_t wakes_ = 0;
    // Asked for every object several times a frame, so kept up to date where it changes rather
    // than worked out up the parents. Atomic because searches may run off the main thread.
    std::atomic<bool> activeInHierarchy_{true};
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine

#include "engine/core/SceneManager.h"

namespace engine {
template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* g : s->Objects())
            if (!g->IsDestroyed() && (includeInactive || g->activeInHierarchy()))
                if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* g : s->Objects())
            if (!g->IsDestroyed() && (includeInactive || g->activeInHierarchy()))
                for (T* t : g->GetComponents<T>()) out.push_back(t);
    return out;
}
}  // namespace engine
