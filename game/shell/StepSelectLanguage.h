#pragma once
#include <vector>

#include "game/menus/LocalizedManager.h"
#include "game/shell/BaseStepSplash.h"

namespace game {

class ButtonLanguage;

// Onboarding step: the player picks the language of the onboarding screens.
class StepSelectLanguage : public BaseStepSplash {
public:
    std::vector<ButtonLanguage*> languageButtons;
    engine::CanvasGroup* anim = nullptr;

    void Enter() override;
    void GetCurrentButton() override;
    // The panel stays as it is; the next button completes the step instead.
    void Next() override;
    void SelectLanguage(LocalizedManager::Language language);

protected:
    const SplashBaseConfig& Config() const override { return Splash().selectLanguageConfig; }
};

}  // namespace game
