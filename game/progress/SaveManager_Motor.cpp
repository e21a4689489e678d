/*
 * Copies the stored fields between catalogue entries and bike records, one template serving both
 * directions. Records are filed under the bike's unique id, even when the caller names the bike by
 * its index. Loading overwrites the entries in place, and saving builds a new record from the
 * entry.
 */
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/SaveManager.h"

namespace game {

namespace {

// The stored fields carry the same names in a catalogue entry and in its record.
template <class From, class To>
void CopyStoredFields(const From& from, To& to) {
    // A field added to the record needs a line here as well, or it would be stored at its default
    // and not loaded.
    to.isOwned = from.isOwned;
    to.ownedColor = from.ownedColor;
    to.rewardWatched = from.rewardWatched;
    to.currentColorIndex = from.currentColorIndex;
    to.powerUpgradeCur = from.powerUpgradeCur;
    to.handlingUpgradeCur = from.handlingUpgradeCur;
    to.brakingUpgradeCur = from.brakingUpgradeCur;
    to.decalOwned = from.decalOwned;
    to.currentDecalIndex = from.currentDecalIndex;
}

}  // namespace

void SaveManager::LoadMotorStats(std::vector<MotorProperties>& catalogue) {
    for (MotorProperties& moto : catalogue) {
        // Without a record, ownership and rewardWatched stay as the catalogue has them, ownedColor
        // holds the single entry 0, and upgrades and indices are 0.
        SaveMotoData fallback;
        fallback.isOwned = moto.isOwned;
        fallback.rewardWatched = moto.rewardWatched;
        fallback.ownedColor = {0};
        CopyStoredFields(PlayerDataPref::LoadMotoData(moto.uniqueId, fallback), moto);
    }
}

SaveMotoData SaveManager::ToSaveMotoData(const MotorProperties& moto) {
    SaveMotoData data;
    CopyStoredFields(moto, data);
    return data;
}

void SaveManager::SaveMotorStatsByIndex(int index) {
    // An index that finds no bike stores nothing.
    if (const MotorProperties* moto = MotorManager::Instance()->GetMotoByIndex(index))
        PlayerDataPref::SaveMotoData(ToSaveMotoData(*moto), moto->uniqueId);
}

void SaveManager::SaveCurrentMotorStats() {
    const MotorProperties& moto = MotorManager::Instance()->GetCurrentMotoDataIndex();
    PlayerDataPref::SaveMotoData(ToSaveMotoData(moto), moto.uniqueId);
}

void SaveManager::SaveCurrentMotorById(int id) {
    if (const MotorProperties* moto = MotorManager::Instance()->GetMotoById(id))
        PlayerDataPref::SaveMotoData(ToSaveMotoData(*moto), moto->uniqueId);
}

}  // namespace game
