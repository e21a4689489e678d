#include "game/progress/MotorManager.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "game/progress/SaveManager.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

void MotorManager::Init() {
    LoadCatalogue();
    SaveManager::LoadMotorStats(motorProperties);
}

void MotorManager::LoadCatalogue(const std::string& asset) {
    motorProperties.clear();
    const nlohmann::json doc = engine::Assets::LoadJson(asset);
    if (auto list = doc.find("motorProperties"); doc.is_object() && list != doc.end() && list->is_array()) {
        for (const auto& entry : *list) {
            MotorProperties bike;
            if (!engine::JsonUtility::FromJsonOverwrite(entry, bike))
                engine::Debug::LogWarning("bike " + std::to_string(motorProperties.size()) + " of '" + asset +
                                          "' is malformed; using default values");
            motorProperties.push_back(bike);
        }
    }
    if (motorProperties.empty()) {
        engine::Debug::LogWarning("bike catalogue '" + asset + "' has no bikes; using a default bike");
        motorProperties.emplace_back();
        motorProperties.front().isOwned = true;
    }
}

MotorProperties& MotorManager::GetCurrentMotoDataIndex() {
    MotorProperties* selected = GetMotoByIndex(GameStateManager::selectedMotorIndex);
    return selected ? *selected : motorProperties.front();
}

MotorProperties* MotorManager::GetMotoByIndex(int id) {
    if (id < 0 || id >= static_cast<int>(motorProperties.size())) return nullptr;
    return &motorProperties[static_cast<size_t>(id)];
}

MotorProperties* MotorManager::GetMotoById(int id) {
    for (auto& m : motorProperties)
        if (m.uniqueId == id) return &m;
    return nullptr;
}

}  // namespace game
