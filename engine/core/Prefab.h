#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// An authored template: code that builds an object (with children and components) on demand.
// Instantiating builds inside an Awake batch, so the parts see each other in Awake.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;
    Prefab() = default;
    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder_); }
    const std::string& name() const { return name_; }

    // Null when the prefab is empty.
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;
    GameObject* Instantiate(Transform* parent = nullptr) const;

    // Templates loaded by asset path ("_Bikes/Ingame/…"); an unknown path gives an empty prefab.
    static void Register(const std::string& path, Prefab prefab);
    static Prefab Load(const std::string& path);

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
