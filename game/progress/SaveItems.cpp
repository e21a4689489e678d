/*
 * Stores a date as the text LocalClock makes of its ticks; on loading, a missing key and
 * unreadable text both give the caller's default.
 */
#include "game/progress/SaveItems.h"

#include "game/progress/LocalClock.h"

namespace game {

long long SaveItems::LoadDate(const char* key, long long defaultTicks) {
    if (!SaveHelper::HasKey(key)) return defaultTicks;
    return LocalClock::FromText(SaveHelper::LoadString(key, "")).value_or(defaultTicks);
}

void SaveItems::SaveDate(const char* key, long long ticks) { SaveHelper::SaveString(key, LocalClock::ToText(ticks)); }

}  // namespace game
