/*
 * Reads the accept and decline keys and passes a press on to a popup's button as a click.
 */
#include "game/modes/PopupKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"

namespace game {

bool PopupKeys::Submit() {
    return engine::Input::GetKeyDown(engine::KeyCode::Return) ||
           engine::Input::GetButtonDown("Submit");
}

bool PopupKeys::Cancel() {
    return engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
           engine::Input::GetButtonDown("Cancel");
}

bool PopupKeys::Press(engine::Button* button) {
    // Null is tested first because the other tests dereference the button.
    if (!button || !button->gameObject()->activeInHierarchy() || !button->interactable) return false;
    button->onClick.Invoke();
    return true;
}

}  // namespace game
