#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/progress/UnlockFeaturePopup.h"

namespace engine {
class GameObject;
}

namespace game {

class RewardPopup;

// The menu's host for the reward and feature popups. One per scene: a second removes itself.
// Each popup may sit on a host (its backdrop) that shows and hides with it.
class RewardPanel : public engine::Component {
public:
    static inline RewardPanel* Ins = nullptr;

    engine::GameObject* rewardPopup = nullptr;
    engine::GameObject* rewardHost = nullptr;
    RewardPopup* levelUpPopup = nullptr;
    UnlockFeaturePopup* unlockFeaturePopup = nullptr;
    engine::GameObject* featureHost = nullptr;
    engine::Tween rewardPopupAnim;
    engine::Tween featurePopupAnim;

    void Awake() override;
    void OnDestroy() override;

    void ShowFeature(FeatureType type, const std::string& sprite, const std::string& itemName, int level);
    void HideFeature();
    void HideReward();
    void ShowLevelUp(int gem, int cash, int nextLevel);
    bool IsShowingReward() const;

    // A level reached in a ride is announced when the menu opens next: the level and the awards
    // still to claim are stored until the popup's claim (levels reached before are added up).
    static void AddPendingLevelUp(int level, int gem, int cash);
    static int PendingLevelUp();  // the level to announce, 0 for none
    static int PendingLevelUpGold();
    static int PendingLevelUpCash();
    static void ClearPendingLevelUp();
    // Shows the stored level-up, when there is one.
    void ShowPendingLevelUp();

private:
    static engine::Tween Pop(engine::GameObject* popup, engine::GameObject* host, bool show);
};

}  // namespace game
