#pragma once
#include <string>

#include "game/progress/SaveMotoData.h"

namespace game {

// Plain entries of the save model: currency totals and the settings kept in clear. Setters do
// not flush.
class PlayerDataPref {
public:
    static inline const std::string MOTO_DATA = "MOTO_DATA_";

    static int totalCash();
    static void SetTotalCash(int v);
    static int totalGem();
    static void SetTotalGem(int v);
    // Earnings and refunds: the totals stop at the largest int instead of wrapping negative.
    static void AddTotalCash(int amount);
    static void AddTotalGem(int amount);
    static int CurrentMission();
    static void SetCurrentMission(int v);
    static int SteeringType();
    static void SetSteeringType(int v);
    static int ThrottleType();
    static void SetThrottleType(int v);
    // 1 while muted.
    static int MusicIsOn();
    static void SetMusicIsOn(int v);
    static int SFXIsOn();
    static void SetSFXIsOn(int v);
    static float MusicVolume();
    static void SetMusicVolume(float v);
    static float SFXVolume();
    static void SetSFXVolume(float v);
    static float Sensitivity();
    static void SetSensitivity(float v);
    static int GameGraphicSetting();
    static void SetGameGraphicSetting(int v);
    static int FirstOpenDailyReward();
    static void SetFirstOpenDailyReward(int v);

    // A missing record is stored as `defaultData` at once; a damaged one reads as `defaultData`.
    // The record type is qualified in here: inside the class the name is the method below.
    static game::SaveMotoData LoadMotoData(int motoId, const game::SaveMotoData& defaultData);
    static void SaveMotoData(const game::SaveMotoData& newData, int motoId);
};

// Keys of the plain entries that other screens share.
struct FIRSTOPEN {
    static inline const std::string DAILY_REWARD = "FIRST_OPEN_DAILYREWARD";
};

}  // namespace game
