#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The localisation package: an ordered list of available locales and the selected one. The list
// is authored ("localization/locales.json", an array of locale codes); until Initialize has run,
// nothing can be selected.
class LocalizationSettings {
public:
    static void Initialize();
    static bool IsInitialized() { return initialized_; }
    // Back to the state before Initialize (tests, and a backend that reloads its locales).
    static void Reset();

    static const std::vector<std::string>& AvailableLocales() { return locales_; }
    // -1 until a locale is selected.
    static int SelectedLocaleIndex() { return selected_; }
    // An index outside the list is logged and ignored.
    static void SelectLocale(int index);
    // Changes with every selection, so labels can tell that they must refresh.
    static unsigned SelectionVersion() { return version_; }

    // The text of `key` in a string table ("localization/<table>/<locale code>.json") for the selected
    // locale, else the English one ("en"), else the key itself.
    static std::string GetLocalizedString(const std::string& table, const std::string& key);

private:
    using Table = std::map<std::string, std::string>;
    static const Table& LoadTable(const std::string& table, const std::string& locale);

    static inline bool initialized_ = false;
    static inline std::vector<std::string> locales_;
    static inline int selected_ = -1;
    static inline unsigned version_ = 0;
    static inline std::map<std::pair<std::string, std::string>, Table> tables_;
};

}  // namespace engine
