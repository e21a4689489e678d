/*
 * Keeps the player's calendar in defaultConfig, writes it to PlayerPrefs as JSON and pays out the
 * claimed day. Init has to run before CheckShow, as it swaps the authored calendar for the stored
 * one and binds the buttons. Showing goes through LoadItem, which works out the unlocks, saves,
 * fills the slots and picks currentItem. A claim waits half a second behind the loading display,
 * then pays, and LoadItem picks the next day.
 */
#include "game/progress/DailyRewardPanel.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/PrefStore.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/TitleController.h"
#include "game/menus/UiSprites.h"
#include "game/modes/RewardPanel.h"
#include "game/progress/DailyRewardItem.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/SaveManager.h"

namespace game {

namespace {
TitleController* Title() { return engine::GameObject::FindObjectOfType<TitleController>(); }
}  // namespace

void DailyRewardPanel::Init() {
    defaultConfig = LoadData();
    MenuButton::OnClick(btnClaim, [this] { BtnClaim_OnClick(); });
    MenuButton::OnClick(btnClose, [this] { BtnClose_OnClick(); });
}

// Reads defaultConfig as the fallback, so it must still hold the authored calendar when this runs.
DailyRewardDataConfig DailyRewardPanel::LoadData() const {
    if (engine::PlayerPrefs::HasKey(KEY)) {
        DailyRewardDataConfig stored;
        if (engine::JsonUtility::FromJsonOverwrite(engine::PlayerPrefs::GetString(KEY, ""), stored)) return stored;
        engine::Debug::LogWarning("the stored daily reward calendar is damaged; starting from the authored one");
        // The damaged text stays in the store here; the next SaveData replaces it.
        return defaultConfig;
    }
    engine::PlayerPrefs::SetString(KEY, engine::JsonUtility::ToJson(defaultConfig));
    engine::PlayerPrefs::Save();
    return defaultConfig;
}

// A non-zero flag means today's visit has been counted. It is set before the panel opens, so
// further menu visits neither advance the calendar nor open the panel until the flag is back at 0.
void DailyRewardPanel::CheckShow() {
    if (PlayerDataPref::FirstOpenDailyReward() != 0) return;
    PlayerDataPref::SetFirstOpenDailyReward(1);
    // The first visit takes loginDay from -1 to 0, which unlocks the day with index 0. The new
    // value is saved by Show, through LoadItem and CheckUnlock.
    defaultConfig.loginDay += 1;
    Show();
}

void DailyRewardPanel::Show() {
    LoadItem();
    if (screen) screen->Show();
    else gameObject()->SetActive(true);
    if (!content) return;
    content->transform()->SetLocalScale({0.6f, 0.6f, 1});
    engine::TransformTweens::Scale(content->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void DailyRewardPanel::Hide() {
    if (screen) screen->Hide();
    else gameObject()->SetActive(false);
}

bool DailyRewardPanel::IsShown() const { return screen ? screen->IsShown() : gameObject()->activeInHierarchy(); }

// Unlocks are derived from loginDay and not trusted from the store: with loginDay 2, the days with
// index 0, 1 and 2 are open and index 3 is locked.
void DailyRewardPanel::CheckUnlock() {
    for (DailyRewardItemConfig& day : defaultConfig.dailyRewardItems) day.isUnlock = defaultConfig.loginDay >= day.index;
    SaveData();
}

// Slots and days are matched by position, so the two lists must be in the same order. Null slots
// are skipped, and slots past the end of the calendar are hidden.
void DailyRewardPanel::LoadItem() {
    CheckUnlock();
    currentItem = nullptr;
    const auto& days = defaultConfig.dailyRewardItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        DailyRewardItem* slot = items[i];
        if (!slot) continue;
        slot->gameObject()->SetActive(i < days.size());
        if (i >= days.size()) continue;
        slot->Load(days[i]);
        // The first match wins, so days left unclaimed are offered from the front of the list:
        // with loginDay 2 and only day 0 collected, day 1 comes before day 2.
        if (!currentItem && days[i].isUnlock && !days[i].isCollected) currentItem = slot;
    }
    // A second pass over the whole list, so that slots hidden above lose their claim frame too.
    for (DailyRewardItem* slot : items)
        if (slot) slot->SetClaimable(slot == currentItem);
    if (btnClaim) btnClaim->gameObject()->SetActive(currentItem != nullptr);
}

void DailyRewardPanel::SaveData() {
    engine::PlayerPrefs::SetString(KEY, engine::JsonUtility::ToJson(defaultConfig));
    engine::PlayerPrefs::Save();
}

void DailyRewardPanel::BtnClaim_OnClick() {
    // A second tap while the first claim is under way would pay the same day twice.
    if (claiming_ || !currentItem) return;
    claiming_ = true;
    if (TitleController* title = Title()) title->ShowLoading();
    // The panel may be gone when the delay ends, so the callback holds a Ref and checks it instead
    // of using a bare this.
    engine::Ref<DailyRewardPanel> self(this);
    engine::Tweens::DelayedCall(0.5f, [self] {
        if (DailyRewardPanel* panel = self.get()) panel->Claim();
    });
}

void DailyRewardPanel::Claim() {
    // Cleared before the early return below, otherwise a claim that finds no day would leave the
    // button dead.
    claiming_ = false;
    TitleController* title = Title();
    const auto slot = std::find(items.begin(), items.end(), currentItem);
    const auto position = static_cast<std::size_t>(slot - items.begin());
    // Both tests are needed: a slot that is not found gives position items.size(), which is still
    // a valid day index when the calendar has more days than the panel has slots.
    if (slot == items.end() || position >= defaultConfig.dailyRewardItems.size()) {
        if (title) title->EndLoading();
        return;
    }
    DailyRewardItemConfig& day = defaultConfig.dailyRewardItems[position];
    // Marked before the reward is looked up, so a day that names no bike, or a Gem day, is used up
    // as well and does not block the days after it.
    day.isCollected = true;
    switch (day.rewardType) {
        case RewardType::Gold:
            PlayerDataPref::SetTotalCash(PlayerDataPref::totalCash() + day.value);
            if (title) title->UpdateUI();
            break;
        case RewardType::Moto:
            // motoId is matched against the bike's uniqueId, not its place in the catalogue.
            if (MotorProperties* bike = MotorManager::Instance()->GetMotoById(day.motoId)) {
                bike->isOwned = true;
                SaveManager::SaveCurrentMotorById(day.motoId);
                if (title) title->UpdateUI();
                if (RewardPanel::Ins)
                    RewardPanel::Ins->ShowFeature(FeatureType::Purchased, UiSprites::MotoIcon(day.motoId), bike->newName,
                                                  PlayerStats::level);
            } else {
                engine::Debug::LogWarning("daily reward day " + std::to_string(day.index + 1) + " names no bike (" +
                                          std::to_string(day.motoId) + "); it gives nothing");
            }
            break;
        case RewardType::Gem: break;
    }
    // Moves the claim on to the next open day, or hides the claim button when none is left.
    LoadItem();
    SaveData();
    if (title) title->EndLoading();
}

}  // namespace game
