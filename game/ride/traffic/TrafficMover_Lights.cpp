#include "engine/core/GameObject.h"
#include "game/ride/traffic/TrafficMover.h"

// Lights are child objects shown or hidden; each is touched only when its state changes.
namespace game {

void TrafficMover::Switch(engine::GameObject* light, bool on) {
    if (light && light->activeSelf() != on) light->SetActive(on);
}

void TrafficMover::SetHeadlights(bool on) {
    Switch(head_.left, on);
    Switch(head_.right, on);
}

void TrafficMover::SetTailLights(bool on) {
    Switch(tail_.left, on);
    Switch(tail_.right, on);
}

void TrafficMover::SetStopLights(bool on) {
    Switch(stop_.left, on);
    Switch(stop_.right, on);
    Switch(stopMiddle_, on);
}

void TrafficMover::SetIndicators(bool left, bool right) {
    Switch(signal_.left, left);
    Switch(signal_.right, right);
}

}  // namespace game
