#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game {

// Small helpers the art builders share for putting meshes into the scene.
class ArtObject {
public:
    // A child of `parent` (a root of the active scene when null) at a local position.
    static engine::GameObject* Child(engine::Transform* parent, std::string name, engine::Vector3 localPosition = {});
    // Adds a renderer showing `mesh` with `material`; an empty mesh adds nothing.
    static void Show(engine::GameObject* obj, engine::MeshPtr mesh, engine::MaterialPtr material);
    // A child that shows `mesh`.
    static engine::GameObject* MeshChild(engine::Transform* parent, std::string name, engine::MeshPtr mesh,
                                         engine::MaterialPtr material, engine::Vector3 localPosition = {});
};

}  // namespace game
