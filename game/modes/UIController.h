#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/common/SingleComponent.h"
#include "game/ride/run/RideTypes.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ContinuePopup;
class GameManager;
class GameOverPanel;
class MissionPanel;
class MotoControlButton;
class MotorMover;
class SettingPanel;
class TxtEffectCombo;
class TxtMover;
class UIMoveGroup;

// The riding scene's HUD: the start countdown, the floating texts, the oncoming-lane effect,
// pause, and the end of the ride (revive, continue offer or game-over screen).
class UIController : public SingleComponent<UIController> {
public:
    engine::Text* txtCountTime = nullptr;
    engine::CanvasGroup* timerCvg = nullptr;
    engine::Button* pauseBtn = nullptr;
    engine::GameObject* mainPanel = nullptr;
    MissionPanel* missionPanel = nullptr;
    UIMoveGroup* uiMoveGroup = nullptr;
    GameOverPanel* gameOverPanel = nullptr;
    ContinuePopup* continuePopup = nullptr;
    engine::GameObject* settingPanel = nullptr;
    MotoControlButton* motoControlButton = nullptr;
    std::vector<TxtMover*> txtDeactive;
    std::vector<TxtMover*> txtActive;
    engine::GameObject* finish = nullptr;
    engine::GameObject* failed = nullptr;
    TxtEffectCombo* combo = nullptr;
    TxtEffectCombo* opposingLane = nullptr;
    bool isGameOverAvailable = true;
    int handleGameOverCount = 0;  // a request is pending
    bool isHandlingGameOver = false;
    bool blinkMotorAfterCountdown = false;
    engine::Color textOrangeColor{1, 0.702f, 0, 1};
    engine::Color textGreenColor{0.3098f, 0.9529f, 0.8275f, 1};
    engine::Color textWheelieColor{1, 0.5882f, 1, 1};
    bool isPanelGameOverActive = false;
    bool gameOver = false;
    MotorMover* motorMover = nullptr;
    engine::Image* crashFlash = nullptr;  // full-screen wash shown while a crash locks the buttons
    float crashFlashAlpha = 0.45f;

    void Awake() override { isPanelGameOverActive = false; }
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Request for the end of the ride: the run controller's end conditions and the crash.
    virtual void HandleGameOver();
    // Hides the controls and HUD for the end of the run and lets go of every on-screen input.
    virtual void RemoveAllUI();
    virtual void ShowCombo(int score);
    void ShowOpposingLane();
    void HideOpposingLane();
    // One floating text; with no idle mover in the pool the text is dropped.
    virtual void ActiveTxtMover(UILocation location, engine::Color color, const std::string& text);
    void StartCountAndRun();
    // At a crash: the menu buttons stay locked for one animation duration, under a red flash.
    void StartCrashEffect();
    void ShowContinuePopup();
    void ShowGameOverPanel();
    void OnPauseButtonClicked();
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    // The bike back on the road after a continue bought with `continuePrice` gold (0: by ad).
    void ContinueGame(int continuePrice);

private:
    engine::Routine CountAndRun();
    engine::Routine EndOfRide();
    engine::Routine GameOverSequence();
    engine::Routine CrashFlash();
    void ShowRideHud(bool withElements);
    void HideRideHud();
    GameManager* Run() const;
    SettingPanel* PausePanel() const;
};

}  // namespace game
