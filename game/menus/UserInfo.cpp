/*
 * Fills the level badge from PlayerStats, and can be called again through Init whenever the level,
 * the experience or the language has changed.
 */
#include "game/menus/UserInfo.h"

#include <algorithm>

#include "engine/data/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguageHelper.h"
#include "game/progress/PlayerStats.h"
#include "game/ride/run/Utility.h"

namespace game {

float UserInfo::ExperienceFill() {
    const int need = Utility::CalculateExpToNextLevel(PlayerStats::level);
    // Both numbers are cast to float so that the share keeps its fraction: 150 of 600 gives 0.25,
    // and 700 of 600 is held at 1. A need of 0 or less gives an empty bar instead of a division by
    // zero.
    return need > 0 ? std::clamp(static_cast<float>(PlayerStats::experience) / static_cast<float>(need), 0.0f, 1.0f) : 0;
}

void UserInfo::Init() {
    ChangeInfo();
    if (imgExp) imgExp->SetFillAmount(ExperienceFill());
    if (txtExp)
        txtExp->text = engine::Format("{0:#,###0} / {1:#,###0} {2}", PlayerStats::experience,
                                      Utility::CalculateExpToNextLevel(PlayerStats::level),
                                      LanguageHelper::GetTextFromKey("Xp"));
}

void UserInfo::ChangeInfo() {
    if (txtLevel) txtLevel->text = LanguageHelper::GetTextFromKey("Level") + " " + std::to_string(PlayerStats::level);
}

}  // namespace game
