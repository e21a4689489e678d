/*
 * Sends ad events through FirebaseEvent and compares what reaches the two recording services,
 * analytics and attribution, and what is echoed to the log. An impression goes to both services or
 * to neither, and parameters are compared with their order and value types.
 */
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "engine/core/Debug.h"
#include "engine/data/LogCapture.h"
#include "game/analytics/FirebaseEvent.h"
#include "game/analytics/NetConfigsSO.h"

using game::FirebaseEvent;
using services::AnalyticsValue;

namespace {

class FirebaseEventTest : public game::testing::AnalyticsTest {};

// Turns the parameters into pairs that compare with ==, so a changed order or a changed value type
// fails as well as a wrong value.
std::vector<std::pair<std::string, AnalyticsValue>> Params(const services::AnalyticsEvent& e) {
    std::vector<std::pair<std::string, AnalyticsValue>> out;
    for (const auto& p : e.params) out.emplace_back(p.name, p.value);
    return out;
}

}  // namespace

// A shown impression is kept up to and including 0.3f widened to double, which is
// 0.30000001192092896. So 0.3 passes, the next double above that limit does not, and 0.31 does
// not. An impression without a source is dropped whether it was shown or not, while a display
// failure with a source is sent with value 0.
TEST_F(FirebaseEventTest, TheImpressionRuleDropsImplausibleAndAnonymousImpressions) {
    struct Case {
        const char* name;
        std::string source;
        bool isShow;
        double value;
        std::string currency;
        bool sent;
    } cases[] = {
        {"0.3 is below the single-precision 0.3", "AdMob Network", true, 0.3, "USD", true},
        {"the single-precision 0.3 itself", "AdMob Network", true, 0.30000001192092896, "USD", true},
        {"0.31", "AdMob Network", true, 0.31, "USD", false},
        {"just above the single-precision 0.3", "AdMob Network", true, 0.3000000119209291, "USD", false},
        {"a display failure with a source", "AppLovin", false, 0, "", true},
        {"a display failure without a source", "", false, 0, "", false},
        {"a paid impression without a source", "", true, 0.01, "USD", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces both services, so each case starts with no events and no revenue, and the
        // counts below belong to it alone.
        SetUp();
        FirebaseEvent::LogEventAdImpression("INTER", "admob_sdk", c.source, "unit-7", "game_over", c.isShow, c.value,
                                            c.currency);
        // A dropped impression must leave no trace in either service, or the two totals would
        // drift apart.
        if (!c.sent) {
            EXPECT_TRUE(Events().empty());
            EXPECT_TRUE(Revenue().empty());
            continue;
        }
        ASSERT_EQ(Events().size(), 1u);
        EXPECT_EQ(Events()[0].name, "ad_impression");
        const std::vector<std::pair<std::string, AnalyticsValue>> expected{
            {"ad_format", "INTER"},       {"ad_platform", "admob_sdk"}, {"ad_source", c.source},
            {"ad_unit_id", "unit-7"},     {"placement", "game_over"},   {"is_show", c.isShow ? "1" : "0"},
            {"value", c.value},           {"currency", c.currency}};
        EXPECT_EQ(Params(Events()[0]), expected);
        // In the revenue record the source is the ad platform, while the ad source of the event
        // becomes the network.
        ASSERT_EQ(Revenue().size(), 1u);
        const services::AdRevenueRecord& r = Revenue()[0];
        EXPECT_EQ(r.source, "admob_sdk");
        // Compared exactly: the value is passed on without rounding.
        EXPECT_EQ(r.revenue, c.value);
        EXPECT_EQ(r.currency, c.currency);
        EXPECT_EQ(r.network, c.source);
        EXPECT_EQ(r.adUnit, "unit-7");
        EXPECT_EQ(r.placement, "game_over");
    }
}

// Dividing by 1000000.0f is done in single precision, so the reported amount is 0.012345f widened
// to double. Near that value floats lie about 9.3e-10 apart, so the result is within 1e-9 of
// 0.012345 but not equal to it.
TEST_F(FirebaseEventTest, GoogleRevenueOf12345MicrosIsReportedAsTheSinglePrecisionValue) {
    FirebaseEvent::LogEventAdImpression("BANNER", "admob_sdk", "AdMob Network", "u", "Home", true,
                                        12345 / 1000000.0f, "USD");
    ASSERT_EQ(Revenue().size(), 1u);
    EXPECT_EQ(Revenue()[0].revenue, static_cast<double>(0.012345f));
    EXPECT_NEAR(Revenue()[0].revenue, 0.012345, 1e-9);
}

TEST_F(FirebaseEventTest, AdLifeCycleEventsCarryTheirParametersInOrder) {
    // The false flag arrives as the text "0" and the load time as an integer. The empty source is
    // still sent as a parameter.
    FirebaseEvent::LogEventAdRequest("REWARDED", "applovin_max_sdk", "", "rw-unit", false, 1234);
    FirebaseEvent::LogEventAdClick("MREC", "applovin_max_sdk", "Mintegral", "mrec-unit", "Garage");
    FirebaseEvent::LogEventAdExpanded("MREC", "applovin_max_sdk", "Mintegral", "mrec-unit", "Garage");
    FirebaseEvent::LogEventAdCollapsed("MREC", "applovin_max_sdk", "Mintegral", "mrec-unit", "Garage");
    ASSERT_EQ(Events().size(), 4u);
    EXPECT_EQ(Events()[0].name, "ad_request");
    EXPECT_EQ(Params(Events()[0]), (std::vector<std::pair<std::string, AnalyticsValue>>{
                                       {"ad_format", "REWARDED"},
                                       {"ad_platform", "applovin_max_sdk"},
                                       {"ad_source", ""},
                                       {"ad_unit_id", "rw-unit"},
                                       {"is_load", "0"},
                                       {"load_time", 1234LL}}));
    const std::vector<std::pair<std::string, AnalyticsValue>> tapped{{"ad_format", "MREC"},
                                                                     {"ad_platform", "applovin_max_sdk"},
                                                                     {"ad_source", "Mintegral"},
                                                                     {"ad_unit_id", "mrec-unit"},
                                                                     {"placement", "Garage"}};
    // Click, expand and collapse carry the same five parameters and differ just in the event name.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(Params(Events()[i]), tapped);
    EXPECT_EQ(Events()[1].name, "ad_click");
    EXPECT_EQ(Events()[2].name, "ad_expanded");
    EXPECT_EQ(Events()[3].name, "ad_collapsed");
}

TEST_F(FirebaseEventTest, TheDebugEchoNumbersParametersAndFlagsOnesThatAreNeitherTextNorInteger) {
    // The echo is expected with this switch on, so the test stops if the configuration has it off.
    ASSERT_TRUE(game::NetConfigsSO::Ins().firebaseDebuggable);
    // Debug output is a global switch: it is turned on for the one call and off again before the
    // check.
    engine::Debug::enabled = true;
    LogCapture log;
    FirebaseEvent::LogEvent("probe", {{"name", "x"}, {"count", 3LL}, {"value", 0.5}});
    engine::Debug::enabled = false;
    // Numbering starts at 1. Text and integers are printed as they are, while the double 0.5 is
    // replaced by a fixed notice.
    EXPECT_TRUE(log.Contains(LogCapture::Level::Info,
                             "<color=blue>FIREBASE EVENT:</color>probe: \n1. name = x\n2. count = 3\n"
                             "3. value = NỜ Ô NÔ ( BẮN STRING OR INT ĐI )"));
}
