/*
 * Refreshes the splash values from the "Splash" section whenever a fetch completes, and answers
 * the test segment from them.
 */
#include "game/analytics/SplashRemoteConfig.h"

#include "engine/core/Debug.h"
#include "game/analytics/RemoteConfig.h"
#include "game/common/GameLog.h"

namespace game {

void SplashRemoteConfig::OnFetchComplete() {
    GameLog::Log("FetchComplete");
    const nlohmann::json section = RemoteConfig::Ins()->CustomConfigSection("Splash");
    // Assigned in both cases, so a section that has disappeared also clears the values of an
    // earlier fetch.
    CustomConfigValue = section.is_null() ? std::nullopt : SplashCustomConfigValue::FromJson(section);
    if (!section.is_null() && !CustomConfigValue)
        engine::Debug::LogWarning("custom configuration: \"Splash\" is unreadable and left out");
}

int SplashRemoteConfig::TestSegment() { return CustomConfigValue ? CustomConfigValue->testSegment : 0; }

}  // namespace game
