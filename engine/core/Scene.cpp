/*
 * Owns a scene's objects and deletes them in a deferred step. owned_ holds the ownership and
 * objects_ the same objects in the same order as plain pointers, so any change must touch both.
 * Destroying only marks an object; CollectDestroyed does the deleting.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/ComponentList.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

void Scene::Adopt(std::unique_ptr<GameObject> obj) {
    static std::uint64_t slots = 0;
    // The counter is shared by all scenes, so an object moved here from another scene gets a new,
    // higher slot.
    obj->sceneSlot_ = ++slots;
    if (obj->IsDestroyed()) collectedAt_ = 0;  // look again: it came in dead
    ComponentList::OrderChanged();
    objects_.push_back(obj.get());
    owned_.push_back(std::move(obj));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* obj) {
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](auto& p) { return p.get() == obj; });
    // An object that is not in this scene gives null and changes nothing; otherwise the caller
    // becomes the owner.
    if (it == owned_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    owned_.erase(it);
    objects_.erase(std::find(objects_.begin(), objects_.end(), obj));
    return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* g : objects_)
        if (!g->transform()->parent() && !g->IsDestroyed()) out.push_back(g);
    return out;
}

void Scene::CollectDestroyed() {
    // Without a destruction requested since the last look there is nothing to look for.
    if (collectedAt_ == GameObject::DestructionsRequested()) return;
    // Stored before anything is deleted, so a destruction requested by a destructor below makes
    // the next call look again.
    collectedAt_ = GameObject::DestructionsRequested();
    bool any = std::any_of(objects_.begin(), objects_.end(), [](GameObject* g) { return g->IsDestroyed(); });
    if (!any) return;
    std::vector<std::unique_ptr<GameObject>> dead;
    std::vector<std::unique_ptr<GameObject>> alive;
    for (auto& p : owned_) (p->IsDestroyed() ? dead : alive).push_back(std::move(p));
    owned_ = std::move(alive);
    objects_.clear();
    for (auto& p : owned_) objects_.push_back(p.get());
    // Deleting comes last, when both lists already hold only live objects.
    dead.clear();
}

void Scene::DestroyAll() {
    for (GameObject* g : RootObjects()) GameObject::Destroy(g);
    // Catches whatever the first pass left unmarked, walking a copy so that objects_ may change
    // meanwhile.
    for (GameObject* g : std::vector<GameObject*>(objects_))
        if (!g->IsDestroyed()) GameObject::Destroy(g);
    CollectDestroyed();
}

}  // namespace engine
