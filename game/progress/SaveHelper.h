#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace game {

// Typed items of the save store, each written twice: a primary copy under the primary cipher and
// a control copy under the control cipher. An item loads only when both copies exist and agree,
// so a half-written or edited item gives the caller's default.
class SaveHelper {
public:
    static void SaveString(const std::string& key, const std::string& value);
    static void SaveInt(const std::string& key, int value);
    static void SaveFloat(const std::string& key, float value);
    static void SaveBool(const std::string& key, bool value);
    // Alpha is not stored.
    static void SaveColor(const std::string& key, engine::Color color);
    static void SaveVec3(const std::string& key, engine::Vector3 v);

    static bool HasKey(const std::string& key);
    static std::string LoadString(const std::string& key, const std::string& defaultValue);
    static int LoadInt(const std::string& key, int defaultValue);
    static float LoadFloat(const std::string& key, float defaultValue);
    static bool LoadBool(const std::string& key, bool defaultValue);
    // Alpha always loads as 1.
    static engine::Color LoadColor(const std::string& key, float r, float g, float b, float a);
    static engine::Vector3 LoadVec3(const std::string& key, float x, float y, float z);

    static void DeleteAllKeys();
    static void WriteToDisc();

private:
    // The deciphered primary text of an item whose copies agree.
    static std::optional<std::string> LoadChecked(const std::string& key);
};

}  // namespace game
