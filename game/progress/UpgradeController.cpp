/*
 * Runs the garage screen: which tab is open, which slot of its list is on, which bike is selected
 * and which action buttons show. Changing the bike goes through its slot: an arrow switches the
 * slot on, and the selection then reaches OnChangeMotoScrollBar, which moves
 * GameStateManager::selectedMotorIndex and calls UpdateMoto. Most methods read the bike afresh
 * through MotorManager, so that index is the state they share. Init has to come before Show,
 * because it sets up the lists whose panels Show then closes.
 */
#include "game/progress/UpgradeController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuSound.h"
#include "game/menus/TitleController.h"
#include "game/progress/BtnUpgrade.h"
#include "game/progress/ChoiceColorItem.h"
#include "game/progress/ChoiceDecalItem.h"
#include "game/progress/ChoiceGloveItem.h"
#include "game/progress/GarageScrollItem.h"
#include "game/progress/MotoPainterGroup.h"
#include "game/progress/MotorManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/SnapScroll.h"
#include "game/progress/ToggleHelper.h"
#include "game/progress/ToggleUpgrade.h"
#include "game/progress/UIGarage.h"
#include "game/progress/UpgradePowerItem.h"
#include "game/ride/camera/CameraTweener.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"

namespace game {

namespace {

// Hides or shows the whole object of a button; a button that was never assigned is skipped.
void SetShown(engine::Button* b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}

// Jumps a list to `index` without animating.
void JumpTo(SnapScroll* list, int index) {
    if (!list) return;
    list->SetCurrentNumber(index);
    list->UpdateScroll(false);
}

// Gives null both for an index outside the list and for an empty slot inside it, so callers need
// only one test. It takes a signed index on purpose: stepping back from 0 gives -1, which is
// refused here instead of wrapping to a huge position.
template <class Item>
Item* At(const std::vector<Item*>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void UpgradeController::Awake() {
    // The callback holds this object, so the returned handle is kept for OnDestroy to take it off
    // again. Left in place, it would run on a garage that no longer exists.
    uiListener_ = TitleController::uiUpdated.AddListener([this] { RefreshBikeButtons(); });
    MenuButton::OnClick(btnBuyMoto, [this] { BuyMoto_OnClick(); });
    MenuButton::OnClick(btnAds, [this] { WatchVideoUnlockMoto(); });
    MenuButton::OnClick(btnNext, [this] { NextScrollGarage_OnClick(1); });
    MenuButton::OnClick(btnBack, [this] { NextScrollGarage_OnClick(-1); });
}

void UpgradeController::OnDestroy() { TitleController::uiUpdated.RemoveListener(uiListener_); }

// The title is looked up on each call, so the answer is also false while no title exists.
bool UpgradeController::MenuReady() const {
    const TitleController* title = engine::GameObject::FindObjectOfType<TitleController>();
    return title && title->initDone;
}

MenuMotorPainter* UpgradeController::ActivePainter() const { return painters ? painters->ActivePainter() : nullptr; }

// Goes through the whole catalogue, not just the selected bike, since any bike may be picked later
// without another check. An index that is out of range becomes 0; with an empty list 0 is no slot
// either, and At then gives null.
void UpgradeController::KeepChoicesInRange() {
    const int colours = static_cast<int>(colorItems.size()), decals = static_cast<int>(decalTexture.size());
    for (MotorProperties& bike : MotorManager::Instance()->motorProperties) {
        // A colour needs both a slot to show it and an entry in the bike's own list, so the
        // shorter of the two is the limit. With 10 slots and 6 colours, a stored 7 becomes 0 while
        // a stored 5 stays.
        const int listed = std::min(colours, static_cast<int>(bike.listColorByMoto.size()));
        if (bike.currentColorIndex < 0 || bike.currentColorIndex >= listed) bike.currentColorIndex = 0;
        if (bike.currentDecalIndex < 0 || bike.currentDecalIndex >= decals) bike.currentDecalIndex = 0;
    }
    if (Globals::selectedGloveIndex < 0 || Globals::selectedGloveIndex >= static_cast<int>(gloveItem.size()))
        Globals::selectedGloveIndex = 0;
}

void UpgradeController::Init() {
    // Has to come first: the jumps and slot lookups below use the stored choices as indexes.
    KeepChoicesInRange();
    for (ToggleUpgrade* tab : toggles)
        if (tab) tab->Init();
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    if (motoSnapScroll) {
        // For each list the order is the same: set it up, jump to the stored choice, refresh the
        // slots, and only then switch the chosen slot on. SetupList precedes the jump because the
        // jump moves within the list it prepares.
        motoSnapScroll->SetupList();
        JumpTo(motoSnapScroll, GameStateManager::selectedMotorIndex);
    }
    InitScrollBarItem();
    if (GarageScrollItem* item = At(motos, GameStateManager::selectedMotorIndex)) item->SetToggleOn();
    if (gloveSnapScroll) {
        gloveSnapScroll->SetupList();
        JumpTo(gloveSnapScroll, Globals::selectedGloveIndex);
    }
    UpdateGloveScrollBar();
    if (ChoiceGloveItem* item = At(gloveItem, Globals::selectedGloveIndex)) item->SetToggleOn();
    if (decalSnapScroll) {
        decalSnapScroll->SetupList();
        JumpTo(decalSnapScroll, bike.currentDecalIndex);
    }
    UpdateDecalScrollBar();
    if (ChoiceDecalItem* item = At(decalItems, bike.currentDecalIndex)) item->SetToggleOn();
    if (colorSnapScroll) {
        colorSnapScroll->SetupList();
        JumpTo(colorSnapScroll, bike.currentColorIndex);
    }
    UpdateColorScrollBar();
    if (ChoiceColorItem* item = At(colorItems, bike.currentColorIndex)) item->SetToggleOn();
}

void UpgradeController::Show() {
    auto tab = std::find_if(toggles.begin(), toggles.end(), [](ToggleUpgrade* t) { return t && t->type == UpgradeType::Moto; });
    // On the first showing the bike tab is switched on even if it already reports being on, so
    // that its switching-on work runs at least once. Later it is switched on only when another tab
    // was left open.
    if (tab != toggles.end() && (isFirstTime || !(*tab)->isOn())) (*tab)->SetToggleOn();
    // The lists set themselves up shown; only the open tab's stays.
    for (ToggleUpgrade* t : toggles)
        if (t && t->panel && !t->isOn()) t->panel->SetActive(false);
    isFirstTime = false;
}

// If more than one tab reports being on, the first in the order of toggles wins.
UpgradeType UpgradeController::CurrentTab() const {
    for (ToggleUpgrade* tab : toggles)
        if (tab && tab->isOn()) return tab->type;
    return UpgradeType::None;
}

// Starts by hiding the four action buttons, so nothing from the previous tab stays on screen. The
// upgrade button comes back here for the tabs that sell something for the current bike or rider.
// The race, buy and video buttons stay hidden, because the choice among them depends on ownership
// and belongs to RefreshBikeButtons.
void UpgradeController::ShowAnyItem(UpgradeType type) {
    if (btnUpgrade) btnUpgrade->gameObject()->SetActive(false);
    SetShown(btnBuyMoto, false);
    SetShown(btnAds, false);
    SetShown(btnRace, false);
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    const bool action = type != UpgradeType::Moto && type != UpgradeType::None;
    if (action && btnUpgrade) btnUpgrade->gameObject()->SetActive(true);
    switch (type) {
        case UpgradeType::UpgradePower:
            SetValueUpgradePower();
            // Opens on the power row. The prices and levels were filled in just before, so the row
            // already holds this bike's values when it is switched on.
            if (itemPower) itemPower->SetToggleOn();
            break;
        case UpgradeType::Paint:
            UpdateColorScrollBar();
            JumpTo(colorSnapScroll, bike.currentColorIndex);
            if (ChoiceColorItem* item = At(colorItems, bike.currentColorIndex)) item->SetToggleOn();
            break;
        case UpgradeType::Glove:
            JumpTo(gloveSnapScroll, Globals::selectedGloveIndex);
            if (ChoiceGloveItem* item = At(gloveItem, Globals::selectedGloveIndex)) item->SetToggleOn();
            break;
        case UpgradeType::Decal:
            // Set up again: the slots show the ownership of the bike now selected.
            UpdateDecalScrollBar();
            JumpTo(decalSnapScroll, bike.currentDecalIndex);
            if (ChoiceDecalItem* item = At(decalItems, bike.currentDecalIndex)) item->SetToggleOn();
            break;
        case UpgradeType::Moto:
            JumpTo(motoSnapScroll, GameStateManager::selectedMotorIndex);
            if (GarageScrollItem* item = At(motos, GameStateManager::selectedMotorIndex)) item->SetToggleOn();
            break;
        case UpgradeType::None: break;
    }
}

// Matches slots to catalogue entries by position. Slots beyond the catalogue are hidden: with 12
// slots and 9 bikes, slots 9 to 11 disappear. It can be run again at any time and is repeated by
// RefreshBikeButtons, so that ownership and labels keep up.
void UpgradeController::InitScrollBarItem() {
    auto& catalogue = MotorManager::Instance()->motorProperties;
    for (std::size_t i = 0; i < motos.size(); ++i) {
        GarageScrollItem* slot = motos[i];
        if (!slot) continue;
        const bool used = i < catalogue.size();
        slot->gameObject()->SetActive(used);
        if (!used) continue;
        slot->Init(static_cast<int>(i), &catalogue[i]);
        // Init has just filled the slot anew, so the one that is on gets its highlighted look
        // again.
        if (slot->toggle && slot->toggle->isOn()) slot->ShowHighlighted();
    }
}

void UpgradeController::SelectToggleMoto() {
    for (ToggleUpgrade* tab : toggles)
        if (tab && tab->type == UpgradeType::Moto) tab->SetToggleOn();
}

void UpgradeController::MotoItemOnclick(int index) {
    if (motoSnapScroll) {
        motoSnapScroll->SetCurrentNumber(index);
        motoSnapScroll->UpdateScroll(true);
    }
    // The bike tab is brought forward before the bike changes, because the buttons refreshed
    // during the change are shown only while that tab is on.
    if (CurrentTab() != UpgradeType::Moto) SelectToggleMoto();
    OnChangeMotoScrollBar(false, index);
}

// The meaning of value depends on the flag: a step when an arrow was clicked, otherwise the index
// itself. From bike 3, true with -1 selects 2, and false with 5 selects 5. The clamp keeps the
// result inside the catalogue, so a step past either end stays on the last or first bike.
void UpgradeController::OnChangeMotoScrollBar(bool isArrowClicked, int value) {
    if (MenuReady()) MenuSound::Click();
    MotorManager* manager = MotorManager::Instance();
    // Saved before the index moves, while the bike being left is still the current one. A bike not
    // owned is not saved.
    if (manager->GetCurrentMotoDataIndex().isOwned) SaveManager::SaveCurrentMotorStats();
    const int next = isArrowClicked ? GameStateManager::selectedMotorIndex + value : value;
    GameStateManager::selectedMotorIndex = std::clamp(next, 0, static_cast<int>(manager->motorProperties.size()) - 1);
    UpdateMoto();
}

void UpgradeController::ReturnToOwnedBike() {
    if (MotorManager::Instance()->GetCurrentMotoDataIndex().isOwned) return;
    const int viewed = GameStateManager::selectedMotorIndex;
    // Loading writes the stored index over the live one. The live one is therefore kept in viewed
    // and put back after reading, so that the change of bike happens through the slot, with its
    // usual updates, and not by a silent change of the number.
    SaveManager::LoadSelectedMotorIndex();
    const int owned = GameStateManager::selectedMotorIndex;
    GameStateManager::selectedMotorIndex = viewed;
    if (GarageScrollItem* item = At(motos, owned)) item->SetToggleOn();
}

// Does not wrap: a step before the first or past the last model is ignored. The limit is the
// number of models on the stand, so without a painter group the arrows do nothing. The selected
// index is not changed here but by the slot that is switched on.
void UpgradeController::NextScrollGarage_OnClick(int delta) {
    const int target = GameStateManager::selectedMotorIndex + delta;
    const int models = painters ? static_cast<int>(painters->painters.size()) : 0;
    if (target >= models || target < 0) return;
    RemoveDecal();
    // Switching the slot on highlights it, which scrolls the list there and selects the bike.
    if (GarageScrollItem* item = At(motos, target)) item->SetToggleOn();
}

void UpgradeController::StepList(int delta) {
    auto step = [delta](SnapScroll* list, auto& items) {
        if (!list) return;
        // Counts from the list's own position. A step past either end finds no slot and changes
        // nothing.
        if (auto* item = At(items, list->currentNumber() + delta)) item->SetToggleOn();
    };
    switch (CurrentTab()) {
        case UpgradeType::Moto: NextScrollGarage_OnClick(delta); break;
        case UpgradeType::Paint: step(colorSnapScroll, colorItems); break;
        case UpgradeType::Decal: step(decalSnapScroll, decalItems); break;
        case UpgradeType::Glove: step(gloveSnapScroll, gloveItem); break;
        case UpgradeType::UpgradePower: {
            const std::vector<UpgradePowerItem*> rows = {itemPower, itemHandling, itemBraking};
            // The type the upgrade button shows tells which row is current, and its number serves
            // as the index into rows. This relies on the enum numbering power, handling and
            // braking in the same order as the list above; with power as 0, a step of 1 gives
            // handling.
            const PropertiesUpgradeType shown = btnUpgrade ? btnUpgrade->upgradeType() : PropertiesUpgradeType::UpgradePower;
            if (UpgradePowerItem* row = At(rows, static_cast<int>(shown) + delta)) row->SetToggleOn();
            break;
        }
        case UpgradeType::None: break;
    }
}

void UpgradeController::PowerUpItemOnclick(PropertiesUpgradeType type, int price, bool isMax) {
    if (btnUpgrade) btnUpgrade->ResetBtn(type, price, isMax, false, false);
}

void UpgradeController::MoveCameraFor(UpgradeType type) {
    if (!cameraTweener) return;
    switch (type) {
        case UpgradeType::Paint:
        case UpgradeType::Decal: cameraTweener->MoveToClose(0, false); break;
        case UpgradeType::UpgradePower: cameraTweener->MoveToFar(0, false); break;
        default: cameraTweener->MoveToNormal(0, false); break;
    }
}

// Acts only when the tabs disagree with the bike's ownership, so going from one owned bike to
// another leaves them alone. isShowToggle is the memory for this, which is why the group should be
// shown and hidden through SlideToggles alone.
void UpgradeController::FitTogglesTo(const MotorProperties& bike) {
    if (bike.isOwned && !isShowToggle) SlideToggles(true);
    else if (!bike.isOwned && isShowToggle) SlideToggles(false);
}

void UpgradeController::SlideToggles(bool show) {
    isShowToggle = show;
    if (toggleUpgradeGroup) toggleUpgradeGroup->SetActive(show);
}

// With a title present the refresh is left to it, since this garage listens to its uiUpdated
// event; without one the buttons are refreshed directly.
void UpgradeController::UpdateUI() {
    if (TitleController* title = engine::GameObject::FindObjectOfType<TitleController>())
        title->UpdateUI();
    else
        RefreshBikeButtons();
}

void UpgradeController::RefreshBikeButtons() {
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    const bool onBikeTab = CurrentTab() == UpgradeType::Moto;
    // On the bike tab exactly one of the three buttons shows: race for an owned bike, video for
    // one unlocked by videos, buy for the rest. On the other tabs none does.
    SetShown(btnRace, onBikeTab && bike.isOwned);
    const bool byVideo = UnlocksByVideo(bike);
    SetShown(btnBuyMoto, onBikeTab && !bike.isOwned && !byVideo);
    SetShown(btnAds, onBikeTab && !bike.isOwned && byVideo);
    UpdatePrice();
    InitScrollBarItem();
    // Its labels too: this runs after a change of language.
    if (uiGarage) uiGarage->OnChangeMotoInfo();
}

}  // namespace game
