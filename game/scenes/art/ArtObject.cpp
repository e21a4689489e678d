/*
 * Creates scene objects and attaches meshes to them; MeshChild chains the other two helpers,
 * placing the object first and then giving it a renderer.
 */
#include "game/scenes/art/ArtObject.h"

#include "engine/render/MeshRenderer.h"

namespace game {

engine::GameObject* ArtObject::Child(engine::Transform* parent, std::string name, engine::Vector3 localPosition) {
    engine::GameObject* g = parent ? engine::GameObject::Create(std::move(name), parent)
                                   : engine::GameObject::Create(std::move(name));
    g->transform()->SetLocalPosition(localPosition);
    return g;
}

void ArtObject::Show(engine::GameObject* obj, engine::MeshPtr mesh, engine::MaterialPtr material) {
    // Leaves before a renderer is added, but the object itself stays: MeshChild still returns a
    // valid, placed child for a null or empty mesh.
    if (!mesh || mesh->vertices.empty()) return;
    obj->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

engine::GameObject* ArtObject::MeshChild(engine::Transform* parent, std::string name, engine::MeshPtr mesh,
                                         engine::MaterialPtr material, engine::Vector3 localPosition) {
    engine::GameObject* g = Child(parent, std::move(name), localPosition);
    Show(g, std::move(mesh), std::move(material));
    return g;
}

}  // namespace game
