#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class UpdateLists;

// Behaviour attached to a GameObject. Lifecycle hooks are empty virtuals; override what you need.
// Awake runs when the component is created (or when its object first becomes active),
// Start before its first Update, OnDestroy when it or its object is destroyed.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    const std::string& name() const;
    const std::string& tag() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Grows with each component added to an object: the order of its object's component list.
    std::uint64_t attachSlot() const { return attachSlot_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine to its first wait now; the engine resumes it after that.
    // Refused (logged, empty handle) when the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Left as they are, these tell the engine to stop calling them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

protected:
    // Set by kinds the engine keeps lists of although they use no update hook (colliders).
    bool listedWithoutHooks_ = false;

private:
    friend class GameObject;
    friend class Engine;
    friend class UpdateLists;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, asked for all the time
    UpdateLists* listedIn_ = nullptr;  // where it is listed once started
    std::size_t listIndex_ = 0;
    std::uint64_t attachSlot_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and OnDisable not yet
    std::uint8_t unusedHooks_ = 0;  // bit per UpdateLists::Hook its class does nothing in

    // Whether switching it on or off changes a list the engine keeps (update passes, contacts):
    // a component that turned out to use no hook, a light or a renderer, changes none.
    bool ShapesWorld() const;
};

}  // namespace engine
