/*
 * Collects vertices and indices in one mesh under construction, then hands it over as a shared
 * read-only mesh. Every shape ends in Vertex, which applies the current transform and returns the
 * index that triangles are wired with. Faces get vertices of their own, so neighbours keep
 * separate normals and shade flat. Tube and Merge swap in a combined transform while they work and
 * put the caller's back at the end.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Pushes to all four vertex arrays at once, which keeps their lengths equal as Mesh::IsValid
// demands.
std::uint32_t MeshBuilder::Vertex(Vector3 p, Vector3 n, Color c, Vector2 uv) {
    mesh_.vertices.push_back(xf_.MultiplyPoint(p));
    mesh_.normals.push_back(Dir(n));
    mesh_.colors.push_back(c);
    mesh_.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

Vector3 MeshBuilder::Dir(Vector3 d) const {
    // Subtracting the transformed origin cancels the translation, so a direction turns with the
    // part but does not shift with it.
    Vector3 o = xf_.MultiplyPoint(d) - xf_.MultiplyPoint(Vector3::Zero());
    return o.Normalized();
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
    Vector3 n = Vector3::Cross(b - a, c - a);
    float len = n.Magnitude();
    // A triangle with no area has no normal; up stands in and avoids dividing by zero.
    n = len > 0 ? n / len : Vector3::Up();
    std::uint32_t i0 = Vertex(a, n, color, {0, 0}), i1 = Vertex(b, n, color, {1, 0}), i2 = Vertex(c, n, color, {0, 1});
    mesh_.indices.insert(mesh_.indices.end(), {i0, i1, i2});
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    Quad(a, b, c, d, color, {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}});
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, const std::array<Vector2, 4>& uv) {
    // Divide by the length directly: Normalized() zeroes short vectors, and the cross product
    // of a millimetre-sized face (a gauge tick) is far below its threshold.
    Vector3 n = Vector3::Cross(b - a, c - a);
    float len = n.Magnitude();
    n = len > 0 ? n / len : Vector3::Up();
    std::uint32_t i0 = Vertex(a, n, color, uv[0]), i1 = Vertex(b, n, color, uv[1]);
    std::uint32_t i2 = Vertex(c, n, color, uv[2]), i3 = Vertex(d, n, color, uv[3]);
    // Split along the a-c diagonal. The one normal comes from a, b and c, so d should lie in their
    // plane.
    mesh_.indices.insert(mesh_.indices.end(), {i0, i1, i2, i0, i2, i3});
}

void MeshBuilder::Box(Vector3 c, Vector3 s, Color color) { TaperedBox(c, {s.x, s.y}, {s.x, s.y}, s.z, color); }

void MeshBuilder::TaperedBox(Vector3 c, Vector2 front, Vector2 back, float depth, Color color) {
    // Turns corner signs of -1 or 1 into a point; the sign of z picks which end's size applies.
    // With front {2, 1} and depth 4, P(1, 1, 1) is c + (1, 0.5, 2).
    auto P = [&](float x, float y, float z) {
        const Vector2 h = (z > 0 ? front : back) * 0.5f;
        return Vector3{c.x + x * h.x, c.y + y * h.y, c.z + z * depth * 0.5f};
    };
    // Each face wound so that Cross(b - a, c - a) points outward.
    Quad(P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), P(1, -1, 1), color);      // +x
    Quad(P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), P(-1, -1, -1), color);  // -x
    Quad(P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), color);      // +y
    Quad(P(-1, -1, 1), P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), color);  // -y
    Quad(P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), P(-1, -1, 1), color);      // +z
    Quad(P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), P(1, -1, -1), color);  // -z
}

void MeshBuilder::Cylinder(Vector3 c, float r, float height, int segments, Color color) {
    segments = std::max(segments, 3);
    float y0 = c.y - height * 0.5f, y1 = c.y + height * 0.5f;
    auto ring = [&](int i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vector2{std::cos(a), std::sin(a)};
    };
    for (int i = 0; i < segments; ++i) {
        Vector2 p = ring(i), q = ring(i + 1);
        Vector3 a{c.x + p.x * r, y0, c.z + p.y * r}, b{c.x + q.x * r, y0, c.z + q.y * r};
        Vector3 a1{a.x, y1, a.z}, b1{b.x, y1, b.z};
        Vector2 m = (p + q) * 0.5f;
        // Points at the middle of the side, so the whole side shades as one flat face. It is
        // shorter than 1 (0.5 with 3 segments); Vertex normalises it through Dir.
        Vector3 n{m.x, 0, m.y};
        std::uint32_t i0 = Vertex(a, n, color), i1 = Vertex(a1, n, color);
        std::uint32_t i2 = Vertex(b1, n, color), i3 = Vertex(b, n, color);
        mesh_.indices.insert(mesh_.indices.end(), {i0, i1, i2, i0, i2, i3});
        // Caps as fans around the axis.
        std::uint32_t t0 = Vertex({c.x, y1, c.z}, Vector3::Up(), color);
        std::uint32_t t1 = Vertex(a1, Vector3::Up(), color), t2 = Vertex(b1, Vector3::Up(), color);
        std::uint32_t u0 = Vertex({c.x, y0, c.z}, -Vector3::Up(), color);
        std::uint32_t u1 = Vertex(a, -Vector3::Up(), color), u2 = Vertex(b, -Vector3::Up(), color);
        // The top runs centre, b, a and the bottom centre, a, b, so the two caps face opposite
        // ways. Each segment adds 10 vertices and 4 triangles in all.
        mesh_.indices.insert(mesh_.indices.end(), {t0, t2, t1, u0, u1, u2});
    }
}

void MeshBuilder::Tube(Vector3 from, Vector3 to, float radius, int segments, Color color) {
    Vector3 d = to - from;
    float len = d.Magnitude();
    if (len <= 0) return;
    d = d / len;
    // Turn the cylinder's y axis onto the tube's direction; straight down needs any half turn.
    Vector3 axis = Vector3::Cross(Vector3::Up(), d);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    float angle = std::acos(std::clamp(Vector3::Dot(Vector3::Up(), d), -1.0f, 1.0f)) * kRad2Deg;
    // The cross product's length is the sine of the angle, so it vanishes for straight up and
    // straight down alike and gives no axis; the sign of d.y tells the two apart.
    Quaternion turn = axis.Magnitude() > 1e-6f ? Quaternion::AngleAxis(angle, axis)
                                               : (d.y > 0 ? Quaternion::Identity() : Quaternion::AngleAxis(180, Vector3::Right()));
    Matrix4x4 saved = xf_;
    // Cylinder is centred on its origin, so the tube is placed at the midpoint. From (0, 0, 0) to
    // (0, 0, 4) that is (0, 0, 2), with length 4 and a turn of 90 degrees about x.
    xf_ = saved * Matrix4x4::TRS((from + to) * 0.5f, turn, Vector3::One());
    Cylinder({}, radius, len, segments, color);
    xf_ = saved;
}

void MeshBuilder::Merge(const Mesh& mesh, const Matrix4x4& m, Color tint) {
    Matrix4x4 saved = xf_;
    xf_ = saved * m;
    // Must be read before the loop adds vertices: incoming indices count from 0, so with 24
    // vertices already here, index 2 becomes 26.
    auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::Up();
        Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{};
        Vertex(mesh.vertices[i], n, c, uv);
    }
    for (std::uint32_t i : mesh.indices) mesh_.indices.push_back(base + i);
    xf_ = saved;
}

MeshPtr MeshBuilder::Build(std::string name) {
    mesh_.name = std::move(name);
    auto out = std::make_shared<const Mesh>(std::move(mesh_));
    // A moved-from mesh has unspecified contents, so a fresh one is put in its place for the next
    // build. The transform carries over until it is set or reset.
    mesh_ = Mesh{};
    return out;
}

}  // namespace engine
