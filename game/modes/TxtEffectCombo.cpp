#include "game/modes/TxtEffectCombo.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/NumberFormat.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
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
    if (txt) {
        engine::NumberFormat::FixedInto(figure_, seconds, 1);
        // The dictionary's text is filled in again only when the tenth of a second shown moves on.
        if (figure_ != shownFigure_) {
            shownFigure_ = figure_;
            txt->text = LanguageHelper::GetOncomingText(seconds);
        }
    }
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
    ScaleTo(target, 0.2f);
}

void TxtEffectCombo::ScaleTo(float target, float seconds) {
    fromScale_ = transform()->localScale();
    toScale_ = target;
    scaleSeconds_ = seconds;
    scaleElapsed_ = 0;
    scaling_ = true;
}

void TxtEffectCombo::Animate(float dt) {
    if (!scaling_) return;
    scaleElapsed_ += dt;
    const float e = engine::Easing::Evaluate(engine::TweenManager::Settings().defaultEase, scaleElapsed_ / scaleSeconds_);
    const engine::Vector3 to{toScale_, toScale_, toScale_};
    transform()->SetLocalScale(fromScale_ + (to - fromScale_) * e);
    if (scaleElapsed_ < scaleSeconds_) return;
    scaling_ = false;
    if (!showing_) gameObject()->SetActive(false);
}

void TxtEffectCombo::Hide() {
    // Asked every physics step while the bike is off the oncoming lane: only a shown effect hides.
    if (!showing_) return;
    showing_ = false;
    ScaleTo(0, 0.15f);
}

void TxtEffectCombo::Update() {
    Animate(engine::Time::deltaTime());
    if (!showing_) return;
    time -= engine::Time::deltaTime();
    if (time < 0) Hide();
}

}  // namespace game
