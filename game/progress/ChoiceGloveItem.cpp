/*
 * Sets up a glove slot from global price and ownership tables instead of the bike's record, so its
 * state is the same for whichever bike is selected.
 */
#include "game/progress/ChoiceGloveItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/progress/SnapScroll.h"
#include "game/progress/UpgradeController.h"
#include "game/ride/run/Globals.h"

namespace game {

namespace {
void ScaleIcons(const std::vector<engine::Image*>& icons, float s) {
    for (engine::Image* icon : icons)
        if (icon) icon->transform()->SetLocalScale({s, s, 1});
}
}  // namespace

void ChoiceGloveItem::InitGlove(int newIndex, const std::string& sprite) {
    for (engine::Image* icon : icons)
        if (icon) icon->sprite = sprite;
    const auto at = static_cast<std::size_t>(newIndex);
    // An index outside the price table gives a price of 0.
    const int price = newIndex >= 0 && at < Globals::glovePrices.size() ? Globals::glovePrices[at] : 0;
    const SnapScroll* list = UpgradeController::Instance()->gloveSnapScroll;
    // Current means the glove list stands at this slot; whether the gloves are worn is what
    // IsApplied() tells.
    const bool isCurrent = list && list->currentNumber() == newIndex;
    index = newIndex;
    SetUp(newIndex, price, isCurrent);
    // This has to follow SetUp, which turns the highlighted looks off and would hide it again.
    if (isCurrent && !IsOwned() && lockedSelected) lockedSelected->SetActive(true);
}

// Ownership is one flag per index here, and an index beyond the list counts as not owned.
bool ChoiceGloveItem::IsOwned() const {
    const auto at = static_cast<std::size_t>(index);
    return index >= 0 && at < Globals::gloveOwningList.size() && Globals::gloveOwningList[at];
}

bool ChoiceGloveItem::IsApplied() const { return Globals::selectedGloveIndex == index; }

// The scale is absolute, so repeated highlights do not add up: 0.65 on, 0.5 off.
void ChoiceGloveItem::Preview() { ScaleIcons(icons, 0.65f); }
void ChoiceGloveItem::EndPreview() { ScaleIcons(icons, 0.5f); }

void ChoiceGloveItem::Pick() { UpgradeController::Instance()->GloveItemOnClick(index); }

}  // namespace game
