/*
 * Wraps an action in a click listener that asks for the shared lock at each click, not when it is
 * bound.
 */
#include "game/menus/MenuButton.h"

#include "engine/ui/Button.h"
#include "game/menus/MenuGlobals.h"

namespace game {

void MenuButton::OnClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.AddListener([action = std::move(action)] {
        if (MenuGlobals::IsButtonsReady()) action();
    });
}

}  // namespace game
