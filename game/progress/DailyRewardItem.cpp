/*
 * Fills one calendar slot from its day's record. Load runs on each refresh of the panel, but only
 * the collected and locked marks follow the data each time; isInit keeps the rest as first drawn.
 * The claim frame is separate, because which day is claimable depends on the whole calendar and
 * not on one record.
 */
#include "game/progress/DailyRewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/UiSprites.h"
#include "game/menus/LanguageHelper.h"

namespace game {

namespace {
constexpr int kHighPile = 15000;
}

std::string DailyRewardItem::LoadIconMoto(int id) { return UiSprites::MotoIcon(id); }

std::string DailyRewardItem::LoadIconGold(bool isHigh) { return std::string("Art/") + (isHigh ? "high_gold" : "low_gold"); }

void DailyRewardItem::Load(const DailyRewardItemConfig& data) {
    if (collectedMark) collectedMark->SetActive(data.isCollected);
    if (lockedShade) lockedShade->SetActive(!data.isUnlock);
    // From here on a slot is tied to the first day it was given: a later call with another day's
    // record would change the marks but keep the old number, icon and text.
    if (isInit) return;
    isInit = true;
    if (txtDay) txtDay->text = LanguageHelper::GetDayText(data.index + 1);
    auto setIcon = [&](const std::string& sprite, float scale) {
        if (!icon) return;
        icon->sprite = sprite;
        icon->transform()->SetLocalScale({scale, scale, 1});
    };
    switch (data.rewardType) {
        case RewardType::Gold: {
            // The limit itself counts as high: 15000 shows the high pile at full size, 14999 the
            // low one at 0.65.
            const bool high = data.value >= kHighPile;
            setIcon(LoadIconGold(high), high ? 1.0f : 0.65f);
            if (txtDescription) {
                txtDescription->text = engine::Format("+{0} <sprite=0>", data.value);
                txtDescription->spriteSheet = UiSprites::kCashSheet;
            }
            break;
        }
        case RewardType::Moto:
            setIcon(LoadIconMoto(data.motoId), 0.55f);
            if (txtDescription) txtDescription->text = data.description;
            break;
        case RewardType::Gem:
            if (icon) icon->gameObject()->SetActive(false);
            if (txtDescription) txtDescription->text.clear();
            break;
    }
}

void DailyRewardItem::SetClaimable(bool claimable) {
    if (claimFrame) claimFrame->SetActive(claimable);
}

}  // namespace game
