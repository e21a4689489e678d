#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ride/run/RideTypes.h"
#include "game/ride/world/Weather.h"

namespace game {

// The weather lists of one location, authored in "weather/<Location>" (Highway, Desert, City,
// Winter): "weatherList" (noon), "eveningWeatherList" and "nightWeatherList", each a non-empty
// array of settings. Colours are HTML colour texts ("#9EBDE6"), "lensFlarePosition" is [x, y, z],
// "sunOrientation" is "Left", "Middle" or "Right"; members left out keep the record's defaults.
struct WeatherData {
    std::vector<Weather> weatherList, eveningWeatherList, nightWeatherList;

    static inline const std::string kFolder = "weather/";

    // The authored lists, or the built-in ones (logged) when the file is missing or any part of
    // it is malformed.
    static WeatherData Load(Location location);
    // False, leaving `out` untouched, unless `j` holds three valid lists.
    static bool Parse(const nlohmann::json& j, WeatherData& out);
    // One plain setting per time of day.
    static WeatherData BuiltIn();
};

}  // namespace game
