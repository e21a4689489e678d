/*
 * Connects the settings controls to their stores and, in a ride, to the ways of resuming or
 * leaving it. `Init` has to run before the controls answer: it binds the listeners, corrects what
 * is stored, then fills the controls. From then on the handlers store or apply what the player
 * changes, while `SetValue` carries the current values back into the controls. The language list
 * is a second screen over the panel, and `shownChanged` follows both so the ad can make room.
 * Restart and home set `leaving_`, which shuts out continue, restart and home while the scene
 * changes.
 */
#include "game/menus/SettingPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/data/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/CallAdsManager.h"
#include "game/analytics/GameTracking.h"
#include "game/menus/DictionaryText.h"
#include "game/menus/Languages.h"
#include "game/menus/LocalizedManager.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ToggleQuality.h"
#include "game/modes/UIController.h"
#include "game/progress/GlobalData.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/SaveManager.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/run/ConstValue.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"
#include "game/shell/LoadingScene.h"

namespace game {

void SettingPanel::Bind() {
    // Without this guard a second `Init` would add every listener again, and one click would act
    // twice.
    if (bound_) return;
    bound_ = true;
    if (sliderVolume) sliderVolume->onValueChanged.AddListener([this](float v) { VolumeValueChange(v); });
    if (sliderSensitivity) sliderSensitivity->onValueChanged.AddListener([this](float v) { SensitivityValueChanged(v); });
    for (int i = 0; i < kSteeringTypes; ++i)
        MenuButton::OnClick(steeringPictures[static_cast<size_t>(i)], [this, i] { SelectSteering(static_cast<SteeringType>(i)); });
    // A toggle reports being switched off as well as on. Only the "on" report acts, so moving from
    // one choice to another stores once.
    auto onSwitch = [](engine::Toggle* t, std::function<void()> action) {
        if (t) t->onValueChanged.AddListener([action = std::move(action)](bool on) {
            if (on) action();
        });
    };
    for (size_t i = 0; i < kRenderScales.size(); ++i)
        onSwitch(renderScaleToggles[i], [this, i] { SelectRenderScale(kRenderScales[i]); });
    onSwitch(toggleKmh, [this] { SelectSpeedUnit(SpeedUnit::Kmh); });
    onSwitch(toggleMph, [this] { SelectSpeedUnit(SpeedUnit::Mph); });
    onSwitch(toggleDriveRight, [this] { SelectDriveOnLeft(false); });
    onSwitch(toggleDriveLeft, [this] { SelectDriveOnLeft(true); });
    MenuButton::OnClick(btnLanguage, [this] { Language_OnClick(); });
    // Stops at the shorter of the two lists, so a button without a language, or a language without
    // a button, is left unbound.
    for (size_t i = 0; i < languageButtons.size() && i < Languages::All().size(); ++i)
        MenuButton::OnClick(languageButtons[i], [this, i] { SelectLanguage(Languages::All()[i].name); });
    MenuButton::OnClick(btnClose, [this] { CloseClick(); });
    MenuButton::OnClick(btnContinue, [this] { OnContinueButtonClicked(); });
    MenuButton::OnClick(btnRestart, [this] { OnRestartButtonClicked(); });
    MenuButton::OnClick(btnHome, [this] { HomeBtnClick(); });
    if (screen) screen->onBack = [this] { Back(); };
    if (languagePanel) languagePanel->onBack = [this] { CloseLanguageList(); };
}

void SettingPanel::OnEnable() {
    // Values may have changed while the panel was hidden, so the controls are filled before
    // listeners hear that it is shown.
    SetValue();
    shownChanged.Invoke(*this, true);
}
void SettingPanel::OnDisable() { shownChanged.Invoke(*this, false); }

void SettingPanel::Init() {
    Bind();
    // Correction comes before the controls are filled, so an impossible stored value is replaced
    // before it is shown.
    CorrectStoredSettings();
    SetValue();
}

void SettingPanel::CorrectStoredSettings() {
    const int steering = PlayerDataPref::SteeringType();
    if (steering < 0 || steering >= kSteeringTypes) PlayerDataPref::SetSteeringType(static_cast<int>(SteeringType::Buttons));
    const int quality = PlayerDataPref::GameGraphicSetting();
    // The range check relies on High having the smallest number of the enum and Low the largest.
    if (quality < static_cast<int>(GraphicsQuality::High) || quality > static_cast<int>(GraphicsQuality::Low))
        PlayerDataPref::SetGameGraphicSetting(static_cast<int>(GraphicsQuality::High));
    const float sensitivity = PlayerDataPref::Sensitivity();
    // Written as a negated range so that NaN, which fails both comparisons, also goes back to 0.5.
    if (!(sensitivity >= 0 && sensitivity <= 1)) PlayerDataPref::SetSensitivity(0.5f);
}

void SettingPanel::SetValue() {
    // Controls are set without notifying. Otherwise merely showing the panel would run the
    // handlers, with their click sounds, ads and saves.
    if (sliderVolume) sliderVolume->SetValueWithoutNotify(PlayerDataPref::MusicVolume());
    if (sliderSensitivity) sliderSensitivity->SetValueWithoutNotify(ControllerStates::sensitivity());
    ShowPercent(txtVolume, PlayerDataPref::MusicVolume());
    ShowPercent(txtSensitivity, ControllerStates::sensitivity());
    ShowSteering();
    for (ToggleQuality* q : qualityToggles) q->ShowStored();
    ShowRenderScale();
    const bool mph = Globals::speedUnit == SpeedUnit::Mph;
    if (toggleKmh) toggleKmh->SetIsOnWithoutNotify(!mph);
    if (toggleMph) toggleMph->SetIsOnWithoutNotify(mph);
    if (toggleDriveRight) toggleDriveRight->SetIsOnWithoutNotify(!Globals::driveOnLeft);
    if (toggleDriveLeft) toggleDriveLeft->SetIsOnWithoutNotify(Globals::driveOnLeft);
    if (txtLanguage) txtLanguage->text = Languages::NativeName(engine::Localization::Language());
}

void SettingPanel::ShowPercent(engine::Text* label, float value) {
    // Rounds to the nearest percent: 0.756 gives 75.6 and shows "76%", where a plain cast would
    // show 75.
    if (label) label->text = std::to_string(static_cast<int>(std::lround(value * 100))) + "%";
}

void SettingPanel::ShowSteering() {
    const int chosen = static_cast<int>(ControllerStates::steeringType());
    for (int i = 0; i < kSteeringTypes; ++i)
        if (engine::GameObject* mark = steeringMarks[static_cast<size_t>(i)]) mark->SetActive(i == chosen);
}

// The running scale may come from elsewhere (the environment): the nearest choice is marked.
void SettingPanel::ShowRenderScale() {
    const float running = engine::RenderSettings::renderScale;
    size_t nearest = 0;
    // A running scale of 0.8 is 0.2 from 1 and 0.05 from 0.75, so 0.75 is marked. On a tie such as
    // 0.875 the earlier entry, 1, stays. A scale of 0 or below skips the search and marks the
    // first entry.
    for (size_t i = 1; i < kRenderScales.size(); ++i)
        if (running > 0 && std::fabs(kRenderScales[i] - running) < std::fabs(kRenderScales[nearest] - running)) nearest = i;
    for (size_t i = 0; i < kRenderScales.size(); ++i)
        if (engine::Toggle* t = renderScaleToggles[i]) t->SetIsOnWithoutNotify(i == nearest);
}

void SettingPanel::Open() {
    // The list is put away at once, so the settings do not open with a language list left from the
    // last time.
    if (languagePanel) languagePanel->SetShownNow(false);
    if (screen) screen->Show();
}

void SettingPanel::Back() {
    // A list that is already fading out no longer counts as shown, so a second press during the
    // fade goes on to the panel itself.
    if (languagePanel && languagePanel->IsShown()) {
        CloseLanguageList();
        return;
    }
    if (isInRide)
        OnContinueButtonClicked();
    else
        CloseClick();
}

void SettingPanel::VolumeValueChange(float value) {
    // One slider drives both music and effects, which is why reading the music volume alone is
    // enough to place it again.
    AudioManager::Instance()->SetMusicVolume(value);
    AudioManager::Instance()->SetSfxVolume(value);
    ShowPercent(txtVolume, value);
}

void SettingPanel::SensitivityValueChanged(float value) {
    ControllerStates::SetSensitivity(value);
    ShowPercent(txtSensitivity, value);
}

void SettingPanel::SelectSteering(SteeringType type) {
    MenuSound::Click();
    CallAdsManager::ShowInter("click_setting_param");
    ControllerStates::SetSteeringType(type);
    ShowSteering();
}

void SettingPanel::SelectRenderScale(float scale) {
    MenuSound::Click();
    CallAdsManager::ShowInter("click_setting_param");
    // Stored for later starts and applied to the running session separately; leaving out either
    // line would lose one of the two.
    engine::PlayerPrefs::SetFloat(kRenderScalePref, scale);
    engine::RenderSettings::renderScale = scale;
}

void SettingPanel::Language_OnClick() {
    MenuSound::Click();
    if (!languagePanel) return;
    const std::vector<Languages::Entry>& all = Languages::All();
    // Opens the list with the focus on the language in use. When no entry matches, the previous
    // first selection stays.
    for (size_t i = 0; i < all.size() && i < languageButtons.size(); ++i)
        if (all[i].name == engine::Localization::Language() && languagePanel->scope)
            languagePanel->scope->firstSelected = languageButtons[i];
    // The ad is drawn above every screen: over the list it would hide some languages.
    shownChanged.Invoke(*this, false);
    languagePanel->Show();
}

void SettingPanel::CloseLanguageList() {
    // Repeated calls end here once the list is closing, so `shownChanged` is not raised twice for
    // one close.
    if (!languagePanel || !languagePanel->IsShown()) return;
    languagePanel->Hide();
    // The ad gets its place back only if the panel itself is still showing.
    if (gameObject()->activeInHierarchy()) shownChanged.Invoke(*this, true);
}

void SettingPanel::SelectLanguage(const std::string& name) {
    MenuSound::Click();
    if (Languages::IsKnown(name)) {
        // The save call takes no name, so the language has to be set before it. The labels are
        // refreshed before `languageChanged`, so its listeners already find them in the new
        // language.
        engine::Localization::SetLanguage(name);
        SaveManager::SaveLanguage();
        // The next launch's first screens speak it too, where they have it.
        const LocalizedManager::Language locale = LocalizedManager::LocaleOf(name);
        // A language without a matching locale leaves the stored locale as it was.
        if (locale != LocalizedManager::Language::NONE) GlobalData::SetLanguage(static_cast<int>(locale));
        DictionaryText::RefreshAll();
        languageChanged.Invoke();
    }
    // An unknown name also ends here: nothing is stored, the label shows the language in use and
    // the list closes.
    SetValue();
    CloseLanguageList();
}

void SettingPanel::SelectSpeedUnit(SpeedUnit unit) {
    MenuSound::Click();
    CallAdsManager::ShowInter("click_setting_param");
    Globals::speedUnit = unit;
    SaveManager::SaveSettings();
}

void SettingPanel::SelectDriveOnLeft(bool left) {
    MenuSound::Click();
    CallAdsManager::ShowInter("click_setting_param");
    Globals::driveOnLeft = left;
    SaveManager::SaveSettings();
}

void SettingPanel::CloseClick() {
    CallAdsManager::ShowInter("click_setting_param");
    MenuSound::Popup();
    if (screen) screen->Hide();
}

void SettingPanel::OnContinueButtonClicked() {
    if (leaving_) return;
    CallAdsManager::ShowInter("click_setting_param");
    MenuSound::Click();
    HideMainPanel();
}

void SettingPanel::HideMainPanel() {
    // Hidden at once, without the fade or the button lock, so the panel is gone before the
    // countdown starts.
    if (screen) screen->SetShownNow(false);
    UIController* hud = UIController::Instance();
    if (hud->mainPanel) hud->mainPanel->SetActive(false);
    hud->StartCountAndRun();
}

void SettingPanel::OnRestartButtonClicked() {
    if (leaving_) return;
    CallAdsManager::ShowInter("click_setting_param");
    GameTracking::PlayerRestartInGame(ConstValue::GetGameModePos());
    MenuSound::Click();
    ChangeScene(false);
}

void SettingPanel::HomeBtnClick() {
    if (leaving_) return;
    CallAdsManager::ShowInter("click_setting_param");
    // Everything is silenced before the click is played; the other way round the click would be
    // cut off too.
    AudioManager::Instance()->StopAll();
    MenuSound::Click();
    ChangeScene(true);
}

void SettingPanel::ChangeScene(bool backToMenu) {
    // Set before the routine starts, so a second press during its wait cannot start another scene
    // change or resume the ride. It is not cleared afterwards.
    leaving_ = true;
    StartCoroutine(SceneChange(backToMenu));
}

engine::Routine SettingPanel::SceneChange(bool backToMenu) {
    // The time scale goes back to 1 before the wait and the load, so neither runs under the scale
    // a paused ride left behind.
    engine::Time::SetTimeScale(1);
    co_await engine::WaitForSeconds(0.1f);
    if (backToMenu)
        LoadingScene::Instance()->LoadMenu();
    else
        LoadingScene::Instance()->LoadScene(Utility::SelectScene());
    // The panel stays up through the wait and is hidden only once the load has been requested.
    if (screen) screen->SetShownNow(false);
}

}  // namespace game
