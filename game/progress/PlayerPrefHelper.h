#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/PrefStore.h"
#include "game/common/GameLog.h"

namespace game {

// Plain (not enciphered) entries: booleans as 1/0, small tuples as comma-joined text, records
// as compact JSON. A tuple text that does not split into the expected numbers reads as the default.
class PlayerPrefHelper {
public:
    static void SetInt(const std::string& name, int value) { engine::PlayerPrefs::SetInt(name, value); }
    static int GetInt(const std::string& name, int defaultValue) { return engine::PlayerPrefs::GetInt(name, defaultValue); }
    static void SetFloat(const std::string& name, float value) { engine::PlayerPrefs::SetFloat(name, value); }
    static float GetFloat(const std::string& name, float defaultValue) {
        return engine::PlayerPrefs::GetFloat(name, defaultValue);
    }
    static void SetString(const std::string& name, const std::string& value) {
        engine::PlayerPrefs::SetString(name, value);
    }
    static std::string GetString(const std::string& name, const std::string& defaultValue) {
        return engine::PlayerPrefs::GetString(name, defaultValue);
    }

    static void SetBool(const std::string& name, bool value);
    static bool GetBool(const std::string& name, bool defaultValue);
    static void SetVector2(const std::string& name, engine::Vector2 v);
    static engine::Vector2 GetVector2(const std::string& name, engine::Vector2 defaultValue);
    static void SetVector3(const std::string& name, engine::Vector3 v);
    static engine::Vector3 GetVector3(const std::string& name, engine::Vector3 defaultValue);
    static void SetQuaternion(const std::string& name, engine::Quaternion q);
    static engine::Quaternion GetQuaternion(const std::string& name, engine::Quaternion defaultValue);
    static void SetColor(const std::string& name, engine::Color c);
    // A text that does not hold four numbers reads as four zeros, not as the default.
    static engine::Color GetColor(const std::string& name, engine::Color defaultValue);

    static void ResetData(const std::string& key);

    // A missing record is created with its initial values and stored at once; a stored text that
    // is not a valid record also gives the initial values (and is left as it is).
    template <class T>
    static T LoadObject(const std::string& key) {
        if (engine::PlayerPrefs::HasKey(key)) {
            GameLog::CheckPoint("load old value data");
            return TryParse<T>(engine::PlayerPrefs::GetString(key, "")).value_or(T{});
        }
        T record{};
        engine::PlayerPrefs::SetString(key, engine::JsonUtility::ToJson(record));
        GameLog::CheckPoint("load new value data");
        return record;
    }
    template <class T>
    static void SaveObject(const std::string& key, const T& record) {
        GameLog::CheckPoint("save data");
        engine::PlayerPrefs::SetString(key, engine::JsonUtility::ToJson(record));
    }

    // Nothing when the text is not JSON or not a record of this type.
    template <class T>
    static std::optional<T> TryParse(const std::string& text) {
        T record{};
        if (!engine::JsonUtility::FromJsonOverwrite(text, record)) return std::nullopt;
        return record;
    }
};

}  // namespace game
