#pragma once
#include <vector>

#include "engine/data/JsonUtility.h"

namespace game {

// The stored record of one bike. Member order is the order of the stored JSON object.
struct SaveMotoData {
    bool isOwned = false;
    std::vector<int> ownedColor;
    int rewardWatched = 0;
    int currentColorIndex = 0;
    int powerUpgradeCur = 0;
    int handlingUpgradeCur = 0;
    int brakingUpgradeCur = 0;
    std::vector<int> decalOwned;
    int currentDecalIndex = 0;

    bool operator==(const SaveMotoData&) const = default;
};

ENGINE_JSON_RECORD(SaveMotoData, isOwned, ownedColor, rewardWatched, currentColorIndex, powerUpgradeCur,
                   handlingUpgradeCur, brakingUpgradeCur, decalOwned, currentDecalIndex)

}  // namespace game
