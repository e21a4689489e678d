#pragma once

namespace engine {
class Scene;
}

namespace game {

class UIController;

// Builds the riding scene's HUD on the engine's UI model: the ride's read-outs and movers, the
// countdown, the floating-text pool, the effect texts, the mission panel, the continue offer,
// the game-over screen, the pause overlay and the loading overlay, all wired to UIController.
class HudBuilder {
public:
    static constexpr int kFloatingTexts = 6;
    static UIController* Build(engine::Scene& scene);
};

}  // namespace game
