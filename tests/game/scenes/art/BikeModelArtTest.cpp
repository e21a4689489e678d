/*
 * Builds the outside model of a bike in each style and checks its shape, lamps, decal mapping and
 * the icon drawn from it. A catalogue name is turned into a BikeLook, whose style selects the body
 * that BikeModelArt::Build makes; the tests then read the "body" and "parts" meshes under the
 * returned root. IconArt::Snapshot takes the same built parts and renders them to a texture. The
 * fixture supplies the engine and the asset root that these steps share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "MeshChecks.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "game/progress/MotorManager.h"
#include "game/scenes/art/BikeModelArt.h"
#include "game/scenes/art/DecalArt.h"
#include "game/scenes/art/IconArt.h"

namespace game {
namespace {

// Written out by hand, and its length is the number of distinct shapes expected below. A new style
// must be added here to be covered, and a repeated one would make that count fail.
constexpr BikeStyle kStyles[] = {BikeStyle::Scooter, BikeStyle::Standard, BikeStyle::Naked,  BikeStyle::Streetfighter,
                                 BikeStyle::Cafe,    BikeStyle::Sport,    BikeStyle::Touring, BikeStyle::Superbike,
                                 BikeStyle::Hyper,   BikeStyle::Track};

class BikeModelArtTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Assets::SetRoot(LANESPLIT_DATA_DIR); }
    // Sets nothing but the style and leaves the rest of the look at its defaults, so differences
    // in shape between two builds come from the style.
    static BikeModelParts Build(BikeStyle style) {
        BikeLook look;
        look.style = style;
        return BikeModelArt::Build(look, nullptr, std::string(BikeLook::NameOf(style)));
    }
    // The child must exist and have a renderer with a mesh, as nothing is checked for null. The
    // result is a reference, so the bike has to outlive its use.
    static const engine::Mesh& MeshOf(const BikeModelParts& bike, const char* child) {
        return *bike.root->transform()->Find(child)->gameObject()->GetComponent<engine::MeshRenderer>()->mesh;
    }
    engine::Engine world;
};

TEST_F(BikeModelArtTest, EveryCatalogueBikeHasItsOwnClass) {
    std::set<BikeStyle> styles;
    for (const MotorProperties& bike : MotorManager::ReadCatalogue()) {
        const BikeLook look = BikeLook::For(bike.modelName);
        styles.insert(look.style);
    }
    // The set drops duplicates, so its size equals the catalogue's only if no two bikes share a
    // style.
    EXPECT_EQ(styles.size(), MotorManager::ReadCatalogue().size()) << "two catalogue bikes share a body";
    EXPECT_EQ(BikeLook::For("no_such_bike").style, BikeStyle::Standard);
    BikeStyle parsed{};
    EXPECT_TRUE(BikeLook::StyleFromName("SuperBike", parsed));
    EXPECT_EQ(parsed, BikeStyle::Superbike);
    EXPECT_FALSE(BikeLook::StyleFromName("chopper", parsed));
}

TEST_F(BikeModelArtTest, EveryClassBuildsDrawableMeshesOfItsOwnShape) {
    std::set<std::vector<long>> shapes;
    for (BikeStyle style : kStyles) {
        const BikeModelParts bike = Build(style);
        SCOPED_TRACE(std::string(BikeLook::NameOf(style)));
        ExpectWellFormed(bike.root);
        // The outline: the painted body's and the parts' sizes, to the centimetre.
        std::vector<long> shape;
        // Each child adds seven numbers, its vertex count and six rounded bounds, giving fourteen
        // per bike. A bound of 0.734 is stored as 73, so differences too small to change the
        // rounding do not count as a different shape.
        for (const char* child : {"body", "parts"}) {
            const engine::Mesh& m = MeshOf(bike, child);
            shape.push_back(m.vertexCount());
            for (engine::Vector3 v : {m.boundsMin(), m.boundsMax()})
                for (float f : {v.x, v.y, v.z}) shape.push_back(std::lround(f * 100));
        }
        shapes.insert(shape);
        // Its lamps where a rider expects them; a race bike carries number boards instead.
        ASSERT_NE(bike.taillamp, nullptr);
        EXPECT_LT(bike.taillamp->transform()->localPosition().z, -0.5f);
        // Compares two truths, so it fails both when a track bike has a headlamp and when another
        // style lacks one.
        EXPECT_EQ(bike.headlamp == nullptr, style == BikeStyle::Track);
        if (bike.headlamp) {
            EXPECT_GT(bike.headlamp->transform()->localPosition().z, 0.4f);
        }
    }
    EXPECT_EQ(shapes.size(), std::size(kStyles)) << "two classes are built alike";
}

TEST_F(BikeModelArtTest, OnlyTheBodySidesCarryTheDecalAndEveryDecalLeavesItsBorderBlank) {
    const BikeModelParts bike = Build(BikeStyle::Sport);
    const engine::Mesh& body = MeshOf(bike, "body");
    int sides = 0;
    for (std::size_t i = 0; i < body.vertices.size(); ++i) {
        const engine::Vector2 uv = body.uvs[i];
        // A normal whose x part exceeds 0.6 lies within about 53 degrees of straight sideways,
        // which is what counts as a body side here.
        if (std::abs(body.normals[i].x) > 0.6f) {
            ++sides;
            EXPECT_TRUE(uv.x >= 0.03f - 1e-4f && uv.x <= 0.97f + 1e-4f && uv.y >= 0.03f - 1e-4f && uv.y <= 0.97f + 1e-4f);
        } else {
            // Other faces all sample the texture's corner, which the border check below requires
            // to be white, so no part of a design shows on them.
            EXPECT_EQ(uv, (engine::Vector2{0, 0}));
        }
    }
    // Without this, a body with no side faces would pass the loop above untested.
    EXPECT_GT(sides, 0);
    for (const engine::TexturePtr& decal : DecalArt::All()) {
        const int w = decal->width(), h = decal->height();
        for (int x = 0; x < w; ++x)
            for (int y : {0, 1, h - 2, h - 1}) ASSERT_EQ(decal->GetPixel(x, y), engine::Color::White()) << decal->name();
        for (int y = 0; y < h; ++y)
            for (int x : {0, 1, w - 2, w - 1}) ASSERT_EQ(decal->GetPixel(x, y), engine::Color::White()) << decal->name();
    }
}

TEST_F(BikeModelArtTest, AnIconIsTheBikeSeenFromTheSideInItsPaintOnAClearGround) {
    const BikeModelParts bike = Build(BikeStyle::Touring);
    const engine::Color paint{0.1f, 0.3f, 0.9f, 1};
    const engine::TexturePtr icon = IconArt::Snapshot(bike, paint, 128, 80);
    ASSERT_EQ(icon->width(), 128);
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 79}, {127, 79}}) EXPECT_EQ(icon->GetPixel(x, y).a, 0) << x << "," << y;
    int opaque = 0, blue = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 128; ++x) {
            const engine::Color c = icon->GetPixel(x, y);
            opaque += c.a > 0.99f;
            // Counts solid pixels that are clearly blue. The paint has b = 0.9 and r = 0.1, so
            // shading to half still passes with 0.45 against 0.1, while grey fails because b
            // equals r. The 0.3 floor leaves out near-black pixels.
            blue += c.a > 0.99f && c.b > c.r * 2 && c.b > 0.3f;
        }
    // At least a fifth of the picture must be solid: more than 2048 of its 10240 pixels.
    EXPECT_GT(opaque, 128 * 80 / 5);
    EXPECT_GT(blue, 200) << "the panels wear the paint";
}

}  // namespace
}  // namespace game
