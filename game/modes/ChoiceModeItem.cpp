/*
 * Fades and shrinks a mode's item away and brings it back, keeping the fade in fade_ so that the
 * next call can stop it.
 */
#include "game/modes/ChoiceModeItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/menus/MenuGlobals.h"

namespace game {

void ChoiceModeItem::PlayHide() {
    if (!effect) return;
    fade_.Kill();
    fade_ = engine::UiTweens::Fade(effect, 0, MenuGlobals::animationDuration).SetUpdate(true);
    engine::TransformTweens::Scale(effect->transform(), 0.8f, MenuGlobals::animationDuration).SetUpdate(true);
}

void ChoiceModeItem::ResetShown() {
    if (!effect) return;
    // A fade still running would go on lowering the alpha after it is set to 1.
    fade_.Kill();
    effect->alpha = 1;
    effect->transform()->SetLocalScale({1, 1, 1});
}

}  // namespace game
