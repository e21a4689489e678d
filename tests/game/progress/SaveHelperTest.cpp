/*
 * Checks SaveHelper, which keeps each item as two PlayerPrefs entries, a primary and a control
 * copy, with both name and value enciphered by StringEncryptor. A load has to find both copies
 * readable and in agreement, then parse the text as the requested type; if either step fails it
 * returns the caller's default. The tests save through the helper, then change raw entries or ask
 * for another type to reach each of those outcomes.
 */
#include "game/progress/SaveHelper.h"

#include "BuildSettings.h"
#include "engine/data/PrefStore.h"
#include "game/progress/StringEncryptor.h"
#include "StoreFixture.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using SaveHelperTest = testing::StoreTest;

TEST_F(SaveHelperTest, ItemOccupiesTwoEncipheredEntries) {
    SaveHelper::SaveInt("user_Level", 7);
    // The control copy uses a cipher function of its own for both name and value, so neither entry
    // can stand in for the other.
    EXPECT_EQ(PlayerPrefs::GetString(StringEncryptor::EncryptStr("user_Level")), StringEncryptor::EncryptStr("7"));
    EXPECT_EQ(PlayerPrefs::GetString(StringEncryptor::EncryptStrControl("user_Level")),
              StringEncryptor::EncryptStrControl("7"));
    EXPECT_FALSE(PlayerPrefs::HasKey("user_Level"));
    EXPECT_EQ(SaveHelper::LoadInt("user_Level", 1), 7);
}

TEST_F(SaveHelperTest, ValuesRoundTripByType) {
    SaveHelper::SaveString("s", "Portuguese");
    SaveHelper::SaveString("empty", "");
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int has no
    // plain literal.
    SaveHelper::SaveInt("neg", -2147483647 - 1);
    SaveHelper::SaveFloat("f", 0.7f);
    SaveHelper::SaveBool("b", true);
    SaveHelper::SaveVec3("v", {1.5f, -2, 1e-3f});
    EXPECT_EQ(SaveHelper::LoadString("s", "x"), "Portuguese");
    EXPECT_EQ(SaveHelper::LoadString("empty", "x"), "");
    EXPECT_EQ(SaveHelper::LoadInt("neg", 0), -2147483647 - 1);
    // Exact comparison: the stored text must carry enough digits to give back the very same float.
    EXPECT_EQ(SaveHelper::LoadFloat("f", 0), 0.7f);
    EXPECT_TRUE(SaveHelper::LoadBool("b", false));
    EXPECT_EQ(SaveHelper::LoadVec3("v", 0, 0, 0), (engine::Vector3{1.5f, -2, 1e-3f}));
    // An empty text is no number and no boolean.
    EXPECT_EQ(SaveHelper::LoadInt("empty", 4), 4);
    EXPECT_EQ(SaveHelper::LoadFloat("empty", 4), 4);
    EXPECT_TRUE(SaveHelper::LoadBool("empty", true));
}

TEST_F(SaveHelperTest, StoredTextParsesByTheStandardRules) {
    struct Case {
        const char* text;
        int asInt;    // default 99
        float asFloat;  // default 99
        int asBool;   // -1 = the default
    };
    // An int takes surrounding spaces and a sign but no fraction, exponent or overflow: 2147483648
    // gives the default as an int, yet is exact as a float. A boolean accepts the words true and
    // false in any case, and no digits.
    const Case cases[] = {
        {"TRUE", 99, 99, 1},   {"true", 99, 99, 1}, {"False", 99, 99, 0}, {"1", 1, 1, -1},
        {" -12 ", -12, -12, -1}, {"+5", 5, 5, -1},  {"2147483648", 99, 2147483648.0f, -1},
        {"1.5", 99, 1.5f, -1}, {"1e3", 99, 1000, -1}, {"12abc", 99, 99, -1}, {"", 99, 99, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SaveHelper::SaveString("item", c.text);
        EXPECT_EQ(SaveHelper::LoadInt("item", 99), c.asInt);
        EXPECT_EQ(SaveHelper::LoadFloat("item", 99), c.asFloat);
        if (c.asBool < 0) {
            // Both defaults are tried, since a single one could match a wrongly parsed value by
            // chance.
            EXPECT_TRUE(SaveHelper::LoadBool("item", true));
            EXPECT_FALSE(SaveHelper::LoadBool("item", false));
        } else {
            // The default passed is the opposite of the expected value, so falling back to it
            // would fail.
            EXPECT_EQ(SaveHelper::LoadBool("item", c.asBool == 0), c.asBool == 1);
        }
    }
}

TEST_F(SaveHelperTest, DamagedItemLoadsTheDefault) {
    const std::string primary = StringEncryptor::EncryptStr("user_Level");
    const std::string control = StringEncryptor::EncryptStrControl("user_Level");
    struct Damage {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture and get the two entry names as
        // arguments.
        void (*apply)(const std::string& primary, const std::string& control);
    };
    const Damage damages[] = {
        {"control copy deleted", [](const std::string&, const std::string& c) { PlayerPrefs::DeleteKey(c); }},
        {"primary copy deleted", [](const std::string& p, const std::string&) { PlayerPrefs::DeleteKey(p); }},
        {"another item's value swapped in",
         [](const std::string& p, const std::string&) {
             // The foreign value deciphers well but reads 300 while the control copy still says
             // 12, and it is this disagreement that rejects the item.
             PlayerPrefs::SetString(p, PlayerPrefs::GetString(StringEncryptor::EncryptStr("user_experience")));
         }},
        {"primary truncated",
         [](const std::string& p, const std::string&) { PlayerPrefs::SetString(p, PlayerPrefs::GetString(p).substr(0, 2)); }},
        {"letter outside the alphabet",
         [](const std::string& p, const std::string&) { PlayerPrefs::SetString(p, "#" + PlayerPrefs::GetString(p)); }},
        {"stored as a number", [](const std::string& p, const std::string&) { PlayerPrefs::SetInt(p, 12); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // Both items are saved anew in each round, which undoes the previous damage, and the
        // ASSERT below shows the item is intact before it is damaged again.
        SaveHelper::SaveInt("user_Level", 12);
        SaveHelper::SaveInt("user_experience", 300);
        ASSERT_EQ(SaveHelper::LoadInt("user_Level", 1), 12);
        d.apply(primary, control);
        // HasKey applies the same check as a load, so an item with one bad copy counts as absent
        // even though an entry remains.
        EXPECT_FALSE(SaveHelper::HasKey("user_Level"));
        EXPECT_EQ(SaveHelper::LoadInt("user_Level", 1), 1);
        EXPECT_EQ(SaveHelper::LoadString("user_Level", "dflt"), "dflt");
        // A load never writes: the default keeps coming until the next save.
        EXPECT_EQ(SaveHelper::LoadInt("user_Level", 1), 1);
    }
}

TEST_F(SaveHelperTest, ColorAlphaAlwaysLoadsAsOne) {
    // Neither the saved alpha of 0.1 nor a default alpha of 0 comes back; the other three channels
    // do.
    SaveHelper::SaveColor("paint", {0.25f, 0.5f, 0.75f, 0.1f});
    EXPECT_EQ(SaveHelper::LoadColor("paint", 0, 0, 0, 0), (engine::Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(SaveHelper::LoadColor("missing", 0.1f, 0.2f, 0.3f, 0), (engine::Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(SaveHelperTest, OverLimitTextLoadsTheDefault) {
    SaveHelper::SaveString("name", "old");
    // This byte XOR the primary key's first letter is 0xFF, which the key length offset pushes past 8 bits.
    const char overLimit = static_cast<char>(build_settings::kCipherKey[0] ^ 0xFF);
    SaveHelper::SaveString("name", std::string(1, overLimit) + "ab");
    // The earlier value is not kept as a fallback: after the second save, "old" is gone and the
    // default is returned.
    EXPECT_EQ(SaveHelper::LoadString("name", "dflt"), "dflt");
}

TEST_F(SaveHelperTest, DeleteAllKeysClearsPlainEntriesToo) {
    SaveHelper::SaveInt("a", 1);
    PlayerPrefs::SetInt("Player_TotalCash", 5);
    // This empties the whole store, so it also removes entries that were never written through
    // SaveHelper.
    SaveHelper::DeleteAllKeys();
    EXPECT_FALSE(SaveHelper::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Player_TotalCash"));
}

}  // namespace
}  // namespace game
