/*
 * Reads and replaces the material at the front of the list.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

const MaterialPtr& MeshRenderer::sharedMaterial() const {
    // A static null gives the returned reference something that outlives the call.
    static const MaterialPtr none;
    return materials.empty() ? none : materials.front();
}

void MeshRenderer::SetMaterial(MaterialPtr m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials.front() = std::move(m);
}

}  // namespace engine
