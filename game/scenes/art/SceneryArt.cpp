/*
 * Fills the land beside one road piece with props for its location. Build seeds a generator and
 * runs one location's routine, which pours boxes, cones and quads into a shared builder that
 * becomes the "scenery" mesh. The city also fills builders for dark panes, lit panes and lamp
 * heads, because each takes its own material, and the highway adds a turbine whose rotor is a
 * separate, turning object. Sizes and places come from successive draws, so adding or removing one
 * draw shifts whatever is drawn after it.
 */
#include "game/scenes/art/SceneryArt.h"

#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/ride/world/WindMillRotator.h"
#include "game/scenes/art/ArtObject.h"
#include "game/scenes/art/SynthDsp.h"

namespace game {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

using Rand = SynthDsp::Noise;

// Upright cone with its base centred on `base`; the builder has no cone primitive.
void Cone(MeshBuilder& b, Vector3 base, float radius, float height, int segments, Color c) {
    // Each side gets three vertices of its own with one shared normal, which shades it flat. There
    // is no bottom face, so the base should sit in the ground or inside another shape.
    engine::Mesh m;
    Vector3 tip{0, height, 0};
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 2 * engine::kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        Vector3 p0{std::cos(a0) * radius, 0, std::sin(a0) * radius}, p1{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        // This order points the normal outwards and up: with radius 1, height 1 and four segments,
        // the first face gives a cross product of (1, 1, 1).
        Vector3 n = Vector3::Cross(tip - p0, p1 - p0).Normalized();
        auto at = static_cast<std::uint32_t>(m.vertices.size());
        m.vertices.insert(m.vertices.end(), {p0, tip, p1});
        m.normals.insert(m.normals.end(), {n, n, n});
        m.colors.insert(m.colors.end(), {c, c, c});
        m.indices.insert(m.indices.end(), {at, at + 1, at + 2});
    }
    b.Merge(m, engine::Matrix4x4::TRS(base, engine::Quaternion::Identity(), Vector3::One()));
}

void Ground(MeshBuilder& b, const RoadLayout& l, float reach, Color c) {
    // The ground lies 0.02 below zero and starts at the road edge, so shoulders, pavements and
    // cross streets laid over it win without flicker.
    b.Quad({l.leftBorder - reach, -0.02f, 0}, {l.leftBorder - reach, -0.02f, l.length}, {l.leftBorder, -0.02f, l.length},
           {l.leftBorder, -0.02f, 0}, c);
    b.Quad({l.rightBorder, -0.02f, 0}, {l.rightBorder, -0.02f, l.length}, {l.rightBorder + reach, -0.02f, l.length},
           {l.rightBorder + reach, -0.02f, 0}, c);
}

// x of a prop `d` beyond the road edge on `side` (−1 left, +1 right).
float Beyond(const RoadLayout& l, float side, float d) { return side < 0 ? l.leftBorder - d : l.rightBorder + d; }

void Tree(MeshBuilder& b, Vector3 at, float h, Color leaves, bool snowCap) {
    b.Box({at.x, h * 0.2f, at.z}, {0.3f, h * 0.4f, 0.3f}, {0.35f, 0.22f, 0.12f, 1});
    Cone(b, {at.x, h * 0.3f, at.z}, h * 0.3f, h * 0.5f, 7, leaves);
    Cone(b, {at.x, h * 0.55f, at.z}, h * 0.22f, h * 0.45f, 7, leaves);
    // For h = 10 the leaves end at 10 and the cap spans 8 to 10.2. At height 8 the upper cone is
    // about 0.98 wide in radius and the cap 1.0; a narrower cap would let the leaves poke through.
    if (snowCap) Cone(b, {at.x, h * 0.8f, at.z}, h * 0.1f, h * 0.22f, 7, {0.95f, 0.96f, 1, 1});
}

void Hills(MeshBuilder& b, const RoadLayout& l, Rand& r, Color c, float minH, float maxH) {
    for (float side : {-1.0f, 1.0f})
        for (float z = 0; z < l.length; z += 50) {
            float h = r.Uniform(minH, maxH);
            // The base is sunk half a metre, which hides the open underside. Even the widest hill
            // at the nearest distance, radius 60 at 80 m, stays 20 m clear of the road edge.
            Cone(b, {Beyond(l, side, r.Uniform(80, 130)), -0.5f, z + r.Uniform(0, 40)}, r.Uniform(35, 60), h, 6, c);
        }
}

// A wind turbine standing at `at`: the tower joins the scenery mesh; the rotor, facing the
// road, is an object of its own that turns (its local up is the axle).
void WindTurbine(MeshBuilder& b, engine::Transform* root, Vector3 at) {
    constexpr float kHubHeight = 30;
    const Color white{0.88f, 0.89f, 0.9f, 1};
    b.Cylinder({at.x, kHubHeight / 2, at.z}, 0.8f, kHubHeight, 8, white);
    b.Box({at.x, kHubHeight, at.z}, {1.8f, 1.8f, 3.6f}, white);  // nacelle
    engine::GameObject* rotor = ArtObject::Child(root, "windmillRotor", {at.x, kHubHeight, at.z - 2.2f});
    // Tips the rotor's local up onto the z axis. The blades are built flat around local y and so
    // sweep an upright plane, and spinning about local y turns them like a wheel.
    rotor->transform()->SetLocalEulerAngles({90, 0, 0});
    MeshBuilder blades;
    blades.Cylinder({}, 0.7f, 1.0f, 8, white);
    for (int i = 0; i < 3; ++i) {
        blades.SetTransform(engine::Matrix4x4::TRS({}, engine::Quaternion::Euler(0, 120.0f * static_cast<float>(i), 0),
                                                   Vector3::One()));
        // The blade reaches from 0.5 to 14.5 m off the axle: its root is buried in the 0.7 m hub,
        // and its tip passes 15.5 m above the ground.
        blades.Box({7.5f, 0, 0}, {14, 0.3f, 1.1f}, white);
    }
    ArtObject::Show(rotor, blades.Build("WindmillRotor"), ArtMaterials::Scenery(Location::Highway));
    rotor->AddComponent<WindMillRotator>();
}

void Highway(MeshBuilder& b, engine::Transform* root, const RoadLayout& l, Rand& r) {
    Ground(b, l, 160, {0.28f, 0.45f, 0.2f, 1});
    for (float side : {-1.0f, 1.0f})
        for (float z = 3; z < l.length; z += r.Uniform(6, 14)) {
            float h = r.Uniform(4, 9);
            Tree(b, {Beyond(l, side, r.Uniform(6, 40)), 0, z}, h, {0.15f, 0.36f + r.Uniform(0, 0.1f), 0.12f, 1}, false);
        }
    Hills(b, l, r, {0.25f, 0.4f, 0.22f, 1}, 15, 35);
    const float side = r.Uniform(0, 1) < 0.5f ? -1.0f : 1.0f;
    // One turbine per piece. At 55 m or more from the edge its 14.5 m blades stay well off the
    // road, and the middle 60 percent of the length keeps it away from the seams.
    WindTurbine(b, root, {Beyond(l, side, r.Uniform(55, 75)), 0, r.Uniform(0.2f, 0.8f) * l.length});
}

void Desert(MeshBuilder& b, const RoadLayout& l, Rand& r) {
    Ground(b, l, 160, {0.82f, 0.68f, 0.45f, 1});
    const Color cactus{0.25f, 0.45f, 0.22f, 1};
    for (float side : {-1.0f, 1.0f}) {
        for (float z = 5; z < l.length; z += r.Uniform(12, 30)) {
            float x = Beyond(l, side, r.Uniform(6, 45)), h = r.Uniform(2, 4.5f);
            b.Cylinder({x, h / 2, z}, 0.25f, h, 6, cactus);
            b.Cylinder({x + 0.45f, h * 0.55f, z}, 0.16f, h * 0.35f, 6, cactus);
            b.Box({x + 0.22f, h * 0.42f, z}, {0.45f, 0.2f, 0.2f}, cactus);
        }
        for (float z = 0; z < l.length; z += r.Uniform(8, 20)) {
            float s = r.Uniform(0.4f, 1.6f);
            b.Box({Beyond(l, side, r.Uniform(4, 60)), s * 0.3f, z}, {s * 1.4f, s * 0.6f, s}, {0.6f, 0.42f, 0.3f, 1});
        }
        // Mesas on the horizon.
        for (float z = 0; z < l.length; z += 70)
            b.Box({Beyond(l, side, r.Uniform(90, 140)), 12, z + 30}, {r.Uniform(30, 60), 24, r.Uniform(25, 45)},
                  {0.7f, 0.38f, 0.24f, 1});
    }
}

void City(MeshBuilder& b, MeshBuilder& windows, MeshBuilder& litWindows, MeshBuilder& lamps, const RoadLayout& l,
          Rand& r) {
    Ground(b, l, 160, {0.4f, 0.4f, 0.41f, 1});
    const Color pane{0.55f, 0.6f, 0.68f, 1}, lit{1.0f, 0.85f, 0.55f, 1};
    for (float side : {-1.0f, 1.0f}) {
        for (float z = 0; z < l.length;) {
            float w = r.Uniform(12, 24), h = r.Uniform(12, 55), depth = r.Uniform(12, 20);
            // Leave the cross streets open.
            if (RoadArt::OnCrossing(l, z, z + w, 1)) {
                // Move on a little and draw a new size, since a narrower house may still fit
                // before the street. With the street at 93 to 107, a house from 75 to 93 is
                // refused, but one from 77 to 90 is accepted. The loop header has no step, so this
                // line is what lets it go on.
                z += 2;
                continue;
            }
            // The front stands 4.2 m from the road edge, just behind the pavement, which RoadArt
            // ends at 3.8 m.
            float face = Beyond(l, side, 4.2f), cx = face + side * depth / 2;
            float g = r.Uniform(0.45f, 0.75f);
            b.Box({cx, h / 2, z + w / 2}, {depth, h, w - 1.0f}, {g, g * r.Uniform(0.9f, 1.0f), g * r.Uniform(0.85f, 1.0f), 1});
            // Window rows on the face towards the road.
            float wx = face - side * 0.03f;
            // The limits keep panes inside the wall, which is a metre shorter than the plot. A
            // house 12 high and 12 wide gets rows at 3 and 6.5 and three panes in each.
            for (float y = 3; y + 2 < h; y += 3.5f)
                for (float wz = z + 1.5f; wz + 2 < z + w - 1.0f; wz += 3) {
                    // Lit panes go to a builder of their own because RideArt switches the
                    // LitWindows material to unlit except at noon; the others become glass.
                    const bool isLit = r.Next() > 0.55f;
                    MeshBuilder& into = isLit ? litWindows : windows;
                    const Color c = isLit ? lit : pane;
                    // One quad per pane, facing the road.
                    Vector3 a{wx, y, wz}, b{wx, y + 1.6f, wz}, cc{wx, y + 1.6f, wz + 1.6f}, d{wx, y, wz + 1.6f};
                    // The corners run the other way round on the right, so that panes on both
                    // sides face the road. Inside this loop b is a corner and hides the mesh
                    // builder.
                    if (side > 0) into.Quad(d, cc, b, a, c);
                    else into.Quad(a, b, cc, d, c);
                }
            z += w;
        }
        for (float z = 10; z < l.length; z += 25) {
            if (RoadArt::OnCrossing(l, z, z, 1)) continue;
            float x = Beyond(l, side, 0.6f);
            b.Box({x, 3.5f, z}, {0.15f, 7, 0.15f}, {0.3f, 0.3f, 0.32f, 1});
            b.Box({x - side * 0.8f, 7, z}, {1.6f, 0.12f, 0.12f}, {0.3f, 0.3f, 0.32f, 1});
            lamps.Box({x - side * 1.5f, 6.9f, z}, {0.5f, 0.1f, 0.3f}, {1.0f, 0.9f, 0.7f, 1});
        }
    }
}

void Winter(MeshBuilder& b, const RoadLayout& l, Rand& r) {
    Ground(b, l, 160, {0.9f, 0.92f, 0.96f, 1});
    for (float side : {-1.0f, 1.0f})
        for (float z = 2; z < l.length; z += r.Uniform(5, 12)) {
            float h = r.Uniform(5, 11);
            // The broadest tree has a radius of 3.3 m, so at 7 m it stays clear of the snow banks,
            // which end 3 m from the edge.
            Tree(b, {Beyond(l, side, r.Uniform(7, 45)), 0, z}, h, {0.1f, 0.28f, 0.18f, 1}, true);
        }
    Hills(b, l, r, {0.85f, 0.88f, 0.94f, 1}, 25, 60);
}

}  // namespace

engine::GameObject* SceneryArt::Build(const RoadLayout& l, engine::Transform* parent, unsigned seed) {
    engine::GameObject* root = ArtObject::Child(parent, "scenery");
    // The location is mixed in so that one seed gives different draws in each; RideArt passes 1
    // and 2, which makes its two pieces differ.
    Rand r(seed * 7919u + static_cast<unsigned>(l.location));
    MeshBuilder b, windows, litWindows, lamps;
    switch (l.location) {
        case Location::Highway: Highway(b, root->transform(), l, r); break;
        case Location::Desert: Desert(b, l, r); break;
        case Location::City: City(b, windows, litWindows, lamps, l, r); break;
        case Location::Winter: Winter(b, l, r); break;
    }
    engine::MaterialPtr mat = ArtMaterials::Scenery(l.location);
    ArtObject::Show(root, b.Build("Scenery"), mat);
    // Outside the city these three builders stay empty, and no child is made for them.
    if (!windows.empty()) ArtObject::MeshChild(root->transform(), "windows", windows.Build("Windows"), ArtMaterials::Glass());
    if (!litWindows.empty())
        ArtObject::MeshChild(root->transform(), "litWindows", litWindows.Build("LitWindows"), ArtMaterials::LitWindows());
    if (!lamps.empty()) ArtObject::MeshChild(root->transform(), "lamps", lamps.Build("StreetLamps"), ArtMaterials::Lamp());
    return root;
}

}  // namespace game
