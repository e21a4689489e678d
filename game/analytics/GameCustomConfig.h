#pragma once
#include <optional>

#include "engine/ui/UIEvent.h"
#include "game/common/SingletonComponent.h"
#include "game/progress/CustomConfigValue.h"

namespace game {

// Holds the economy section ("Custom") of the custom configuration, read each time the remote
// configuration completes. Kept for the whole app.
class GameCustomConfig : public SingletonComponent<GameCustomConfig> {
public:
    GameCustomConfig() { dontDestroyOnLoad = true; }

    // Empty until the first completed fetch, and while the custom text has no usable "Custom".
    static inline std::optional<::game::CustomConfigValue> CustomConfigValue;

    // What the game reads: the fetched values, else the built-in ones.
    static const ::game::CustomConfigValue& Values();
    // At each start of the title menu: with `unlockAllMoto` set, every bike becomes owned and
    // each bike's record is saved.
    static void UnlockAllMotoIfSet();

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void OnFetchComplete();
    engine::UIEvent<>::Id subscription_ = 0;
};

}  // namespace game
