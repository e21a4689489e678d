#include "engine/data/LocalizationSettings.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"

namespace engine {

void LocalizationSettings::Initialize() {
    locales_.clear();
    const nlohmann::json doc = Assets::LoadJson("localization/locales");
    if (doc.is_array()) {
        for (const auto& code : doc)
            if (code.is_string()) locales_.push_back(code.get<std::string>());
    }
    if (locales_.empty()) Debug::LogWarning("Localization: no locales available");
    initialized_ = true;
}

void LocalizationSettings::Reset() {
    initialized_ = false;
    locales_.clear();
    selected_ = -1;
}

void LocalizationSettings::SelectLocale(int index) {
    if (!initialized_ || index < 0 || index >= static_cast<int>(locales_.size())) {
        Debug::LogWarning("Localization: no locale at index " + std::to_string(index));
        return;
    }
    selected_ = index;
}

}  // namespace engine
