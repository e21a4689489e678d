/*
 * Glides a camera between three positions with eased tweens. A request made before the first
 * Update is kept as one flag with its delay and button choice; that Update places the camera at
 * the far position, then starts the kept move. Later requests start their tween at once.
 */
#include "game/ride/camera/CameraTweener.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void CameraTweener::Update() {
    if (isInitialied) return;
    trans->SetPosition(farPosition);
    isInitialied = true;
    if (toBeMovedToClose) MoveTo(closePosition, _toBeDelay, _toBeBlockButtons);
    else if (toBeMovedToNormal) MoveTo(normalPosition, _toBeDelay, _toBeBlockButtons);
    else if (toBeMovedToFar) MoveTo(farPosition, _toBeDelay, _toBeBlockButtons);
    toBeMovedToClose = toBeMovedToNormal = toBeMovedToFar = false;
}

void CameraTweener::MoveToClose(float delay, bool block) { Request(toBeMovedToClose, closePosition, delay, block); }
void CameraTweener::MoveToNormal(float delay, bool block) { Request(toBeMovedToNormal, normalPosition, delay, block); }
void CameraTweener::MoveToFar(float delay, bool block) { Request(toBeMovedToFar, farPosition, delay, block); }

void CameraTweener::Request(bool& flag, engine::Vector3 target, float delay, bool block) {
    if (isInitialied) {
        MoveTo(target, delay, block);
        return;
    }
    // Only the latest request before the first frame counts.
    toBeMovedToClose = toBeMovedToNormal = toBeMovedToFar = false;
    // Must follow the clearing, since flag is a reference to one of the three just cleared.
    flag = true;
    _toBeDelay = delay;
    _toBeBlockButtons = block;
}

void CameraTweener::MoveTo(engine::Vector3 target, float delay, bool block) {
    // Buttons are blocked as soon as the move starts here, without waiting for its delay.
    if (block && blockButtons) blockButtons();
    // The time scale is read once, when the tween is made.
    engine::TransformTweens::Move(trans, target, animationDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetDelay(delay)
        .SetUpdate(engine::Time::timeScale() <= 0.9f);
}

}  // namespace game
