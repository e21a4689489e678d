/*
 * Owns the list of bikes, built from the JSON catalogue and then handed to SaveManager for the
 * stored stats. The getters call EnsureLoaded first, so the first lookup does the loading,
 * whichever it is. They return pointers or references into the list itself, so changes made
 * through them are changes to the shared records, and reading the catalogue again makes them
 * invalid.
 */
#include "game/progress/MotorManager.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/FieldCheck.h"
#include "game/progress/SaveManager.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

void MotorManager::EnsureLoaded() {
    if (loaded_) return;
    // Set before the work starts, so a getter called during loading returns at once instead of
    // loading again.
    loaded_ = true;
    LoadCatalogue();
    // Needs the catalogue in place, as it works on the list just read.
    SaveManager::LoadMotorStats(motorProperties);
    // A stored selection the catalogue cannot show falls back to the first bike.
    const int selected = GameStateManager::selectedMotorIndex;
    if (selected < 0 || selected >= static_cast<int>(motorProperties.size())) {
        engine::Debug::LogWarning("stored bike " + std::to_string(selected) + " is not in the catalogue; using bike 0");
        GameStateManager::selectedMotorIndex = 0;
    }
}

// Replaces the whole list with catalogue values; the stored stats are applied in EnsureLoaded, not
// here.
void MotorManager::LoadCatalogue(const std::string& asset) { motorProperties = ReadCatalogue(asset); }

void MotorManager::CheckRanges(MotorProperties& bike, const std::string& where) {
    // A default-built bike supplies most of the default values passed below, so they stay in step
    // with the struct.
    const MotorProperties d;
    engine::FieldCheck check(where);
    check.Within("price", bike.price, 0, 1000000000, d.price);
    check.Within("requiredLevel", bike.requiredLevel, 0, 1000, d.requiredLevel);
    check.Within("totalReward", bike.totalReward, 0, 1000, d.totalReward);
    check.Within("lifeCount", bike.lifeCount, 1, 10, d.lifeCount);
    // Prices grow by half the base per step bought: bounded so the largest step fits an int.
    check.Within("baseUpgradePrice", bike.baseUpgradePrice, 0, 100000000, d.baseUpgradePrice);
    check.Within("paintPrice", bike.paintPrice, 0, 1000000000, d.paintPrice);
    // Pairs of name and pointer let one call check each of the three ratings in place, with 50 as
    // their shared default.
    for (auto [name, value] : {std::pair{"powerBase", &bike.powerBase}, std::pair{"handlingBase", &bike.handlingBase},
                               std::pair{"brakingBase", &bike.brakingBase}})
        check.Within(name, *value, 0.0f, 1000.0f, 50.0f);
    for (auto [name, value] : {std::pair{"powerUpgradeMax", &bike.powerUpgradeMax},
                               std::pair{"handlingUpgradeMax", &bike.handlingUpgradeMax},
                               std::pair{"brakingUpgradeMax", &bike.brakingUpgradeMax}})
        check.Within(name, *value, 0, 10, 3);
}

std::vector<MotorProperties> MotorManager::ReadCatalogue(const std::string& asset) {
    std::vector<MotorProperties> bikes;
    const nlohmann::json doc = engine::Assets::LoadJson(asset);
    // On a document that is not an object, find simply returns end, so calling it ahead of the
    // is_object test does no harm.
    if (auto list = doc.find("motorProperties"); doc.is_object() && list != doc.end() && list->is_array()) {
        for (const auto& entry : *list) {
            MotorProperties bike;
            if (!engine::JsonUtility::FromJsonOverwrite(entry, bike))
                engine::Debug::LogWarning("bike " + std::to_string(bikes.size()) + " of '" + asset +
                                          "' is malformed; using default values");
            CheckRanges(bike, asset + " bike " + std::to_string(bikes.size()));
            // A malformed entry is added too, so the bikes after it keep their index; the stored
            // selection is such an index.
            bikes.push_back(bike);
        }
    }
    // The list must not be empty: GetCurrentMotoDataIndex falls back to its front element. The
    // stand-by bike is owned.
    if (bikes.empty()) {
        engine::Debug::LogWarning("bike catalogue '" + asset + "' has no bikes; using a default bike");
        bikes.emplace_back();
        bikes.front().isOwned = true;
    }
    return bikes;
}

// Returns a reference and not a pointer, so callers need no null test; a selection out of range
// gives the first bike.
MotorProperties& MotorManager::GetCurrentMotoDataIndex() {
    EnsureLoaded();
    MotorProperties* selected = GetMotoByIndex(GameStateManager::selectedMotorIndex);
    return selected ? *selected : motorProperties.front();
}

// Takes the place in the list, despite the parameter's name; with five bikes 0 to 4 are valid and
// the rest give null.
MotorProperties* MotorManager::GetMotoByIndex(int id) {
    EnsureLoaded();
    if (id < 0 || id >= static_cast<int>(motorProperties.size())) return nullptr;
    return &motorProperties[static_cast<size_t>(id)];
}

// Searches by uniqueId, which need not match the index. If two bikes share an id the earlier one
// is returned; an unknown id gives null.
MotorProperties* MotorManager::GetMotoById(int id) {
    EnsureLoaded();
    for (auto& m : motorProperties)
        if (m.uniqueId == id) return &m;
    return nullptr;
}

}  // namespace game
