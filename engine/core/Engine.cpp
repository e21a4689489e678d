/*
 * Drives the world frame by frame and delivers the lifecycle hooks of components. A new component
 * passes from RequestAwake to DeliverEnable, which queues it for RunStarts; only there does it
 * join the update lists that ForEachLive walks. Destruction has two steps: OnComponentDestroyed
 * runs the hooks and marks the component, and CollectDestroyed frees it at the end of the frame.
 * Hooks may create, switch or destroy anything, so loops go by index, hold weak references or
 * compare version counters.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TriggerSystem.h"
#include "engine/core/UpdateLists.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineConfig config)
    : active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      routines_(std::make_unique<RoutineScheduler>()),
      triggers_(std::make_unique<TriggerSystem>()),
      updateLists_(std::make_unique<UpdateLists>()),
      previous_(current) {
    current = this;
    Time::Reset();
    Time::fixedDeltaTime_ = config.fixedDeltaTime;
    Time::maximumDeltaTime_ = config.maximumDeltaTime;
    Input::Reset();
}

Engine::~Engine() {
    // Components see OnDisable/OnDestroy while the engine is still current.
    ForEachSystem(&EngineSystem::OnSceneUnloading);
    active_->DestroyAll();
    persistent_->DestroyAll();
    routines_->Collect();
    routines_.reset();
    // Scenes go before the systems and the update lists, because ~Component still removes itself
    // from the list it is in.
    active_.reset();
    persistent_.reset();
    systems_.clear();
    current = previous_;
}

Engine* Engine::Current() { return current; }

// begin_ matters only to a batch opened at depth 0. With 5 entries queued and the second one's
// Awake opening a batch, begin_ is 5: the inner batch wakes entries from 5 on and cuts the queue
// back to 5, and the outer loop goes on with the third.
Engine::AwakeBatch::AwakeBatch() : begin_(current->awakeBatchDepth_++ == 0 ? current->deferredAwake_.size() : 0) {}

Engine::AwakeBatch::~AwakeBatch() {
    Engine* e = current;
    if (--e->awakeBatchDepth_ > 0) return;
    // Awake may create more components; those join the queue and run in turn.
    for (size_t i = begin_; i < e->deferredAwake_.size(); ++i) {
        Component* c = e->deferredAwake_[i].get();
        // An entry may have died or been woken since it was queued. One on an inactive object is
        // dropped here, and PropagateActive wakes it when the object becomes active.
        if (c && !c->awoken_ && c->gameObject()->activeInHierarchy()) e->RequestAwake(c);
    }
    e->deferredAwake_.resize(begin_);
}

void Engine::RequestAwake(Component* c) {
    if (awakeBatchDepth_ > 0) {
        deferredAwake_.emplace_back(c);
        return;
    }
    if (c->awoken_) return;
    // Set before the call, so a request made from inside Awake does not run Awake twice.
    c->awoken_ = true;
    // Awake may destroy the component, so the reference is tested before the component is used
    // again.
    Ref<Component> r(c);
    c->Awake();
    if (r && c->enabled_ && c->gameObject()->activeInHierarchy()) DeliverEnable(c);
}

void Engine::DeliverEnable(Component* c) {
    // enableCalled_ keeps OnEnable and OnDisable in pairs: a second enable without a disable
    // between them does nothing.
    if (c->enableCalled_) return;
    c->enableCalled_ = true;
    Ref<Component> r(c);
    c->OnEnable();
    if (r && !c->started_) {
        pendingStart_.push_back(r);
        ++startsQueued_;
        GameObject::HierarchyChanged();
    }
}

void Engine::DeliverDisable(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->OnDisable();
}

void Engine::OnComponentDestroyed(Component* c) {
    if (c->destroyRequested_) return;
    routines_->StopAll(c);
    // A component that never woke gets no OnDestroy. The mark follows the hook, so the hook still
    // runs on a component not yet marked.
    if (c->awoken_) c->OnDestroy();
    c->destroyRequested_ = true;
    GameObject::HierarchyChanged();
    deadComponentOwners_.push_back(c->gameObject());
}

void Engine::SetApplicationPaused(bool paused) {
    std::vector<Component*> list;  // rare: a list of its own keeps it safe from changes
    updateLists_->AllLive(list, active_.get(), persistent_.get());
    for (Component* c : list) c->OnApplicationPause(paused);
}

void Engine::SetApplicationFocus(bool focused) {
    std::vector<Component*> list;
    updateLists_->AllLive(list, active_.get(), persistent_.get());
    for (Component* c : list) c->OnApplicationFocus(focused);
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool Engine::IsSceneRegistered(const std::string& name) const { return builders_.count(name) > 0; }

AsyncOperation* Engine::QueueLoad(const std::string& name, bool async) {
    auto op = std::make_unique<AsyncOperation>();
    op->sceneName = name;
    // -1 marks a load that ProcessLoads activates the next time it runs; 0 starts the count of
    // loading frames.
    op->framesLoading = async ? 0 : -1;
    AsyncOperation* raw = op.get();
    if (!IsSceneRegistered(name)) {
        Debug::LogError("scene '" + name + "' is not registered");
        op->isDone = true;
        op->progress = 1;
    }
    loads_.push_back(std::move(op));
    return raw;
}

void Engine::ProcessLoads() {
    // A scene builder or a completed callback may queue another load. The index stays good when
    // loads_ grows, op points to memory that does not move, and the new load is handled in this
    // same pass.
    for (size_t i = 0; i < loads_.size(); ++i) {
        AsyncOperation* op = loads_[i].get();
        if (op->isDone) continue;  // kept: callers may still read it
        if (op->framesLoading >= 0) {
            // Loading takes a few frames so that progress can be shown.
            ++op->framesLoading;
            // Progress reads 0.3, 0.6, then 0.9 on the third frame, and stays there until
            // allowSceneActivation is set.
            op->progress = std::min(0.9f, 0.3f * static_cast<float>(op->framesLoading));
            if (op->progress < 0.9f || !op->allowSceneActivation) continue;
        }
        ActivateScene(op->sceneName);
        op->progress = 1;
        op->isDone = true;
        if (op->completed) op->completed();
    }
}

void Engine::ActivateScene(const std::string& name) {
    ForEachSystem(&EngineSystem::OnSceneUnloading);
    active_->DestroyAll();
    routines_->Collect();
    active_ = std::make_unique<Scene>(name);
    GameObject::HierarchyChanged();
    {
        // The batch closes before the listeners run, so they find the new scene's active
        // components already awake.
        AwakeBatch batch;
        builders_[name](*active_);
    }
    for (auto& l : sceneLoaded_) l(*active_);
}

template <class F>
void Engine::ForEachLive(UpdateLists::Hook hook, F&& call) {
    if (passes_ > 0) {
        // A pass started from inside another (rare): it walks a list of its own.
        std::vector<Component*> list;
        // This list is not sorted out by hook, so it may hold components that leave the hook as it
        // is; calling them only marks the hook as unused.
        updateLists_->AllLive(list, active_.get(), persistent_.get());
        for (Component* c : list)
            if (c->isActiveAndEnabled()) call(c);
        return;
    }
    const std::vector<Component*>& list = updateLists_->Live(hook, active_.get(), persistent_.get());
    const std::uint64_t built = updateLists_->builtFor();
    struct Pass {
        int& depth;
        explicit Pass(int& d) : depth(d) { ++depth; }
        ~Pass() { --depth; }
    } pass(passes_);
    // While the world keeps its shape every listed component is still live; after a change
    // (one of them disabled or destroyed another) each is checked again. The list itself is
    // not remade while a pass walks it.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (GameObject::HierarchyVersion() == built || c->isActiveAndEnabled()) call(c);
    }
}

void Engine::RunStarts() {
    // What still waits is disabled or inactive; it can start only after an OnEnable, which
    // queues it again.
    if (startsCheckedAt_ == startsQueued_) return;
    auto asleep = [](auto& r) { return !r || !r->isActiveAndEnabled(); };
    bool settled = false;
    // Start may create components; they start in the same pass.
    for (size_t guard = 0; !pendingStart_.empty() && guard < 64; ++guard) {
        // Swapped, not moved: both lists keep their memory for the next starts.
        startBatch_.clear();
        std::swap(startBatch_, pendingStart_);
        const std::uint64_t wakes = GameObject::Wakes();
        for (auto& r : startBatch_) {
            Component* c = r.get();
            // A component enabled, disabled and enabled again before its first start is queued
            // twice; started_ drops the second entry. One that is asleep goes back to the queue.
            if (!c || c->started_ || !c->isActiveAndEnabled()) {
                if (c && !c->started_) pendingStart_.push_back(r);
                continue;
            }
            c->started_ = true;
            // Listed before Start runs, so a component started now takes part in this frame's
            // passes.
            updateLists_->Add(c);
            GameObject::HierarchyChanged();
            c->Start();
        }
        // Only disabled ones remain; they start when enabled again. Without a wake since the
        // pass began, each is still as the pass found it, and nothing joined.
        if (GameObject::Wakes() == wakes || std::all_of(pendingStart_.begin(), pendingStart_.end(), asleep)) {
            settled = true;
            break;
        }
    }
    // Reached with an empty queue, which counts as settled, or after 64 rounds of Start creating
    // further components. If some of those could still start, startsCheckedAt_ stays behind and
    // the next frame goes on with them.
    if (!settled) settled = std::all_of(pendingStart_.begin(), pendingStart_.end(), asleep);
    if (settled) startsCheckedAt_ = startsQueued_;
}

void Engine::FixedStep() {
    Time::inFixedStep_ = true;
    ForEachLive(UpdateLists::kFixedUpdate, [](Component* c) { c->FixedUpdate(); });
    triggers_->Step();
    routines_->ResumeFixed();
    ForEachSystem(&EngineSystem::AfterFixedStep);
    Time::inFixedStep_ = false;
}

void Engine::CollectDestroyed() {
    for (const Ref<GameObject>& owner : deadComponentOwners_) {
        GameObject* g = owner.get();
        if (!g) continue;
        // An owner is noted once for each component it lost; the first visit erases them all and
        // later ones find nothing.
        auto& v = g->components_;
        v.erase(std::remove_if(v.begin(), v.end(), [](auto& c) { return c->destroyRequested_; }), v.end());
    }
    deadComponentOwners_.clear();
    routines_->Collect();
    active_->CollectDestroyed();
    persistent_->CollectDestroyed();
}

void Engine::Frame(float realDt) {
    if (realDt < 0) realDt = 0;
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = realDt;
    Time::unscaledTime_ += realDt;
    // The cap comes before the scale: with a maximum of 1/3 and a scale of 2, a real second moves
    // time_ by 2/3, while unscaledTime_ takes the full second.
    Time::deltaTime_ = std::min(realDt, Time::maximumDeltaTime_) * Time::timeScale_;
    Time::time_ += Time::deltaTime_;

    ProcessLoads();
    ForEachSystem(&EngineSystem::BeginFrame);
    RunStarts();

    const double step = Time::fixedDeltaTime_;
    // Fixed time catches up with time_ in whole steps, so the step must be above zero. At 0.02 and
    // 60 frames a second, the first frame (0.0167) runs none and the second (0.0333) runs one. The
    // small margin keeps rounding from putting off a step that is due exactly now.
    while (Time::fixedTime_ + step <= Time::time_ + 1e-9) {
        Time::fixedTime_ += step;
        FixedStep();
    }

    ForEachLive(UpdateLists::kUpdate, [](Component* c) { c->Update(); });
    ForEachSystem(&EngineSystem::Update);
    routines_->ResumeAfterUpdate();
    ForEachLive(UpdateLists::kLateUpdate, [](Component* c) { c->LateUpdate(); });
    ForEachSystem(&EngineSystem::LateUpdate);
    ForEachSystem(&EngineSystem::Render);
    routines_->ResumeEndOfFrame();
    ForEachSystem(&EngineSystem::EndOfFrame);
    Input::EndFrame();
    // Freed last, so pointers held by this frame's passes stay valid after a hook destroys their
    // objects.
    CollectDestroyed();
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Frame(dt);
}

void Engine::RunFor(float seconds, float dt) {
    // Rounded to the nearest whole frame: 0.1 seconds at 0.03 gives 3 frames.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    RunFrames(frames, dt);
}

// SceneManager: the facade over the current engine.
void SceneManager::Register(const std::string& name, SceneBuilder b) { Engine::Current()->RegisterScene(name, std::move(b)); }
bool SceneManager::IsRegistered(const std::string& name) { return Engine::Current()->IsSceneRegistered(name); }
void SceneManager::LoadScene(const std::string& name) { Engine::Current()->QueueLoad(name, false); }
AsyncOperation* SceneManager::LoadSceneAsync(const std::string& name) { return Engine::Current()->QueueLoad(name, true); }
Scene* SceneManager::GetActiveScene() { return Engine::Current()->activeScene(); }
Scene* SceneManager::PersistentScene() { return Engine::Current()->persistentScene(); }
std::vector<Scene*> SceneManager::LoadedScenes() {
    Engine* e = Engine::Current();
    return {e->activeScene(), e->persistentScene()};
}
void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> l) {
    Engine::Current()->AddSceneLoadedListener(std::move(l));
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    maximumDeltaTime_ = 1.0f / 3.0f;
    timeScale_ = 1;
    time_ = fixedTime_ = unscaledTime_ = 0;
    frameCount_ = 0;
    inFixedStep_ = false;
}

}  // namespace engine
