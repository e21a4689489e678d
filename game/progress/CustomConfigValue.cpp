/*
 * Turns the "Custom" section of a parsed configuration into economy values, falling back to
 * defaults when the section cannot be read and to 0 for amounts out of range.
 */
#include "game/progress/CustomConfigValue.h"

#include "engine/core/Debug.h"
#include "engine/data/FieldCheck.h"
#include "game/analytics/NetConfigsSO.h"

namespace game {

CustomConfigValue CustomConfigValue::FromConfigText(const nlohmann::json& customConfig) {
    CustomConfigValue value;
    // The key is tested before the lookup, because indexing a const json object with a missing key
    // is undefined.
    if (!customConfig.is_object() || !customConfig.contains("Custom") ||
        !engine::JsonUtility::FromJsonOverwrite(customConfig["Custom"], value)) {
        engine::Debug::LogWarning("custom configuration has no readable \"Custom\" section; economy values are 0");
        // A fresh object is returned, so nothing from a half-finished read remains.
        return {};
    }
    // The documented ranges; anything beyond reads as 0, like an unreadable key.
    engine::FieldCheck check("custom configuration \"Custom\"");
    // Values are not clamped: a moneyEarnPerMiles of 150000 becomes 0, not 100000.
    check.Within("moneyEarnPerMiles", value.moneyEarnPerMiles, 0, 100000, 0);
    check.Within("moneyEarnPerOverTake", value.moneyEarnPerOverTake, 0, 100000, 0);
    check.Within("moneyEarnPerPoint", value.moneyEarnPerPoint, 0.0f, 100.0f, 0.0f);
    check.Within("startGem", value.startGem, 0, 1000000, 0);
    check.Within("startCash", value.startCash, 0, 1000000000, 0);
    return value;
}

const CustomConfigValue& CustomConfigValue::Builtin() {
    // The static is built on the first call; later calls return the same object without parsing
    // again.
    static const CustomConfigValue builtin =
        FromConfigText(engine::JsonUtility::Parse(NetConfigsSO::Ins().CustomConfigsDefault()));
    return builtin;
}

}  // namespace game
