#include <gtest/gtest.h>

#include <set>

#include "engine/data/Assets.h"
#include "engine/data/ColorUtility.h"
#include "game/progress/MotorProperties.h"

namespace game {
namespace {

// The authored catalogue: every entry reads as a bike, ids are stable keys, the first bike is the
// free one a new player owns, and the authored numbers stay inside what the garage can show.
TEST(CatalogueData, EveryBikeReadsAndIsConsistent) {
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    const nlohmann::json doc = engine::Assets::LoadJson("bikes/catalogue");
    ASSERT_TRUE(doc.contains("motorProperties"));
    std::set<int> ids;
    int index = 0;
    for (const auto& entry : doc["motorProperties"]) {
        MotorProperties bike;
        ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(entry, bike)) << "entry " << index;
        SCOPED_TRACE(bike.newName);
        EXPECT_TRUE(ids.insert(bike.uniqueId).second) << "duplicate id";
        EXPECT_FALSE(bike.newName.empty());
        EXPECT_FALSE(bike.modelName.empty());
        EXPECT_GE(static_cast<int>(bike.rank), 0);
        EXPECT_LE(static_cast<int>(bike.rank), static_cast<int>(MotoRank::SSS));
        EXPECT_EQ(bike.isOwned, index == 0);
        if (index == 0) {
            EXPECT_EQ(bike.price, 0);
        } else {
            // A video bike has a price too: it is sold for it while no video can be had.
            EXPECT_GT(bike.price, 0);
            if (bike.isReward) {
                EXPECT_GT(bike.totalReward, 0);
            }
        }
        for (float base : {bike.powerBase, bike.handlingBase, bike.brakingBase})
            EXPECT_LE(base + MotorProperties::perUpgradeIncrement * 3, static_cast<float>(bike.maxUpgrade));
        ASSERT_FALSE(bike.listColorByMoto.empty());
        for (const std::string& hex : bike.listColorByMoto) {
            engine::Color c;
            EXPECT_TRUE(engine::ColorUtility::TryParseHtmlString(hex, c)) << hex;
        }
        ++index;
    }
    EXPECT_GE(index, 2);
}

}  // namespace
}  // namespace game
