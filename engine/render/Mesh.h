#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Triangle mesh. Built once and then shared read-only (std::shared_ptr<const Mesh>) by every
// renderer that shows it, so the backend can upload it once and batch its instances.
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty: the backend shades it flat-lit
    std::vector<Color> colors;     // empty: white
    std::vector<Vector2> uvs;      // empty: (0, 0)
    std::vector<std::uint32_t> indices;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    // Axis-aligned bounds of the vertices (zero box for an empty mesh).
    Vector3 boundsMin() const;
    Vector3 boundsMax() const;
    // Every index in range and a whole number of triangles; the backend draws only valid meshes.
    bool IsValid() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
