#include "game/modes/TxtEffectCombo.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguageHelper.h"

namespace game {

void TxtEffectCombo::ShowCombo(int combo) {
    if (combo < min) return;
    int tier = combo >= three ? 3 : combo >= two ? 2 : combo >= one ? 1 : 0;
    float growth = std::min(1.0f, static_cast<float>(combo - min) / static_cast<float>(std::max(1, three - min)));
    Present(LanguageHelper::GetComboText(combo), tierColors[tier], growth);
}

void TxtEffectCombo::ShowOpposingLane(float seconds) {
    // Called every physics step while it lasts: only the label changes, the pop plays once.
    time = maxTime;
    if (txt) txt->text = LanguageHelper::GetOncomingText(seconds);
    if (showing_) return;
    Present(txt ? txt->text : "", tierColors[0], 0);
}

void TxtEffectCombo::Present(const std::string& text, engine::Color color, float growth) {
    time = maxTime;
    showing_ = true;
    gameObject()->SetActive(true);
    if (txt) {
        txt->text = text;
        txt->color = color;
    }
    float target = 1 + (maxScale - 1) * growth;
    transform()->SetLocalScale({target * 1.2f, target * 1.2f, 1});
    anim_.Kill();
    anim_ = engine::TransformTweens::Scale(transform(), target, 0.2f);
}

void TxtEffectCombo::Hide() {
    // Asked every physics step while the bike is off the oncoming lane: only a shown effect hides.
    if (!showing_) return;
    showing_ = false;
    anim_.Kill();
    anim_ = engine::TransformTweens::Scale(transform(), 0.0f, 0.15f).OnComplete([this] {
        if (!showing_) gameObject()->SetActive(false);
    });
}

void TxtEffectCombo::Update() {
    if (!showing_) return;
    time -= engine::Time::deltaTime();
    if (time < 0) Hide();
}

}  // namespace game
