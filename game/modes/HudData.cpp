#include "game/modes/HudData.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"

namespace game {

HudData HudData::Load() {
    HudData data;
    if (!engine::JsonUtility::FromJsonOverwrite(engine::Assets::LoadJson(kAsset), data)) {
        engine::Debug::LogWarning("HUD data '" + kAsset + "' unusable; using built-in values");
        return HudData{};
    }
    const HudData builtin;
    for (auto [colour, fallback] : {std::pair{&data.textOrangeColor, &builtin.textOrangeColor},
                                    std::pair{&data.textGreenColor, &builtin.textGreenColor},
                                    std::pair{&data.textWheelieColor, &builtin.textWheelieColor}})
        if (colour->size() != 4) {
            engine::Debug::LogWarning("HUD data '" + kAsset + "': a text colour needs four numbers");
            *colour = *fallback;
        }
    if (data.floatingTexts < 0) data.floatingTexts = builtin.floatingTexts;
    return data;
}

}  // namespace game
