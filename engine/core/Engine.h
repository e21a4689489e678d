#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UpdateLists.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class TriggerSystem;
class RoutineScheduler;

struct EngineConfig {
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
};

// The world: loaded scenes, the frame loop, routines and triggers. One is current at a time;
// the static facades (Time, SceneManager, GameObject::Find, …) act on it.
//
// A frame: scene loads, Start of new components, fixed steps (each followed by trigger
// contacts and WaitForFixedUpdate routines), Update, routines, LateUpdate, render,
// end-of-frame routines, then destroyed objects are freed.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    void Frame(float realDeltaSeconds);
    void RunFrames(int frames, float realDeltaSeconds = 1.0f / 60.0f);
    void RunFor(float realSeconds, float realDeltaSeconds = 1.0f / 60.0f);

    // Systems are owned by the engine and ticked in registration order.
    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systems_.push_back(std::move(s));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Delivers OnApplicationPause to every active component.
    void SetApplicationPaused(bool paused);
    // Delivers OnApplicationFocus (the window took or lost the keyboard) to every active component.
    void SetApplicationFocus(bool focused);

    // While a batch is open, Awake/OnEnable of new components wait until it closes, so that
    // objects built together (a scene, a template) see each other in Awake.
    class AwakeBatch {
    public:
        AwakeBatch();
        ~AwakeBatch();
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;

    private:
        // A batch opened by an Awake of an outer batch wakes only what it created itself; the
        // outer batch then goes on in creation order.
        size_t begin_ = 0;
    };

    // Used by the object model.
    Scene* activeScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }
    RoutineScheduler& routines() { return *routines_; }
    void RequestAwake(Component* c);
    void DeliverEnable(Component* c);
    void DeliverDisable(Component* c);
    void OnComponentDestroyed(Component* c);

    // Scene management (through SceneManager).
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool IsSceneRegistered(const std::string& name) const;
    AsyncOperation* QueueLoad(const std::string& name, bool async);
    void AddSceneLoadedListener(std::function<void(Scene&)> l) { sceneLoaded_.push_back(std::move(l)); }

private:
    void ProcessLoads();
    void ActivateScene(const std::string& name);
    void RunStarts();
    void FixedStep();
    // Calls `call` on every started, enabled component of an active object that uses the
    // hook, as of the call.
    template <class F>
    void ForEachLive(UpdateLists::Hook hook, F&& call);
    int passes_ = 0;  // passes over an update list now running
    void CollectDestroyed();
    // By index: a hook may add a system (a tween started from a UI click creates the tween manager).
    void ForEachSystem(void (EngineSystem::*hook)()) {
        for (size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*hook)();
    }

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TriggerSystem> triggers_;
    std::unique_ptr<UpdateLists> updateLists_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<AsyncOperation>> loads_;
    std::vector<std::function<void(Scene&)>> sceneLoaded_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> startBatch_;
    std::uint64_t startsQueued_ = 0;  // components queued to start, ever
    std::uint64_t startsCheckedAt_ = 0;
    std::vector<Ref<Component>> deferredAwake_;
    // Weak: a scene unloaded in the same frame frees its objects before they are swept here.
    std::vector<Ref<GameObject>> deadComponentOwners_;
    int awakeBatchDepth_ = 0;
    Engine* previous_ = nullptr;
    friend class AwakeBatch;
};

}  // namespace engine
