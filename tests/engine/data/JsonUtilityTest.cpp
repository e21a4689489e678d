/*
 * Reads short JSON texts over a freshly built record and checks both the returned verdict and what
 * the record holds afterwards. One number that its int member cannot hold exactly refuses the
 * whole text.
 */
#include "engine/data/JsonUtility.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Counts {
    int whole = 1;
    std::vector<int> list{1};
    float ratio = 0.5f;
};
ENGINE_JSON_RECORD(Counts, whole, list, ratio)

TEST(JsonUtility, IntegerMembersTakeOnlyNumbersTheyHoldExactly) {
    struct Case {
        const char* text;
        bool reads;
        int whole;
    };
    // 3.0 is taken as 3 because nothing is lost. In the list case 1 and 2 would fit, but
    // 9999999999 does not, so the list must still be {1} and not {1, 2}.
    const Case cases[] = {
        {R"({"whole":-7})", true, -7},
        {R"({"whole":3.0})", true, 3},
        {R"({"whole":2147483647})", true, 2147483647},
        {R"({"whole":2147483648})", false, 1},
        {R"({"whole":-2147483649})", false, 1},
        {R"({"whole":1.5})", false, 1},
        {R"({"whole":1.5e300})", false, 1},
        {R"({"whole":18446744073709551615})", false, 1},
        {R"({"list":[1,2,9999999999]})", false, 1},
        {R"({"ratio":1e10})", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Counts counts;
        EXPECT_EQ(JsonUtility::FromJsonOverwrite(std::string(c.text), counts), c.reads);
        EXPECT_EQ(counts.whole, c.whole);
        if (!c.reads) {
            EXPECT_EQ(counts.list, std::vector<int>{1}) << "a refused record is left untouched";
        }
    }
}

}  // namespace
}  // namespace engine
