#pragma once
#include <functional>

namespace engine {
class Button;
}

namespace game {

// How every menu button answers: nothing while the menu buttons are locked by an animation,
// otherwise the action. The action plays its own sounds.
class MenuButton {
public:
    static void OnClick(engine::Button* button, std::function<void()> action);
};

}  // namespace game
