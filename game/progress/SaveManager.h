#pragma once
#include <vector>

namespace game {

struct MotorProperties;
struct SaveMotoData;

// Moves groups of enciphered items between the store and the static records (PlayerStats,
// LockInfo, Globals, GameStateManager, ControllerStates), and the bikes' records. Loads never fail: a missing or damaged item takes its
// default, which is not written back.
class SaveManager {
public:
    // The stored dictionary language, or on the first start the device's, stored at once.
    static void LoadLanguage();
    static void SaveLanguage();

    // Into Globals and GameStateManager; ends by applying the graphics quality.
    static void LoadSettings();
    static void SaveSettings();
    static void LoadControllerStates();
    static void SaveControllerStates();
    static void LoadSelectedMotorIndex();
    // Stores the selection only when that bike is owned, so the next start returns to an owned one.
    static void SaveSelectedMotorIndex();
    static void LoadSelections();
    static void SaveSelections();
    static void LoadGloves();
    static void SaveGloves();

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

    // Every catalogue entry's stored fields from its record (a missing one is stored at once).
    static void LoadMotorStats(std::vector<MotorProperties>& catalogue);
    static void SaveMotorStatsByIndex(int index);
    static void SaveCurrentMotorStats();
    static void SaveCurrentMotorById(int id);
    static SaveMotoData ToSaveMotoData(const MotorProperties& moto);

    static void SaveAllGameData();
    static void ResetGameData();
};

}  // namespace game
