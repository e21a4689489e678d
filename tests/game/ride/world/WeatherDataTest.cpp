/*
 * Checks how weather lists are read from JSON, both the authored files and small texts made here.
 * Parse takes a parsed document and fills the lists for noon, evening and night, or returns false
 * and leaves its target alone. Load picks the file for a location under the current asset root and
 * falls back to the built-in weather when that file is missing or unusable. The asset root is
 * shared state, so the test that redirects it also puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Assets.h"
#include "game/ride/world/WeatherData.h"

namespace game {
namespace {

TEST(WeatherData, EveryPlaceHasAuthoredListsForEveryTimeOfDay) {
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    for (const char* place : {"Highway", "Desert", "City", "Winter"}) {
        SCOPED_TRACE(place);
        WeatherData d;
        ASSERT_TRUE(WeatherData::Parse(engine::Assets::LoadJson(WeatherData::kFolder + place), d));
        for (const auto* list : {&d.weatherList, &d.eveningWeatherList, &d.nightWeatherList}) {
            ASSERT_FALSE(list->empty());
            // A rule for the authored files only: Parse itself accepts an entry without a name.
            for (const Weather& w : *list) EXPECT_FALSE(w.weatherName.empty());
        }
    }
}

TEST(WeatherData, ReadsEveryMemberAndKeepsDefaultsForThoseLeftOut) {
    // Each colour sets different channels, so members that were mixed up would show. The empty
    // object in the evening list is valid and yields a setting made of defaults alone.
    const auto j = nlohmann::json::parse(R"({
        "weatherList": [{"weatherName": "a", "fogColor": "#FF0000", "ambientColor": "#00FF00",
                         "diffuseColor": "#0000FF", "bottomColor": "#FFFFFF", "hasLensFlare": false,
                         "lensFlarePosition": [1, 2, 3], "sunOrientation": "Right", "hasWeatherEffects": true}],
        "eveningWeatherList": [{"weatherName": "b"}, {}],
        "nightWeatherList": [{"sunOrientation": "Left"}]})");
    WeatherData d;
    ASSERT_TRUE(WeatherData::Parse(j, d));
    const Weather& a = d.weatherList.at(0);
    // The text has no alpha digits, and alpha comes out as 1.
    EXPECT_EQ(a.fogColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(a.ambientColor, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(a.diffuseColor, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(a.bottomColor, (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(a.hasLensFlare);
    EXPECT_EQ(a.lensFlarePosition, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(a.sunOrientation, SunOrientation::Right);
    EXPECT_TRUE(a.hasWeatherEffects);
    ASSERT_EQ(d.eveningWeatherList.size(), 2u);
    const Weather plain = d.eveningWeatherList[1];
    EXPECT_EQ(plain.diffuseColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(plain.sunOrientation, SunOrientation::Middle);
    EXPECT_TRUE(plain.hasLensFlare);
    EXPECT_EQ(d.nightWeatherList.at(0).sunOrientation, SunOrientation::Left);
}

TEST(WeatherData, AnyMalformedPartRejectsTheWholeFile) {
    const char* good = R"([{"weatherName": "ok"}])";
    // Puts the text under test in the noon list and valid lists in the other two, so a rejection
    // can only come from the noon part.
    auto with = [&](const std::string& noon) {
        return nlohmann::json::parse("{\"weatherList\": " + noon + ", \"eveningWeatherList\": " + good +
                                     ", \"nightWeatherList\": " + good + "}");
    };
    const char* bad[] = {
        R"([])",                                       // a time of day without weather
        R"({"weatherName": "x"})",                     // not a list
        R"([{"fogColor": "#GG0000"}])",                // not a colour
        R"([{"fogColor": [1, 0, 0, 1]}])",             // colours are texts
        R"([{"lensFlarePosition": [1, 2]}])",          // two coordinates
        R"([{"lensFlarePosition": [1, "2", 3]}])",
        R"([{"sunOrientation": "Up"}])",
        R"([{"sunOrientation": 2}])",
        R"([{"hasWeatherEffects": 1}])",
        R"([{"weatherName": 5}])",
        R"([{"weatherName": "ok"}, 7])",
    };
    for (const char* noon : bad) {
        WeatherData d;
        // One entry is put in beforehand, so a Parse that cleared the list before failing would be
        // noticed.
        d.weatherList = {Weather{}};
        EXPECT_FALSE(WeatherData::Parse(with(noon), d)) << noon;
        EXPECT_EQ(d.weatherList.size(), 1u) << "left untouched: " << noon;
    }
    WeatherData d;
    EXPECT_TRUE(WeatherData::Parse(with(good), d));
    // The evening list is absent here; a missing time of day is refused just like an empty one.
    EXPECT_FALSE(WeatherData::Parse(nlohmann::json::parse(R"({"weatherList": [{}], "nightWeatherList": [{}]})"), d));
    EXPECT_FALSE(WeatherData::Parse(nlohmann::json(), d));
}

TEST(WeatherData, ABadOrMissingFileGivesTheBuiltInWeather) {
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "lanesplit_weather_data";
    std::filesystem::create_directories(root / "weather");
    // Three ways to fail: Desert is valid JSON with a bad colour, City is not JSON, and Highway
    // has no file at all.
    std::ofstream(root / "weather" / "Desert.json") << R"({"weatherList": [{"fogColor": "nope"}]})";
    std::ofstream(root / "weather" / "City.json") << "{ not json";
    engine::Assets::SetRoot(root);
    const WeatherData builtIn = WeatherData::BuiltIn();
    for (Location l : {Location::Highway, Location::Desert, Location::City}) {
        const WeatherData d = WeatherData::Load(l);
        ASSERT_EQ(d.nightWeatherList.size(), builtIn.nightWeatherList.size());
        EXPECT_EQ(d.weatherList.at(0).weatherName, builtIn.weatherList.at(0).weatherName);
        EXPECT_EQ(d.nightWeatherList.at(0).fogColor, builtIn.nightWeatherList.at(0).fogColor);
    }
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    // With the real root back, a name that differs from the built-in one shows that the authored
    // file was used and not the fallback.
    EXPECT_NE(WeatherData::Load(Location::Desert).weatherList.at(0).weatherName, builtIn.weatherList.at(0).weatherName);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace game
