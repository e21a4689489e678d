#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"
#include "game/common/SingleComponent.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ChoiceModePanel;
class LoadingScene;
class MenuScreen;
class Message;
class RewardPanel;
class SettingPanel;
class UserInfo;

// The root of the menu scene: the header with level and currencies, the title screen and its
// buttons, and the screens it opens (mode choice, settings, popups). Escape (B on a pad) goes back
// from the screen on top; on the title itself it asks whether to quit.
//
// Other screens hang on it: build them under `screensRoot` with a MenuScreen, and give the title
// a button for them with AddTitleButton.
class TitleController : public SingleComponent<TitleController> {
public:
    Message* message = nullptr;
    engine::Button* BtnRace = nullptr;
    RewardPanel* rewardPanel = nullptr;
    UserInfo* userInfo = nullptr;
    SettingPanel* settingPanel = nullptr;
    ChoiceModePanel* choiceModePanel = nullptr;
    engine::GameObject* topBar = nullptr;
    LoadingScene* loading = nullptr;
    // Header elements placed below the room kept for a banner; they move up when there is none.
    std::vector<engine::RectTransform*> headerElements;
    engine::Text* txtCash = nullptr;
    engine::Text* txtGold = nullptr;
    engine::Button* btnSetting = nullptr;
    MenuScreen* titleScreen = nullptr;
    engine::GameObject* titleButtons = nullptr;  // the column of the title's buttons
    engine::GameObject* screensRoot = nullptr;
    bool initDone = false;
    // The set-up of the screens other folders hang on it (the garage): run by Start before
    // initDone, so their lists set themselves up without clicks or interstitials.
    std::function<void()> onSetUp;

    // Raised by UpdateUI, for the screens of other folders that show totals or levels.
    static inline engine::UIEvent<> uiUpdated;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void GoldValue(int cash);
    void GemValue(int gold);
    void UpdateUI();
    void ShowLoading();
    void EndLoading();
    void BtnSettingOnClick();
    void BtnRaceOnClick();
    void ShowPopupEvent() {}

    // A button at the end of the title's column; it plays the click and runs `action` (not while
    // the menu buttons are locked). The caption is the dictionary text of `captionKey`.
    engine::Button* AddTitleButton(const std::string& name, const std::string& captionKey, std::function<void()> action);

    // Room kept clear at the bottom of the screen, where the banner shows: the tallest banner the
    // networks show is 60 of their units, one layout unit each, and a small gap above it.
    static constexpr float kBannerRoom = 62;

private:
    void ApplyBannerLayout();
    engine::Routine GreetNewLevel();
    void LayOutTitleButtons();
    void Quit();
    int languageListener_ = 0;
};

}  // namespace game
