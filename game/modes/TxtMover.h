#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/ride/run/RideTypes.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

// One floating text of the HUD's pool: it rises and fades over 0.8 s of game time.
class TxtMover : public engine::Component {
public:
    engine::Text* txt = nullptr;
    engine::Transform* startPos = nullptr;
    engine::Transform* endPos = nullptr;
    engine::CanvasGroup* cvg = nullptr;
    float authoredX = 0;  // x for the left side; the right side mirrors it

    void StartAnim(UILocation location, engine::Color color, const std::string& text, std::function<void()> onDone);
    bool IsRunning() const { return anim_.IsActive(); }

private:
    engine::Tween anim_;
};

}  // namespace game
