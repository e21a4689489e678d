/*
 * Holds the unlock flags as static members, so the program shares one set and needs no instance.
 * They start out false, and Globals::InitializeSettings calls SaveManager::LoadLockInfo at
 * start-up.
 */
#pragma once

namespace game {

// Which modes and scenes are unlocked.
struct LockInfo {
    static inline bool endlessOneWayLevelOwned = false;
    static inline bool endlessTwoWayLevelOwned = false;
    static inline bool timeTrialOneWayLevelOwned = false;
    static inline bool timeTrialTwoWayLevelOwned = false;
    static inline bool relaxOneWayLevelOwned = false;
    static inline bool relaxTwoWayLevelOwned = false;
    // Highway has no noon flag, unlike desert, city and winter, so a loop over scenes and times of
    // day cannot expect a flag for each pair.
    static inline bool highwayEveningOwned = false;
    static inline bool highwayNightOwned = false;
    static inline bool desertNoonOwned = false;
    static inline bool desertEveningOwned = false;
    static inline bool desertNightOwned = false;
    static inline bool cityNoonOwned = false;
    static inline bool cityEveningOwned = false;
    static inline bool cityNightOwned = false;
    static inline bool winterNoonOwned = false;
    static inline bool winterEveningOwned = false;
    static inline bool winterNightOwned = false;
};

}  // namespace game
