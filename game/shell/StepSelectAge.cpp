/*
 * Runs the age step around one shared timer, cd. Enter starts Countdown, which lowers cd each
 * frame and completes the step when it reaches zero. Changing the age or the policy toggle sets cd
 * back to its full time, while Next sets it to zero, so both ways out pass through Countdown. The
 * same inputs decide when the next button, hidden at first, comes up.
 */
#include "game/shell/StepSelectAge.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/analytics/SplashTracking.h"
#include "game/common/DelayCallMaster.h"
#include "game/menus/CommonHelper.h"
#include "game/shell/AudioController.h"

namespace game {

void StepSelectAge::Enter() {
    BaseStepSplash::Enter();
    ShowYears();
    SplashTracking::PolicyShow();
    StartCoroutine(Countdown());
}

void StepSelectAge::GetCurrentButton() {
    BaseStepSplash::GetCurrentButton();
    if (!currentButton) return;
    const SelectAgeConfig& c = Age();
    currentButton->CustomButtonColor(c.buttonColor);
    currentButton->CustomTxt(c.textValue);
    currentButton->CustomTxtColor(c.textColor);
    // Stays hidden until ToggleOnChange or ChangeAge brings it up.
    HideButton();
}

// cd is read afresh each frame, so other methods can lengthen or end the wait. With nextTime 10
// the text starts at 10 and reads 9 from the next frame on.
engine::Routine StepSelectAge::Countdown() {
    cd = static_cast<float>(Age().nextTime);
    while (cd > 0) {
        if (loadingText)
            loadingText->text = engine::Format(StepText("AutoClose", "AUTO CLOSE LATER {0}S"), static_cast<int>(std::floor(cd)));
        cd -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (loadingText) loadingText->text.clear();
    SplashTracking::PolicyEnd(autoClose);
    Complete();
}

// Does not complete the step itself: Countdown sees the zero when it next resumes, and reports
// that the player, not the timer, closed the step.
void StepSelectAge::Next() {
    cd = 0;
    autoClose = false;
}

void StepSelectAge::ToggleOnChange(bool isOn) {
    AudioController::Ins().PlayClickSound();
    const SelectAgeConfig& c = Age();
    cd = static_cast<float>(c.nextTime);
    if (c.nextType == NextType::ClickPolicy && !isOn) {
        // Also calls off a button still waiting in PopButtonInLater, which checks this flag when
        // its delay ends.
        buttonShowed = false;
        HideButton();
        RefreshAds();
        return;
    }
    // Set before the delay starts, so further clicks during it do not queue a second pop. With
    // AnyClick, switching the toggle off counts as a click too.
    if (!buttonShowed) {
        buttonShowed = true;
        PopButtonInLater();
    }
    RefreshAds();
}

void StepSelectAge::ChangeAge(int ageDelta) {
    AudioController::Ins().PlayClickSound();
    currentAge += ageDelta;
    ShowYears();
    const SelectAgeConfig& c = Age();
    if (c.nextType == NextType::ClickPolicy) {
        // A missing toggle counts as no consent, which keeps the button hidden under ClickPolicy.
        const bool on = policyToggle && policyToggle->isOn();
        if (on && !ButtonActive()) {
            // With consent given, changing the age shows the button at once, without the
            // configured delay.
            PopButtonIn();
            cd = static_cast<float>(c.nextTime);
            RefreshAds();
            return;
        }
        if (!on) HideButton();
    } else if (!buttonShowed) {
        buttonShowed = true;
        PopButtonInLater();
    }
    cd = static_cast<float>(c.nextTime);
    RefreshAds();
}

// Lets the first call through and ignores later ones, since nothing in this class clears isClick;
// further clicks leave the ads alone.
void StepSelectAge::RefreshAds() {
    if (isClick) return;
    isClick = true;
    BaseStepSplash::RefreshAds();
}

void StepSelectAge::ShowYears() {
    if (ageText) ageText->text = std::to_string(currentAge);
    if (leftAgeText) leftAgeText->text = std::to_string(currentAge - 1);
    if (rightAgeText) rightAgeText->text = std::to_string(currentAge + 1);
}

bool StepSelectAge::ButtonActive() const { return currentButton && currentButton->gameObject()->activeSelf(); }

void StepSelectAge::HideButton() {
    if (currentButton) currentButton->gameObject()->SetActive(false);
}

void StepSelectAge::PopButtonIn() {
    if (currentButton) CommonHelper::ShowButtonTween(currentButton, 0.12f);
}

void StepSelectAge::PopButtonInLater() {
    StartCoroutine(DelayCallMaster::WaitAndDoIE(static_cast<float>(Age().delayShowButtonTime), [this] {
        if (buttonShowed) PopButtonIn();
    }, true));
}

}  // namespace game
