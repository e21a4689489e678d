/*
 * Fits a screen's layout around the medium rectangle. Layout sizes and places `content`, and
 * ShowMREC and UpdateMREC then pass its rect to CallAdsManager with the placement `pos`; without
 * `content` both do nothing. SetDefault puts the surrounding layout in place and hides the frame.
 */
#include "game/ads/MRECObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CallAdsManager.h"

namespace game {

engine::RectTransform* MRECObject::Layout() {
    if (!content) return nullptr;
    CallAdsManager::ResizeMREC(content);
    auto* rt = content->GetComponent<engine::RectTransform>();
    const float half = rt->sizeDelta.x / 2;
    // A width of 600 gives x = 300 with anchorLeft and -300 without it; y stays as the layout has
    // it. The size must be set first, since the offset comes from it.
    rt->SetAnchoredPosition({anchorLeft ? half : -half, rt->anchoredPosition().y});
    for (engine::RectTransform* follower : resizedObjects)
        if (follower) follower->sizeDelta.x = rt->sizeDelta.x;
    return rt;
}

void MRECObject::ShowMREC(engine::Camera* camera, bool) {
    if (engine::RectTransform* rt = Layout()) {
        // The frame keeps the ad's place while it loads; with the format off there is no ad to wait for.
        content->gameObject()->SetActive(AdsManager::MrecOn());
        CallAdsManager::ShowMRECApplovin(rt, camera, pos);
    }
}

void MRECObject::UpdateMREC(engine::Camera* camera) {
    if (engine::RectTransform* rt = Layout()) CallAdsManager::UpdateMRECPosition(rt, camera, pos);
}

void MRECObject::SetDefault() {
    if (parent) parent->SetAnchoredPosition({static_cast<float>(spaceRight), static_cast<float>(spaceTop)});
    if (!content) return;
    auto* rt = content->GetComponent<engine::RectTransform>();
    if (buttonAnchorParent) {
        // The size is fixed, but the position uses the width `content` has now, as SetDefault does
        // not resize it.
        buttonAnchorParent->sizeDelta = {540, 450};
        buttonAnchorParent->SetAnchoredPosition({-rt->sizeDelta.x / 2, rt->anchoredPosition().y});
    }
    content->gameObject()->SetActive(false);
    for (engine::RectTransform* follower : resizedObjects)
        if (follower) follower->sizeDelta.x = rt->sizeDelta.x;
}

}  // namespace game
