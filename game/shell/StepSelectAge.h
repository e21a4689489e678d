#pragma once
#include "game/shell/BaseStepSplash.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

// Onboarding step: a birth-year picker with a policy consent and a countdown that closes the
// step by itself. The chosen year is not stored.
class StepSelectAge : public BaseStepSplash {
public:
    using NextType = AgeNextType;

    engine::Toggle* policyToggle = nullptr;
    engine::Text* ageText = nullptr;
    engine::Text* leftAgeText = nullptr;
    engine::Text* rightAgeText = nullptr;
    engine::Text* loadingText = nullptr;
    int currentAge = 2012;
    float cd = 0;
    bool isClick = false;
    bool autoClose = true;
    bool buttonShowed = false;

    void Enter() override;
    void GetCurrentButton() override;
    void RefreshAds() override;
    void Next() override;
    void ChangeAge(int ageDelta);
    void ToggleOnChange(bool isOn);

protected:
    const SplashBaseConfig& Config() const override { return Age(); }

private:
    const SelectAgeConfig& Age() const { return Splash().selectAgeConfig; }
    engine::Routine Countdown();
    void ShowYears();
    bool ButtonActive() const;
    void HideButton();
    void PopButtonIn();
    // The next button appears after the configured delay, unless it was hidden again meanwhile.
    void PopButtonInLater();
};

}  // namespace game
