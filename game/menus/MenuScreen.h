#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class FocusScope;
}  // namespace engine

namespace game {

// One screen or popup of the menus: it fades and grows in (on real time, so it works in a paused
// ride) with the menu buttons locked for one animation, and fades out before it hides. Escape, or B on a pad, runs `onBack` of the screen on top; without one it just hides.
class MenuScreen : public engine::Component {
public:
    engine::CanvasGroup* group = nullptr;
    engine::FocusScope* scope = nullptr;
    std::function<void()> onBack;
    float duration = 0.3f;  // of the fade in and out
    float hideDelay = 0;    // after the fade out, before the screen goes

    const std::string& screenName() const;
    // Shown and not on its way out.
    bool IsShown() const;
    void Show();
    void Hide();
    // Shown or hidden at once, without the animation or the lock.
    void SetShownNow(bool shown);
    void Back();

    // The top-most shown screen of the loaded scenes (drawn last), or null.
    static MenuScreen* Top();

private:
    void SetLive(bool live);
    engine::Tween anim_;
};

}  // namespace game
