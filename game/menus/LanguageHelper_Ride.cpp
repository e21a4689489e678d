/*
 * Builds the texts that depend on ride settings and measurements. An enum value becomes a name
 * first and that name is the dictionary key, so the strings returned by the NameOf overloads must
 * stay equal to the entries. Numbers are turned into strings before Fill sees them. The distance
 * text also reads shared state, the speed unit in Globals, at the moment of the call.
 */
#include "engine/data/NumberFormat.h"
#include "game/menus/LanguageHelper.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"

namespace game {

namespace {

const char* NameOf(GraphicsQuality q) {
    switch (q) {
        case GraphicsQuality::High: return "High";
        case GraphicsQuality::Medium: return "Medium";
        case GraphicsQuality::Low: return "Low";
    }
    // Reached by a value that matches no case, so the function still returns a string.
    return "";
}

// Tests for TwoWay alone, so a further mode would read as "OneWay" until it gets a branch.
const char* NameOf(DifficultyMode m) { return m == DifficultyMode::TwoWay ? "TwoWay" : "OneWay"; }

const char* NameOf(Location l) {
    switch (l) {
        case Location::Highway: return "Highway";
        case Location::Desert: return "Desert";
        case Location::City: return "City";
        case Location::Winter: return "Winter";
    }
    return "";
}

const char* NameOf(TimeOfDay t) {
    switch (t) {
        case TimeOfDay::Noon: return "Noon";
        case TimeOfDay::Evening: return "Evening";
        case TimeOfDay::Night: return "Night";
    }
    return "";
}

}  // namespace

std::string LanguageHelper::GetMissionDistanceText(int time, float value) {
    if (Globals::speedUnit == SpeedUnit::Mph)
        return Fill(GetTextFromKey("Y_Distance_in_X_Secs_Miles"),
                    {Str(time), engine::NumberFormat::ToString(Utility::KmToMiles(value), "F1")});
    // The cast drops the fraction instead of rounding, so 2.9 km shows as 2. Kilometres and miles
    // have separate keys, and the unit is not passed as an argument.
    return Fill(GetTextFromKey("Y_Distance_in_X_Secs"), {Str(time), Str(static_cast<int>(value))});
}

std::string LanguageHelper::GetGraphicsQualityText(GraphicsQuality quality) { return GetTextFromKey(NameOf(quality)); }

std::string LanguageHelper::GetGameModeText(GameMode mode) { return GetTextFromKey(ToString(mode)); }

std::string LanguageHelper::GetDifficultyModeText(DifficultyMode mode) { return GetTextFromKey(NameOf(mode)); }

std::string LanguageHelper::GetLocationText(Location location) { return GetTextFromKey(NameOf(location)); }

std::string LanguageHelper::GetTimeOfDayText(TimeOfDay timeOfDay) { return GetTextFromKey(NameOf(timeOfDay)); }

std::string LanguageHelper::GetComboText(int combo) { return Fill(GetTextFromKey("ComboX"), {Str(combo)}); }

std::string LanguageHelper::GetOncomingText(float seconds) {
    return Fill(GetTextFromKey("OncomingX"), {engine::NumberFormat::ToString(seconds, "F1")});
}

}  // namespace game
