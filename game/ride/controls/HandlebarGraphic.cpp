/*
 * Turns the handlebar with the steering and lines up the thumb's parent once.
 */
#include "game/ride/controls/HandlebarGraphic.h"

#include "engine/core/Transform.h"
#include "game/ride/controls/InputController.h"

namespace game {

void HandlebarGraphic::Awake() { trans = transform(); }

void HandlebarGraphic::FixedUpdate() {
    if (!initialized) {
        if (thumbParentTrans) thumbParentTrans->SetPosition(trans->position());
        initialized = true;
    }
    // Negated so that steering right turns it clockwise: tilt 0.5 gives -7.5 degrees.
    trans->SetLocalEulerAngles({0, 0, -InputController::Instance()->tilt * kTurnDegrees});
}

}  // namespace game
