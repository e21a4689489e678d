#include "game/shell/ButtonLanguage.h"

#include "game/shell/StepSelectLanguage.h"

namespace game {

void ButtonLanguage::SelectLanguage() {
    if (controller) controller->SelectLanguage(language);
}

}  // namespace game
