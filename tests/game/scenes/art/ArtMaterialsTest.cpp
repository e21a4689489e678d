/*
 * Looks gloves up by path for each number from 1 to kGloveCount and checks that near-miss paths
 * find nothing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/scenes/art/ArtLibrary.h"
#include "game/scenes/art/ArtMaterials.h"

namespace game {
namespace {

TEST(ArtMaterials, GlovesAreFoundByTheirAssetPathOnly) {
    std::set<engine::Material*> distinct;
    for (int n = 1; n <= ArtMaterials::kGloveCount; ++n) {
        engine::MaterialPtr glove = ArtLibrary::Material("_GloveMats/GloveMat" + std::to_string(n));
        ASSERT_NE(glove, nullptr) << n;
        EXPECT_EQ(glove, ArtMaterials::Glove(n));
        distinct.insert(glove.get());
    }
    // A set of raw pointers drops duplicates, so its size equals the count only if no two numbers
    // share a material.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(ArtMaterials::kGloveCount));
    // The bad paths cover numbers just outside the range, trailing text, a missing or negative
    // number, a missing folder and an empty path.
    for (const char* bad : {"_GloveMats/GloveMat0", "_GloveMats/GloveMat11", "_GloveMats/GloveMat3x",
                            "_GloveMats/GloveMat", "_GloveMats/GloveMat-1", "GloveMat1", ""})
        EXPECT_EQ(ArtLibrary::Material(bad), nullptr) << bad;
}

}  // namespace
}  // namespace game
