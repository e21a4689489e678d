#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace game {

enum class MotoRank { E = 0, D = 1, C = 2, B = 3, A = 4, S = 5, SS = 6, SSS = 7 };

// One bike of the catalogue: authored values from data/bikes/catalogue.json, plus the
// fields the save model keeps per bike.
struct MotorProperties {
    static constexpr int perUpgradeIncrement = 5;

    std::string newName;
    int star = 0;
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

    // Reads the authored members present in `j`; absent ones keep their defaults.
    static MotorProperties FromJson(const nlohmann::json& j);
};

}  // namespace game
