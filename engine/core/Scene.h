#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: it owns its objects. The persistent scene holds objects that survive loads.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Every object of the scene, roots and children, in creation order.
    const std::vector<GameObject*>& Objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;

private:
    friend class GameObject;
    friend class Engine;
    void Adopt(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> Release(GameObject* obj);
    // Deletes the objects whose destruction was requested.
    void CollectDestroyed();
    void DestroyAll();

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> objects_;
    std::uint64_t collectedAt_ = 0;  // destructions requested as of the last look for them
};

}  // namespace engine
