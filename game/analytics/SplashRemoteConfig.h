#pragma once
#include <optional>

#include "game/analytics/ConfigHolder.h"
#include "game/shell/SplashConfig.h"

namespace game {

// Holds the splash section ("Splash") of the custom configuration.
class SplashRemoteConfig : public ConfigHolder<SplashRemoteConfig> {
public:
    // Empty until the first completed fetch, and while the custom text has no readable "Splash".
    static inline std::optional<SplashCustomConfigValue> CustomConfigValue;

    // The A/B test segment of the splash section; 0 without one.
    static int TestSegment();

protected:
    void OnFetchComplete() override;
};

}  // namespace game
