#pragma once
#include <string>

#include "engine/data/JsonUtility.h"

namespace game {

// The economy values of the custom configuration's "Custom" section.
struct CustomConfigValue {
    int moneyEarnPerMiles = 0;  // cash per km ridden
    int moneyEarnPerOverTake = 0;
    float moneyEarnPerPoint = 0;
    int dataMoto = 0;
    int startGem = 0;
    int startCash = 0;
    bool unlockAllMoto = false;

    // The "Custom" section of a custom configuration text; absent or unreadable keys, and values
    // outside their ranges (cash per km and per overtake 0 to 100 000, per point 0 to 100, start gold
    // 0 to 1 000 000, start cash 0 to 10^9), read as 0/false.
    static CustomConfigValue FromConfigText(const nlohmann::json& customConfig);
    // The values of the built-in custom configuration text (NetConfigsSO), read once.
    static const CustomConfigValue& Builtin();
};

ENGINE_JSON_RECORD(CustomConfigValue, moneyEarnPerMiles, moneyEarnPerOverTake, moneyEarnPerPoint, dataMoto, startGem,
                   startCash, unlockAllMoto)

}  // namespace game
