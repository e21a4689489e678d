/*
 * Stores each value twice in PlayerPrefs, under two enciphered keys and in two ciphers, and
 * accepts it on reading only if both copies decipher to the same text. The typed saves turn their
 * value into text and end in SaveString; the typed loads start from LoadChecked and fall back to
 * the caller's default. Colours and vectors are split into one entry per component.
 */
#include "game/progress/SaveHelper.h"

#include "engine/data/PrefStore.h"
#include "game/progress/StringEncryptor.h"
#include "game/progress/ValueText.h"

namespace game {

using engine::PlayerPrefs;

void SaveHelper::SaveString(const std::string& key, const std::string& value) {
    // Both copies must be written together: with one left out, LoadChecked would find a missing
    // key or a mismatch and return nothing.
    PlayerPrefs::SetString(StringEncryptor::EncryptStr(key), StringEncryptor::EncryptStr(value));
    PlayerPrefs::SetString(StringEncryptor::EncryptStrControl(key), StringEncryptor::EncryptStrControl(value));
}

void SaveHelper::SaveInt(const std::string& key, int value) { SaveString(key, ValueText::FromInt(value)); }

void SaveHelper::SaveFloat(const std::string& key, float value) { SaveString(key, ValueText::FromFloat(value)); }

void SaveHelper::SaveBool(const std::string& key, bool value) { SaveString(key, ValueText::FromBool(value)); }

void SaveHelper::SaveColor(const std::string& key, engine::Color color) {
    // Alpha is not stored; LoadColor gives 1 for it.
    SaveFloat(key + "r", color.r);
    SaveFloat(key + "g", color.g);
    SaveFloat(key + "b", color.b);
}

void SaveHelper::SaveVec3(const std::string& key, engine::Vector3 v) {
    SaveFloat(key + "0", v.x);
    SaveFloat(key + "1", v.y);
    SaveFloat(key + "2", v.z);
}

// Callers get the same empty result for a missing copy, one that does not decipher and two that
// differ, so they cannot tell these cases apart.
std::optional<std::string> SaveHelper::LoadChecked(const std::string& key) {
    const std::string primaryKey = StringEncryptor::EncryptStr(key);
    const std::string controlKey = StringEncryptor::EncryptStrControl(key);
    if (!PlayerPrefs::HasKey(primaryKey) || !PlayerPrefs::HasKey(controlKey)) return std::nullopt;
    auto primary = StringEncryptor::DecryptStr(PlayerPrefs::GetString(primaryKey));
    auto control = StringEncryptor::DecryptStrControl(PlayerPrefs::GetString(controlKey));
    if (!primary || !control || *primary != *control) return std::nullopt;
    return primary;
}

// Deciphers both copies, so a damaged entry counts as absent. True does not promise that LoadInt
// can parse the text.
bool SaveHelper::HasKey(const std::string& key) { return LoadChecked(key).has_value(); }

std::string SaveHelper::LoadString(const std::string& key, const std::string& defaultValue) {
    return LoadChecked(key).value_or(defaultValue);
}

int SaveHelper::LoadInt(const std::string& key, int defaultValue) {
    auto text = LoadChecked(key);
    // The default covers two cases: no accepted text, or a text that is not an int, such as "abc".
    return text ? ValueText::ToInt(*text).value_or(defaultValue) : defaultValue;
}

float SaveHelper::LoadFloat(const std::string& key, float defaultValue) {
    auto text = LoadChecked(key);
    return text ? ValueText::ToFloat(*text).value_or(defaultValue) : defaultValue;
}

bool SaveHelper::LoadBool(const std::string& key, bool defaultValue) {
    auto text = LoadChecked(key);
    return text ? ValueText::ToBool(*text).value_or(defaultValue) : defaultValue;
}

engine::Color SaveHelper::LoadColor(const std::string& key, float r, float g, float b, float /*a*/) {
    // Each component falls back by itself, so a colour can mix stored and default parts.
    return {LoadFloat(key + "r", r), LoadFloat(key + "g", g), LoadFloat(key + "b", b), 1.0f};
}

engine::Vector3 SaveHelper::LoadVec3(const std::string& key, float x, float y, float z) {
    return {LoadFloat(key + "0", x), LoadFloat(key + "1", y), LoadFloat(key + "2", z)};
}

// Clears the whole store, including the plain entries and bike records of PlayerDataPref.
void SaveHelper::DeleteAllKeys() { PlayerPrefs::DeleteAll(); }

// The save methods here do not flush, so call this after a group of saves.
void SaveHelper::WriteToDisc() { PlayerPrefs::Save(); }

}  // namespace game
