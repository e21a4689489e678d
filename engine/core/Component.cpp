/*
 * Ties a component to its object, the engine's update passes and its routines. An update hook left
 * as it is marks its bit in unusedHooks_ when called, and ShapesWorld reads that mask so that
 * switching a component without hooks leaves the hierarchy version alone. Coroutine calls go to
 * the current engine's scheduler, with the component as the routine's owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/UpdateLists.h"

namespace engine {

Component::~Component() {
    if (listedIn_) listedIn_->Remove(this);
    if (gameObject_) UpdateLists::Detached();
}

void Component::FixedUpdate() {
    unusedHooks_ |= 1u << UpdateLists::kFixedUpdate;
    UpdateLists::HookUnused();
}

void Component::Update() {
    unusedHooks_ |= 1u << UpdateLists::kUpdate;
    UpdateLists::HookUnused();
}

void Component::LateUpdate() {
    unusedHooks_ |= 1u << UpdateLists::kLateUpdate;
    UpdateLists::HookUnused();
}

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject_->activeInHierarchy();
}

bool Component::ShapesWorld() const {
    // unusedHooks_ starts at 0, so a component counts as shaping the world until its mask is full.
    return listedWithoutHooks_ || unusedHooks_ != (1u << UpdateLists::kHooks) - 1;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) ++GameObject::wakes_;
    if (ShapesWorld()) GameObject::HierarchyChanged();
    Engine* e = Engine::Current();
    // The flag is stored even when no hook runs: RequestAwake reads it after Awake, so a component
    // disabled before it wakes gets no OnEnable.
    if (!e || IsDestroyed() || !awoken_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        e->DeliverEnable(this);
    else
        e->DeliverDisable(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (IsDestroyed() || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("routine not started: object '" + gameObject_->name() + "' is inactive");
        return {};
    }
    return Engine::Current()->routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (handle) Engine::Current()->routines().Stop(handle);
}

void Component::StopAllCoroutines() { Engine::Current()->routines().StopAll(this); }

}  // namespace engine
