/*
 * Opens the language step of the onboarding with the saved language already applied and its button
 * marked, while the panel fades in and shrinks to its normal size. SelectLanguage is the shared
 * path: Enter runs it with the saved value, and another call switches the language and moves the
 * mark.
 */
#include "game/shell/StepSelectLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/progress/GlobalData.h"
#include "game/shell/AudioController.h"
#include "game/shell/ButtonLanguage.h"
#include "game/shell/GameSplash.h"

namespace game {

void StepSelectLanguage::Enter() {
    BaseStepSplash::Enter();
    LocalizedManager::Instance();  // sets the device's language when none was ever chosen
    // Read only after the manager exists, because creating it may store the device's language
    // first.
    SelectLanguage(static_cast<LocalizedManager::Language>(GlobalData::Language()));
    if (currentButton) currentButton->gameObject()->SetActive(true);
    if (!anim) return;
    engine::CanvasGroup* group = anim;
    engine::Transform* t = anim->transform();
    // The start values are set at once, so the panel is not drawn opaque before the fade begins.
    t->SetLocalScale({1.05f, 1.05f, 1});
    group->alpha = 0;
    engine::Tweens::To(1.05f, 1.0f, 0.3f, [t](float s) { t->SetLocalScale({s, s, 1}); }).SetTarget(t).SetUpdate(true);
    engine::Tweens::To(0.0f, 1.0f, 0.3f, [group](float a) { group->alpha = a; }).SetTarget(group).SetUpdate(true);
}

void StepSelectLanguage::GetCurrentButton() {
    // A button that is already set is kept; the base lookup runs only while there is none.
    if (!currentButton) BaseStepSplash::GetCurrentButton();
}

void StepSelectLanguage::Next() { GameSplash::Instance()->NextStep(); }

void StepSelectLanguage::SelectLanguage(LocalizedManager::Language language) {
    AudioController::Ins().PlayClickSound();
    LocalizedManager::Instance()->ChangeLocal(language);
    for (ButtonLanguage* b : languageButtons)
        if (b && b->selected) b->selected->SetActive(b->language == language);
}

}  // namespace game
