#include "game/modes/RewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/ride/bike/AudioManager.h"

namespace game {

void RewardPanel::Awake() {
    if (Ins && Ins != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    Ins = this;
}

void RewardPanel::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

engine::Tween RewardPanel::Pop(engine::GameObject* popup, bool show) {
    if (!popup) return {};
    engine::Transform* t = popup->transform();
    if (show) {
        popup->SetActive(true);
        t->SetLocalScale({0, 0, 1});
        return engine::TransformTweens::Scale(t, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
    return engine::TransformTweens::Scale(t, 0.0f, 0.4f)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(true)
        .OnComplete([popup] { popup->SetActive(false); });
}

void RewardPanel::ShowFeature(FeatureType type, const std::string& sprite, const std::string& itemName, int level) {
    if (!unlockFeaturePopup) return;
    unlockFeaturePopup->Moto(type, sprite, itemName, level);
    AudioManager::Instance()->PlayFeatureUnlock();
    featurePopupAnim.Kill();
    featurePopupAnim = Pop(unlockFeaturePopup->gameObject(), true);
}

void RewardPanel::HideFeature() {
    featurePopupAnim.Kill();
    featurePopupAnim = Pop(unlockFeaturePopup ? unlockFeaturePopup->gameObject() : nullptr, false);
}

void RewardPanel::HideReward() {
    rewardPopupAnim.Kill();
    rewardPopupAnim = Pop(rewardPopup, false);
}

}  // namespace game
