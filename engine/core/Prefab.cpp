/*
 * Keeps a process-wide table of templates by path and builds objects from them. Load hands out a
 * copy made under the lock, and Instantiate takes no lock, so a builder may itself call Load for
 * the parts it needs. Registering a path again replaces the stored template but leaves copies
 * already loaded as they were.
 */
#include "engine/core/Prefab.h"

#include <map>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
std::mutex registryMutex;
std::map<std::string, Prefab>& Registry() {
    static std::map<std::string, Prefab> r;
    return r;
}
}  // namespace

GameObject* Prefab::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    if (!builder_) return nullptr;
    Engine::AwakeBatch batch;
    GameObject* root = GameObject::Create(name_, parent);
    // Under a parent the pose is local, otherwise it is in world space. It is set before the
    // builder runs, so the builder sees the root in place.
    if (parent) {
        root->transform()->SetLocalPosition(position);
        root->transform()->SetLocalRotation(rotation);
    } else {
        root->transform()->SetPosition(position);
        root->transform()->SetRotation(rotation);
    }
    builder_(*root);
    return root;
}

GameObject* Prefab::Instantiate(Transform* parent) const { return Instantiate({}, Quaternion::Identity(), parent); }

void Prefab::Register(const std::string& path, Prefab prefab) {
    std::lock_guard lock(registryMutex);
    Registry()[path] = std::move(prefab);
}

Prefab Prefab::Load(const std::string& path) {
    std::lock_guard lock(registryMutex);
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Debug::LogWarning("no template at '" + path + "'");
        return {};
    }
    return it->second;
}

}  // namespace engine
