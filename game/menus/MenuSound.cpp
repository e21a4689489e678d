/*
 * Hands each menu sound straight to the AudioManager singleton, keeping no state.
 */
#include "game/menus/MenuSound.h"

#include "game/ride/bike/AudioManager.h"

namespace game {

void MenuSound::Click() { AudioManager::Instance()->PlayButtonClick(); }

void MenuSound::Popup() { AudioManager::Instance()->PlayAudPopup(); }

}  // namespace game
