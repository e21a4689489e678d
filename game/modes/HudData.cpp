/*
 * Loads the HUD's authored values over the struct's built-in ones, then checks colours and numbers
 * field by field, so one bad entry costs only itself. A file that can't be used at all yields the
 * built-in set.
 */
#include "game/modes/HudData.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Debug.h"
#include "engine/data/FieldCheck.h"
#include "engine/data/Assets.h"

namespace game {

HudData HudData::Load() {
    HudData data;
    if (!engine::JsonUtility::FromJsonOverwrite(engine::Assets::LoadJson(kAsset), data)) {
        engine::Debug::LogWarning("HUD data '" + kAsset + "' unusable; using built-in values");
        // A fresh object is returned, so whatever the failed read left in data is dropped.
        return HudData{};
    }
    const HudData builtin;
    engine::FieldCheck check(kAsset);
    for (auto [name, colour, fallback] : {std::tuple{"textOrangeColor", &data.textOrangeColor, &builtin.textOrangeColor},
                                          std::tuple{"textGreenColor", &data.textGreenColor, &builtin.textGreenColor},
                                          std::tuple{"textWheelieColor", &data.textWheelieColor, &builtin.textWheelieColor}}) {
        const bool unit = std::all_of(colour->begin(), colour->end(), [](float c) { return c >= 0 && c <= 1; });
        // The size test matters on its own: all_of is true for an empty list. A colour is replaced
        // whole, so {1, 0.5, 0} becomes the built-in four numbers, not a padded mix.
        if (colour->size() != 4 || !unit) {
            check.Problem(std::string(name) + " needs four numbers from 0 to 1; using the built-in colour");
            *colour = *fallback;
        }
    }
    check.Within("floatingTexts", data.floatingTexts, 0, kMaxFloatingTexts, builtin.floatingTexts);
    check.Within("floatingTextX", data.floatingTextX, -kMaxOffset, kMaxOffset, builtin.floatingTextX);
    check.Within("floatingTextStartY", data.floatingTextStartY, -kMaxOffset, kMaxOffset, builtin.floatingTextStartY);
    check.Within("floatingTextEndY", data.floatingTextEndY, -kMaxOffset, kMaxOffset, builtin.floatingTextEndY);
    return data;
}

}  // namespace game
