/*
 * Builds one bike from its authored JSON object, starting from the struct's initial values and
 * overwriting a field when its key is present with a fitting type.
 */
#include "game/progress/MotorProperties.h"

namespace game {

namespace {
template <class T>
void Read(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Bool is tested first because it also counts as arithmetic; otherwise the number 1 would be
    // taken for true. Numbers convert, so 2.7 read into an int gives 2.
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) field = it->get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (it->is_number()) field = it->get<T>();
    } else {
        if (it->is_string()) field = it->get<T>();
    }
}
}  // namespace

// Decals, colours, rewardWatched and the current upgrade steps are not read here and keep their
// initial values.
MotorProperties MotorProperties::FromJson(const nlohmann::json& j) {
    MotorProperties m;
    if (!j.is_object()) return m;
    Read(j, "newName", m.newName);
    Read(j, "star", m.star);
    // The rank goes through an int so that a number outside the enum is dropped: 7 gives SSS, 8
    // keeps E.
    int rank = static_cast<int>(m.rank);
    Read(j, "rank", rank);
    if (rank >= 0 && rank <= static_cast<int>(MotoRank::SSS)) m.rank = static_cast<MotoRank>(rank);
    Read(j, "maxUpgrade", m.maxUpgrade);
    Read(j, "uniqueId", m.uniqueId);
    Read(j, "modelName", m.modelName);
    Read(j, "soundEventName", m.soundEventName);
    Read(j, "requiredLevel", m.requiredLevel);
    Read(j, "isReward", m.isReward);
    Read(j, "totalReward", m.totalReward);
    Read(j, "isGold", m.isGold);
    Read(j, "price", m.price);
    Read(j, "isOwned", m.isOwned);
    Read(j, "lifeCount", m.lifeCount);
    Read(j, "baseUpgradePrice", m.baseUpgradePrice);
    Read(j, "powerBase", m.powerBase);
    Read(j, "handlingBase", m.handlingBase);
    Read(j, "brakingBase", m.brakingBase);
    Read(j, "powerUpgradeMax", m.powerUpgradeMax);
    Read(j, "handlingUpgradeMax", m.handlingUpgradeMax);
    Read(j, "brakingUpgradeMax", m.brakingUpgradeMax);
    Read(j, "paintPrice", m.paintPrice);
    return m;
}

}  // namespace game
