/*
 * Builds small meshes with MeshBuilder and checks the finished Mesh: counts, bounds, colours,
 * normals and winding. In the builder tests, shapes are added to a builder, Build returns the
 * mesh, and the assertions read its vertex, index and normal arrays directly. A transform has to
 * be set before the shape it should move, since it is applied to shapes added after it. The solid
 * shapes go through ExpectOutwardFacing, which needs a point inside the solid. The last test skips
 * the builder and fills Mesh arrays by hand to see which of them IsValid rejects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {
Vector3 TriangleCentre(const Mesh& m, int t) {
    return (m.vertices[m.indices[t * 3]] + m.vertices[m.indices[t * 3 + 1]] + m.vertices[m.indices[t * 3 + 2]]) / 3.0f;
}
// The cross product of two edges leaving the first corner points to the side from which the
// corners turn by the builder's convention. It is not normalised, so only its direction means
// anything; the callers test just the sign of a dot product.
Vector3 TriangleNormal(const Mesh& m, int t) {
    Vector3 a = m.vertices[m.indices[t * 3]], b = m.vertices[m.indices[t * 3 + 1]], c = m.vertices[m.indices[t * 3 + 2]];
    return Vector3::Cross(b - a, c - a);
}
// Every triangle of a closed convex solid around `centre` must face away from it, and its
// stored vertex normal must agree with its winding, or the backend culls or lights it wrongly.
void ExpectOutwardFacing(const Mesh& m, Vector3 centre) {
    for (int t = 0; t < m.triangleCount(); ++t) {
        // From an interior point of a convex solid, the vector to a face's centre has a positive
        // dot product with that face's outward normal, so the sign alone decides. A `centre`
        // outside the solid would make correct faces fail.
        Vector3 out = TriangleCentre(m, t) - centre;
        EXPECT_GT(Vector3::Dot(TriangleNormal(m, t), out), 0) << "triangle " << t;
        // Only the normal at the triangle's first corner is looked at, which is enough for flat
        // faces.
        EXPECT_GT(Vector3::Dot(m.normals[m.indices[t * 3]], out), 0) << "normal of triangle " << t;
    }
}
}  // namespace

TEST(MeshBuilder, BoxIsClosedFlatAndFacesOutward) {
    MeshBuilder b;
    b.Box({1, 2, 3}, {2, 4, 6}, Color::Red());
    MeshPtr m = b.Build("box");
    EXPECT_EQ(m->name, "box");
    // Six faces with four corners of their own give 24 vertices: a corner shared by three flat
    // faces needs three different normals. Two triangles per face give 12.
    EXPECT_EQ(m->vertexCount(), 24);
    EXPECT_EQ(m->triangleCount(), 12);
    EXPECT_TRUE(m->IsValid());
    // The arguments are centre and full size, so x runs from 1 - 1 = 0 to 1 + 1 = 2.
    EXPECT_EQ(m->boundsMin(), (Vector3{0, 0, 0}));
    EXPECT_EQ(m->boundsMax(), (Vector3{2, 4, 6}));
    EXPECT_EQ(m->colors[5], Color::Red());
    ExpectOutwardFacing(*m, {1, 2, 3});
    EXPECT_TRUE(b.empty());  // Build hands the mesh over and starts afresh
}

TEST(MeshBuilder, ATriangleFacesTheWayItsCornersTurn) {
    MeshBuilder b;
    b.SetTransform(Matrix4x4::TRS({0, 0, 5}, Quaternion::Identity(), Vector3::One()));
    b.Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, Color::Green());
    MeshPtr m = b.Build("tri");
    ASSERT_EQ(m->triangleCount(), 1);
    EXPECT_EQ(m->vertices[0], (Vector3{0, 0, 5}));
    // The edges (1,0,0) and (0,1,0) cross to (0,0,1); the translation moves the corners but must
    // leave this direction alone.
    for (const Vector3& n : m->normals) EXPECT_EQ(n, (Vector3{0, 0, 1}));
    EXPECT_GT(Vector3::Dot(TriangleNormal(*m, 0), Vector3{0, 0, 1}), 0);
}

TEST(MeshBuilder, TaperedBoxHasItsTwoFacesAndFacesOutward) {
    MeshBuilder b;
    // The depth of 2 is centred on z = 1, so the solid spans z 0 to 2. The first size, 0.4 by 0.2,
    // belongs to the face at z = 2 and the second, 1 by 0.6, to the one at z = 0, which therefore
    // sets the x and y bounds.
    b.TaperedBox({0, 0, 1}, {0.4f, 0.2f}, {1, 0.6f}, 2, Color::White());
    MeshPtr m = b.Build("wedge");
    EXPECT_EQ(m->triangleCount(), 12);
    EXPECT_EQ(m->boundsMin(), (Vector3{-0.5f, -0.3f, 0}));
    EXPECT_EQ(m->boundsMax(), (Vector3{0.5f, 0.3f, 2}));
    for (const Vector3& v : m->vertices) {
        if (v.z < 1) continue;  // only the front face's corners
        EXPECT_FLOAT_EQ(std::fabs(v.x), 0.2f);
        EXPECT_FLOAT_EQ(std::fabs(v.y), 0.1f);
    }
    ExpectOutwardFacing(*m, {0, 0, 1});
}

TEST(MeshBuilder, TinyPartsStillGetUnitNormals) {
    MeshBuilder b;
    b.Box({}, {0.004f, 0.014f, 0.002f}, Color::White());
    MeshPtr m = b.Build("tick");
    // With edges this short a face's cross product can be as small as 0.004 * 0.002 = 8e-6, so
    // normalising with a coarse cutoff for short vectors would lose the direction.
    for (const Vector3& n : m->normals) EXPECT_NEAR(n.Magnitude(), 1, 1e-4f);
    ExpectOutwardFacing(*m, {});
}

TEST(MeshBuilder, CylinderFacesOutwardAndKeepsAtLeastThreeSides) {
    MeshBuilder b;
    // One segment is requested, but three are built, the fewest that enclose a volume; the count
    // of 12 triangles below shows it.
    b.Cylinder({0, 1, 0}, 0.5f, 2, 1, Color::White());
    MeshPtr m = b.Build("c");
    EXPECT_TRUE(m->IsValid());
    EXPECT_EQ(m->triangleCount(), 3 * 4);  // side quad + two cap triangles per segment
    ExpectOutwardFacing(*m, {0, 1, 0});
}

TEST(MeshBuilder, TubeRunsBetweenItsEndsInAnyDirection) {
    struct Case {
        Vector3 from, to;
    };
    // Slanted, along x, straight up and straight down (the turn that has no single axis).
    for (Case c : {Case{{0, 0, 0}, {1, 2, 3}}, Case{{-1, 0, 0}, {1, 0, 0}}, Case{{0, 0, 0}, {0, 2, 0}},
                   Case{{0, 2, 0}, {0, 0, 0}}}) {
        MeshBuilder b;
        b.Tube(c.from, c.to, 0.1f, 8, Color::White());
        MeshPtr m = b.Build("tube");
        ASSERT_TRUE(m->IsValid());
        Vector3 axis = (c.to - c.from).Normalized();
        float lo = 1e9f, hi = -1e9f, farthest = 0;
        for (const Vector3& v : m->vertices) {
            // Splits the vertex into a distance along the axis and, once that part is subtracted,
            // a distance from the axis. The first must span the tube's length, and the largest of
            // the second must equal the radius.
            float along = Vector3::Dot(v - c.from, axis);
            lo = std::min(lo, along);
            hi = std::max(hi, along);
            farthest = std::max(farthest, (v - c.from - axis * along).Magnitude());
        }
        EXPECT_NEAR(lo, 0, 1e-4f);
        EXPECT_NEAR(hi, Vector3::Distance(c.from, c.to), 1e-4f);
        EXPECT_NEAR(farthest, 0.1f, 1e-4f);
        ExpectOutwardFacing(*m, (c.from + c.to) * 0.5f);
    }
    // Equal ends give no direction to build along, so nothing is added and the builder stays
    // empty.
    MeshBuilder none;
    none.Tube({1, 1, 1}, {1, 1, 1}, 0.1f, 8, Color::White());
    EXPECT_TRUE(none.empty());
}

TEST(MeshBuilder, TransformMovesPointsAndTurnsNormals) {
    MeshBuilder b;
    // Scale 2 makes the unit box 2 wide, the quarter turn maps it onto itself, and the move
    // centres it on x = 10, hence 9 to 11. Normals must not pick up the scale.
    b.SetTransform(Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2}));
    b.Box(Vector3::Zero(), Vector3::One(), Color::White());
    MeshPtr m = b.Build("moved");
    EXPECT_NEAR(m->boundsMin().x, 9, 1e-4);
    EXPECT_NEAR(m->boundsMax().x, 11, 1e-4);
    for (const Vector3& n : m->normals) EXPECT_NEAR(n.Magnitude(), 1, 1e-4);
    ExpectOutwardFacing(*m, {10, 0, 0});
}

TEST(MeshBuilder, MergeOffsetsIndicesAndTints) {
    MeshBuilder part;
    part.Box(Vector3::Zero(), Vector3::One(), Color::White());
    MeshPtr piece = part.Build("piece");
    MeshBuilder b;
    b.Box(Vector3::Zero(), Vector3::One(), Color::White());
    b.Merge(*piece, Matrix4x4::TRS({0, 5, 0}, Quaternion::Identity(), Vector3::One()), {1, 0, 0, 1});
    MeshPtr m = b.Build("both");
    EXPECT_TRUE(m->IsValid());
    EXPECT_EQ(m->vertexCount(), 48);
    // The first box fills indices 0 to 35, so 35 is its last one. The merged box repeats the same
    // pattern, shifted by the 24 vertices already present.
    EXPECT_EQ(m->indices.back(), m->indices[35] + 24);
    EXPECT_NEAR(m->boundsMax().y, 5.5f, 1e-5);
    EXPECT_EQ(m->colors.back(), (Color{1, 0, 0, 1}));
}

TEST(Mesh, ValidityCatchesBrokenData) {
    struct Case {
        const char* what;
        Mesh mesh;
        bool valid;
    };
    Mesh tri;
    tri.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    tri.indices = {0, 1, 2};
    // Each copy is broken in one way only, so a failure points at a single check. The plain
    // triangle has no normals and is still valid: an absent array is fine, one of the wrong length
    // is not.
    Mesh outOfRange = tri, partial = tri, badNormals = tri;
    outOfRange.indices = {0, 1, 3};
    partial.indices = {0, 1};
    badNormals.normals = {{0, 0, 1}};
    Case cases[] = {{"triangle", tri, true}, {"index out of range", outOfRange, false},
                    {"partial triangle", partial, false}, {"normals shorter than vertices", badNormals, false},
                    {"empty", Mesh{}, true}};
    for (const Case& c : cases) EXPECT_EQ(c.mesh.IsValid(), c.valid) << c.what;
}
