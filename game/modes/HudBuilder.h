#pragma once

namespace engine {
class Scene;
}

namespace game {

struct HudData;
class UIController;

// Builds the riding scene's HUD on the engine's UI model: the ride's read-outs and movers, the
// countdown, the floating-text pool, the effect texts, the mission panel, the continue offer,
// the game-over screen, the pause overlay and the loading overlay, all wired to UIController,
// with the authored captions, colours and floating-text track.
class HudBuilder {
public:
    static UIController* Build(engine::Scene& scene, const HudData& data);
};

}  // namespace game
