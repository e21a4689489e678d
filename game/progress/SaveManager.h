#pragma once

namespace game {

// Moves groups of enciphered items between the store and the static records (PlayerStats,
// LockInfo and the ride's settings). Loads never fail: a missing or damaged item takes its
// default, which is not written back.
class SaveManager {
public:
    // The stored dictionary language, or on the first start the device's, stored at once.
    static void LoadLanguage();
    static void SaveLanguage();

    static void LoadPlayerStats();
    // Everything LoadPlayerStats reads except the first-opening time.
    static void SavePlayerStats();
    static void LoadPlayerTerms();
    static void SavePlayerTerms();
    static void LoadPlayerActions();
    static void SavePlayerActions();
    static void LoadTutorials();
    static void SaveTutorials();
    static void LoadLockInfo();
    static void SaveLockInfo();
    static void LoadAdStats();
    static void SaveAdStats();

    static void SaveAllGameData();
    static void ResetGameData();
};

}  // namespace game
