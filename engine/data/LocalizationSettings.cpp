/*
 * Holds the available locales, the selected index and the string tables read so far, all as static
 * state. A text lookup loads its table on first use and answers from the cached copy afterwards.
 * SelectLocale succeeds only after Initialize has filled the list, while lookups also work before
 * that and then read the "en" table.
 */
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
    tables_.clear();
    // Counts on instead of returning to 0, so a label that remembers an earlier number still sees
    // a change.
    ++version_;
}

void LocalizationSettings::SelectLocale(int index) {
    if (!initialized_ || index < 0 || index >= static_cast<int>(locales_.size())) {
        Debug::LogWarning("Localization: no locale at index " + std::to_string(index));
        return;
    }
    selected_ = index;
    ++version_;
}

const LocalizationSettings::Table& LocalizationSettings::LoadTable(const std::string& table, const std::string& locale) {
    // The empty table is cached before the file is read, so a missing file is logged once and not
    // again until Reset.
    auto [it, fresh] = tables_.try_emplace({table, locale});
    if (!fresh) return it->second;
    const nlohmann::json doc = Assets::LoadJson("localization/" + table + "/" + locale);
    if (doc.is_object()) {
        for (const auto& [key, text] : doc.items())
            if (text.is_string()) it->second[key] = text.get<std::string>();
    } else {
        Debug::LogWarning("Localization: no string table " + table + " for " + locale);
    }
    return it->second;
}

std::string LocalizationSettings::GetLocalizedString(const std::string& table, const std::string& key) {
    const std::string fallback = "en";
    // When nothing is selected both rounds use "en"; the second is only another lookup in the
    // cached table.
    for (const std::string& locale : {selected_ >= 0 ? locales_[selected_] : fallback, fallback}) {
        const Table& t = LoadTable(table, locale);
        if (auto it = t.find(key); it != t.end()) return it->second;
    }
    return key;
}

}  // namespace engine
