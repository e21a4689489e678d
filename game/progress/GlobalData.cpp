/*
 * Passes two settings straight to PlayerPrefHelper, keeping no copy here; an absent entry reads as
 * -1 for the language and false for Reviewed.
 */
#include "game/progress/GlobalData.h"

#include "game/progress/PlayerPrefHelper.h"

namespace game {

int GlobalData::Language() { return PlayerPrefHelper::GetInt("Language", -1); }

void GlobalData::SetLanguage(int value) { PlayerPrefHelper::SetInt("Language", value); }

bool GlobalData::Reviewed() { return PlayerPrefHelper::GetBool("Reviewed", false); }

void GlobalData::SetReviewed(bool value) { PlayerPrefHelper::SetBool("Reviewed", value); }

}  // namespace game
