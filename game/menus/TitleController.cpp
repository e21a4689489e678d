/*
 * Runs the menu scene: Awake wires the buttons and listens for language changes, Start sets up the
 * screens and fills the header, and Update turns Escape or the cancel button into a step back.
 * UpdateUI is the common refresh for totals, level and mission texts, and ends by raising
 * uiUpdated so that other screens can follow. Start sets initDone only once that first refresh is
 * done.
 */
#include "game/menus/TitleController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/CallAdsManager.h"
#include "game/analytics/SplashTracking.h"
#include "game/menus/DictionaryText.h"
#include "game/menus/LanguageHelper.h"
#include "game/menus/Master.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuGlobals.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/MenuSound.h"
#include "game/menus/Message.h"
#include "game/menus/SettingPanel.h"
#include "game/menus/UserInfo.h"
#include "game/modes/ChoiceModePanel.h"
#include "game/modes/RewardPanel.h"
#include "game/progress/PlayerDataPref.h"
#include "game/scenes/UiFactory.h"
#include "game/shell/LoadingScene.h"

namespace game {

namespace {
constexpr float kTitleButtonHeight = 84;
constexpr float kTitleButtonGap = 18;
}  // namespace

void TitleController::Awake() {
    SplashTracking::HomeShow();
    ApplyBannerLayout();
    MenuButton::OnClick(btnSetting, [this] { BtnSettingOnClick(); });
    MenuButton::OnClick(BtnRace, [this] { BtnRaceOnClick(); });
    if (titleScreen) titleScreen->onBack = [this] { Quit(); };
    languageListener_ = SettingPanel::languageChanged.AddListener([this] { UpdateUI(); });
}

// The event belongs to the class SettingPanel and outlives this object; a listener left behind
// would call UpdateUI on a destroyed controller.
void TitleController::OnDestroy() { SettingPanel::languageChanged.RemoveListener(languageListener_); }

// Without banners the header takes back the room kept for one.
void TitleController::ApplyBannerLayout() {
    if (CallAdsManager::IsBannerEnabled()) return;
    for (engine::RectTransform* rt : headerElements)
        if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, 0});
}

void TitleController::Start() {
    // The order matters: onSetUp runs while initDone is still false and before UpdateUI, so a
    // listener it adds to uiUpdated also gets the first refresh.
    initDone = false;
    if (settingPanel) settingPanel->Init();
    if (choiceModePanel) choiceModePanel->Init();
    if (onSetUp) onSetUp();
    UpdateUI();
    initDone = true;
    StartCoroutine(GreetNewLevel());
}

// A level reached in the ride is announced once the loading picture has gone.
engine::Routine TitleController::GreetNewLevel() {
    // Without a loading object cover is null, the wait condition is false at once, and the
    // level-up is shown after a single frame.
    engine::GameObject* cover = loading ? loading->content : nullptr;
    co_await engine::NextFrame();
    co_await engine::WaitWhile([cover] { return cover && cover->activeInHierarchy(); });
    if (rewardPanel) rewardPanel->ShowPendingLevelUp();
}

void TitleController::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) && !engine::Input::GetButtonDown(engine::FocusNavigator::kCancel))
        return;
    // A press made while the buttons are locked is dropped, not queued, since the keys are polled
    // afresh in each frame.
    if (!MenuGlobals::IsButtonsReady()) return;
    if (MenuScreen* top = MenuScreen::Top())
        top->Back();
    else
        Quit();
}

// Shows the cash total in txtCash, whatever the name suggests; GemValue does the same for the gem
// total in txtGold.
void TitleController::GoldValue(int cash) {
    if (txtCash) txtCash->text = Morrel::Master::AbbreviateNumber(cash);
}

void TitleController::GemValue(int gold) {
    if (txtGold) txtGold->text = Morrel::Master::AbbreviateNumber(gold);
}

void TitleController::UpdateUI() {
    GoldValue(PlayerDataPref::totalCash());
    GemValue(PlayerDataPref::totalGem());
    if (userInfo) userInfo->Init();
    // Writes the mission texts again, so that they follow a language change as well.
    if (choiceModePanel) choiceModePanel->Init();
    uiUpdated.Invoke();
}

void TitleController::ShowLoading() {
    if (loading && loading->content) loading->content->SetActive(true);
}

void TitleController::EndLoading() {
    if (loading && loading->content) loading->content->SetActive(false);
}

void TitleController::BtnSettingOnClick() {
    if (!settingPanel) return;
    settingPanel->Open();
    CallAdsManager::ShowInter("click_open_setting");
    MenuSound::Popup();
}

void TitleController::BtnRaceOnClick() {
    if (choiceModePanel) choiceModePanel->Open();
}

void TitleController::Quit() {
    if (message) message->Ask(LanguageHelper::GetMessageQuitText(), [] { engine::Application::Quit(); });
}

engine::Button* TitleController::AddTitleButton(const std::string& name, const std::string& captionKey,
                                                std::function<void()> action) {
    if (!titleButtons) return nullptr;
    engine::Button* b = UiFactory::MenuButton(name, titleButtons, {0, 0}, {360, kTitleButtonHeight},
                                              UiFactory::kNeutral, captionKey);
    MenuButton::OnClick(b, [action = std::move(action)] {
        MenuSound::Click();
        if (action) action();
    });
    // The new button was created at {0, 0}; the whole column is placed again once it is among the
    // children.
    LayOutTitleButtons();
    return b;
}

// The column stays centred on its place, top button first.
void TitleController::LayOutTitleButtons() {
    std::vector<engine::RectTransform*> rows;
    for (engine::Transform* t : titleButtons->transform()->children())
        if (auto* rt = t->gameObject()->GetComponent<engine::RectTransform>()) rows.push_back(rt);
    const float step = kTitleButtonHeight + kTitleButtonGap;
    // One step is 84 + 18 = 102, so three buttons start at 2 * 102 / 2 = 102 and land on 102, 0
    // and -102, while two land on 51 and -51. The count is cast before 1 is taken off because
    // size() is unsigned, and 0 - 1 would wrap round to a huge number.
    float y = (static_cast<float>(rows.size()) - 1) * step / 2;
    for (engine::RectTransform* rt : rows) {
        rt->SetAnchoredPosition({0, y});
        y -= step;
    }
}

}  // namespace game
