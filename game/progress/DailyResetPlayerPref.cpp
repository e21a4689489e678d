/*
 * Resets the daily reward state once per day, on Awake, by comparing a stored date with today's.
 */
#include "game/progress/DailyResetPlayerPref.h"

#include "engine/data/PrefStore.h"
#include "game/progress/LocalClock.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/ValueText.h"

namespace game {

void DailyResetPlayerPref::Awake() {
    const long long lastReset = LoadLastResetDate();
    const long long today = LocalClock::Today();
    // Strictly later: another start on the same day, or a clock set back, resets nothing.
    if (today > lastReset) {
        DailyReset();
        SaveLastResetDate(today);
    }
}

long long DailyResetPlayerPref::LoadLastResetDate() {
    if (engine::PlayerPrefs::HasKey(LastResetDateKey)) {
        if (auto ticks = ValueText::ToLong(engine::PlayerPrefs::GetString(LastResetDateKey, ""))) return *ticks;
    }
    // A missing or unreadable date counts as a new day. Returning today keeps Awake from resetting
    // a second time on that day.
    const long long today = LocalClock::Today();
    DailyReset();
    SaveLastResetDate(today);
    return today;
}

void DailyResetPlayerPref::SaveLastResetDate(long long date) {
    engine::PlayerPrefs::SetString(LastResetDateKey, std::to_string(date));
    engine::PlayerPrefs::Save();
}

void DailyResetPlayerPref::DailyReset() { PlayerDataPref::SetFirstOpenDailyReward(0); }

}  // namespace game
