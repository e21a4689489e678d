/*
 * Checks how the ad policy and the network record are read from JSON. The first test calls the two
 * Parse functions alone; the second sends text through a running AdsManager, where a failed parse
 * has to replace the settings in force rather than leave them standing.
 */
#include <gtest/gtest.h>

#include "engine/data/LogCapture.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::testing {
namespace {

// A placement is off unless its entry says isShow, as the parsed "game_over" shows. An empty
// object in nativeInfos still counts as an entry, which matters because ids and placements are
// paired by index.
TEST(AdsConfig, AbsentKeysKeepTheirDefaultsAndEnumerationsAreNumbers) {
    auto c = AdsConfig::Parse(R"({"interstitial": {"isEnable": true, "posInfos": [{"pos": "game_over", "timeShow": 30}]},
                                  "banner": {"isEnable": true, "pos": 0}, "openApp": {"waitTimeOut": 4.5}})");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->interstitial.isEnable);
    EXPECT_EQ(c->interstitial.minTimeInterstitialShow, 0);
    ASSERT_EQ(c->interstitial.posInfos.size(), 1u);
    EXPECT_FALSE(c->interstitial.posInfos[0].isShow);
    EXPECT_EQ(c->interstitial.posInfos[0].timeShow, 30);
    EXPECT_EQ(c->banner.pos, BannerPosition::TopCenter);
    EXPECT_FALSE(c->rewarded.isEnable);
    EXPECT_FLOAT_EQ(c->openApp.waitTimeOut, 4.5f);

    auto n = NetworkInfor::Parse(R"({"typeMediation": 1, "admobInforIns": {"idFA": "x", "nativeInfos": [{}]}})");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->typeMediation, NetworkInfor::kAdmob);
    EXPECT_EQ(n->admobInforIns.idFA, "x");
    EXPECT_TRUE(n->maxInforIns.idFA.empty());
    EXPECT_EQ(n->admobInforIns.nativeInfos.size(), 1u);
}

// One value of the wrong type, even deep inside a placement, discards the whole text and not just
// that field.
TEST_F(AdsTest, AMalformedConfigurationFallsBackToEveryFormatOffWithALogLineThread) {
    const char* bad[] = {"", "{not json", "null", "[1, 2]", R"({"interstitial": 5})",
                         R"({"interstitial": {"posInfos": [{"timeShow": "soon"}]}})", R"({"rewarded": {"isEnable": "yes"}})"};
    AdsManager* m = StartAds();
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Good settings go in before each bad text, so the formats found off afterwards were
        // switched off by that text and not by the row before.
        AdsManager::InitAdsConfig(AllFormatsOn().dump());
        ASSERT_TRUE(m->adsConfig.interstitial.isEnable);
        LogCapture log;
        AdsManager::InitAdsConfig(text);
        EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "ads configuration does not parse"));
        EXPECT_FALSE(m->adsConfig.interstitial.isEnable);
        EXPECT_FALSE(m->adsConfig.rewarded.isEnable);
        EXPECT_TRUE(m->adsConfig.interstitial.posInfos.empty());
        int done = 0;
        AdsManager::ShowInterstitial("game_over", [&] { ++done; });
        EXPECT_EQ(done, 1);
    }
    LogCapture log;
    // The mediation type has to be a number, so a name fails the parse; the "max-fa" id loaded by
    // StartAds must be gone as well.
    AdsManager::InitDataNetwork("{\"typeMediation\": \"max\"}");
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "network record does not parse"));
    EXPECT_TRUE(m->netInfor.maxInforIns.idFA.empty());
}

}  // namespace
}  // namespace game::testing
