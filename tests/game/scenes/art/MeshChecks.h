#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

// Every mesh under `root` is drawable: indices in range, unit normals, no zero-area triangles,
// and each triangle wound to face the way its normals point (a reversed face would be culled).
inline void ExpectWellFormed(engine::GameObject* root) {
    auto renderers = root->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_FALSE(renderers.empty()) << root->name();
    for (engine::MeshRenderer* r : renderers) {
        const engine::Mesh& m = *r->mesh;
        const std::string where = root->name() + "/" + r->gameObject()->name();
        ASSERT_TRUE(m.IsValid()) << where;
        ASSERT_EQ(m.normals.size(), m.vertices.size()) << where;
        ASSERT_GT(m.triangleCount(), 0) << where;
        int badNormals = 0, degenerate = 0, inverted = 0;
        for (const engine::Vector3& n : m.normals) badNormals += std::fabs(n.Magnitude() - 1) > 1e-3f;
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            engine::Vector3 a = m.vertices[m.indices[t]], b = m.vertices[m.indices[t + 1]], c = m.vertices[m.indices[t + 2]];
            engine::Vector3 face = engine::Vector3::Cross(b - a, c - a);
            if (face.Magnitude() < 1e-7f) {
                ++degenerate;
                continue;
            }
            engine::Vector3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
            inverted += engine::Vector3::Dot(face, n) <= 0;
        }
        EXPECT_EQ(badNormals, 0) << where;
        EXPECT_EQ(degenerate, 0) << where;
        EXPECT_EQ(inverted, 0) << where;
    }
}

