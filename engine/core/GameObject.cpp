/*
 * Keeps the object tree, its scenes and the active state of each object in step. Scenes own the
 * objects and objects own their components. RefreshActive updates the cached state first, and
 * PropagateActive then delivers the hooks, so callbacks see the new state throughout the subtree.
 * Destroy runs the hooks and marks the subtree at once, but leaves the memory to the engine's
 * later collection.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentList.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/UpdateLists.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(this) {}

GameObject::~GameObject() {
    // Free order within a destroyed hierarchy is arbitrary: unlink both ways first.
    if (transform_.parent_) transform_.parent_->DetachChild(&transform_);
    // The children outlive this object as roots, so their state is worked out again from their own
    // flags.
    for (Transform* c : transform_.children_) {
        c->parent_ = nullptr;
        c->Reshaped();
        c->gameObject()->RefreshActive();
    }
    HierarchyChanged();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
    if (!scene) scene = Engine::Current()->activeScene();
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* raw = obj.get();
    scene->Adopt(std::move(obj));
    return raw;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* g = Create(std::move(name), parent ? parent->gameObject()->scene() : nullptr);
    if (parent) g->transform_.SetParent(parent, false);
    return g;
}

void GameObject::RefreshActive() {
    const Transform* parent = transform_.parent();
    const bool active = activeSelf_ && !destroyRequested_ && (!parent || parent->gameObject()->activeInHierarchy());
    // Below an object whose state stands, every state stands too.
    if (active == activeInHierarchy()) return;
    activeInHierarchy_.store(active, std::memory_order_relaxed);
    // RunStarts compares this count before and after its pass to learn whether anything could have
    // woken meanwhile.
    if (active) ++wakes_;
    for (Transform* c : transform_.children_) c->gameObject()->RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    static std::uint64_t slots = 0;
    // Both pointers must be set before RequestAwake, since Awake may ask for the object or its
    // transform.
    raw->gameObject_ = this;
    raw->transform_ = &transform_;
    // One counter serves all objects, starting at 1, so no two components share a slot.
    raw->attachSlot_ = ++slots;
    ++wakes_;
    UpdateLists::Attached();
    components_.push_back(std::move(c));
    ComponentList::OrderChanged();
    HierarchyChanged();
    // On an inactive object Awake waits until PropagateActive reaches the component.
    if (activeInHierarchy()) Engine::Current()->RequestAwake(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActive();
    bool now = activeInHierarchy();
    // Under an inactive parent only the object's own flag changes: was and now are both false, and
    // no hook runs.
    if (was != now) PropagateActive(now);
}

// Takes the state from before the move and compares it with the cached one, which must already be
// refreshed for the new parent.
void GameObject::OnParentChanged(bool wasActive) {
    Transform* p = transform_.parent();
    if (p && p->gameObject()->scene_ != scene_) {
        // An object follows its new parent's scene (so it survives loads with it).
        std::vector<GameObject*> subtree;
        std::vector<Transform*> stack{&transform_};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            subtree.push_back(t->gameObject());
            for (Transform* c : t->children()) stack.push_back(c);
        }
        Scene* target = p->gameObject()->scene_;
        for (GameObject* g : subtree) {
            // Release hands over ownership and needs the old scene_, so the pointer is changed
            // only afterwards.
            target->Adopt(g->scene_->Release(g));
            g->scene_ = target;
        }
    }
    bool now = activeInHierarchy();
    if (now != wasActive) PropagateActive(now);
}

namespace {
// The walk's lists, one pair per nesting level (an OnEnable may switch another object), kept
// for their memory: switching lights and pooled vehicles on and off takes nothing from the heap.
struct PropagationLists {
    std::vector<GameObject*> order, stack;
};
std::vector<std::unique_ptr<PropagationLists>> propagationLists;
std::size_t propagationDepth = 0;
}  // namespace

void GameObject::PropagateActive(bool becameActive) {
    Engine* e = Engine::Current();
    if (!becameActive) e->routines().StopAllOnHierarchy(this);
    if (propagationDepth == propagationLists.size()) propagationLists.push_back(std::make_unique<PropagationLists>());
    // The reference survives a nested call that grows propagationLists, because the vector holds
    // pointers and not the lists themselves.
    PropagationLists& lists = *propagationLists[propagationDepth];
    struct Level {
        Level() { ++propagationDepth; }
        ~Level() { --propagationDepth; }
    } level;
    // Children whose own flag is off are unaffected.
    std::vector<GameObject*>& order = lists.order;
    std::vector<GameObject*>& stack = lists.stack;
    order.clear();
    stack.assign(1, this);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // The starting object is exempt, since its own flag is already off when it is being
        // switched off.
        if (g != this && !g->activeSelf_) continue;
        order.push_back(g);
        // Pushed in reverse so that they pop in order: for children A and B the walk gives the
        // parent, A, everything below A, then B.
        for (auto it = g->transform_.children().rbegin(); it != g->transform_.children().rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    // Lights and indicators switch all ride long: they leave the engine's lists as they are.
    if (std::any_of(order.begin(), order.end(), [](const GameObject* g) {
            return std::any_of(g->components_.begin(), g->components_.end(),
                               [](const std::unique_ptr<Component>& c) { return c->ShapesWorld(); });
        }))
        HierarchyChanged();
    for (GameObject* g : order) {
        // The components as they are now: one added by a callback waits for its own wake-up, one
        // destroyed by a callback is skipped (destroyed components stay listed until frame end).
        const std::size_t n = g->components_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = g->components_[i].get();
            if (c->IsDestroyed()) continue;
            if (becameActive) {
                if (!c->awoken_)
                    e->RequestAwake(c);
                else if (c->enabled_)
                    e->DeliverEnable(c);
            } else {
                // Needs no test of its own: DeliverDisable ignores a component whose OnEnable was
                // not delivered.
                e->DeliverDisable(c);
            }
        }
    }
}

void GameObject::MarkDestroyed() {
    Engine* e = Engine::Current();
    // Children go first, from a copy of the list, because their hooks may change the hierarchy.
    for (Transform* c : std::vector<Transform*>(transform_.children())) c->gameObject()->MarkDestroyed();
    std::vector<Ref<Component>> comps;
    // Weak references, since one component's OnDisable or OnDestroy may destroy another on the
    // same object.
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get()) {
            e->DeliverDisable(c);
            e->OnComponentDestroyed(c);
        }
    // Marked after the hooks, so they still find the object active if it was. The children are
    // already inactive by now, which ends RefreshActive's descent at once.
    destroyRequested_ = true;
    ++destructionsRequested_;
    RefreshActive();
    HierarchyChanged();
}

void GameObject::Destroy(GameObject* obj) {
    if (!obj || obj->destroyRequested_) return;
    Engine::Current()->routines().StopAllOnHierarchy(obj);
    obj->MarkDestroyed();
    // Only the top object is unlinked. Those below keep their links until their destructors undo
    // them.
    if (obj->transform_.parent_) {
        obj->transform_.parent_->DetachChild(&obj->transform_);
        obj->transform_.parent_ = nullptr;
        obj->transform_.Reshaped();
        HierarchyChanged();
    }
}

// The component stays in its object's list, marked, until CollectDestroyed erases it.
void GameObject::Destroy(Component* c) {
    if (!c || c->IsDestroyed()) return;
    Engine* e = Engine::Current();
    e->DeliverDisable(c);
    e->OnComponentDestroyed(c);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The whole tree moves, from its root down, even when obj is a child, so parent and child stay
    // in one scene.
    Transform* root = obj->transform();
    while (root->parent()) root = root->parent();
    Scene* persistent = Engine::Current()->persistentScene();
    GameObject* r = root->gameObject();
    if (r->scene_ == persistent) return;
    HierarchyChanged();
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* g = t->gameObject();
        persistent->Adopt(g->scene_->Release(g));
        g->scene_ = persistent;
        for (Transform* c : t->children()) stack.push_back(c);
    }
}

GameObject* GameObject::Find(std::string_view name) {
    // The active scene is searched before the persistent one, so its object wins when both hold
    // the name. Inactive objects are passed over.
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* g : s->Objects())
            if (g->name_ == name && g->activeInHierarchy()) return g;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* g : s->Objects())
            if (g->tag_ == tag && g->activeInHierarchy()) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* g : s->Objects())
            if (g->tag_ == tag && g->activeInHierarchy()) out.push_back(g);
    return out;
}

}  // namespace engine
