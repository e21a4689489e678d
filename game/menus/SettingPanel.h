#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"
#include "game/ride/controls/ControllerStates.h"
#include "game/ride/run/RideTypes.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class MenuScreen;
class ToggleQuality;

// The settings: volume, steering, sensitivity, graphics quality, language, speed unit and the side
// traffic keeps to. The same panel is the pause panel of a ride, where it also offers continue
// (after a countdown), restart and home.
class SettingPanel : public engine::Component {
public:
    static constexpr int kSteeringTypes = 4;
    // The 3D view's render scale: stored as "RenderScale" (read at the next start too) and applied
    // to the running session at once; 0 lets the window choose from its frame times. The UI is
    // always drawn at full size.
    static constexpr const char* kRenderScalePref = "RenderScale";
    static constexpr std::array<float, 4> kRenderScales{0, 1, 0.75f, 0.5f};

    bool isInRide = false;
    MenuScreen* screen = nullptr;
    engine::Slider* sliderVolume = nullptr;
    engine::Slider* sliderSensitivity = nullptr;
    engine::Text* txtVolume = nullptr;
    engine::Text* txtSensitivity = nullptr;
    // One picture per steering type, by its number, each with its mark for the chosen one.
    std::array<engine::Button*, kSteeringTypes> steeringPictures{};
    std::array<engine::GameObject*, kSteeringTypes> steeringMarks{};
    std::vector<ToggleQuality*> qualityToggles;
    // One choice per entry of kRenderScales, in that order.
    std::array<engine::Toggle*, kRenderScales.size()> renderScaleToggles{};
    engine::Toggle* toggleKmh = nullptr;
    engine::Toggle* toggleMph = nullptr;
    engine::Toggle* toggleDriveRight = nullptr;
    engine::Toggle* toggleDriveLeft = nullptr;
    engine::Button* btnLanguage = nullptr;
    engine::Text* txtLanguage = nullptr;
    MenuScreen* languagePanel = nullptr;
    // The language list's buttons, by the order of the language table.
    std::vector<engine::Button*> languageButtons;
    engine::Button* btnClose = nullptr;
    engine::Button* btnContinue = nullptr;
    engine::Button* btnRestart = nullptr;
    engine::Button* btnHome = nullptr;
    // Where the medium-rectangle ad goes while the panel is shown.
    engine::RectTransform* mrecHolder = nullptr;

    // Raised when the panel is shown or hidden (for the ad in `mrecHolder`). The steering choice is
    // stored through ControllerStates, which the ride's on-screen controls follow.
    static inline engine::UIEvent<SettingPanel&, bool> shownChanged;
    // Raised after the player picked another language and the localised labels were refreshed.
    static inline engine::UIEvent<> languageChanged;

    void OnEnable() override;
    void OnDisable() override;

    // Binds the controls (once), corrects and shows the stored settings.
    void Init();
    void SetValue();
    void Open();
    // What Escape does: the language list closes first, then the panel (in a ride: continue).
    void Back();

    void VolumeValueChange(float value);
    void SensitivityValueChanged(float value);
    void SelectSteering(SteeringType type);
    void SelectRenderScale(float scale);
    void Language_OnClick();
    void SelectLanguage(const std::string& name);
    void SelectSpeedUnit(SpeedUnit unit);
    void SelectDriveOnLeft(bool left);
    void CloseClick();
    void HomeBtnClick();
    void OnRestartButtonClicked();
    void OnContinueButtonClicked();
    void HideMainPanel();
    void ChangeScene(bool backToMenu);

    // Stored settings that name nothing the game knows go back to their defaults, stored.
    static void CorrectStoredSettings();

private:
    void ShowSteering();
    void ShowRenderScale();
    // Hides the language list and gives the ad its place again.
    void CloseLanguageList();
    void ShowPercent(engine::Text* label, float value);
    engine::Routine SceneChange(bool backToMenu);
    void Bind();
    bool leaving_ = false;
    bool bound_ = false;
};

}  // namespace game
