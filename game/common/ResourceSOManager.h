#pragma once
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/JsonUtility.h"
#include "game/common/TypeName.h"

namespace game {

// A data asset loaded on first use from "resources/<type name>.json"; a missing or malformed
// asset leaves the record's defaults. The record type opts into JSON with ENGINE_JSON_RECORD.
template <class T>
class ResourceSOManager {
public:
    static T& Instance() {
        static T record = Load();
        return record;
    }

private:
    static T Load() {
        T record{};
        const std::string path = "resources/" + TypeName<T>();
        const nlohmann::json json = engine::Assets::LoadJson(path);
        if (!engine::JsonUtility::FromJsonOverwrite(json, record))
            engine::Debug::LogWarning("resource " + path + " unusable, using defaults");
        return record;
    }
};

}  // namespace game
