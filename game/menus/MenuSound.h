#pragma once

namespace game {

// The two sounds of the menu screens. Every menu button and popup of the game plays them through
// here, so the sound service has one place to hook.
class MenuSound {
public:
    static void Click();
    static void Popup();
};

}  // namespace game
