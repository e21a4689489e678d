#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The offer of one more try after the ride ended: pay gold, watch an ad (once per ride) or
// decline. It runs for 10 s and then gives way to the game-over screen.
class ContinuePopup : public engine::Component {
public:
    engine::Button* yesBtn = nullptr;
    engine::Button* noBtn = nullptr;
    engine::Button* freeBtn = nullptr;
    engine::Text* continueReasonTxt = nullptr;
    engine::Text* continuePriceTxt = nullptr;
    engine::Image* fillTime = nullptr;
    // How far the box reaches below Yes and No for the free try: without one it ends higher.
    float freeRow = 0;
    float continueTimer = 0;
    float maxContinueTimer = 10;
    bool startCount = false;
    bool isContinueActive = false;

    void Awake() override;
    void FixedUpdate() override { HandleContinue(); }

    void ShowPopup();
    void YesClicked();
    void NoClicked();
    void FreeClicked();
    void HandleContinue();

private:
    void Hide();
    void ToGameOver();
    void FitBox(bool withFree);
    engine::Tween anim_;
    bool shortBox_ = false;
};

}  // namespace game
