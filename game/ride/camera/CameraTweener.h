#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Menu camera: glides between three authored positions. A move asked for before the first
// frame waits until the camera has jumped to the far position.
class CameraTweener : public engine::Component {
public:
    engine::Vector3 closePosition{}, normalPosition{}, farPosition{};
    engine::Transform* trans = nullptr;
    bool isInitialied = false;
    bool toBeMovedToClose = false, toBeMovedToNormal = false, toBeMovedToFar = false;
    float _toBeDelay = 0;
    bool _toBeBlockButtons = false;

    // The menu's animation duration, and how it blocks its buttons for a move (set by the menu).
    float animationDuration = 0.5f;
    std::function<void()> blockButtons;

    void Awake() override { trans = transform(); }
    void Update() override;

    void MoveToClose(float delay, bool blockButtons);
    void MoveToNormal(float delay, bool blockButtons);
    void MoveToFar(float delay, bool blockButtons);

private:
    void Request(bool& flag, engine::Vector3 target, float delay, bool block);
    void MoveTo(engine::Vector3 target, float delay, bool block);
};

}  // namespace game
