/*
 * Offers a player whose ride has ended another try against a countdown. ShowPopup sets the reason,
 * the price, the timer, the box and the focus; HandleContinue then counts down until a button or
 * the end of the time settles the offer. Gems or a watched video lead on to ContinueGame, refusal
 * or a timeout to the game over panel. The countdown runs only while isContinueActive and
 * startCount are both set, and each way out clears them.
 */
#include "game/modes/ContinuePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/ads/CallAdsManager.h"
#include "game/analytics/GameTracking.h"
#include "game/menus/LanguageHelper.h"
#include "game/modes/UIController.h"
#include "game/progress/PlayerDataPref.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/run/ConstValue.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Utility.h"

namespace game {

void ContinuePopup::Awake() {
    if (yesBtn) yesBtn->onClick.AddListener([this] { YesClicked(); });
    if (noBtn) noBtn->onClick.AddListener([this] { NoClicked(); });
    if (freeBtn) freeBtn->onClick.AddListener([this] { FreeClicked(); });
}

void ContinuePopup::ShowPopup() {
    AudioManager::Instance()->StopAll(true, false);  // the effects; the end-of-ride music plays on
    GameMode mode = GameStateManager::gameMode;
    // Career and TimeTrial always give time as the reason; Endless does so only once
    // endlessNonThrottleTime has reached 180, and otherwise reads as a crash.
    bool timeUp = mode == GameMode::Career || mode == GameMode::TimeTrial ||
                  (mode == GameMode::Endless && GameManager::Instance()->endlessNonThrottleTime >= 180);
    if (continueReasonTxt) continueReasonTxt->text = timeUp ? LanguageHelper::GetTimeIsUpText() : LanguageHelper::GetCrashedText();
    int price = Utility::GetContinuePrice();
    if (continuePriceTxt) {
        continuePriceTxt->text = std::to_string(price);
        // A total equal to the price is enough, as in YesClicked: at a price of 5, 5 gems give
        // white and 4 give red.
        continuePriceTxt->color = PlayerDataPref::totalGem() >= price ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
    }
    continueTimer = maxContinueTimer;
    if (fillTime) fillTime->SetFillAmount(1);
    gameObject()->SetActive(true);
    transform()->SetLocalScale({0, 0, 1});
    // A tween left from an earlier showing would work on the same scale as the new one.
    anim_.Kill();
    anim_ = engine::TransformTweens::Scale(transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    // The free try is a video: without videos this session there is none to offer.
    const bool withFree = freeBtn && GameStateManager::usedLifeCount == 0 && !CallAdsManager::RewardedOff();
    // The button is offered only while usedLifeCount is 0. Its state has to be set before the
    // focus is chosen below, which reads activeSelf.
    if (freeBtn) freeBtn->gameObject()->SetActive(withFree);
    FitBox(withFree);
    startCount = true;
    isContinueActive = true;
    // The offer's seconds tick away audibly: no dead air between the crash and the results.
    AudioManager::Instance()->SetClockTickVolume(1);
    AudioManager::Instance()->PlayClockTick();
    // One press of Enter (or the pad's A) takes the offer: with gold, or by a ready ad when the
    // gold does not cover it (without one the free button would only end the offer).
    const bool byAd = PlayerDataPref::totalGem() < price && CallAdsManager::RewardedIsReady() && freeBtn &&
                      freeBtn->gameObject()->activeSelf();
    // In every other case the focus goes to yesBtn, even when the gems fall short; pressing it
    // then leaves the popup open, since YesClicked returns early.
    engine::Button* answer = byAd ? freeBtn : yesBtn;
    if (auto* scope = GetComponent<engine::FocusScope>()) scope->firstSelected = answer;
    if (auto* ui = engine::UISystem::Current()) ui->focus().Focus(answer);
}

// The bottom edge moves and everything in the box keeps its place on screen.
void ContinuePopup::FitBox(bool withFree) {
    auto* box = GetComponent<engine::RectTransform>();
    // shortBox_ remembers which form the box has now, so the shift is made only on a change;
    // without this test each showing would move the box further.
    if (!box || shortBox_ == !withFree) return;
    // With a freeRow of 100 and no free button, rise is 100: the box loses 100 in height and moves
    // up 50, which for a pivot at mid-height leaves the top edge still and lifts the bottom by
    // 100. The children move down 50 to cancel the box's own move. When the button returns, the
    // same steps run with -100.
    const float rise = withFree ? -freeRow : freeRow;
    box->sizeDelta.y -= rise;
    box->SetAnchoredPosition(box->anchoredPosition() + engine::Vector2{0, rise / 2});
    for (engine::Transform* child : transform()->children())
        if (auto* r = child->gameObject()->GetComponent<engine::RectTransform>())
            r->SetAnchoredPosition(r->anchoredPosition() - engine::Vector2{0, rise / 2});
    shortBox_ = !withFree;
}

void ContinuePopup::HandleContinue() {
    if (!isContinueActive || !startCount) return;
    // Each call takes off one fixed time step, so the method has to be called once per fixed step
    // for the timer to run in seconds.
    continueTimer -= engine::Time::fixedDeltaTime();
    if (fillTime) fillTime->SetFillAmount(continueTimer / maxContinueTimer);
    if (continueTimer <= 0) {
        isContinueActive = false;
        startCount = false;
        UIController::Instance()->ShowGameOverPanel();
        Hide();
    }
}

void ContinuePopup::YesClicked() {
    CallAdsManager::ShowInter("click_continue_btnGroup");
    AudioManager::Instance()->PlayButtonClick();
    int price = Utility::GetContinuePrice();
    // With too few gems the popup stays open and the countdown is left running, so the other
    // answers can still be given.
    if (PlayerDataPref::totalGem() < price) return;
    isContinueActive = false;
    UIController::Instance()->ContinueGame(price);
    Hide();
    startCount = false;
    continueTimer = maxContinueTimer;
    GameTracking::PlayerContinueByGem(ConstValue::GetGameModePos());
}

void ContinuePopup::NoClicked() {
    CallAdsManager::ShowInter("click_continue_btnGroup");
    AudioManager::Instance()->PlayButtonClick();
    ToGameOver();
}

void ContinuePopup::FreeClicked() {
    AudioManager::Instance()->PlayButtonClick();
    if (!CallAdsManager::RewardedIsReady()) {
        ToGameOver();
        return;
    }
    // The countdown is stopped before the video starts; it could otherwise run out meanwhile and
    // bring up the game over panel.
    startCount = false;
    continueTimer = maxContinueTimer;
    isContinueActive = false;
    AudioManager::Instance()->StopClockTick();
    CallAdsManager::ShowRewardVideo("continue_" + std::string(ToString(GameStateManager::gameMode)), [this] {
        // The price is 0 because the video has paid for this try.
        UIController::Instance()->ContinueGame(0);
        Hide();
    });
}

void ContinuePopup::ToGameOver() {
    // A scale of 1 is normal speed, so the game over panel does not open in slowed or halted time.
    engine::Time::SetTimeScale(1);
    isContinueActive = false;
    startCount = false;
    UIController::Instance()->ShowGameOverPanel();
    Hide();
}

void ContinuePopup::Hide() {
    // The ticking is stopped here because every way of closing the popup ends in this method.
    AudioManager::Instance()->StopClockTick();
    // The opening tween is ended as well, so that it does not go on scaling a hidden popup.
    anim_.Kill();
    gameObject()->SetActive(false);
}

}  // namespace game
