/*
 * Turns the authored JSON entry for a bike model into a BikeLook. For starts from the defaults and
 * overwrites the members it can read, using StyleFromName for the body class and ReadColor for the
 * colours. Problems are logged rather than returned, so callers get a usable look in every case.
 */
#include "game/scenes/art/BikeLook.h"

#include <array>
#include <cctype>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/ColorUtility.h"

namespace game {

namespace {

// The one table behind both lookups, name to style and style to name. Names must be lower case,
// because StyleFromName lowers its input before comparing.
constexpr std::array<std::pair<BikeStyle, std::string_view>, 10> kStyleNames = {{
    {BikeStyle::Scooter, "scooter"},
    {BikeStyle::Standard, "standard"},
    {BikeStyle::Naked, "naked"},
    {BikeStyle::Streetfighter, "streetfighter"},
    {BikeStyle::Cafe, "cafe"},
    {BikeStyle::Sport, "sport"},
    {BikeStyle::Touring, "touring"},
    {BikeStyle::Superbike, "superbike"},
    {BikeStyle::Hyper, "hyper"},
    {BikeStyle::Track, "track"},
}};

// A colour member that is absent keeps its value; one that does not parse is reported.
bool ReadColor(const nlohmann::json& entry, const char* key, engine::Color& field) {
    auto it = entry.find(key);
    // An absent member counts as success, so leaving a colour out of the entry raises no warning.
    if (it == entry.end()) return true;
    return it->is_string() && engine::ColorUtility::TryParseHtmlString(it->get<std::string>(), field);
}

}  // namespace

bool BikeLook::StyleFromName(std::string_view name, BikeStyle& style) {
    std::string lower;
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [s, n] : kStyleNames)
        if (lower == n) {
            style = s;
            return true;
        }
    // The caller's style is left untouched when nothing matches.
    return false;
}

std::string_view BikeLook::NameOf(BikeStyle style) {
    for (const auto& [s, n] : kStyleNames)
        if (s == style) return n;
    return "standard";
}

BikeLook BikeLook::For(const std::string& modelName, const std::string& asset) {
    BikeLook look;
    const nlohmann::json doc = engine::Assets::LoadJson(asset);
    // Points into doc, so it is valid only while doc lives.
    const nlohmann::json* entry = nullptr;
    if (doc.is_object())
        if (auto looks = doc.find("looks"); looks != doc.end() && looks->is_object())
            if (auto it = looks->find(modelName); it != looks->end() && it->is_object()) entry = &*it;
    if (!entry) {
        engine::Debug::LogWarning("no garage look for bike model '" + modelName + "'; it is shown as a standard bike");
        return look;
    }
    bool ok = true;
    if (auto style = entry->find("style"); style != entry->end())
        ok = style->is_string() && StyleFromName(style->get<std::string>(), look.style);
    // ReadColor stands left of && so that it runs even when ok is already false; swapped round,
    // one bad member would stop the later ones from being read.
    ok = ReadColor(*entry, "frame", look.frame) && ok;
    ok = ReadColor(*entry, "rims", look.rims) && ok;
    ok = ReadColor(*entry, "engine", look.engine) && ok;
    ok = ReadColor(*entry, "exhaust", look.exhaust) && ok;
    if (auto number = entry->find("number"); number != entry->end()) {
        // The integer test guards the comparisons and the conversion. 0 and 99 are accepted, while
        // 100, -1 or "7" in quotes keep the default 0 and trigger the warning.
        if (number->is_number_integer() && *number >= 0 && *number <= 99) look.number = number->get<int>();
        else ok = false;
    }
    if (!ok) engine::Debug::LogWarning("garage look of '" + modelName + "' has unreadable members; they keep their defaults");
    return look;
}

}  // namespace game
