/*
 * Parses the authored calendar asset into a fresh record; on failure that record is dropped for a
 * default one, so no half-read calendar gets out.
 */
#include "game/progress/DailyRewardDataConfig.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"

namespace game {

DailyRewardDataConfig DailyRewardDataConfig::Authored(const std::string& asset) {
    DailyRewardDataConfig config;
    if (!engine::JsonUtility::FromJsonOverwrite(engine::Assets::LoadJson(asset), config)) {
        engine::Debug::LogWarning("daily reward calendar '" + asset + "' unusable; the calendar is empty");
        return {};
    }
    return config;
}

}  // namespace game
