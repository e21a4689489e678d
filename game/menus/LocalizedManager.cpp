/*
 * Picks a starting language from the system setting when none has been saved, and switches the
 * locale on request. The choice is stored in GlobalData as the enum's integer, and SelectLocale
 * receives that same integer, so renumbering the enum affects both. Init only stores the default;
 * a locale is selected when ChangeLocal runs its coroutine.
 */
#include "game/menus/LocalizedManager.h"

#include "engine/core/Application.h"
#include "engine/data/LocalizationSettings.h"
#include "game/progress/GlobalData.h"

namespace game {

void LocalizedManager::Init() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (!engine::LocalizationSettings::IsInitialized()) engine::LocalizationSettings::Initialize();
    SetDefaultLanguage();
}

const char* LocalizedManager::MenuLanguageOf(Language language) {
    // Null for a language other than these two, so callers must test the result before making a
    // string of it.
    return language == Language::English ? "English" : language == Language::Germany ? "German" : nullptr;
}

LocalizedManager::Language LocalizedManager::LocaleOf(const std::string& menuLanguage) {
    return menuLanguage == "English" ? Language::English : menuLanguage == "German" ? Language::Germany : Language::NONE;
}

void LocalizedManager::SetDefaultLanguage() {
    // A saved choice wins over the system language.
    if (GlobalData::Language() != static_cast<int>(Language::NONE)) return;
    Language language = Language::English;
    switch (engine::Application::systemLanguage) {
        case engine::SystemLanguage::Arabic: language = Language::Iraq; break;
        case engine::SystemLanguage::German: language = Language::Germany; break;
        case engine::SystemLanguage::Vietnamese: language = Language::VietNam; break;
        case engine::SystemLanguage::Hindi: language = Language::India; break;
        default: break;
    }
    GlobalData::SetLanguage(static_cast<int>(language));
}

void LocalizedManager::ChangeLocal(Language language) {
    // A request made while a switch is still running is dropped, not queued.
    if (active) return;
    StartCoroutine(ChangeLanguage(language));
}

engine::Routine LocalizedManager::ChangeLanguage(Language language) {
    active = true;
    co_await engine::WaitUntil([] { return engine::LocalizationSettings::IsInitialized(); });
    engine::LocalizationSettings::SelectLocale(static_cast<int>(language));
    GlobalData::SetLanguage(static_cast<int>(language));
    active = false;
}

}  // namespace game
