#pragma once
#include <optional>

#include "engine/ui/UIEvent.h"
#include "game/common/SingletonComponent.h"
#include "game/shell/SplashConfig.h"

namespace game {

// Holds the splash section ("Splash") of the custom configuration, read each time the remote
// configuration completes. Kept for the whole app.
class SplashRemoteConfig : public SingletonComponent<SplashRemoteConfig> {
public:
    SplashRemoteConfig() { dontDestroyOnLoad = true; }

    // Empty until the first completed fetch, and while the custom text has no readable "Splash".
    static inline std::optional<SplashCustomConfigValue> CustomConfigValue;

    // The A/B test segment of the splash section; 0 without one.
    static int TestSegment();

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void OnFetchComplete();
    engine::UIEvent<>::Id subscription_ = 0;
};

}  // namespace game
