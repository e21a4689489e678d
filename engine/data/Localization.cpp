/*
 * Looks up texts by key in the selected language, then in the fallback language, and finally
 * returns the key itself. Dictionaries come from JSON assets, and one that is missing or not an
 * object counts as empty, so lookups still work.
 */
#include "engine/data/Localization.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"

namespace engine {

Localization::Dictionary Localization::Load(const std::string& name) {
    Dictionary dictionary;
    const nlohmann::json doc = Assets::LoadJson("localization/" + name);
    if (!doc.is_object()) {
        Debug::LogWarning("Localization: no dictionary for \"" + name + "\"");
        return dictionary;
    }
    for (const auto& [key, text] : doc.items()) {
        // A skipped entry is absent from the dictionary, so Get moves on to the next source for
        // that key.
        if (text.is_string()) dictionary[key] = text.get<std::string>();
        else Debug::LogWarning("Localization: \"" + key + "\" of \"" + name + "\" is not a text");
    }
    return dictionary;
}

const Localization::Dictionary& Localization::Fallback() {
    // Loaded once; the data root is fixed before the first text is shown.
    static const Dictionary fallback = Load(kFallbackLanguage);
    return fallback;
}

void Localization::SetLanguage(const std::string& name) {
    language_ = name;
    // The fallback language leaves the selection empty, since Get consults that dictionary anyway
    // and a second copy would add nothing.
    selected_ = name == kFallbackLanguage ? Dictionary{} : Load(name);
}

std::string Localization::Get(const std::string& key) {
    if (auto it = selected_.find(key); it != selected_.end()) return it->second;
    if (auto it = Fallback().find(key); it != Fallback().end()) return it->second;
    return key;
}

bool Localization::Exists(const std::string& key) { return selected_.count(key) || Fallback().count(key); }

}  // namespace engine
