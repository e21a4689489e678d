/*
 * Reads and writes the player's plain entries in PlayerPrefs, one fixed key per value, with the
 * default given at the read. The cash and gem defaults come from GameCustomConfig. Bike records
 * are JSON texts under a key that ends in the bike's number, and both bike methods flush after
 * they write.
 */
#include "game/progress/PlayerDataPref.h"

#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/data/PrefStore.h"
#include "game/analytics/GameCustomConfig.h"

namespace game {

using engine::PlayerPrefs;

// The configured start amount stands in until a total is stored.
int PlayerDataPref::totalCash() { return PlayerPrefs::GetInt("Player_TotalCash", GameCustomConfig::Values().startCash); }
void PlayerDataPref::SetTotalCash(int v) { PlayerPrefs::SetInt("Player_TotalCash", v); }
int PlayerDataPref::totalGem() { return PlayerPrefs::GetInt("Player_TotalGem", GameCustomConfig::Values().startGem); }
void PlayerDataPref::SetTotalGem(int v) { PlayerPrefs::SetInt("Player_TotalGem", v); }
// Reads, adds and stores in one go, so the first earning also fixes the start amount: with
// startCash 1000, adding 200 stores 1200.
void PlayerDataPref::AddTotalCash(int amount) { SetTotalCash(engine::Mathf::SaturatingAdd(totalCash(), amount)); }
void PlayerDataPref::AddTotalGem(int amount) { SetTotalGem(engine::Mathf::SaturatingAdd(totalGem(), amount)); }
int PlayerDataPref::CurrentMission() { return PlayerPrefs::GetInt("CurrentMission", 0); }
void PlayerDataPref::SetCurrentMission(int v) { PlayerPrefs::SetInt("CurrentMission", v); }
int PlayerDataPref::SteeringType() { return PlayerPrefs::GetInt("SteeringType", 1); }
void PlayerDataPref::SetSteeringType(int v) { PlayerPrefs::SetInt("SteeringType", v); }
int PlayerDataPref::ThrottleType() { return PlayerPrefs::GetInt("ThrottleType", 1); }
void PlayerDataPref::SetThrottleType(int v) { PlayerPrefs::SetInt("ThrottleType", v); }
// The default 0 means music plays until it is muted, so testing the result as "is on" would be
// backwards.
int PlayerDataPref::MusicIsOn() { return PlayerPrefs::GetInt("MusicMute", 0); }
void PlayerDataPref::SetMusicIsOn(int v) { PlayerPrefs::SetInt("MusicMute", v); }
int PlayerDataPref::SFXIsOn() { return PlayerPrefs::GetInt("SFXMute", 0); }
void PlayerDataPref::SetSFXIsOn(int v) { PlayerPrefs::SetInt("SFXMute", v); }
float PlayerDataPref::MusicVolume() { return PlayerPrefs::GetFloat("MusicVolume", 0.7f); }
void PlayerDataPref::SetMusicVolume(float v) { PlayerPrefs::SetFloat("MusicVolume", v); }
float PlayerDataPref::SFXVolume() { return PlayerPrefs::GetFloat("SFXVolume", 0.7f); }
void PlayerDataPref::SetSFXVolume(float v) { PlayerPrefs::SetFloat("SFXVolume", v); }
float PlayerDataPref::Sensitivity() { return PlayerPrefs::GetFloat("Sensitivity", 0.5f); }
void PlayerDataPref::SetSensitivity(float v) { PlayerPrefs::SetFloat("Sensitivity", v); }
int PlayerDataPref::GameGraphicSetting() {
    static const std::string kKey = "GameGraphicSetting";  // asked every step: no key built per call
    return PlayerPrefs::GetInt(kKey, 0);
}
void PlayerDataPref::SetGameGraphicSetting(int v) { PlayerPrefs::SetInt("GameGraphicSetting", v); }
int PlayerDataPref::FirstOpenDailyReward() { return PlayerPrefs::GetInt(FIRSTOPEN::DAILY_REWARD, 0); }
void PlayerDataPref::SetFirstOpenDailyReward(int v) { PlayerPrefs::SetInt(FIRSTOPEN::DAILY_REWARD, v); }

SaveMotoData PlayerDataPref::LoadMotoData(int motoId, const game::SaveMotoData& defaultData) {
    const std::string key = MOTO_DATA + std::to_string(motoId);
    if (!PlayerPrefs::HasKey(key)) {
        // Writing the default at once fixes this bike's record. A default changed later reaches it
        // just through members the record lacks.
        PlayerPrefs::SetString(key, engine::JsonUtility::ToJson(defaultData));
        PlayerPrefs::Save();
        return defaultData;
    }
    // Members an older record lacks keep the default's values.
    game::SaveMotoData data = defaultData;
    // The parse writes straight into data, so a failure returns defaultData instead of whatever
    // data then holds. The damaged text stays in the store until SaveMotoData replaces it.
    if (!engine::JsonUtility::FromJsonOverwrite(PlayerPrefs::GetString(key, ""), data)) {
        engine::Debug::LogWarning("bike record " + key + " is damaged; using the default record");
        return defaultData;
    }
    return data;
}

// Replaces the whole record, so a caller that changes one member must pass the others with their
// current values. Bike 3 is written under MOTO_DATA_3, the key LoadMotoData looks up.
void PlayerDataPref::SaveMotoData(const game::SaveMotoData& newData, int motoId) {
    PlayerPrefs::SetString(MOTO_DATA + std::to_string(motoId), engine::JsonUtility::ToJson(newData));
    PlayerPrefs::Save();
}

}  // namespace game
