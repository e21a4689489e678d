#pragma once

namespace engine {
class Button;
}

namespace game {

// The keys that answer the ride's popups: Enter or the pad's A accepts, Escape or the pad's B
// declines. A press reaches a button the way a click would, and only a button that is shown and
// takes clicks.
class PopupKeys {
public:
    static bool Submit();
    static bool Cancel();
    // Clicks `button` when it is shown and interactable; false when it is not.
    static bool Press(engine::Button* button);
};

}  // namespace game
