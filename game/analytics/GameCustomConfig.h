#pragma once
#include <optional>

#include "game/analytics/ConfigHolder.h"
#include "game/progress/CustomConfigValue.h"

namespace game {

// Holds the economy section ("Custom") of the custom configuration.
class GameCustomConfig : public ConfigHolder<GameCustomConfig> {
public:
    // Empty until the first completed fetch, and while the custom text has no usable "Custom".
    static inline std::optional<::game::CustomConfigValue> CustomConfigValue;

    // What the game reads: the fetched values, else the built-in ones.
    static const ::game::CustomConfigValue& Values();
    // At each start of the title menu: with `unlockAllMoto` set, every bike becomes owned and
    // each bike's record is saved.
    static void UnlockAllMotoIfSet();

protected:
    void OnFetchComplete() override;
};

}  // namespace game
