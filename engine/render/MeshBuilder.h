#pragma once
#include <array>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

// Assembles low-poly meshes from primitives for the procedural art. Every primitive goes through
// the current transform, so a part can be placed, turned and scaled before it is added.
class MeshBuilder {
public:
    void SetTransform(const Matrix4x4& m) { xf_ = m; }
    void ResetTransform() { xf_ = Matrix4x4::Identity(); }

    // Axis-aligned box (in the current transform) with flat faces.
    void Box(Vector3 center, Vector3 size, Color color);
    // A box whose +z face is `front` wide and high and whose −z face is `back`, `depth` apart.
    void TaperedBox(Vector3 center, Vector2 front, Vector2 back, float depth, Color color);
    // Cylinder along the local y axis, capped; `segments` is clamped to at least 3.
    void Cylinder(Vector3 center, float radius, float height, int segments, Color color);
    // Capped cylinder whose axis runs from `from` to `to` (bars, stalks, fork tubes).
    void Tube(Vector3 from, Vector3 to, float radius, int segments, Color color);
    // Triangle a-b-c, facing the side Cross(b - a, c - a) points to.
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Color color);
    // Quad a-b-c-d (in order around its edge), both triangles facing the same side; its texture
    // corners are (0, 0), (1, 0), (1, 1), (0, 1) unless given.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color);
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, const std::array<Vector2, 4>& uv);
    // Copies `mesh` through `m` and the current transform, its colours multiplied by `tint`.
    void Merge(const Mesh& mesh, const Matrix4x4& m, Color tint = Color::White());

    bool empty() const { return mesh_.vertices.empty(); }
    MeshPtr Build(std::string name);

private:
    std::uint32_t Vertex(Vector3 p, Vector3 n, Color c, Vector2 uv = {});
    Vector3 Dir(Vector3 d) const;

    Mesh mesh_;
    Matrix4x4 xf_;
};

}  // namespace engine
