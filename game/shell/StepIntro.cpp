/*
 * Runs the intro pages as a loop of countdown, next button and step. Enter shows the first page
 * and GetCurrentButton starts its countdown, which ends by showing the button or, with isAutoNext,
 * by calling NextStep itself. NextStep moves index on, restarts the countdown and calls Complete
 * after the last page. Before the last page it may turn aside once into the full-screen native ad,
 * and HideNativeFull leads back into NextStep.
 */
#include "game/shell/StepIntro.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/LocalizationSettings.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobMediation.h"
#include "game/ads/MRECObject.h"
#include "game/ads/NativeUIManager.h"
#include "game/analytics/SplashTracking.h"
#include "game/shell/AudioController.h"
#include "game/shell/ContentCarousel.h"

namespace game {

// The full-screen ad is requested as soon as the ads are initialised, so it can load while the
// player reads the earlier pages.
engine::Routine StepIntro::InitNA() {
    co_await engine::WaitUntil([] { return AdmobMediation::IsInitComplete.load(); });
    if (Intro().isShowNativeFull && nativeFull) nativeFull->Request("TutorialFull");
    // The common set-up (its wait is over already): the first native view, then hidden.
    co_await BaseStepSplash::InitNA();
}

void StepIntro::Enter() {
    BaseStepSplash::Enter();
    ShowCarousel(true);
    // Tracking counts pages from 1, index from 0.
    SplashTracking::OnboardingShow(1);
    index = 0;
    SetTip();
}

// The early return keeps a repeated call from restarting the first page's countdown once a button
// is set.
void StepIntro::GetCurrentButton() {
    if (currentButton) return;
    BaseStepSplash::GetCurrentButton();
    const IntroConfig& c = Intro();
    for (DelayButtonTxt& d : delayButtonTxts)
        if (d.pos == c.buttonPos) {
            // Points into delayButtonTxts, so that vector must not grow or shrink while this is in
            // use.
            currentDelayButtonTxt = &d;
            break;
        }
    if (currentButton) {
        currentButton->CustomButtonColor(c.buttonColor);
        currentButton->CustomTxt(c.textValue);
        currentButton->CustomTxtColor(c.textColor);
    }
    StartDelayShowButton(c.delayShowButtonTime);
}

// Stops the running countdown first; two at once would both write the label, and the older one
// would reveal the button too early.
void StepIntro::StartDelayShowButton(int time) {
    if (showButtonRoutine) StopCoroutine(showButtonRoutine);
    showButtonRoutine = StartCoroutine(DelayShowButton(time));
}

// With time 3 the label reads 3, 2, 1, one second each, and then the button appears. Zero or less
// skips the wait.
engine::Routine StepIntro::DelayShowButton(int time) {
    if (currentButton) currentButton->gameObject()->SetActive(false);
    engine::Text* label = currentDelayButtonTxt ? currentDelayButtonTxt->tmp : nullptr;
    if (label) label->gameObject()->SetActive(true);
    for (int i = time; i > 0; --i) {
        if (label) label->text = engine::Format(StepText("NextIn", "Next in {0}s..."), i);
        co_await engine::WaitForSeconds(1);
    }
    if (label) label->gameObject()->SetActive(false);
    // Cleared before NextStep, which stops whatever routine this handle names and would otherwise
    // stop the very one that is calling it.
    showButtonRoutine = {};
    if (Intro().isAutoNext) NextStep();
    else if (currentButton) {
        currentButton->gameObject()->SetActive(true);
        TakeShownFocus(currentButton->gameObject());
    }
}

// The carousel moves on even when NextStep has opened the ad and hidden it. HideNativeFull
// therefore calls just NextStep, and the page is not turned twice.
void StepIntro::NextOnClick() {
    AudioController::Ins().PlayClickSound();
    NextStep();
    if (contentCarousel) contentCarousel->MoveToNextPage();
}

void StepIntro::NextStep() {
    const IntroConfig& c = Intro();
    // True when the next page is the last: with tutorialCount 3 it holds at index 1, as 1 + 2 = 3.
    // A single-page intro never gets here with a match.
    if (!isShowNativeFull && c.tutorialCount == index + 2 && c.isShowNativeFull) {
        // Set before the call, because ShowNativeFull calls NextStep again when the ad is not
        // ready; without the flag the two would call each other without end.
        isShowNativeFull = true;
        ShowNativeFull();
        SplashTracking::ShowNativeFull();
        return;
    }
    ShowCarousel(true);
    ++index;
    // After the increment index equals the 1-based number of the page just left: going from the
    // first page to the second reports next 1, then show 2.
    SplashTracking::OnboardingNext(index);
    if (showButtonRoutine) StopCoroutine(showButtonRoutine);
    showButtonRoutine = {};
    if (index >= c.tutorialCount) {
        Complete();
        return;
    }
    SetTip();
    SplashTracking::OnboardingShow(index + 1);
    RefreshAds();
    StartDelayShowButton(c.nextTime);
}

// With more pages than tips, the extra pages keep the last tip shown.
void StepIntro::SetTip() {
    if (!tipText || index < 0 || index >= static_cast<int>(tips.size())) return;
    tipText->text = tipTable.empty() ? tips[index] : engine::LocalizationSettings::GetLocalizedString(tipTable, tips[index]);
}

void StepIntro::ShowCarousel(bool show) {
    if (contentCarousel) contentCarousel->gameObject()->SetActive(show);
}

void StepIntro::ShowNativeFull() {
    if (!nativeFull || !nativeFull->IsReady()) {
        NextStep();
        return;
    }
    FinishCurrentNative();
    nativeFull->Show();
    StartCoroutine(CloseCountdown());
    // What is hidden from here on includes the carousel, label and button; NextStep brings the
    // carousel back, and its new countdown the other two.
    ShowCarousel(false);
    if (currentButton) currentButton->gameObject()->SetActive(false);
    if (currentDelayButtonTxt && currentDelayButtonTxt->tmp) currentDelayButtonTxt->tmp->gameObject()->SetActive(false);
    if (mrecObject) mrecObject->gameObject()->SetActive(false);
}

// The text is rounded down: with 5 seconds it starts at 5, drops to 4 just after, and reads 0
// through the last second. With a delay of 0 the loop, and so the division by total, is skipped
// and the close button shows at once.
engine::Routine StepIntro::CloseCountdown() {
    const float total = static_cast<float>(Intro().delayShowClose);
    float elapsed = 0;
    if (closeNativeFullButton) closeNativeFullButton->gameObject()->SetActive(false);
    if (closeNativeFullImg) closeNativeFullImg->gameObject()->SetActive(total > 0);
    if (closeNativeFullTimeTxt) closeNativeFullTimeTxt->gameObject()->SetActive(total > 0);
    while (elapsed < total) {
        if (closeNativeFullTimeTxt)
            closeNativeFullTimeTxt->text = std::to_string(static_cast<int>(std::floor(std::max(total - elapsed, 0.0f))));
        if (closeNativeFullImg) closeNativeFullImg->SetFillAmount(elapsed / total);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (closeNativeFullTimeTxt) closeNativeFullTimeTxt->gameObject()->SetActive(false);
    if (closeNativeFullImg) closeNativeFullImg->gameObject()->SetActive(false);
    if (closeNativeFullButton) closeNativeFullButton->gameObject()->SetActive(true);
    // A player on the keys or a pad gets the way out at once, not the ad's own button.
    if (closeNativeFullButton) TakeShownFocus(closeNativeFullButton->gameObject());
}

// isShowNativeFull is already set by now, so this NextStep goes on to the last page instead of
// back to the ad.
void StepIntro::HideNativeFull() {
    if (closeNativeFullButton) closeNativeFullButton->gameObject()->SetActive(false);
    if (nativeFull) nativeFull->FinishNative(true, {});
    NextStep();
}

}  // namespace game
