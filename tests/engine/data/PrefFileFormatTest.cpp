/*
 * Sends preference entries through the writer and back through the reader, and expects the same
 * keys, types and values, including odd floats and text that is not valid UTF-8. A second group
 * hands the reader texts that each break one rule and expects no result at all rather than a
 * partial store.
 */
#include "engine/data/PrefFileFormat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

using engine::MemoryPrefStore;
using engine::PrefFileFormat;

namespace {

// What the writer can be handed at the edges of each type; every one must read back as it was.
MemoryPrefStore::Entries EdgeEntries() {
    MemoryPrefStore::Entries e;
    // 16777217 is 2^24 + 1, which a float cannot hold, so the entry really stores 16777216.
    // 3.4028233e38f lies just below FLT_MAX and must not be pushed up to it.
    const float floats[] = {FLT_MAX,   -FLT_MAX, FLT_MIN, -FLT_MIN,  std::numeric_limits<float>::denorm_min(),
                            0.0f,      -0.0f,    0.1f,    16777217.0f, 3.4028233e38f,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    int i = 0;
    // The number in the key is the place in the array, so a failure on float6 points to -0.0f.
    for (float f : floats) e["float" + std::to_string(i++)] = f;
    e["intMax"] = INT_MAX;
    e["intMin"] = INT_MIN;
    e["zero"] = 0;
    e[""] = std::string();
    // The nul is appended as a char because a plain literal would end there when turned into a
    // string, and "end" would be lost.
    e["text"] = std::string("quote \" backslash \\ newline \n tab \t nul ") + '\0' + "end";
    // The key is malformed as well as the value: 0xc3 needs a continuation byte and 0x28 is not
    // one, while 0x80 has no lead byte before it.
    e["badUtf8\xff"] = std::string("\xc3\x28 lone continuation \x80");
    // Valid sequences of two, three and four bytes.
    e["utf8"] = std::string("\xc3\xa9\xe2\x82\xac\xf0\x9f\x8f\x8d");
    return e;
}

}  // namespace

TEST(PrefFileFormat, EveryValueTheWriterWritesReadsBackExactly) {
    const MemoryPrefStore::Entries entries = EdgeEntries();
    const auto back = PrefFileFormat::Read(PrefFileFormat::Write(entries));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), entries.size());
    for (const auto& [key, value] : entries) {
        // Must stop the test here, since at() below throws for a key that is not there.
        ASSERT_TRUE(back->count(key)) << key;
        const auto& got = back->at(key);
        // Compares which type is held, so an int 0 that came back as a float fails;
        // std::get<float> below relies on it.
        ASSERT_EQ(got.index(), value.index()) << key;
        if (const float* f = std::get_if<float>(&value)) {
            const float g = std::get<float>(got);
            // Bit for bit, so -0 stays -0.
            EXPECT_EQ(std::signbit(g), std::signbit(*f)) << key;
            EXPECT_EQ(g, *f) << key;
        } else {
            EXPECT_EQ(got, value) << key;
        }
    }
    // NaN compares unequal to itself, so it is checked alone.
    MemoryPrefStore::Entries nan{{"nan", std::numeric_limits<float>::quiet_NaN()}};
    const auto nanBack = PrefFileFormat::Read(PrefFileFormat::Write(nan));
    ASSERT_TRUE(nanBack.has_value());
    EXPECT_TRUE(std::isnan(std::get<float>(nanBack->at("nan"))));
}

TEST(PrefFileFormat, TextThatIsNotAWholeStoreIsRefused) {
    const std::string ok = R"({"version":1,"entries":[{"key":"a","int":1}]})";
    // Shows that the base form is accepted, so the cases below are refused for what they change in
    // it.
    ASSERT_TRUE(PrefFileFormat::Read(ok).has_value());
    struct Case {
        const char* why;
        std::string text;
    };
    // 3.4028236e38 is less than one float step above FLT_MAX but past the halfway point, so it
    // rounds to infinity. 1e400 is already too large for a double. The cut-off text loses its last
    // three closing brackets, and the 100000 nested arrays would exhaust the stack of a reader
    // that recursed without a limit.
    const Case cases[] = {
        {"an entry with an extra field", R"({"version":1,"entries":[{"key":"a","int":1,"float":2}]})"},
        {"an entry with an unknown extra field", R"({"version":1,"entries":[{"key":"a","int":1,"x":0}]})"},
        {"an entry without a value", R"({"version":1,"entries":[{"key":"a"}]})"},
        {"an entry without a key", R"({"version":1,"entries":[{"int":1,"float":1}]})"},
        {"an extra root member", R"({"version":1,"entries":[],"more":1})"},
        {"another version", R"({"version":2,"entries":[]})"},
        {"an int out of range", R"({"version":1,"entries":[{"key":"a","int":2147483648}]})"},
        {"an int with a fraction", R"({"version":1,"entries":[{"key":"a","int":1.5}]})"},
        {"a float that rounds to infinity", R"({"version":1,"entries":[{"key":"a","float":3.4028236e38}]})"},
        {"a float beyond any double", R"({"version":1,"entries":[{"key":"a","float":1e400}]})"},
        {"a float spelt another way", R"({"version":1,"entries":[{"key":"a","float":"inf"}]})"},
        {"hex that is not hex", R"({"version":1,"entries":[{"key_hex":"zz","int":1}]})"},
        {"odd hex", R"({"version":1,"entries":[{"key_hex":"abc","int":1}]})"},
        {"a cut-off file", ok.substr(0, ok.size() - 3)},
        {"nesting far deeper than a store", std::string(100000, '[') + std::string(100000, ']')},
        {"nothing", ""},
    };
    for (const Case& c : cases) EXPECT_FALSE(PrefFileFormat::Read(c.text).has_value()) << c.why;
}
