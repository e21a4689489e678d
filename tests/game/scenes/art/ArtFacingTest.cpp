#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/art/ArtLibrary.h"
#include "game/scenes/art/BikeModelArt.h"
#include "game/scenes/art/CockpitArt.h"

// The renderer culls back faces, so whatever the camera sees first along a line of sight must be
// a front face: rays cast at the built art from the sides it is seen from may only hit fronts.

namespace {

using engine::GameObject;
using engine::Vector3;

struct Tri {
    Vector3 a, b, c;
};

std::vector<Tri> WorldTriangles(GameObject* root) {
    std::vector<Tri> out;
    for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::Matrix4x4 m = r->transform()->localToWorldMatrix();
        const engine::Mesh& mesh = *r->mesh;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
            out.push_back({m.MultiplyPoint(mesh.vertices[mesh.indices[t]]), m.MultiplyPoint(mesh.vertices[mesh.indices[t + 1]]),
                           m.MultiplyPoint(mesh.vertices[mesh.indices[t + 2]])});
    }
    return out;
}

// Distance along the ray to the triangle, or a negative value when it misses.
float Hit(const Tri& t, Vector3 o, Vector3 d) {
    Vector3 e1 = t.b - t.a, e2 = t.c - t.a, p = Vector3::Cross(d, e2);
    float det = Vector3::Dot(e1, p);
    if (std::fabs(det) < 1e-9f) return -1;
    Vector3 s = o - t.a;
    float u = Vector3::Dot(s, p) / det;
    if (u < 0 || u > 1) return -1;
    Vector3 q = Vector3::Cross(s, e1);
    float v = Vector3::Dot(d, q) / det;
    if (v < 0 || u + v > 1) return -1;
    return Vector3::Dot(e2, q) / det;
}

struct Sight {
    int hits = 0, backs = 0;
};

// A grid of parallel rays along axis `axis` (0 x, 1 y, 2 z) in direction `sign`, over the bounds.
Sight Look(const std::vector<Tri>& tris, int axis, float sign, int grid = 48) {
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Tri& t : tris)
        for (Vector3 p : {t.a, t.b, t.c}) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    auto get = [](Vector3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; };
    auto set = [](Vector3& v, int i, float x) { (i == 0 ? v.x : i == 1 ? v.y : v.z) = x; };
    const int u = (axis + 1) % 3, w = (axis + 2) % 3;
    Vector3 dir{};
    set(dir, axis, sign);
    Sight s;
    for (int i = 0; i < grid; ++i)
        for (int j = 0; j < grid; ++j) {
            Vector3 o{};
            // Off-centre samples so rays do not run exactly along shared edges.
            set(o, u, get(lo, u) + (get(hi, u) - get(lo, u)) * (static_cast<float>(i) + 0.37f) / grid);
            set(o, w, get(lo, w) + (get(hi, w) - get(lo, w)) * (static_cast<float>(j) + 0.61f) / grid);
            set(o, axis, sign > 0 ? get(lo, axis) - 1 : get(hi, axis) + 1);
            // Nearest hit; a double-sided face is two coplanar triangles, either may come first.
            float best = 1e30f;
            bool front = false;
            for (const Tri& t : tris) {
                float d = Hit(t, o, dir);
                if (d <= 0 || d > best + 1e-4f) continue;
                bool f = Vector3::Dot(Vector3::Cross(t.b - t.a, t.c - t.a), dir) < 0;
                front = d < best - 1e-4f ? f : front || f;
                best = std::min(best, d);
            }
            if (best == 1e30f) continue;
            ++s.hits;
            s.backs += !front;
        }
    return s;
}

// Rays from one point (the rider's eyes) through a grid over a window of the view, x and y the
// slopes of the ray to the window's edges at unit distance ahead (+z).
Sight LookFrom(const std::vector<Tri>& tris, Vector3 eye, float x0, float x1, float y0, float y1, int grid = 48) {
    Sight s;
    for (int i = 0; i < grid; ++i)
        for (int j = 0; j < grid; ++j) {
            const float fx = (static_cast<float>(i) + 0.37f) / grid, fy = (static_cast<float>(j) + 0.61f) / grid;
            const Vector3 dir = Vector3{x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy, 1}.Normalized();
            float best = 1e30f;
            bool front = false;
            for (const Tri& t : tris) {
                float d = Hit(t, eye, dir);
                if (d <= 0 || d > best + 1e-4f) continue;
                bool f = Vector3::Dot(Vector3::Cross(t.b - t.a, t.c - t.a), dir) < 0;
                front = d < best - 1e-4f ? f : front || f;
                best = std::min(best, d);
            }
            if (best == 1e30f) continue;
            ++s.hits;
            s.backs += !front;
        }
    return s;
}

struct View {
    int axis;
    float sign;
    const char* name;
};
constexpr View kFromAbove{1, -1, "from above"}, kFromBehind{2, 1, "from behind"}, kFromAhead{2, -1, "from ahead"},
    kFromLeft{0, 1, "from the left"}, kFromRight{0, -1, "from the right"};

void ExpectOnlyFronts(GameObject* root, std::initializer_list<View> views) {
    std::vector<Tri> tris = WorldTriangles(root);
    ASSERT_FALSE(tris.empty()) << root->name();
    for (const View& v : views) {
        Sight s = Look(tris, v.axis, v.sign);
        EXPECT_GT(s.hits, 0) << root->name() << " " << v.name;
        EXPECT_EQ(s.backs, 0) << root->name() << " " << v.name << ": " << s.backs << " of " << s.hits << " rays see a back";
    }
}

class ArtFacingTest : public ::testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(ArtFacingTest, RoadPiecesShowTheirFrontsFromAboveAndAlongTheRoad) {
    for (game::Location loc : {game::Location::Highway, game::Location::Desert, game::Location::City, game::Location::Winter}) {
        SCOPED_TRACE("location " + std::to_string(static_cast<int>(loc)));
        game::RoadLayout l = game::RoadLayout::Around({1.48092f, 4.44276f}, {-1.48092f, -4.44276f}, 2.96184f, loc, 120);
        GameObject* piece = game::ArtLibrary::BuildRoadPiece(l, nullptr);
        ExpectOnlyFronts(piece, {kFromAbove, kFromBehind});
    }
}

TEST_F(ArtFacingTest, VehiclesShowTheirFrontsFromEverySideButBelow) {
    for (game::VehicleKind kind : {game::VehicleKind::Car, game::VehicleKind::Van, game::VehicleKind::Bus, game::VehicleKind::Truck}) {
        game::VehicleShape shape;
        shape.kind = kind;
        GameObject* v = game::ArtLibrary::BuildVehicle(shape, nullptr, "vehicle " + std::to_string(static_cast<int>(kind)));
        ExpectOnlyFronts(v, {kFromAbove, kFromBehind, kFromAhead, kFromLeft, kFromRight});
    }
}

// The rider sees the cockpit only from the eyes; over the lower part of the widest view (70
// degrees high, 16:9) every first face a line of sight meets is a front.
TEST_F(ArtFacingTest, TheCockpitShowsItsFrontsToTheRidersEyes) {
    GameObject* bike = GameObject::Create("Bike");
    game::CockpitStyle style;
    game::CockpitParts parts = game::CockpitArt::Build(style, bike->transform());
    Sight s = LookFrom(WorldTriangles(parts.root), parts.root->transform()->position(), -1.25f, 1.25f, -0.7f, -0.08f);
    EXPECT_GT(s.hits, 500);
    EXPECT_EQ(s.backs, 0) << s.backs << " of " << s.hits << " rays see a back";
}

}  // namespace

namespace {

TEST_F(ArtFacingTest, GarageBikesOfEveryClassShowOnlyFronts) {
    for (game::BikeStyle style :
         {game::BikeStyle::Scooter, game::BikeStyle::Standard, game::BikeStyle::Naked, game::BikeStyle::Streetfighter,
          game::BikeStyle::Cafe, game::BikeStyle::Sport, game::BikeStyle::Touring, game::BikeStyle::Superbike,
          game::BikeStyle::Hyper, game::BikeStyle::Track}) {
        game::BikeLook look;
        look.style = style;
        const game::BikeModelParts bike = game::BikeModelArt::Build(look, nullptr, std::string(game::BikeLook::NameOf(style)));
        ExpectOnlyFronts(bike.root, {kFromLeft, kFromRight, kFromAhead, kFromBehind, kFromAbove});
    }
}

}  // namespace
