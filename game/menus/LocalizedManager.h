#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "game/common/SingletonComponent.h"

namespace game {

// Chooses and stores the onboarding screens' locale. Its number is the index into the
// localisation package's locale list, so the authored list keeps this order.
class LocalizedManager : public SingletonComponent<LocalizedManager> {
public:
    enum class Language { NONE = -1, Iraq = 0, English = 1, Philip = 2, Germany = 3, India = 4, VietNam = 5 };

    // A change is in progress.
    bool active = false;

    // The menus' dictionary of a locale and the locale of a dictionary, where the other side has
    // one (null, NONE where not): a choice on either side carries to the other.
    static const char* MenuLanguageOf(Language language);
    static Language LocaleOf(const std::string& menuLanguage);

    // On the first launch only: the device's language picks the locale, stored at once.
    static void SetDefaultLanguage();
    // Ignored while a change is in progress.
    void ChangeLocal(Language language);
    engine::Routine ChangeLanguage(Language language);

protected:
    void Init() override;
};

}  // namespace game
