/*
 * Answers questions about mesh data: its extents, found in one pass over the vertices, and whether
 * its arrays fit together for drawing.
 */
#include "engine/render/Mesh.h"

namespace engine {

Vector3 Mesh::boundsMin() const {
    if (vertices.empty()) return {};
    // Starts from a real vertex, not zero, so a mesh that lies wholly away from the origin still
    // gets a tight box.
    Vector3 m = vertices.front();
    for (const Vector3& v : vertices) m = {std::min(m.x, v.x), std::min(m.y, v.y), std::min(m.z, v.z)};
    return m;
}

Vector3 Mesh::boundsMax() const {
    if (vertices.empty()) return {};
    Vector3 m = vertices.front();
    for (const Vector3& v : vertices) m = {std::max(m.x, v.x), std::max(m.y, v.y), std::max(m.z, v.z)};
    return m;
}

bool Mesh::IsValid() const {
    if (indices.size() % 3 != 0) return false;
    auto n = vertices.size();
    if ((!normals.empty() && normals.size() != n) || (!colors.empty() && colors.size() != n) ||
        (!uvs.empty() && uvs.size() != n))
        return false;
    for (std::uint32_t i : indices)
        if (i >= n) return false;
    return true;
}

}  // namespace engine
