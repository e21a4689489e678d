#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include <string>

namespace engine {
class Text;
}

namespace game {

// The combo count and the oncoming-lane timer over the road. A shown effect holds for `time`
// seconds and hides itself when that runs out; each new value restarts the hold and grows the
// text towards `maxScale`.
class TxtEffectCombo : public engine::Component {
public:
    engine::Text* txt = nullptr;
    float time = 0;
    float maxTime = 1.5f;   // hold after the last value
    float maxScale = 1.4f;
    // Combo tiers: below `min` nothing shows; from `one`, `two`, `three` the colour warms.
    int min = 2, one = 5, two = 10, three = 20;
    engine::Color tierColors[4] = {{1, 1, 1, 1}, {1, 0.85f, 0.2f, 1}, {1, 0.55f, 0.1f, 1}, {1, 0.2f, 0.3f, 1}};

    void ShowCombo(int combo);
    void ShowOpposingLane(float seconds);
    void Hide();
    bool IsShowing() const { return showing_; }

    void Update() override;

private:
    void Present(const std::string& text, engine::Color color, float growth);
    // The pop and the shrink, animated by hand: a stream of values takes nothing from the heap.
    void Animate(float dt);
    void ScaleTo(float target, float seconds);
    bool showing_ = false;
    bool scaling_ = false;
    engine::Vector3 fromScale_{1, 1, 1};
    float toScale_ = 1, scaleSeconds_ = 0, scaleElapsed_ = 0;
    std::string figure_;  // the timer's number, kept for its memory
    std::string shownFigure_;
};

}  // namespace game
