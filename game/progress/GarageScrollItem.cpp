/*
 * Shows a bike's state in its garage slot and passes a highlight on to UpgradeController. Init
 * binds the slot to a bike and draws its resting look; after that the toggle's callbacks, attached
 * in Awake, switch between the highlighted and resting looks. Without a bike the callbacks do
 * nothing. The bike record is only pointed to, so it must outlive the slot's use of it.
 */
#include "game/progress/GarageScrollItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/MotorProperties.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/ToggleHelper.h"
#include "game/progress/UpgradeController.h"
#include "game/ride/run/GameStateManager.h"
#include "game/menus/LanguageHelper.h"

namespace game {

namespace {
void SetShown(engine::GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}
void SetIconScale(engine::Image* icon, float s) {
    if (icon) icon->transform()->SetLocalScale({s, s, 1});
}
}  // namespace

// isSelected counts only at SetUp; the other moments speak for themselves. For a bike not owned
// the order matters: the level is tested before video or lock, so a bike needing level 5 asks a
// level 3 player for the level even if a video could unlock it.
std::string GarageScrollItem::StateLabel(const MotorProperties& bike, Moment moment, bool isSelected) {
    if (bike.isOwned) {
        using L = LanguageHelper;
        if (moment == Moment::SetUp) return isSelected ? L::GetSelectedText() : L::GetOwnedText();
        return moment == Moment::Highlighted ? L::GetSelectedText() : L::GetOwnedText();
    }
    // Only at set-up does a selected bike that is not owned read as selected; once highlighted it
    // shows what it takes to get it.
    if (moment == Moment::SetUp && isSelected) return LanguageHelper::GetSelectedText();
    if (PlayerStats::level < bike.requiredLevel) return LanguageHelper::GetReachLevelText(bike.requiredLevel);
    return UpgradeController::UnlocksByVideo(bike) ? LanguageHelper::GetWatchAdText() : LanguageHelper::GetLockText();
}

void GarageScrollItem::Awake() {
    if (!toggle) return;
    toggle->ToggleOn = [this] { OnHighlight(); };
    toggle->ToggleOff = [this] { OnUnhighlight(); };
}

void GarageScrollItem::Init(int newIndex, MotorProperties* bike) {
    index = newIndex;
    data = bike;
    if (!data) return;
    if (icon) icon->sprite = data->uiMotoSprite;
    const bool selected = index == GameStateManager::selectedMotorIndex;
    // The resting look comes first because ShowLooks also switches both selected marks off; the
    // two lines after it put the right one back, on top of the resting look.
    ShowLooks(false);
    SetShown(ownedSelected, selected && data->isOwned);
    SetShown(lockedSelected, selected && !data->isOwned);
    if (txtState) txtState->text = StateLabel(*data, Moment::SetUp, selected);
}

void GarageScrollItem::SetToggleOn() {
    if (toggle) toggle->SetToggleOn();
}

// Exactly one of the four conditions holds per call, so no look is left over from the previous
// state. A slot without a bike counts as locked.
void GarageScrollItem::ShowLooks(bool selected) {
    const bool owned = data && data->isOwned;
    SetShown(ownedLook, !selected && owned);
    SetShown(lockedLook, !selected && !owned);
    SetShown(ownedSelected, selected && owned);
    SetShown(lockedSelected, selected && !owned);
}

void GarageScrollItem::ShowHighlighted() {
    if (!data) return;
    if (txtState) txtState->text = StateLabel(*data, Moment::Highlighted, true);
    ShowLooks(true);
    SetIconScale(icon, 0.85f);
}

// Redraws and also reports the index to UpgradeController; ShowHighlighted is the same redraw
// without that report.
void GarageScrollItem::OnHighlight() {
    if (!data) return;
    ShowHighlighted();
    UpgradeController::Instance()->MotoItemOnclick(index);
}

void GarageScrollItem::OnUnhighlight() {
    if (!data) return;
    if (txtState) txtState->text = StateLabel(*data, Moment::Unhighlighted, false);
    SetIconScale(icon, 0.75f);
    ShowLooks(false);
}

}  // namespace game
