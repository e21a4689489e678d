#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
    bool IsRunning() const { return running_; }
    void Update() override;

private:
    static constexpr float kSeconds = 0.8f;
    // Animated by hand rather than by tweens: a burst of close calls then takes nothing from the heap.
    bool running_ = false;
    float elapsed_ = 0, fromY_ = 0, toY_ = 0;
    std::function<void()> onDone_;
};

}  // namespace game
