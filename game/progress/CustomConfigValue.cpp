#include "game/progress/CustomConfigValue.h"

#include "engine/core/Debug.h"
#include "game/analytics/NetConfigsSO.h"

namespace game {

CustomConfigValue CustomConfigValue::FromConfigText(const nlohmann::json& customConfig) {
    CustomConfigValue value;
    if (!customConfig.is_object() || !customConfig.contains("Custom") ||
        !engine::JsonUtility::FromJsonOverwrite(customConfig["Custom"], value)) {
        engine::Debug::LogWarning("custom configuration has no readable \"Custom\" section; economy values are 0");
        return {};
    }
    return value;
}

const CustomConfigValue& CustomConfigValue::Builtin() {
    static const CustomConfigValue builtin =
        FromConfigText(engine::JsonUtility::Parse(NetConfigsSO::Ins().CustomConfigsDefault()));
    return builtin;
}

}  // namespace game
