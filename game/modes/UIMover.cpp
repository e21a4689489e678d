/*
 * Slides an element vertically and fades it in one tween sequence, while shown_ holds the latest
 * request. Awake has to run before Show or Hide, because it stores the rest height that both
 * animations are measured from.
 */
#include "game/modes/UIMover.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void UIMover::Awake() {
    restY_ = transform()->localPosition().y;
    shown_ = gameObject()->activeSelf();
}

void UIMover::Show() {
    shown_ = true;
    gameObject()->SetActive(true);
    if (cvg) cvg->interactable = cvg->blocksRaycasts = true;
    Animate(1, 0);
}

void UIMover::Hide() {
    shown_ = false;
    if (cvg) cvg->interactable = cvg->blocksRaycasts = false;
    // Under an inactive parent the slide is skipped and the object is switched off directly.
    if (!gameObject()->activeInHierarchy()) {
        gameObject()->SetActive(false);
        return;
    }
    Animate(0, -slide);
}

void UIMover::Animate(float alpha, float offset) {
    rootAnim.Kill();
    // Real time: the HUD also comes and goes while the game is paused.
    auto seq = engine::Tweens::NewSequence();
    // The target is absolute, so a Show that interrupts a Hide still lands right: with rest height
    // 100 and slide 60, hiding ends at 40 and showing at 100.
    seq.Append(engine::TransformTweens::LocalMoveY(transform(), restY_ + offset, duration));
    if (cvg) seq.Join(engine::UiTweens::Fade(cvg, alpha, duration));
    // Both directions end here, so the flag decides: a finished show leaves the object active.
    seq.AppendCallback([this] {
        if (!shown_) gameObject()->SetActive(false);
    });
    seq.SetUpdate(true).SetLink(gameObject());
    rootAnim = seq;
}

}  // namespace game
