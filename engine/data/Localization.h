#pragma once
#include <map>
#include <string>

namespace engine {

// The UI kit's key-to-text dictionary, one JSON object per language under "localization/" in the
// data root ("localization/French.json"). A key the selected language lacks reads from English,
// and a key no dictionary has reads as the key itself, so a missing text never shows as nothing.
class Localization {
public:
    static inline const std::string kFallbackLanguage = "English";

    // Selects a language by name; an unknown or damaged dictionary is logged and leaves only the
    // English texts.
    static void SetLanguage(const std::string& name);
    static const std::string& Language() { return language_; }
    static std::string Get(const std::string& key);
    static bool Exists(const std::string& key);

private:
    using Dictionary = std::map<std::string, std::string>;
    static Dictionary Load(const std::string& name);
    static const Dictionary& Fallback();

    static inline std::string language_ = kFallbackLanguage;
    static inline Dictionary selected_;
};

}  // namespace engine
