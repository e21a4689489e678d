#pragma once
#include <string>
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

private:
    static inline bool initialized_ = false;
    static inline std::vector<std::string> locales_;
    static inline int selected_ = -1;
};

}  // namespace engine
