#include "game/progress/MotorManager.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "game/progress/SaveManager.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

void MotorManager::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    LoadCatalogue();
    SaveManager::LoadMotorStats(motorProperties);
    // A stored selection the catalogue cannot show falls back to the first bike.
    const int selected = GameStateManager::selectedMotorIndex;
    if (selected < 0 || selected >= static_cast<int>(motorProperties.size())) {
        engine::Debug::LogWarning("stored bike " + std::to_string(selected) + " is not in the catalogue; using bike 0");
        GameStateManager::selectedMotorIndex = 0;
    }
}

void MotorManager::LoadCatalogue(const std::string& asset) { motorProperties = ReadCatalogue(asset); }

std::vector<MotorProperties> MotorManager::ReadCatalogue(const std::string& asset) {
    std::vector<MotorProperties> bikes;
    const nlohmann::json doc = engine::Assets::LoadJson(asset);
    if (auto list = doc.find("motorProperties"); doc.is_object() && list != doc.end() && list->is_array()) {
        for (const auto& entry : *list) {
            MotorProperties bike;
            if (!engine::JsonUtility::FromJsonOverwrite(entry, bike))
                engine::Debug::LogWarning("bike " + std::to_string(bikes.size()) + " of '" + asset +
                                          "' is malformed; using default values");
            bikes.push_back(bike);
        }
    }
    if (bikes.empty()) {
        engine::Debug::LogWarning("bike catalogue '" + asset + "' has no bikes; using a default bike");
        bikes.emplace_back();
        bikes.front().isOwned = true;
    }
    return bikes;
}

MotorProperties& MotorManager::GetCurrentMotoDataIndex() {
    EnsureLoaded();
    MotorProperties* selected = GetMotoByIndex(GameStateManager::selectedMotorIndex);
    return selected ? *selected : motorProperties.front();
}

MotorProperties* MotorManager::GetMotoByIndex(int id) {
    EnsureLoaded();
    if (id < 0 || id >= static_cast<int>(motorProperties.size())) return nullptr;
    return &motorProperties[static_cast<size_t>(id)];
}

MotorProperties* MotorManager::GetMotoById(int id) {
    EnsureLoaded();
    for (auto& m : motorProperties)
        if (m.uniqueId == id) return &m;
    return nullptr;
}

}  // namespace game
