/*
 * Turns a rotor in step with elapsed time.
 */
#include "game/ride/world/WindMillRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

namespace game {

void WindMillRotator::Update() {
    if (!engine::RenderSettings::worldSeen) return;  // only looked at
    engine::Transform* t = transform();
    // Multiplying on the right turns about the rotor's own axis; a 0.02 s frame adds 3 degrees.
    t->SetLocalRotation(t->localRotation() *
                        engine::Quaternion::Euler({0, kDegreesPerSecond * engine::Time::deltaTime(), 0}));
}

}  // namespace game
