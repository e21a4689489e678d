#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// A HUD element that slides and fades in and out. Hidden elements stop taking touches at once
// and are deactivated when their hide animation ends.
class UIMover : public engine::Component {
public:
    engine::CanvasGroup* cvg = nullptr;
    float slide = 60;       // layout units the element travels while hiding
    float duration = 0.25f;

    void Show();
    void Hide();
    bool IsShown() const { return shown_; }

    void Awake() override;

private:
    void Animate(float alpha, float offset);
    engine::Tween rootAnim;
    float restY_ = 0;
    bool shown_ = true;
};

}  // namespace game
