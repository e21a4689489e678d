#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/common/SingleComponent.h"
#include "game/ride/run/RideTypes.h"

namespace game {

// The riding scene's HUD and end-of-ride flow. This holds what the run controller and the bike
// call; the countdown, the panels and the end routine build on it. The calls are virtual so a
// scene (or a test) can stand in its own presentation.
class UIController : public SingleComponent<UIController> {
public:
    bool isGameOverAvailable = true;
    int handleGameOverCount = 0;  // a request is pending
    bool isHandlingGameOver = false;
    engine::Color textOrangeColor{1, 0.702f, 0, 1};
    engine::Color textGreenColor{0.3098f, 0.9529f, 0.8275f, 1};
    engine::Color textWheelieColor{1, 0.5882f, 1, 1};
    bool isPanelGameOverActive = false;
    bool gameOver = false;

    void Awake() override { isPanelGameOverActive = false; }

    // Request for the end of the ride: the run controller's end conditions and the crash.
    virtual void HandleGameOver();
    // Hides the controls and HUD for the end of the run and lets go of every on-screen input.
    virtual void RemoveAllUI();
    virtual void ShowCombo(int score);
    // One floating text; with no idle mover in the pool the text is dropped.
    virtual void ActiveTxtMover(UILocation location, engine::Color color, const std::string& text);
};

}  // namespace game
