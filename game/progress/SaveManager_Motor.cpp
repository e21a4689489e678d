#include "game/progress/MotorManager.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/SaveManager.h"

namespace game {

void SaveManager::LoadMotorStats(std::vector<MotorProperties>& catalogue) {
    for (MotorProperties& moto : catalogue) {
        SaveMotoData fallback;
        fallback.isOwned = moto.isOwned;
        fallback.rewardWatched = moto.rewardWatched;
        fallback.ownedColor = {0};
        const SaveMotoData data = PlayerDataPref::LoadMotoData(moto.uniqueId, fallback);
        moto.isOwned = data.isOwned;
        moto.ownedColor = data.ownedColor;
        moto.decalOwned = data.decalOwned;
        moto.currentColorIndex = data.currentColorIndex;
        moto.powerUpgradeCur = data.powerUpgradeCur;
        moto.handlingUpgradeCur = data.handlingUpgradeCur;
        moto.brakingUpgradeCur = data.brakingUpgradeCur;
        moto.currentDecalIndex = data.currentDecalIndex;
        moto.rewardWatched = data.rewardWatched;
    }
}

SaveMotoData SaveManager::ToSaveMotoData(const MotorProperties& moto) {
    SaveMotoData data;
    data.isOwned = moto.isOwned;
    data.ownedColor = moto.ownedColor;
    data.rewardWatched = moto.rewardWatched;
    data.currentColorIndex = moto.currentColorIndex;
    data.powerUpgradeCur = moto.powerUpgradeCur;
    data.handlingUpgradeCur = moto.handlingUpgradeCur;
    data.brakingUpgradeCur = moto.brakingUpgradeCur;
    data.decalOwned = moto.decalOwned;
    data.currentDecalIndex = moto.currentDecalIndex;
    return data;
}

void SaveManager::SaveMotorStatsByIndex(int index) {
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
