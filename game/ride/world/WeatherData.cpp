/*
 * Reads a location's three weather lists from JSON, all or nothing. Load picks the asset and calls
 * Parse, which runs ReadList for each time of day; that fills each Weather through ReadWeather and
 * the small member readers. One bad member fails the whole file, and Load then logs a warning and
 * returns BuiltIn instead. Lists are built in locals and moved out only on success.
 */
#include "game/ride/world/WeatherData.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/ColorUtility.h"

namespace game {

namespace {

// Indexed by the numeric value of Location in Load, so the order must match that enum.
constexpr std::array<const char*, 4> kLocationNames = {"Highway", "Desert", "City", "Winter"};

// Like the other member readers, returns true and leaves out alone when the key is absent, so the
// default stands; a present value of the wrong type, null included, fails.
bool ReadColor(const nlohmann::json& j, const char* key, engine::Color& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    return it->is_string() && engine::ColorUtility::TryParseHtmlString(it->get<std::string>(), out);
}

bool ReadBool(const nlohmann::json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool ReadPosition(const nlohmann::json& j, const char* key, engine::Vector3& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != 3) return false;
    // Checks all three elements before converting one: get<float> on a text would throw.
    for (const auto& v : *it)
        if (!v.is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    return true;
}

bool ReadSun(const nlohmann::json& j, SunOrientation& out) {
    auto it = j.find("sunOrientation");
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    const std::string s = it->get<std::string>();
    if (s == "Left") out = SunOrientation::Left;
    else if (s == "Middle") out = SunOrientation::Middle;
    else if (s == "Right") out = SunOrientation::Right;
    else return false;
    return true;
}

bool ReadWeather(const nlohmann::json& j, Weather& w) {
    if (!j.is_object()) return false;
    if (auto it = j.find("weatherName"); it != j.end()) {
        if (!it->is_string()) return false;
        w.weatherName = it->get<std::string>();
    }
    // Stops at the first failure, which can leave w half filled; ReadList drops it in that case.
    return ReadColor(j, "fogColor", w.fogColor) && ReadColor(j, "ambientColor", w.ambientColor) &&
           ReadColor(j, "diffuseColor", w.diffuseColor) && ReadColor(j, "bottomColor", w.bottomColor) &&
           ReadBool(j, "hasLensFlare", w.hasLensFlare) && ReadPosition(j, "lensFlarePosition", w.lensFlarePosition) &&
           ReadSun(j, w.sunOrientation) && ReadBool(j, "hasWeatherEffects", w.hasWeatherEffects);
}

bool ReadList(const nlohmann::json& j, const char* key, std::vector<Weather>& out) {
    auto it = j.find(key);
    // An empty array is refused too, so a parsed list has at least one setting to draw from.
    if (it == j.end() || !it->is_array() || it->empty()) return false;
    std::vector<Weather> list;
    for (const auto& item : *it) {
        Weather w;
        if (!ReadWeather(item, w)) return false;
        list.push_back(std::move(w));
    }
    out = std::move(list);
    return true;
}

// Makes a built-in setting; the flare offset and the Left sun are the same for each of them, and
// hasWeatherEffects keeps its false default.
Weather Plain(const char* name, engine::Color fog, engine::Color ambient, engine::Color diffuse, engine::Color sky,
              bool lensFlare) {
    Weather w;
    w.weatherName = name;
    w.fogColor = fog;
    w.ambientColor = ambient;
    w.diffuseColor = diffuse;
    w.bottomColor = sky;
    w.hasLensFlare = lensFlare;
    w.lensFlarePosition = {-200, 220, 600};
    w.sunOrientation = SunOrientation::Left;
    return w;
}

}  // namespace

bool WeatherData::Parse(const nlohmann::json& j, WeatherData& out) {
    if (!j.is_object()) return false;
    WeatherData d;
    if (!ReadList(j, "weatherList", d.weatherList) || !ReadList(j, "eveningWeatherList", d.eveningWeatherList) ||
        !ReadList(j, "nightWeatherList", d.nightWeatherList))
        return false;
    out = std::move(d);
    return true;
}

WeatherData WeatherData::BuiltIn() {
    WeatherData d;
    d.weatherList = {Plain("Clear", {0.72f, 0.8f, 0.9f, 1}, {0.45f, 0.45f, 0.5f, 1}, {1, 1, 1, 1},
                           {0.62f, 0.74f, 0.9f, 1}, true)};
    d.eveningWeatherList = {Plain("Dusk", {0.75f, 0.55f, 0.45f, 1}, {0.35f, 0.3f, 0.32f, 1}, {1, 0.85f, 0.75f, 1},
                                  {0.85f, 0.5f, 0.35f, 1}, true)};
    d.nightWeatherList = {Plain("Night", {0.05f, 0.06f, 0.1f, 1}, {0.14f, 0.14f, 0.2f, 1}, {0.75f, 0.8f, 0.95f, 1},
                                {0.03f, 0.04f, 0.08f, 1}, false)};
    return d;
}

WeatherData WeatherData::Load(Location location) {
    const auto i = static_cast<std::size_t>(location);
    // A value beyond the four names reads the Highway file; a negative one becomes a huge index
    // and ends there too.
    const std::string path = kFolder + (i < kLocationNames.size() ? kLocationNames[i] : kLocationNames[0]);
    WeatherData d;
    if (Parse(engine::Assets::LoadJson(path), d)) return d;
    engine::Debug::LogWarning("weather lists '" + path + "' unusable; using built-in weather");
    return BuiltIn();
}

}  // namespace game
