#pragma once
#include "engine/core/Component.h"
#include "game/ride/run/RideTypes.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

// One graphics quality choice of the settings. Switched on it stores its level, which the game
// applies at its next start.
class ToggleQuality : public engine::Component {
public:
    GraphicsQuality type = GraphicsQuality::High;
    engine::Toggle* toggle = nullptr;
    engine::GameObject* selectedMark = nullptr;

    void Awake() override;
    // Shows the stored choice without storing or sounding anything.
    void ShowStored();

private:
    void Highlight();
    void Unhighlight();
};

}  // namespace game
