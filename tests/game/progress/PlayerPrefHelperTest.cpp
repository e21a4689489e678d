/*
 * Checks the typed helpers over PlayerPrefs: booleans as integers, vectors, quaternions and
 * colours as comma-separated text, and whole objects as JSON. Most tests plant raw text and read
 * it through a getter, because absent and broken entries do not always give the same result. The
 * object test also captures the debug log, whose lines tell which path each call took. GlobalData
 * is checked last, down to the raw keys it uses.
 */
#include "game/progress/PlayerPrefHelper.h"

#include <vector>

#include "engine/core/Debug.h"

#include "game/progress/GlobalData.h"
#include "StoreFixture.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using PlayerPrefHelperTest = testing::StoreTest;

TEST_F(PlayerPrefHelperTest, BoolIsOneOrZero) {
    PlayerPrefHelper::SetBool("flag", true);
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
    // Just 1 counts as true. A stored 2 reads as false although the default is true, as the
    // default serves absent keys.
    PlayerPrefs::SetInt("flag", 2);
    EXPECT_FALSE(PlayerPrefHelper::GetBool("flag", true));
    EXPECT_TRUE(PlayerPrefHelper::GetBool("absent", true));
}

TEST_F(PlayerPrefHelperTest, TuplesNeedExactlyTheirNumberOfParts) {
    // Neither 7 nor 8 occurs in the texts below, so a half-parsed pair cannot pass for the
    // default.
    const engine::Vector2 d2{7, 8};
    struct Case {
        const char* text;
        bool parses;
        engine::Vector2 v;
    };
    const Case cases[] = {
        {"1.5,-2", true, {1.5f, -2}}, {"3", false, d2},    {"1,2,3", false, d2},
        {"1,x", false, d2},           {"1,", false, d2},   {"", false, d2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerPrefs::SetString("v2", c.text);
        EXPECT_EQ(PlayerPrefHelper::GetVector2("v2", d2), c.v);
    }
    EXPECT_EQ(PlayerPrefHelper::GetVector2("absent", d2), d2);

    PlayerPrefHelper::SetVector3("v3", {1, 2, 3});
    EXPECT_EQ(PlayerPrefs::GetString("v3"), "1,2,3");
    EXPECT_EQ(PlayerPrefHelper::GetVector3("v3", {}), (engine::Vector3{1, 2, 3}));
    PlayerPrefHelper::SetQuaternion("q", {0.5f, 0, 0, 0.5f});
    EXPECT_EQ(PlayerPrefHelper::GetQuaternion("q", {}), (engine::Quaternion{0.5f, 0, 0, 0.5f}));
    // Three parts are too few for a quaternion, and the entry then reads as the identity.
    PlayerPrefs::SetString("q", "1,2,3");
    EXPECT_EQ(PlayerPrefHelper::GetQuaternion("q", {}), engine::Quaternion::Identity());
}

TEST_F(PlayerPrefHelperTest, BrokenColorReadsAsZerosNotTheDefault) {
    PlayerPrefHelper::SetColor("c", {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(PlayerPrefHelper::GetColor("c", engine::Color::White()), (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(PlayerPrefHelper::GetColor("absent", engine::Color::White()), engine::Color::White());
    // Three parts where four are needed: the caller's white is ignored here, though it was
    // returned for the absent key just above.
    PlayerPrefs::SetString("c", "1,1,1");
    EXPECT_EQ(PlayerPrefHelper::GetColor("c", engine::Color::White()), (engine::Color{0, 0, 0, 0}));
}

// The member initialisers are the defaults that LoadObject hands out for an absent or broken
// entry.
struct Record {
    int count = 3;
    std::vector<int> items{0};
};
ENGINE_JSON_RECORD(Record, count, items)

TEST_F(PlayerPrefHelperTest, ObjectsAreStoredAsCompactJsonWithCheckpoints) {
    std::vector<std::string> lines;
    engine::Debug::enabled = true;
    // The sink holds a reference to the local lines, so it has to be removed before the test ends.
    engine::Debug::SetSink([&](engine::Debug::Level, const std::string& t) { lines.push_back(t); });

    Record fresh = PlayerPrefHelper::LoadObject<Record>("rec");
    EXPECT_EQ(fresh.count, 3);
    EXPECT_EQ(PlayerPrefs::GetString("rec"), R"({"count":3,"items":[0]})");
    PlayerPrefHelper::SaveObject("rec", Record{5, {1, 2}});
    EXPECT_EQ(PlayerPrefHelper::LoadObject<Record>("rec").items, (std::vector<int>{1, 2}));
    PlayerPrefs::SetString("rec", "{\"count\":");
    // The key exists, so this load logs the old value path even though its text is broken and the
    // defaults come back. That is why the line appears twice in the expected log.
    EXPECT_EQ(PlayerPrefHelper::LoadObject<Record>("rec").count, 3);
    PlayerPrefHelper::ResetData("rec");
    EXPECT_FALSE(PlayerPrefs::HasKey("rec"));

    engine::Debug::SetSink(nullptr);
    engine::Debug::enabled = false;
    // The first load stores the defaults without a save line of its own; only the explicit
    // SaveObject call logs one.
    const std::vector<std::string> expected = {
        "<color=yellow>[CHECK POINT]-[load new value data]</color>",
        "<color=yellow>[CHECK POINT]-[save data]</color>",
        "<color=yellow>[CHECK POINT]-[load old value data]</color>",
        "<color=yellow>[CHECK POINT]-[load old value data]</color>",
        "<color=yellow>[CHECK POINT]-[reset data]</color>",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(PlayerPrefHelperTest, GlobalDataDefaults) {
    // The unset language is -1, which keeps it apart from a stored 0.
    EXPECT_EQ(GlobalData::Language(), -1);
    EXPECT_FALSE(GlobalData::Reviewed());
    GlobalData::SetLanguage(4);
    GlobalData::SetReviewed(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Reviewed"), 1);
    EXPECT_TRUE(GlobalData::Reviewed());
}

}  // namespace
}  // namespace game
