#pragma once
#include <string>
#include <vector>

#include "engine/data/JsonUtility.h"

namespace game {

// Gold pays cash (the menu's own name for it); Gem pays nothing.
enum class RewardType { Gold = 0, Gem = 1, Moto = 2 };

// One day of the daily reward calendar. Member order is the stored JSON's.
struct DailyRewardItemConfig {
    int index = 0;
    bool isCollected = false;
    bool isUnlock = false;  // loginDay >= index, worked out again before every display
    RewardType rewardType = RewardType::Gold;
    std::string description;  // shown for a bike
    int motoId = 0;
    int value = 0;  // cash of a Gold day
};

ENGINE_JSON_RECORD(DailyRewardItemConfig, index, isCollected, isUnlock, rewardType, description, motoId, value)

// The whole calendar and how far the player has come through it.
struct DailyRewardDataConfig {
    static inline const std::string kAuthoredAsset = "progress/daily_reward";

    std::vector<DailyRewardItemConfig> dailyRewardItems;
    int loginDay = -1;  // the latest day reached; -1 before the first

    // The calendar of data/, or an empty one (logged) when it is missing or unreadable.
    static DailyRewardDataConfig Authored(const std::string& asset = kAuthoredAsset);
};

ENGINE_JSON_RECORD(DailyRewardDataConfig, dailyRewardItems, loginDay)

}  // namespace game
