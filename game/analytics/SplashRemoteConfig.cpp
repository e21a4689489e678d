#include "game/analytics/SplashRemoteConfig.h"

#include "game/analytics/RemoteConfig.h"
#include "game/common/GameLog.h"

namespace game {

void SplashRemoteConfig::Init() {
    subscription_ = RemoteConfig::OnFetchComplete.AddListener([this] { OnFetchComplete(); });
}

void SplashRemoteConfig::OnDestroy() {
    if (subscription_) RemoteConfig::OnFetchComplete.RemoveListener(subscription_);
}

void SplashRemoteConfig::OnFetchComplete() {
    GameLog::Log("FetchComplete");
    CustomConfigValue.reset();
    if (nlohmann::json splash = RemoteConfig::Ins()->CustomConfigSection("Splash"); splash.is_object())
        CustomConfigValue = std::move(splash);
}

int SplashRemoteConfig::TestSegment() {
    if (!CustomConfigValue) return 0;
    const auto it = CustomConfigValue->find("testSegment");
    return it != CustomConfigValue->end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace game
