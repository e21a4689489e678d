#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/ride/run/RideTypes.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

// One mode of the mode screen: its play button and the mode it starts. When another mode is
// chosen it fades and shrinks away (`effect`).
class ChoiceModeItem : public engine::Component {
public:
    engine::Button* btnPlay = nullptr;
    GameMode gameMode = GameMode::Career;
    engine::CanvasGroup* effect = nullptr;

    void PlayHide();
    // Back at full size and opacity at once.
    void ResetShown();

private:
    engine::Tween fade_;
};

}  // namespace game
