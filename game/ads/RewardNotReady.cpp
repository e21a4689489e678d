/*
 * Opens the popup whenever the static not-ready action fires, growing its panel from half size,
 * and closes it on Hide.
 */
#include "game/ads/RewardNotReady.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/ads/CallAdsManager.h"
#include "game/ride/bike/AudioManager.h"

namespace game {

void RewardNotReady::Awake() {
    listener_ = CallAdsManager::rewardNotReadyAction.AddListener([this] { Show(); });
}

// The listener captures this object while the action is static, so it must be removed before the
// object goes.
void RewardNotReady::OnDestroy() { CallAdsManager::rewardNotReadyAction.RemoveListener(listener_); }

void RewardNotReady::Show() {
    if (parent) parent->SetActive(true);
    if (!content) return;
    // Stops a tween still running from an earlier Show, which would otherwise keep driving the
    // scale reset below.
    anim_.Kill();
    content->transform()->SetLocalScale({0.5f, 0.5f, 1});
    anim_ = engine::TransformTweens::Scale(content->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void RewardNotReady::Hide() {
    AudioManager::Instance()->PlayButtonClick();
    anim_.Kill();
    if (parent) parent->SetActive(false);
}

}  // namespace game
