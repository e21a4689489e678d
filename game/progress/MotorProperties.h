#pragma once
#include <string>
#include <vector>

#include "engine/data/JsonUtility.h"

namespace game {

enum class MotoRank { E = 0, D = 1, C = 2, B = 3, A = 4, S = 5, SS = 6, SSS = 7 };

// One bike of the catalogue: authored values from data/bikes/catalogue.json, plus the
// fields the save model keeps per bike.
struct MotorProperties {
    static constexpr int perUpgradeIncrement = 5;

    // Texture names of the bike's base decals.
    std::string defaultDecal;
    std::string defaultDecal1;
    std::vector<int> decalOwned;
    int currentDecalIndex = 0;
    std::string newName;
    int star = 0;
    std::string uiMotoSprite;
    // Paint colours as hex texts.
    std::vector<std::string> listColorByMoto;
    std::vector<int> ownedColor;
    int currentColorIndex = 0;
    MotoRank rank = MotoRank::E;
    int maxUpgrade = 330;
    int uniqueId = 0;
    std::string modelName;
    std::string soundEventName;
    int requiredLevel = 0;
    bool isReward = false;
    int totalReward = 0;
    int rewardWatched = 0;
    bool isGold = false;
    int price = 0;
    bool isOwned = false;
    int lifeCount = 1;
    int baseUpgradePrice = 500;
    float powerBase = 50;
    float handlingBase = 50;
    float brakingBase = 50;
    int powerUpgradeMax = 3;
    int handlingUpgradeMax = 3;
    int brakingUpgradeMax = 3;
    int powerUpgradeCur = 0;
    int handlingUpgradeCur = 0;
    int brakingUpgradeCur = 0;
    int paintPrice = 500;

    // Each step costs half the base more than the one before (integer halves).
    int GetUpgradePrice(int curUpdate) const { return baseUpgradePrice + curUpdate * (baseUpgradePrice / 2); }
    int GetPowerUpgradePrice() const { return GetUpgradePrice(powerUpgradeCur); }
    int GetHandlingUpgradePrice() const { return GetUpgradePrice(handlingUpgradeCur); }
    int GetBrakingUpgradePrice() const { return GetUpgradePrice(brakingUpgradeCur); }
};

ENGINE_JSON_RECORD(MotorProperties, defaultDecal, defaultDecal1, decalOwned, currentDecalIndex, newName, star,
                   uiMotoSprite, listColorByMoto, ownedColor, currentColorIndex, rank, maxUpgrade, uniqueId, modelName, soundEventName,
                   requiredLevel, isReward, totalReward, rewardWatched, isGold, price, isOwned, lifeCount,
                   baseUpgradePrice, powerBase, handlingBase, brakingBase, powerUpgradeMax, handlingUpgradeMax,
                   brakingUpgradeMax, powerUpgradeCur, handlingUpgradeCur, brakingUpgradeCur, paintPrice)

}  // namespace game
