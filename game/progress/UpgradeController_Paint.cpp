/*
 * Handles the colour, decal and glove tabs of the garage: choosing a slot, buying or applying it,
 * and redrawing the lists. A click goes through Pick, which moves the list's scroll, and the Buy
 * methods later read the slot back from that scroll. Each Buy method settles an owned item first,
 * without touching the cash; otherwise it takes the price, records ownership and selection, saves
 * and redraws. Colours and decals are kept per bike in MotorProperties, gloves in Globals.
 */
#include <algorithm>

#include "game/analytics/GameTracking.h"
#include "game/menus/Master.h"
#include "game/menus/MenuSound.h"
#include "game/progress/BtnUpgrade.h"
#include "game/progress/ChoiceColorItem.h"
#include "game/progress/ChoiceDecalItem.h"
#include "game/progress/ChoiceGloveItem.h"
#include "game/progress/MenuMotorPainter.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/SaveManager.h"
#include "game/progress/SnapScroll.h"
#include "game/progress/ToggleHelper.h"
#include "game/progress/UpgradeController.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/run/Globals.h"

namespace game {

namespace {

// Gives null for an index outside the list, and an entry may itself be null, so callers need just
// one pointer test.
template <class Item>
Item* At(const std::vector<Item*>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : nullptr;
}

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Scrolls the list to the slot and readies the action button for it.
template <class Item>
void Pick(SnapScroll* list, const std::vector<Item*>& items, int index) {
    // The scroll's number is what the Buy methods read back, so it is set even if no item stands
    // at that index.
    if (list) {
        list->SetCurrentNumber(index);
        list->UpdateScroll(true);
    }
    if (Item* item = At(items, index)) item->ResetAction();
}

// Set up every slot again, keeping the highlighted one's look.
template <class Item, class Init>
void SetUpAll(const std::vector<Item*>& items, Init init) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item* item = items[i];
        // A missing slot is skipped without shifting the others: init receives the position in the
        // vector, not a running count.
        if (!item) continue;
        init(*item, static_cast<int>(i));
        if (item->toggle && item->toggle->isOn()) item->ShowHighlighted();
    }
}

// Black stands in for an index the bike lists no colour for. With three listed colours, index 2
// gives the last one, while 3 and -1 both give black; the sign test runs before the element is
// read.
engine::Color ColourOf(const MotorProperties& bike, int index) {
    const auto at = static_cast<std::size_t>(index);
    return index >= 0 && at < bike.listColorByMoto.size() ? Morrel::Master::HexToColor(bike.listColorByMoto[at])
                                                          : engine::Color::Black();
}

}  // namespace

void UpgradeController::ColorItemOnClick(int index) { Pick(colorSnapScroll, colorItems, index); }
void UpgradeController::DecalItemOnClick(int index) { Pick(decalSnapScroll, decalItems, index); }
void UpgradeController::GloveItemOnClick(int index) { Pick(gloveSnapScroll, gloveItem, index); }

void UpgradeController::BuyColor() {
    MenuSound::Click();
    MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    const int index = colorSnapScroll ? colorSnapScroll->currentNumber() : 0;
    // The colour already on the bike needs neither purchase nor change, so nothing is saved or
    // reported.
    if (index == bike.currentColorIndex) return;
    const engine::Color c = ColourOf(bike, index);
    if (Contains(bike.ownedColor, index)) {
        bike.currentColorIndex = index;
        SaveManager::SaveCurrentMotorStats();
        SaveManager::SavePlayerStats();
        SaveManager::SaveAllGameData();
        UpdateColorScrollBar();
        if (btnUpgrade) btnUpgrade->ChangeApplied();
        GameTracking::PlayerApplyColor(bike.newName, c.r, c.g, c.b, c.a);
        return;
    }
    const int cash = PlayerDataPref::totalCash();
    // Cash equal to the price is enough: 500 against a price of 500 leaves 0. With less, no state
    // changes and only UpdateUI runs.
    if (cash >= bike.paintPrice) {
        // Cash, ownership and selection all change before the save calls, which take no arguments
        // and so must find the new state in place.
        PlayerDataPref::SetTotalCash(cash - bike.paintPrice);
        bike.ownedColor.push_back(index);
        bike.currentColorIndex = index;
        SaveManager::SaveCurrentMotorStats();
        SaveManager::SavePlayerStats();
        SaveManager::SaveAllGameData();
        UpdateColorScrollBar();
        AudioManager::Instance()->PlayBuy();
        if (btnUpgrade) btnUpgrade->ChangeApplied();
        GameTracking::PlayerBuyColor(bike.newName, c.r, c.g, c.b, c.a);
    }
    // Reached after a purchase and after a refusal alike; applying an owned colour has returned by
    // now.
    UpdateUI();
}

void UpgradeController::BuyDecal() {
    MenuSound::Click();
    MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    const int index = decalSnapScroll ? decalSnapScroll->currentNumber() : 0;
    // Ownership is a list of bought indices, so an empty list makes even the current decal count
    // as not owned.
    const bool owned = Contains(bike.decalOwned, index);
    // Decal 0 is the current one of a bike that owns none, and can still be bought.
    if (index == bike.currentDecalIndex && owned) return;
    if (owned) {
        bike.currentDecalIndex = index;
        // False skips the removal case, so the slot's own texture goes on the bike.
        ChangeDecalMaterial(index, false);
        SaveManager::SaveCurrentMotorStats();
        SaveManager::SaveAllGameData();
        UpdateDecalScrollBar();
        if (btnUpgrade) btnUpgrade->ChangeApplied();
        GameTracking::PlayerApplyDecal(bike.newName, index);
        return;
    }
    const int cash = PlayerDataPref::totalCash();
    // Decals cost the bike's paintPrice, the same field that prices its colours.
    if (cash >= bike.paintPrice) {
        PlayerDataPref::SetTotalCash(cash - bike.paintPrice);
        bike.decalOwned.push_back(index);
        bike.currentDecalIndex = index;
        ChangeDecalMaterial(index, false);
        SaveManager::SaveCurrentMotorStats();
        SaveManager::SaveAllGameData();
        UpdateDecalScrollBar();
        AudioManager::Instance()->PlayBuy();
        if (btnUpgrade) btnUpgrade->ChangeApplied();
        GameTracking::PlayerBuyDecal(bike.newName, index);
    }
    UpdateUI();
}

void UpgradeController::BuyGlove() {
    MenuSound::Click();
    // Gloves are priced by what the button currently holds, where colours and decals use the
    // bike's paintPrice.
    const int price = btnUpgrade ? btnUpgrade->CurrentPrice() : 0;
    const int index = gloveSnapScroll ? gloveSnapScroll->currentNumber() : 0;
    // gloveOwningList holds one flag per glove and is indexed directly, so the range must be
    // checked before the read below. The colour and decal lists hold indices and are searched
    // instead.
    if (index < 0 || index >= static_cast<int>(Globals::gloveOwningList.size())) return;
    const bool owned = Globals::gloveOwningList[static_cast<std::size_t>(index)];
    if (owned) {
        Globals::selectedGloveIndex = index;
        if (btnUpgrade) btnUpgrade->ChangeApplied();
        UpdateGloveScrollBar();
        SaveManager::SavePlayerStats();
        SaveManager::SaveGloves();
        SaveManager::SaveAllGameData();
        GameTracking::PlayerApplyGlove(index);
        return;
    }
    const int cash = PlayerDataPref::totalCash();
    if (cash >= price) {
        PlayerDataPref::SetTotalCash(cash - price);
        Globals::gloveOwningList[static_cast<std::size_t>(index)] = true;
        Globals::selectedGloveIndex = index;
        SaveManager::SavePlayerStats();
        SaveManager::SaveGloves();
        SaveManager::SaveAllGameData();
        AudioManager::Instance()->PlayBuy();
        UpdateGloveScrollBar();
        if (btnUpgrade) btnUpgrade->ChangeApplied();
        GameTracking::PlayerBuyGlove(index);
    }
    UpdateUI();
}

// Paints a decal on the active painter without changing what the bike owns or has selected.
// isRemove matters only while the bike owns no decal: then the default texture comes back and
// index is ignored. With decals owned, a removal for index 2 simply paints texture 2.
void UpgradeController::ChangeDecalMaterial(int index, bool isRemove) {
    MenuMotorPainter* painter = ActivePainter();
    if (!painter) return;
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    if (isRemove && bike.decalOwned.empty()) {
        painter->SetDecalTexture(painter->defaultDecal1);
        painter->LoadColorByDecal(-1);
        return;
    }
    // An index without a texture leaves the present paint as it is.
    if (index >= 0 && index < static_cast<int>(decalTexture.size()))
        painter->SetDecalTexture(decalTexture[static_cast<std::size_t>(index)]);
}

// Returns the bike to its saved look: the current decal if it owns any, the default texture if it
// owns none.
void UpgradeController::RemoveDecal() {
    ChangeDecalMaterial(MotorManager::Instance()->GetCurrentMotoDataIndex().currentDecalIndex, true);
}

void UpgradeController::UpdateColorScrollBar() {
    // The list is as long as the selected bike's colours.
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    // With 12 slots and 8 colours, slots 0 to 7 are shown and 8 to 11 hidden; with 8 slots and 12
    // colours, 8 are shown.
    const int listed = std::min(static_cast<int>(colorItems.size()), static_cast<int>(bike.listColorByMoto.size()));
    for (std::size_t i = 0; i < colorItems.size(); ++i)
        if (colorItems[i]) colorItems[i]->gameObject()->SetActive(static_cast<int>(i) < listed);
    // The scroll is set up again only when the count changes, so a redraw after buying a colour
    // for the same bike skips it.
    if (colorSnapScroll && colorSnapScroll->maxItem != listed) {
        colorSnapScroll->maxItem = listed;
        colorSnapScroll->SetupList();
    }
    SetUpAll(colorItems, [](ChoiceColorItem& item, int i) { item.InitColor(i); });
}

void UpgradeController::UpdateDecalScrollBar() {
    SetUpAll(decalItems, [this](ChoiceDecalItem& item, int i) {
        // A slot beyond the icon list is still set up, with an empty icon string in place of an
        // out-of-range read.
        item.InitDecal(i, i < static_cast<int>(iconDecal.size()) ? iconDecal[static_cast<std::size_t>(i)] : std::string());
    });
}

void UpgradeController::UpdateGloveScrollBar() {
    SetUpAll(gloveItem, [this](ChoiceGloveItem& item, int i) {
        item.InitGlove(i, i < static_cast<int>(gloveSprites.size()) ? gloveSprites[static_cast<std::size_t>(i)] : std::string());
    });
}

}  // namespace game
