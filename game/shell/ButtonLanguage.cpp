#include "game/shell/ButtonLanguage.h"

#include "engine/data/Localization.h"
#include "game/progress/SaveManager.h"
#include "game/shell/StepSelectLanguage.h"

namespace game {

void ButtonLanguage::SelectLanguage() {
    if (controller) controller->SelectLanguage(language);
    // A tap chooses the menus' language too, where they have it; with none (Arabic, Filipino,
    // Hindi, Vietnamese) they keep the one they had.
    const char* menus = LocalizedManager::MenuLanguageOf(language);
    if (!menus) return;
    engine::Localization::SetLanguage(menus);
    SaveManager::SaveLanguage();
}

}  // namespace game
