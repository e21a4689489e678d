/*
 * Settles the dictionary language: a stored name the game knows wins, otherwise the device's
 * language is mapped to a dictionary name, set and stored. The localization object holds the
 * current choice and saving reads it from there, so a language must be set before it is saved.
 */
#include <string>

#include "engine/core/Application.h"
#include "engine/data/Localization.h"
#include "game/menus/Languages.h"
#include "game/progress/SaveConstants.h"
#include "game/progress/SaveHelper.h"
#include "game/progress/SaveManager.h"

namespace game {

namespace {

// The dictionary languages; any other device language plays in English.
const char* LanguageNameFor(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    // The name returned is stored and later tested by IsKnown, so one that IsKnown refuses would
    // be worked out again from the device at each start.
    switch (language) {
        case L::Chinese: return "Chinese";
        case L::Danish: return "Danish";
        case L::Dutch: return "Dutch";
        case L::French: return "French";
        case L::German: return "German";
        case L::Hungarian: return "Hungarian";
        case L::Indonesian: return "Indonesian";
        case L::Italian: return "Italian";
        case L::Japanese: return "Japanese";
        case L::Korean: return "Korean";
        case L::Polish: return "Polish";
        case L::Portuguese: return "Portuguese";
        case L::Romanian: return "Romanian";
        case L::Russian: return "Russian";
        case L::Spanish: return "Spanish";
        case L::Swedish: return "Swedish";
        case L::Turkish: return "Turkish";
        default: return "English";
    }
}

}  // namespace

void SaveManager::LoadLanguage() {
    // A stored name that is none of the game's languages counts as never chosen, and is stored over.
    if (SaveHelper::HasKey(SaveConstants::language)) {
        // If the key exists but its copies disagree, "English" comes back and is treated like a
        // stored choice.
        const std::string stored = SaveHelper::LoadString(SaveConstants::language, "English");
        if (Languages::IsKnown(stored)) {
            engine::Localization::SetLanguage(stored);
            return;
        }
    }
    engine::Localization::SetLanguage(LanguageNameFor(engine::Application::systemLanguage));
    SaveLanguage();
}

void SaveManager::SaveLanguage() { SaveHelper::SaveString(SaveConstants::language, engine::Localization::Language()); }

}  // namespace game
