#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The finish-line effects, shown when the bike comes near the line.
class FinishLine : public engine::Component {
public:
    std::vector<engine::GameObject*> par;

    // The finish line as the riding scene places it: an approach volume across the road ahead of
    // the line and two bursts of sparks at its sides, idle until the bike comes near.
    static void Build(engine::GameObject& root);

    void NearFinishLine();
    // The line's approach volume: the bike entering it brings the effects up.
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
