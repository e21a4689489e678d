#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws `mesh` with its first material (further materials are kept for the game to swap).
// Shown only while the component is enabled and its object active.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)) { materials.push_back(std::move(mat)); }

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    bool castShadows = false;
    bool receiveShadows = false;

    // The first material, or null.
    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
    const MaterialPtr& sharedMaterial() const;
    void SetMaterial(MaterialPtr m);
    bool isVisible() const { return isActiveAndEnabled() && mesh && !materials.empty() && materials.front(); }

private:
    Listed<MeshRenderer> listed_{this};
};

}  // namespace engine
