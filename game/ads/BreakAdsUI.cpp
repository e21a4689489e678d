/*
 * Shows the break-ad announcement when BreakAdsInterstitial raises OnBreakAdsFAComing, then counts
 * it down in real time. Awake subscribes and moves the popup under the DDOL object, and OnDestroy
 * removes that listener again. Show restarts the countdown and both tweens each time, so the
 * latest announcement alone drives the popup.
 */
#include "game/ads/BreakAdsUI.h"

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/BreakAdsInterstitial.h"
#include "game/common/DDOL.h"

namespace game {

namespace {
std::string Notice(int seconds) { return engine::Format("Get ready! An ad is coming in {0} seconds.", seconds); }
}  // namespace

void BreakAdsUI::Awake() {
    transform()->SetParent(DDOL::Instance()->transform(), false);
    listener_ = BreakAdsInterstitial::OnBreakAdsFAComing.AddListener([this](int time) { Show(time); });
}

void BreakAdsUI::OnDestroy() { BreakAdsInterstitial::OnBreakAdsFAComing.RemoveListener(listener_); }

void BreakAdsUI::Show(int time) {
    // A countdown still running from an earlier announcement would write its own numbers over the
    // new ones and hide the popup early.
    StopCoroutine(countdown_);
    if (cvg) cvg->gameObject()->SetActive(true);
    if (tmpNoti) tmpNoti->text = Notice(time);
    scale_.Kill();
    fade_.Kill();
    engine::Transform* popup = cvg ? cvg->transform() : transform();
    popup->SetLocalScale({1.05f, 1.05f, 1});
    scale_ = engine::TransformTweens::Scale(popup, 1.0f, 0.3f).SetUpdate(true);
    if (cvg) {
        cvg->alpha = 0;
        fade_ = engine::UiTweens::Fade(cvg, 1.0f, 0.3f).SetUpdate(true);
    }
    countdown_ = StartCoroutine(CountDown(time));
}

engine::Routine BreakAdsUI::CountDown(int time) {
    // For time = 3, Show has already written 3; this loop writes 2, 1 and 0 a second apart, and
    // the popup goes with the 0.
    for (int n = time; n > 0;) {
        --n;
        co_await engine::WaitForSecondsRealtime(1);
        if (tmpNoti) tmpNoti->text = Notice(n);
        if (n == 0 && cvg) cvg->gameObject()->SetActive(false);
    }
}

}  // namespace game
