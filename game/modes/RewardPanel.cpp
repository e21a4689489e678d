/*
 * Shows and hides the menu's reward and feature popups with a scale tween, and keeps a level-up in
 * the player prefs until it is claimed. The show and hide methods go through Pop, which handles a
 * popup together with its backdrop. A stored level-up is read back by ShowPendingLevelUp, passed
 * to the popup for its text and amounts, and removed when the popup's claim calls
 * ClearPendingLevelUp.
 */
#include "game/modes/RewardPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/PrefStore.h"
#include "engine/tween/TransformTweens.h"
#include "game/modes/RewardPopup.h"
#include "game/ride/bike/AudioManager.h"

namespace game {

void RewardPanel::Awake() {
    // The first panel to wake keeps the slot; a later one destroys its own object and leaves Ins
    // alone.
    if (Ins && Ins != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    Ins = this;
}

void RewardPanel::OnDestroy() {
    // A duplicate being destroyed must not clear the slot held by the first panel, hence the
    // comparison.
    if (Ins == this) Ins = nullptr;
}

// Returns the running tween so the caller can kill it before starting another; a null popup gives
// an empty one.
engine::Tween RewardPanel::Pop(engine::GameObject* popup, engine::GameObject* host, bool show) {
    if (!popup) return {};
    engine::Transform* t = popup->transform();
    if (show) {
        if (host) host->SetActive(true);
        popup->SetActive(true);
        // Starts from nothing so the popup grows in; OutBack overshoots full size a little before
        // settling.
        t->SetLocalScale({0, 0, 1});
        return engine::TransformTweens::Scale(t, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
    // The objects stay active until the shrink ends, otherwise it would not be seen.
    return engine::TransformTweens::Scale(t, 0.0f, 0.4f)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(true)
        .OnComplete([popup, host] {
            popup->SetActive(false);
            if (host) host->SetActive(false);
        });
}

void RewardPanel::ShowFeature(FeatureType type, const std::string& sprite, const std::string& itemName, int level) {
    if (!unlockFeaturePopup) return;
    unlockFeaturePopup->Moto(type, sprite, itemName, level);
    AudioManager::Instance()->PlayFeatureUnlock();
    // A hide still in progress has to be stopped first, or its completion would switch off the
    // popup just shown.
    featurePopupAnim.Kill();
    featurePopupAnim = Pop(unlockFeaturePopup->gameObject(), featureHost, true);
}

void RewardPanel::HideFeature() {
    featurePopupAnim.Kill();
    featurePopupAnim = Pop(unlockFeaturePopup ? unlockFeaturePopup->gameObject() : nullptr, featureHost, false);
}

void RewardPanel::HideReward() {
    rewardPopupAnim.Kill();
    rewardPopupAnim = Pop(rewardPopup, rewardHost, false);
}

void RewardPanel::ShowLevelUp(int gem, int cash, int nextLevel) {
    if (!levelUpPopup || !rewardPopup) return;
    levelUpPopup->ShowLevelUp(gem, cash, nextLevel);
    AudioManager::Instance()->PlayLevelUp();
    rewardPopupAnim.Kill();
    rewardPopupAnim = Pop(rewardPopup, rewardHost, true);
}

bool RewardPanel::IsShowingReward() const { return rewardPopup && rewardPopup->activeInHierarchy(); }

namespace {
const std::string kPendingLevel = "PendingLevelUp";
const std::string kPendingGold = "PendingLevelUpGold";
const std::string kPendingCash = "PendingLevelUpCash";
}  // namespace

void RewardPanel::AddPendingLevelUp(int level, int gem, int cash) {
    engine::PlayerPrefs::SetInt(kPendingLevel, level);
    // The level is replaced while the awards add up: level 4 with 10 gold followed by level 5 with
    // 15 leaves level 5 and 25 gold.
    engine::PlayerPrefs::SetInt(kPendingGold, PendingLevelUpGold() + gem);
    engine::PlayerPrefs::SetInt(kPendingCash, PendingLevelUpCash() + cash);
}

// A missing or negative value reads as 0, which means nothing is pending.
int RewardPanel::PendingLevelUp() { return std::max(0, engine::PlayerPrefs::GetInt(kPendingLevel, 0)); }
int RewardPanel::PendingLevelUpGold() { return std::max(0, engine::PlayerPrefs::GetInt(kPendingGold, 0)); }
int RewardPanel::PendingLevelUpCash() { return std::max(0, engine::PlayerPrefs::GetInt(kPendingCash, 0)); }

void RewardPanel::ClearPendingLevelUp() {
    for (const std::string& key : {kPendingLevel, kPendingGold, kPendingCash}) engine::PlayerPrefs::DeleteKey(key);
}

void RewardPanel::ShowPendingLevelUp() {
    // Showing does not clear the stored values, so an unclaimed level-up comes back the next time
    // this is called.
    if (PendingLevelUp() > 0) ShowLevelUp(PendingLevelUpGold(), PendingLevelUpCash(), PendingLevelUp());
}

}  // namespace game
