/*
 * Moves a short text from a start marker to an end marker while fading it out. StartAnim sets the
 * position, look and range, Update advances them each frame, and at the end the object is switched
 * off and the owner's callback runs.
 */
#include "game/modes/TxtMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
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
    // With authoredX at -200 the left side uses -200, the right side 200, and other locations the
    // centre, 0.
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
    // Read back after placing, so the start includes its random offset.
    fromY_ = transform()->localPosition().y;
    toY_ = Height(endPos) + Jitter();
    elapsed_ = 0;
    running_ = true;
    onDone_ = std::move(onDone);
}

void TxtMover::Update() {
    if (!running_) return;
    elapsed_ += engine::Time::deltaTime();
    const float e = engine::Easing::Evaluate(engine::TweenManager::Settings().defaultEase, elapsed_ / kSeconds);
    engine::Vector3 p = transform()->localPosition();
    // Only y follows the easing; x stays where StartAnim put it.
    p.y = fromY_ + (toY_ - fromY_) * e;
    transform()->SetLocalPosition(p);
    if (cvg) cvg->alpha = 1 - e;
    if (elapsed_ < kSeconds) return;
    running_ = false;
    gameObject()->SetActive(false);
    // The callback is taken out of the member before it runs, so one that calls StartAnim again
    // can store a new callback without losing it.
    const std::function<void()> done = std::move(onDone_);
    onDone_ = nullptr;
    if (done) done();
}

}  // namespace game
