#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/progress/UnlockFeaturePopup.h"

namespace engine {
class GameObject;
}

namespace game {

// The menu's host for the reward and feature popups. One per scene: a second removes itself.
class RewardPanel : public engine::Component {
public:
    static inline RewardPanel* Ins = nullptr;

    engine::GameObject* rewardPopup = nullptr;
    UnlockFeaturePopup* unlockFeaturePopup = nullptr;
    engine::Tween rewardPopupAnim;
    engine::Tween featurePopupAnim;

    void Awake() override;
    void OnDestroy() override;

    void ShowFeature(FeatureType type, const std::string& sprite, const std::string& itemName, int level);
    void HideFeature();
    void HideReward();
    // A level-up shows no popup: its awards are settled on the results screen.
    void ShowLevelUp(int /*gem*/, int /*cash*/, int /*nextLevel*/) {}

private:
    static engine::Tween Pop(engine::GameObject* popup, bool show);
};

}  // namespace game
