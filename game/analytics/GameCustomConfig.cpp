/*
 * Keeps the economy values in step with the latest reflected custom text and answers readers with
 * the built-in ones while none could be read.
 */
#include "game/analytics/GameCustomConfig.h"

#include "engine/core/Debug.h"
#include "engine/data/JsonUtility.h"
#include "game/analytics/RemoteConfig.h"
#include "game/progress/MotorManager.h"
#include "game/progress/SaveManager.h"

namespace game {

void GameCustomConfig::OnFetchComplete() {
    // Cleared first, so a missing or unreadable section cannot leave values from an earlier fetch
    // behind.
    CustomConfigValue.reset();
    const nlohmann::json section = RemoteConfig::Ins()->CustomConfigSection("Custom");
    if (section.is_null()) return;
    ::game::CustomConfigValue values;
    // Read into a local record, so a failed read never reaches the shared field.
    if (engine::JsonUtility::FromJsonOverwrite(section, values)) CustomConfigValue = values;
    else engine::Debug::LogWarning("custom configuration: \"Custom\" is unreadable; the built-in economy values stay");
}

// The reference may point into the optional, so do not hold it across a fetch.
const ::game::CustomConfigValue& GameCustomConfig::Values() {
    return CustomConfigValue ? *CustomConfigValue : ::game::CustomConfigValue::Builtin();
}

void GameCustomConfig::UnlockAllMotoIfSet() {
    if (!Values().unlockAllMoto) return;
    std::vector<MotorProperties>& bikes = MotorManager::Instance()->motorProperties;
    for (std::size_t i = 0; i < bikes.size(); ++i) {
        bikes[i].isOwned = true;
        SaveManager::SaveMotorStatsByIndex(static_cast<int>(i));
    }
}

}  // namespace game
