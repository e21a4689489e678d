#pragma once
#include "engine/core/Math.h"
#include "game/ride/controls/HandlebarGraphic.h"

namespace engine {
class EventTrigger;
class RectTransform;
}  // namespace engine

namespace game {

// The other on-screen handlebar widget, on the engine's event triggers: pressing holds the
// handlebar and moves the thumb under the pointer, dragging moves it, letting go releases the
// handlebar. It does not steer by itself: the steering value is left to whoever sets it.
class UIHandle : public HandlebarGraphic {
public:
    engine::EventTrigger* et = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::RectTransform* thumbTransRect = nullptr;

    void Start() override;

private:
    void MoveThumb(engine::Vector2 pointer);
};

}  // namespace game
