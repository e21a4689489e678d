#include "game/modes/TxtMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
float Height(const engine::Transform* marker) { return marker ? marker->localPosition().y : 0; }
// Each text lands a little off the others so a burst of close calls stays readable.
float Jitter() { return static_cast<float>(engine::Random::Range(-2, 4)); }
}  // namespace

void TxtMover::StartAnim(UILocation location, engine::Color color, const std::string& text,
                         std::function<void()> onDone) {
    float x = location == UILocation::Left ? authoredX : location == UILocation::Right ? -authoredX : 0;
    gameObject()->SetActive(true);
    transform()->SetLocalPosition({x, Height(startPos) + Jitter(), 0});
    if (txt) {
        txt->color = color;
        txt->text = text;
    }
    if (cvg) {
        cvg->alpha = 1;
        cvg->interactable = false;
    }
    anim_.Kill();
    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::TransformTweens::LocalMoveY(transform(), Height(endPos) + Jitter(), 0.8f));
    if (cvg) seq.Join(engine::UiTweens::Fade(cvg, 0, 0.8f));
    seq.OnComplete([this, done = std::move(onDone)] {
        gameObject()->SetActive(false);
        if (done) done();
    });
    seq.SetLink(gameObject());
    anim_ = seq;
}

}  // namespace game
